/*
 * Ties a menu button to a world and to that world's stored new-item badge. Start wires the click,
 * finds the world by the HUD's name and passes it to OnWorldSwitch, which sets the controllers
 * before Subscribe uses them. Shop and achievement events then light the badge, and a click on
 * such a button clears it before the popup opens.
 */
#include "ui/UiButton.h"

#include "core/GameplayController.h"
#include "core/PopupController.h"
#include "features/achievements/AchievementsController.h"
#include "features/achievements/AchievementsPopups.h"
#include "features/shop/ShopController.h"
#include "features/shop/ShopPopups.h"
#include "persistence/PlayerPrefsManager.h"
#include "ui/UIController.h"

std::string UiButton::NewItemKey() const {
  // Without a world the key is empty, which the badge's getter and setter take as nothing stored.
  if (!_currentWorld) return {};
  return _currentWorld->gameObject()->name + "_" + ButtonTypeName(_bType) + "_newitem";
}

bool UiButton::IsNewItemIndicte() const {
  const std::string key = NewItemKey();
  return !key.empty() && PlayerPrefsManager::GetBool(key, false);
}

void UiButton::SetIsNewItemIndicte(bool value) {
  // With no key nothing is stored, yet the badge object below still follows the value.
  if (const std::string key = NewItemKey(); !key.empty()) PlayerPrefsManager::SetBool(key, value);
  if (_newItem) _newItem->SetActive(value);
}

void UiButton::OnWorldSwitch(World* w) {
  _currentWorld = w;
  gameplayControllerCrnt = w ? w->gameplayController() : nullptr;
  shopControllerCurrent = w ? w->GetController<ShopController>() : nullptr;
  Subscribe();
}

void UiButton::Subscribe() {
  // Dropped before the early return, so a switch to no world or to one without a shop also stops
  // following the old one.
  _newShopItem.Reset();
  SubscribeAchievements();
  if (_bType != ButtonType::Shop || !shopControllerCurrent) return;
  engine::Ref<UiButton> self(this);
  _newShopItem = shopControllerCurrent->OnNewShopItemAvailable.Listen([self] {
    if (self) self->OnNewShopItem();
  });
}

void UiButton::SubscribeAchievements() {
  _newAchievement.Reset();
  Achievements* achievements = _currentWorld && _bType == ButtonType::Achievements
                                   ? AchievementsController::Of(_currentWorld->world())
                                   : nullptr;
  if (!achievements) return;
  engine::Ref<UiButton> self(this);
  _newAchievement = achievements->onAchievement.Listen([self](Achievement&) {
    if (self) self->OnNewAchievement();
  });
}

void UiButton::OnClick() {
  PopupController* popups = PopupController::instance();
  // Returning here leaves the badge lit, since no popup was opened.
  if (!popups) return;
  switch (_bType) {
    case ButtonType::Settings:
      popups->ShowSettingsPopup();
      break;
    case ButtonType::Shop:
      SetIsNewItemIndicte(false);
      ShopPopups::ShowShopPopup();
      break;
    case ButtonType::Achievements:
      SetIsNewItemIndicte(false);
      AchievementsPopups::ShowAchievementsPopup(_currentWorld ? _currentWorld->gameObject()->name
                                                              : worldname);
      break;
  }
}

void UiButton::OnNewShopItem() {
  SetIsNewItemIndicte(true);
}

void UiButton::OnNewAchievement() {
  SetIsNewItemIndicte(true);
}

void UiButton::Awake() {
  if (!_button) _button = GetComponent<engine::Button>();
}

void UiButton::Start() {
  engine::Ref<UiButton> self(this);
  if (_button)
    _button->onClick.Subscribe([self] {
      if (self) self->OnClick();
    });
  const UIController* hud = gameObject()->GetComponentInParent<UIController>();
  worldname = hud ? hud->world() : "";
  OnWorldSwitch(World::GetInstance(worldname));
  // Comes after the switch because the key needs the current world; this brings back a badge lit
  // in an earlier session.
  if (_newItem) _newItem->SetActive(IsNewItemIndicte());
}
