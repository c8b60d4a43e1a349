#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"
#include "platform/engine/UpdateLists.h"

namespace engine {

// Owns the scene and runs the frame: input, starts, updates, routines, late updates, destroys,
// draw. One engine is current at a time; tests make their own and step it with Step(dt).
class Engine {
 public:
  explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<SystemClock>());
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The engine that components talk to (the most recently created live one).
  static Engine* Current();
  // Tells engines apart over the life of the process (addresses can be reused).
  uint64_t id() const { return _id; }

  // Runs one frame that lasted dt real seconds (capped at maximumDeltaTime).
  void Step(float dt);

  FrameTime& time() { return _time; }
  const FrameTime& time() const { return _time; }
  Clock& clock() { return *_clock; }
  void SetClock(std::unique_ptr<Clock> clock) { _clock = std::move(clock); }
  RoutineScheduler& routines() { return _routines; }

  // Scene objects. A new object is a scene root unless given a parent.
  GameObject* CreateGameObject(const std::string& name, GameObject* parent = nullptr);
  // A template: an inactive tree kept outside the scene, copied by Instantiate.
  GameObject* CreateTemplate(const std::string& name);
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Takes effect at the end of the frame (or at once when no frame is running).
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);
  // Destroys every root that was not marked to survive scene changes.
  void UnloadScene();

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }
  const std::vector<std::unique_ptr<GameObject>>& templates() const { return _templates; }
  GameObject* FindRoot(std::string_view name) const;

  // The first active component of type T in the scene, in tree order.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  // Every component of type T in the scene, inactive ones and templates included.
  template <class T>
  std::vector<T*> FindObjectsOfTypeAll() const;

  // Application notices, as a phone sends them.
  void SendFocus(bool focus);
  void SendPause(bool pause);
  void SendQuit();
  // Raised by any engine once its scene has had a focus loss or a pause: the moment to write
  // to disk what must outlive an app stopped in the background.
  static Event<>& OnBackground();
  // Asks the frame loop to end: it then goes to the background first and quits.
  void RequestQuit() { _quitRequested = true; }
  bool quitRequested() const { return _quitRequested; }

  // Systems of the platform layer hook into the frame here.
  void SetInputPhase(std::function<void()> phase) { _inputPhase = std::move(phase); }
  void SetDrawPhase(std::function<void()> phase) { _drawPhase = std::move(phase); }

  // The components that get per-frame calls now.
  const UpdateLists& updateLists() const { return _updateLists; }

  // Counts the changes to the interface's structure: its components (those whose
  // shapesInterface() says so) switched on or off (with their objects, or on their own), added or
  // removed, and any object moved in the tree. What is worked out from the interface's structure
  // alone stays true while the count stays; sprites and effects come and go freely.
  uint64_t interfaceChanges() const { return _interfaceChanges; }

  // Bookkeeping called by GameObject and Component.
  void WillReorder() {
    ++_interfaceChanges;
    _updateLists.WillReorder();
  }
  void OnActivated(GameObject& object);
  void OnDeactivated(GameObject& object);
  void OnComponentAdded(Component& component);
  void OnComponentEnabled(Component& component, bool enabled);
  void OnUpdateSettingsChanged(Component& component);
  void OnComponentDeleted(Component& component) { _updateLists.Remove(component); }

 private:
  friend class GameObject;
  std::unique_ptr<GameObject> ReleaseRoot(GameObject* object);
  void AdoptRoot(std::unique_ptr<GameObject> object);
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void RunStarts();
  void RunDestroys();
  void DestroyNow(GameObject* object);
  void DestroyNow(Component* component);
  void NotifyDestroy(GameObject& object);
  void AwakeAndEnable(GameObject& object);
  void Disable(GameObject& object);
  void ForEachComponent(const std::function<void(Component&)>& fn, bool includeInactive);
  std::unique_ptr<GameObject> Copy(const GameObject& original);

  std::unique_ptr<Clock> _clock;
  FrameTime _time;
  RoutineScheduler _routines;
  std::vector<std::unique_ptr<GameObject>> _roots;
  uint64_t _rootsVersion = 0;  // counts the changes to _roots, as childrenVersion() does
  std::vector<std::unique_ptr<GameObject>> _templates;
  std::vector<Ref<Component>> _pendingStarts;
  std::vector<Ref<GameObject>> _destroyObjects;
  std::vector<Ref<Component>> _destroyComponents;
  UpdateLists _updateLists{_roots};
  bool _inFrame = false;
  uint64_t _interfaceChanges = 0;
  bool _quitRequested = false;
  std::function<void()> _inputPhase;
  std::function<void()> _drawPhase;
  Engine* _previous = nullptr;
  uint64_t _id;
};

// Shorthands for the current engine.
inline void Destroy(GameObject* object) {
  Engine::Current()->Destroy(object);
}
inline void Destroy(Component* component) {
  Engine::Current()->Destroy(component);
}
inline GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr) {
  return Engine::Current()->Instantiate(original, parent);
}

namespace detail {
template <class T>
void CollectAll(const GameObject& o, std::vector<T*>& out) {
  for (auto* t : o.GetComponents<T>()) out.push_back(t);
  for (const auto& c : o.children()) CollectAll(*c, out);
}
}  // namespace detail

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  for (const auto& root : _roots)
    if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfTypeAll() const {
  std::vector<T*> out;
  for (const auto& root : _roots) detail::CollectAll(*root, out);
  for (const auto& root : _templates) detail::CollectAll(*root, out);
  return out;
}

}  // namespace engine
