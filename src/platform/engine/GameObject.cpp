/*
 * Maintains the tree of owned objects: path look-up, sibling order, activation and moves between
 * parents. Changes to a list of children bump its version count, which lets sibling indexes stay
 * cached until the list changes. The active state is stored too: RefreshActive recomputes it
 * downwards, and SetActive and SetParent compare it before and after, so the engine hears only of
 * real transitions.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

GameObject::GameObject(std::string name_) : name(std::move(name_)), _transform(this) {}

GameObject::~GameObject() {
  // Children go before components, while the other members are still alive; the implicit member
  // order would destroy the components first.
  _children.clear();
  _components.clear();
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->_parent) o = o->_parent;
  return o;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : current->_children)
      if (c->name == part && !c->_destroyed) {
        next = c.get();
        break;
      }
    current = next;
    // For "a/b", part is "a" and the path becomes "b". Without a slash the part is the whole rest,
    // and the emptied path ends the loop. An empty path yields this object itself.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

int GameObject::siblingIndex() const {
  if (_parent) return IndexIn(_parent->_children, _parent->_childrenVersion);
  return _engine ? IndexIn(_engine->_roots, _engine->_rootsVersion) : 0;
}

int GameObject::IndexIn(const std::vector<std::unique_ptr<GameObject>>& list,
                        uint64_t version) const {
  if (_siblingSlot.listVersion != version)
    for (size_t i = 0; i < list.size(); ++i)
      list[i]->_siblingSlot = {.listVersion = version, .index = static_cast<int>(i)};
  return _siblingSlot.listVersion == version ? _siblingSlot.index : 0;  // 0: not in the list
}

void GameObject::SetSiblingIndex(int index) {
  if (!_parent) return;
  if (_engine) _engine->WillReorder();
  ++_parent->_childrenVersion;
  auto& list = _parent->_children;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
  auto self = std::move(*it);
  list.erase(it);
  // Clamped after the removal, so the index counts the remaining siblings: among three children, 2
  // or more means last and a negative index means first.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(self));
}

void GameObject::RefreshActive() {
  // Without a parent, only a template counts as inactive from above, which keeps its whole tree
  // inactive whatever the objects' own flags say.
  bool parentActive = _parent ? _parent->_activeInHierarchy : !_template;
  _activeInHierarchy = parentActive && _activeSelf;
  for (auto& child : _children) child->RefreshActive();
}

bool GameObject::isTemplate() const {
  const GameObject* o = this;
  while (o->_parent) o = o->_parent;
  return o->_template;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  bool was = activeInHierarchy();
  _activeSelf = active;
  RefreshActive();
  bool now = activeInHierarchy();
  if (!_engine) return;
  // Under an inactive parent both values are false, so only the object's own flag changes and the
  // engine is not called.
  if (!was && now) _engine->OnActivated(*this);
  if (was && !now) _engine->OnDeactivated(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  component->_gameObject = this;
  Component* c = component.get();
  _components.push_back(std::move(component));
  ++_componentsVersion;
  if (_engine) _engine->OnComponentAdded(*c);
  return c;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
  ++_childrenVersion;
  // Versions are counted per list: a slot noted at version 5 under the old parent would match
  // version 5 here and give a stale index.
  child->_siblingSlot = {};
  child->_parent = this;
  child->_transform.ParentChanged();
  child->RefreshActive();
  if (index < 0 || index > static_cast<int>(_children.size()))
    _children.push_back(std::move(child));
  else
    _children.insert(_children.begin() + index, std::move(child));
}

std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject* child) {
  auto it =
      std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.get() == child; });
  if (it == _children.end()) return nullptr;
  ++_childrenVersion;
  // Ownership is taken before the erase, which would otherwise destroy the child.
  auto owned = std::move(*it);
  _children.erase(it);
  owned->_parent = nullptr;
  return owned;
}

void GameObject::SetEngineRecursive(Engine* engine) {
  _engine = engine;
  for (auto& c : _children) c->SetEngineRecursive(engine);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == _parent || parent == this || !_engine) return;
  for (GameObject* p = parent; p; p = p->_parent)
    if (p == this) return;  // would make a cycle
  if ((parent ? parent->isTemplate() : false) != isTemplate()) {
    Log::Error("SetParent across the template and the scene is not allowed: " + name);
    return;
  }
  // Read before the move, since these are restored once the object has its new parent.
  Vec3 worldPos = _transform.position();
  float worldRot = _transform.rotation();
  bool was = activeInHierarchy();
  _engine->WillReorder();
  std::unique_ptr<GameObject> self =
      _parent ? _parent->ReleaseChild(this) : _engine->ReleaseRoot(this);
  if (parent)
    parent->AdoptChild(std::move(self));
  else
    _engine->AdoptRoot(std::move(self));
  if (worldPositionStays) {
    _transform.SetPosition(worldPos);
    _transform.SetRotation(worldRot);
  }
  bool now = activeInHierarchy();
  if (!was && now) _engine->OnActivated(*this);
  if (was && !now) _engine->OnDeactivated(*this);
}

}  // namespace engine
