#pragma once

#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
using CoroutineId = uint64_t;

// A piece of behaviour on a GameObject. The engine calls the hooks below in this order:
// Awake (when first active), OnEnable, Start (once, before the first Update), Update, LateUpdate,
// OnDisable, OnDestroy; and the application notices focus, pause and quit.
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

  template <class T>
  T* GetComponent() const;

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
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  GameObject* _gameObject = nullptr;
  Cloner _cloner = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableNotified = false;  // OnEnable ran and OnDisable has not yet
  bool _destroying = false;
};

}  // namespace engine
