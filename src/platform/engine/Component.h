#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
using CoroutineId = uint64_t;

// The per-frame calls a component class has of its own; the engine lists a component for the calls
// it has and never calls the others.
struct UpdateHooks {
  bool update = false;
  bool lateUpdate = false;
};

// A piece of behaviour on a GameObject. The engine calls the hooks below in this order:
// Awake (when first active), OnEnable, Start (once, before the first Update unless the component
// updates while inactive), Update, LateUpdate, OnDisable, OnDestroy; and the application notices
// focus, pause and quit.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject* gameObject() const { return _gameObject; }
  Transform& transform() const;
  const std::string& name() const;
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Per-frame calls run by priority, lower first, and in tree order within a priority. A component
  // gets them from its Start while it is active and enabled; one that updates while inactive gets
  // them from its Awake until it is destroyed, also while disabled or inactive.
  int updatePriority() const { return _updatePriority; }
  void SetUpdatePriority(int priority);
  bool updateWhileInactive() const { return _updateWhileInactive; }
  void SetUpdateWhileInactive(bool updateWhileInactive);

  template <class T>
  T* GetComponent() const;

  // Whether switching this component on or off changes what the interface lays out and hit-tests:
  // the interface's own parts say so, so that the engine counts their changes apart
  // (Engine::interfaceChanges).
  virtual bool shapesInterface() const { return false; }

  // Runs the routine's first step now and the rest as it yields; it ends with this component and
  // when its object is deactivated.
  CoroutineId StartCoroutine(Routine routine);
  void StopCoroutine(CoroutineId id);
  void StopCoroutine(const Routine& routine);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationPause(bool /*pause*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class UpdateLists;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  void RefreshUpdates();

  GameObject* _gameObject = nullptr;
  Cloner _cloner = nullptr;
  UpdateHooks _hooks;
  int _updatePriority = 0;
  uint32_t _treeKey = 0;     // its place in the tree when the order of a pass was frozen
  uint64_t _wokeInPass = 0;  // the pass during which it woke, if it woke during one
  uint64_t _ranInPass = 0;   // the last pass that called it
  bool _updateWhileInactive = false;
  bool _listed = false;  // in the engine's per-frame lists
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableNotified = false;  // OnEnable ran and OnDisable has not yet
  bool _destroying = false;
};

// The per-frame calls T overrides. A base class that overrides them for only some of its
// subclasses says which through a static constexpr `OwnUpdateHooks()`.
template <class T>
constexpr UpdateHooks OwnUpdateHooksOf() {
  if constexpr (requires { T::OwnUpdateHooks(); }) {
    return T::OwnUpdateHooks();
  } else {
    return {
        .update = !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>,
        .lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>};
  }
}

}  // namespace engine
