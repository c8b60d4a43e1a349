/*
 * Owns the trees of game objects and drives them one frame at a time. Step moves the time, then
 * runs input, starts, updates, routines, late updates and queued destroys, and draws last. New and
 * reactivated components pass through ActivateComponent, which wakes them, enables them and queues
 * their Start for RunStarts. Destroy only marks and queues, while DestroyNow sends the closing
 * hooks through a subtree before releasing it. Version counters record changes to the lists of
 * roots, children and components.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

namespace engine {
namespace {
Engine* g_current = nullptr;
uint64_t g_lastId = 0;
}  // namespace

// The new engine becomes the current one and remembers the one before it, so engines can nest.
Engine::Engine(std::unique_ptr<Clock> clock)
    : _clock(std::move(clock)), _previous(g_current), _id(++g_lastId) {
  g_current = this;
}

// Roots go first, while this engine can still be reached by their OnDestroy hooks. The loop looks
// at the list afresh each time, so a root added by a hook is destroyed too.
Engine::~Engine() {
  while (!_roots.empty()) DestroyNow(_roots.back().get());
  _templates.clear();
  if (g_current == this) g_current = _previous;
}

Engine* Engine::Current() {
  return g_current;
}

void Engine::Step(float dt) {
  if (dt < 0) dt = 0;
  _inFrame = true;
  _time.frameCount++;
  _time.unscaledDeltaTime = dt;
  _time.unscaledTime += dt;
  // Only the scaled time is capped: a dt of 0.5 with a maximum of 0.1 and a scale of 2 gives a
  // deltaTime of 0.2, while unscaledDeltaTime stays 0.5.
  _time.deltaTime = std::min(dt, _time.maximumDeltaTime) * _time.timeScale;
  _time.time += _time.deltaTime;
  _clock->OnFrame(dt);
  if (_inputPhase) _inputPhase();
  // Starts come before updates, so a component queued since the last frame is started before this
  // frame's Update pass.
  RunStarts();
  _updateLists.RunUpdates();
  _routines.Step(_time);
  _updateLists.RunLateUpdates();
  // Objects marked during the frame stay in memory through the late updates and are gone before
  // drawing.
  RunDestroys();
  _inFrame = false;
  if (_drawPhase) _drawPhase();
}

GameObject* Engine::CreateGameObject(const std::string& name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(name);
  GameObject* raw = object.get();
  if (parent) {
    // A child joins its parent's engine, which need not be this one.
    raw->SetEngineRecursive(parent->_engine);
    parent->AdoptChild(std::move(object));
  } else {
    raw->SetEngineRecursive(this);
    AdoptRoot(std::move(object));
  }
  return raw;
}

// Templates are kept apart from the roots, so FindRoot, UnloadScene and ForEachComponent do not
// reach them.
GameObject* Engine::CreateTemplate(const std::string& name) {
  auto object = std::make_unique<GameObject>(name);
  object->_template = true;
  object->RefreshActive();
  object->SetEngineRecursive(this);
  _templates.push_back(std::move(object));
  return _templates.back().get();
}

// Builds a detached copy of the whole subtree and leaves waking it to Instantiate. A component
// without a cloner is logged and left out; the rest is still copied.
std::unique_ptr<GameObject> Engine::Copy(const GameObject& original) {
  auto copy = std::make_unique<GameObject>(original.name);
  copy->tag = original.tag;
  copy->_activeSelf = original._activeSelf;
  copy->RefreshActive();
  copy->_transform.SetLocalPosition(original._transform.localPosition());
  copy->_transform.SetLocalScale(original._transform.localScale());
  copy->_transform.SetLocalRotation(original._transform.localRotation());
  copy->_components.reserve(original._components.size());
  copy->_children.reserve(original._children.size());
  for (const auto& c : original._components) {
    if (c->_destroying) continue;
    if (!c->_cloner) {
      Log::Error("Instantiate: a component of " + original.name + " cannot be copied");
      continue;
    }
    auto cc = c->_cloner(*c);
    cc->_gameObject = copy.get();
    copy->_components.push_back(std::move(cc));
    ++copy->_componentsVersion;
  }
  for (const auto& child : original._children) copy->AdoptChild(Copy(*child));
  return copy;
}

GameObject* Engine::Instantiate(const GameObject& original, GameObject* parent) {
  auto copy = Copy(original);
  GameObject* raw = copy.get();
  bool intoTemplate = parent && parent->isTemplate();
  raw->SetEngineRecursive(this);
  if (parent)
    parent->AdoptChild(std::move(copy));
  else
    AdoptRoot(std::move(copy));
  // Waking waits until the copy is attached, so Awake already sees the final parent. Copies placed
  // in a template are not woken.
  if (!intoTemplate && raw->activeInHierarchy()) AwakeAndEnable(*raw);
  return raw;
}

// The mark makes a second call do nothing; the object itself lives until RunDestroys.
void Engine::Destroy(GameObject* object) {
  if (!object || object->_destroyed) return;
  object->_destroyed = true;
  if (object->_parent) ++object->_parent->_childrenVersion;
  _destroyObjects.emplace_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || component->_destroying) return;
  component->_destroying = true;
  ++component->_gameObject->_componentsVersion;
  if (component->shapesInterface()) ++_interfaceChanges;
  component->RefreshUpdates();
  _destroyComponents.emplace_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (object) object->root()->_surviveSceneChange = true;
}

void Engine::UnloadScene() {
  // Collected first, because DestroyNow erases from the list of roots.
  std::vector<GameObject*> doomed;
  for (auto& r : _roots)
    if (!r->_surviveSceneChange) doomed.push_back(r.get());
  for (GameObject* o : doomed) DestroyNow(o);
}

GameObject* Engine::FindRoot(std::string_view name) const {
  for (const auto& r : _roots)
    if (r->name == name && !r->_destroyed) return r.get();
  return nullptr;
}

std::unique_ptr<GameObject> Engine::ReleaseRoot(GameObject* object) {
  auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& r) { return r.get() == object; });
  if (it == _roots.end()) return nullptr;
  ++_rootsVersion;
  auto owned = std::move(*it);
  _roots.erase(it);
  return owned;
}

void Engine::AdoptRoot(std::unique_ptr<GameObject> object) {
  ++_rootsVersion;
  object->_siblingSlot = {};
  object->_parent = nullptr;
  object->_transform.ParentChanged();
  object->RefreshActive();
  _roots.push_back(std::move(object));
}

// May be called repeatedly for one component: the flags limit Awake to one run and pair OnEnable
// with OnDisable. Each flag is set before its hook, so a hook that leads back here does not run
// twice. A disabled component is still woken.
void Engine::ActivateComponent(Component& c) {
  if (c.shapesInterface()) ++_interfaceChanges;
  if (c._destroying) return;
  if (!c._awoken) {
    c._awoken = true;
    c._wokeInPass = _updateLists.runningPass();
    c.Awake();
  }
  if (c._enabled && !c._enableNotified && c.isActiveAndEnabled()) {
    c._enableNotified = true;
    c.OnEnable();
  }
  // The same component can be queued more than once; RunStarts skips those already started.
  if (!c._started) _pendingStarts.emplace_back(&c);
  _updateLists.Refresh(c);
}

void Engine::DeactivateComponent(Component& c) {
  if (c.shapesInterface()) ++_interfaceChanges;
  if (c._enableNotified) {
    c._enableNotified = false;
    c.OnDisable();
  }
  _updateLists.Refresh(c);
}

// Walks by index because a hook may add components or children, which the same loop then reaches.
// It stops waking components once a hook deactivates the object.
void Engine::AwakeAndEnable(GameObject& object) {
  Ref<GameObject> self(&object);
  for (size_t i = 0; i < object._components.size() && self && object.activeInHierarchy(); ++i)
    ActivateComponent(*object._components[i]);
  for (size_t i = 0; self && i < object._children.size(); ++i)
    if (object._children[i]->activeInHierarchy()) AwakeAndEnable(*object._children[i]);
}

void Engine::Disable(GameObject& object) {
  for (size_t i = 0; i < object._components.size(); ++i) {
    Component& c = *object._components[i];
    DeactivateComponent(c);
    // Deactivating an object ends its routines, whereas OnComponentEnabled leaves them running
    // when only the component is switched off.
    _routines.StopAll(&c);
  }
  for (size_t i = 0; i < object._children.size(); ++i)
    if (object._children[i]->_activeSelf) Disable(*object._children[i]);
}

void Engine::OnActivated(GameObject& object) {
  AwakeAndEnable(object);
}

void Engine::OnDeactivated(GameObject& object) {
  Disable(object);
}

void Engine::OnComponentAdded(Component& component) {
  if (component._gameObject->activeInHierarchy())
    ActivateComponent(component);
  else if (component.shapesInterface())
    ++_interfaceChanges;
}

void Engine::OnComponentEnabled(Component& component, bool enabled) {
  // In an inactive object the switch calls no hooks; activation looks at the enabled flag later.
  if (!component._gameObject->activeInHierarchy()) return;
  if (enabled)
    ActivateComponent(component);
  else
    DeactivateComponent(component);
}

void Engine::OnUpdateSettingsChanged(Component& component) {
  _updateLists.Remove(component);
  _updateLists.Refresh(component);
}

void Engine::RunStarts() {
  std::vector<Ref<Component>> pending;
  // Swapped out, so components that a Start hook brings in wait for the next call.
  pending.swap(_pendingStarts);
  for (size_t i = 0; i < pending.size(); ++i) {
    Component* c = pending[i].get();
    if (!c || c->_started) continue;
    if (!c->isActiveAndEnabled()) continue;  // enabling it again queues it again
    c->_started = true;
    c->Start();
    _updateLists.Refresh(*c);
  }
}

void Engine::RunDestroys() {
  // Repeats until both queues are empty, since OnDestroy may queue more. An entry that already
  // went with its owner is skipped.
  while (!_destroyComponents.empty() || !_destroyObjects.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(_destroyComponents);
    for (auto& c : components)
      if (c) DestroyNow(c.get());
    std::vector<Ref<GameObject>> objects;
    objects.swap(_destroyObjects);
    for (auto& o : objects)
      if (o) DestroyNow(o.get());
  }
}

// Notifies parents before children and frees nothing, so hooks can still reach the whole subtree.
// OnDestroy goes only to components that had their Awake.
void Engine::NotifyDestroy(GameObject& object) {
  object._destroyed = true;
  if (object._parent) ++object._parent->_childrenVersion;
  for (size_t i = 0; i < object._components.size(); ++i) {
    Component& c = *object._components[i];
    DeactivateComponent(c);
    _routines.StopAll(&c);
    if (c._awoken) c.OnDestroy();
  }
  for (size_t i = 0; i < object._children.size(); ++i) NotifyDestroy(*object._children[i]);
}

void Engine::DestroyNow(GameObject* object) {
  NotifyDestroy(*object);
  if (object->_parent)
    object->_parent->ReleaseChild(object);
  else
    ReleaseRoot(object);
}

void Engine::DestroyNow(Component* component) {
  DeactivateComponent(*component);
  _routines.StopAll(component);
  if (component->_awoken) component->OnDestroy();
  auto& list = component->_gameObject->_components;
  // Searched for after the hooks, which may have changed the list.
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
  if (it == list.end()) return;
  ++component->_gameObject->_componentsVersion;
  list.erase(it);
}

// Works from a snapshot, so the callback may create or destroy components; new ones are not
// visited. Even with includeInactive, a component that never woke is passed over.
void Engine::ForEachComponent(const std::function<void(Component&)>& fn, bool includeInactive) {
  std::vector<Ref<Component>> all;
  ForEachInTreeOrder(_roots, [&all](Component& c) { all.emplace_back(&c); });
  for (auto& ref : all) {
    Component* c = ref.get();
    if (!c || c->_destroying || !c->_awoken) continue;
    if (includeInactive || c->isActiveAndEnabled()) fn(*c);
  }
}

// Components hear of the change before the background event is raised.
void Engine::SendFocus(bool focus) {
  ForEachComponent([&](Component& c) { c.OnApplicationFocus(focus); }, false);
  if (!focus) OnBackground().Raise();
}

void Engine::SendPause(bool pause) {
  ForEachComponent([&](Component& c) { c.OnApplicationPause(pause); }, false);
  if (pause) OnBackground().Raise();
}

// One event shared by all engines, made on first use.
Event<>& Engine::OnBackground() {
  static Event<> event;
  return event;
}

// Unlike focus and pause, quitting also reaches disabled and inactive components.
void Engine::SendQuit() {
  ForEachComponent([](Component& c) { c.OnApplicationQuit(); }, true);
}

}  // namespace engine
