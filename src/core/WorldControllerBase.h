#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "kit/BehaviourEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

class GameFieldController;
class GameplayController;
class ItemsController;

// What every world controller offers whoever holds it, whatever its type: its registration.
class AnyWorldController : public engine::Component {
 public:
  virtual void InstanceSet() = 0;
};

// A per-world controller: registered under its world's name in a registry per type, so that
// components of a world find their world's controllers and the controllers find each other.
template <class T>
class WorldControllerBase : public AnyWorldController {
 public:
  // The world name: the name of the parent object, or the object's own name without a parent.
  std::string world() const {
    engine::GameObject* p = gameObject()->parent();
    return p ? p->name : gameObject()->name;
  }

  static void SetInstance(const std::string& world, T* instance);
  static T* GetInstance(const std::string& world);
  static void RemoveInstance(const std::string& world);
  // The controller of the world being shown: the first registered one that is active.
  static T* instance();

  template <class TT>
  TT* GetController() const {
    return WorldControllerBase<TT>::GetInstance(world());
  }

  // The sibling controllers of the same world; null when the world has none.
  GameFieldController* gameFieldController() const { return GetController<GameFieldController>(); }
  GameplayController* gameplayController() const { return GetController<GameplayController>(); }
  ItemsController* itemsController() const { return GetController<ItemsController>(); }

  bool IsQuitting() const { return _isQuitting; }

  void Awake() override { InstanceSet(); }
  void OnDestroy() override;
  void OnApplicationQuit() override { _isQuitting = true; }
  // Called every frame from registration on, also while the world is hidden, ahead of the
  // frame's other updates.
  virtual void UpdateEverytime() {}
  void Update() override {
    if (_updatesEverytime) UpdateEverytime();
  }
  static constexpr engine::UpdateHooks OwnUpdateHooks();

  void InstanceSet() override;

 private:
  using Registry = std::vector<std::pair<std::string, engine::Ref<T>>>;
  static inline Registry* _controllers = nullptr;
  static constexpr int kUpdateEverytimePriority = -1000;
  static constexpr bool HasOwnUpdateEverytime() {
    return !std::is_same_v<decltype(&T::UpdateEverytime),
                           decltype(&WorldControllerBase::UpdateEverytime)>;
  }

  bool _isQuitting = false;
  bool _updatesEverytime = false;
};

// A controller has per-frame calls for its own Update or for its own UpdateEverytime (not both:
// an Update of its own would take the place of the one that runs UpdateEverytime).
template <class T>
constexpr engine::UpdateHooks WorldControllerBase<T>::OwnUpdateHooks() {
  constexpr bool ownUpdate =
      !std::is_same_v<decltype(&T::Update), decltype(&WorldControllerBase::Update)>;
  static_assert(!(ownUpdate && HasOwnUpdateEverytime()),
                "a world controller overrides either Update or UpdateEverytime");
  return {.update = ownUpdate || HasOwnUpdateEverytime(),
          .lateUpdate =
              !std::is_same_v<decltype(&T::LateUpdate), decltype(&engine::Component::LateUpdate)>};
}

template <class T>
void WorldControllerBase<T>::SetInstance(const std::string& world, T* instance) {
  if (!_controllers) _controllers = new Registry();
  for (auto& [name, controller] : *_controllers) {
    if (name != world) continue;
    if (controller) {
      engine::Log::Info(engine::TypeName<T>() + " already present in world " + world);
      return;
    }
    controller = instance;  // the earlier one is gone without having unregistered
    return;
  }
  _controllers->emplace_back(world, instance);
}

template <class T>
T* WorldControllerBase<T>::GetInstance(const std::string& world) {
  if (!_controllers) return nullptr;
  for (auto& [name, controller] : *_controllers)
    if (name == world) return controller.get();
  return nullptr;
}

template <class T>
void WorldControllerBase<T>::RemoveInstance(const std::string& world) {
  if (!_controllers) return;
  std::erase_if(*_controllers, [&](const auto& entry) { return entry.first == world; });
}

template <class T>
T* WorldControllerBase<T>::instance() {
  if (!_controllers) return nullptr;
  for (auto& entry : *_controllers)
    if (T* c = entry.second.get(); c && c->gameObject()->activeInHierarchy()) return c;
  return nullptr;
}

template <class T>
void WorldControllerBase<T>::InstanceSet() {
  T* self = static_cast<T*>(this);
  T* registered = GetInstance(world());
  if (!registered) {
    SetInstance(world(), self);
    if constexpr (HasOwnUpdateEverytime()) {
      _updatesEverytime = true;
      SetUpdatePriority(kUpdateEverytimePriority);
      SetUpdateWhileInactive(true);
    }
  } else if (registered != self) {
    engine::Destroy(gameObject());
  }
}

template <class T>
void WorldControllerBase<T>::OnDestroy() {
  if (_isQuitting || !BehaviourEvents::HasInstance()) return;
  if (GetInstance(world()) == static_cast<T*>(this)) RemoveInstance(world());
}
