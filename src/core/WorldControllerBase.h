#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/AchievementType.h"
#include "kit/BehaviourEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

class GameFieldController;
class GameplayController;
class ItemsController;
class ShopController;
class UIController;

// Feeds the achievements of the world's GameplayController; nothing when the world has none.
void AchievementIncrementInWorld(const std::string& world, AchievementType type, int count,
                                 bool isSetDirectly);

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
  ShopController* shopController() const { return GetController<ShopController>(); }
  UIController* uiController() const { return GetController<UIController>(); }

  // Adds `count` to the world's achievements of `type`, or sets them to it when `isSetDirectly`.
  void AchievementIncrement(AchievementType type, int count, bool isSetDirectly) const {
    AchievementIncrementInWorld(world(), type, count, isSetDirectly);
  }

  bool IsQuitting() const { return _isQuitting; }

  void Awake() override { InstanceSet(); }
  void OnDestroy() override;
  void OnApplicationQuit() override { _isQuitting = true; }
  // Called every frame while registered, also while the world is hidden.
  virtual void UpdateEverytime() {}

  void InstanceSet() override;

 private:
  using Registry = std::vector<std::pair<std::string, engine::Ref<T>>>;
  static inline Registry* _controllers = nullptr;

  bool _isQuitting = false;
  engine::EventToken _updateToken = 0;
};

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
    engine::Ref<T> ref(self);
    _updateToken = BehaviourEvents::OnUpdateEvent.Subscribe([ref] {
      if (T* c = ref.get()) c->UpdateEverytime();
    });
  } else if (registered != self) {
    engine::Destroy(gameObject());
  }
}

template <class T>
void WorldControllerBase<T>::OnDestroy() {
  if (_isQuitting || !BehaviourEvents::HasInstance()) return;
  BehaviourEvents::OnUpdateEvent.Unsubscribe(_updateToken);
  if (GetInstance(world()) == static_cast<T*>(this)) RemoveInstance(world());
}
