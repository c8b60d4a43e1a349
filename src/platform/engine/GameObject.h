#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace engine {

class Engine;

// A node of the scene: a name, a tag, an active flag, a parent, ordered children, a transform and
// components. A GameObject owns its children and its components.
class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }
  GameObject* parent() const { return _parent; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
  GameObject* root();
  // The direct child with this name, or a path of names joined by '/'.
  GameObject* Find(std::string_view path) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  // Activation cascades OnEnable / OnDisable through the hierarchy.
  void SetActive(bool active);
  // A template is kept out of the scene: never updated, only copied.
  bool isTemplate() const;
  bool isDestroyed() const { return _destroyed; }
  // Counts the changes to the list of children: a child joined, left, moved among its siblings or
  // was marked for destruction. What is worked out from the children (and the tags they came
  // with) stays true while the count stays.
  uint64_t childrenVersion() const { return _childrenVersion; }
  // Counts the changes to the list of components: one added, or marked for destruction, or
  // removed. What GetComponent answers stays true while the count stays.
  uint64_t componentsVersion() const { return _componentsVersion; }

  // Moves this object under a new parent (null: a scene root), keeping its world position when
  // asked. Not allowed for templates' parts or across the template/scene line.
  void SetParent(GameObject* parent, bool worldPositionStays = true);

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Calls `visit` with each component that is a T, in order, without gathering them first.
  template <class T, class Visit>
  void ForEachComponent(Visit&& visit) const;
  // Calls `visit` with each component cast to each of the types (null where it is not one), in
  // order, from one look-up a component: for walks that ask every component what it is.
  template <class... Ts, class Visit>
  void ForEachComponentAs(Visit&& visit) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  Engine* engine() const { return _engine; }

 private:
  friend class Engine;
  friend class Component;

  Component* Attach(std::unique_ptr<Component> component);
  void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
  std::unique_ptr<GameObject> ReleaseChild(GameObject* child);
  void SetEngineRecursive(Engine* engine);
  // Recomputes the kept activeInHierarchy of this object and everything below it.
  void RefreshActive();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
  // This object's index in `list` (its siblings or the scene's roots), which is at `version`:
  // the first look-up at a version notes the index of every entry.
  int IndexIn(const std::vector<std::unique_ptr<GameObject>>& list, uint64_t version) const;

  // The index last noted, with the version of the list it was noted at.
  struct SiblingSlot {
    uint64_t listVersion = UINT64_MAX;
    int index = 0;
  };

  Transform _transform;
  GameObject* _parent = nullptr;
  std::vector<std::unique_ptr<GameObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Engine* _engine = nullptr;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;  // kept up to date by RefreshActive
  bool _destroyed = false;
  uint64_t _childrenVersion = 0;
  uint64_t _componentsVersion = 0;
  mutable SiblingSlot _siblingSlot;  // reset when the object joins a list
  bool _template = false;
  bool _surviveSceneChange = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  component->_hooks = OwnUpdateHooksOf<T>();
  if constexpr (std::is_copy_constructible_v<T>) {
    component->_cloner = [](const Component& c) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(c));
    };
  }
  return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : _components)
    if (!c->_destroying)
      if (auto* t = CastComponent<T>(c.get())) return t;
  return nullptr;
}

template <class T, class Visit>
void GameObject::ForEachComponent(Visit&& visit) const {
  for (const auto& c : _components)
    if (!c->_destroying)
      if (auto* t = CastComponent<T>(c.get())) visit(t);
}

template <class... Ts, class Visit>
void GameObject::ForEachComponentAs(Visit&& visit) const {
  for (const auto& c : _components)
    if (!c->_destroying) std::apply(visit, CastComponentToEach<Ts...>(c.get()));
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  ForEachComponent<T>([&out](T* t) { out.push_back(t); });
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !_activeSelf) return;
  for (const auto& c : _components)
    if (!c->_destroying)
      if (auto* t = CastComponent<T>(c.get())) out.push_back(t);
  for (const auto& child : _children) child->CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !_activeSelf) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : _children)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->_parent)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

}  // namespace engine
