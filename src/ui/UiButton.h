#pragma once

#include <string>

#include "features/worlds/World.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/ButtonType.h"

class GameplayController;
class ShopController;

// A menu button of a world's HUD (settings, shop, achievements) with its new-item badge. The
// badge is stored per world and type (World1_Shop_newitem), so it survives restarts until the
// player opens the shop or the achievements.
class UiButton : public engine::Component {
 public:
  ButtonType _bType = ButtonType::Settings;
  // The new-item badge; may be absent.
  engine::Ref<engine::GameObject> _newItem;
  engine::Ref<engine::Button> _button;
  engine::Ref<GameplayController> gameplayControllerCrnt;
  engine::Ref<ShopController> shopControllerCurrent;
  std::string worldname;
  engine::Ref<World> _currentWorld;

  // The stored badge of the current world and this button's type.
  bool IsNewItemIndicte() const;
  // Stores the badge and shows or hides it.
  void SetIsNewItemIndicte(bool value);
  // The preference key of the badge: current world's name + "_" + type name + "_newitem".
  std::string NewItemKey() const;
  // Makes `w` the button's world, with its gameplay and shop controllers.
  void OnWorldSwitch(World* w);
  void OnClick();
  // A new shop item or achievement lights the badge.
  void OnNewShopItem();
  void OnNewAchievement();

  void Awake() override;
  void Start() override;

 private:
  // Follows the current world's new shop items (Shop buttons only).
  void Subscribe();
  // Follows the current world's newly reached achievement levels (Achievements buttons only).
  void SubscribeAchievements();

  engine::Subscription _newShopItem;
  engine::Subscription _newAchievement;
};
