#include "core/PopupController.h"

#include "core/Booster.h"
#include "core/WorldPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void PopupController::AwakeSingleton() {
  for (UIPopup* popup : gameObject()->GetComponentsInChildren<UIPopup>(true)) {
    engine::Ref<UIPopup>* slot = Slot(popup->kind());
    if (!*slot) *slot = popup;
  }
}

engine::Ref<UIPopup>* PopupController::Slot(PopupKind kind) {
  switch (kind) {
    case PopupKind::Settings:
      return &settingsPopup;
    case PopupKind::LevelUp:
      return &levelUpPopup;
    case PopupKind::NotEnough:
      return &notEnoughPopup;
    case PopupKind::OfflineEarning:
      return &offlineEarning;
    case PopupKind::Shop:
      return &shopPopup;
    case PopupKind::FreeGift:
      return &freeGiftPopup;
    case PopupKind::NewItemUnlocked:
      return &newItemUnlockedPopup;
    case PopupKind::MysteryBox:
      return &mysteryBoxPopup;
    case PopupKind::Booster:
      return &boosterPopup;
    case PopupKind::Achievements:
      return &achievementsPopup;
    case PopupKind::FasterCrates:
      return &fasterCrates;
  }
  return &settingsPopup;
}

void PopupController::LogNotShown(std::string_view name) {
  engine::Log::Info("PopupController: " + std::string(name) + " popup not shown (no such popup)");
}

void PopupController::OpenOrLog(const engine::Ref<UIPopup>& popup, std::string_view name) {
  if (popup)
    popup->Open();
  else
    LogNotShown(name);
}

void PopupController::ShowSettingsPopup() {
  OpenOrLog(settingsPopup, "settings");
}

void PopupController::ShowLevelUpPopup() {
  OpenOrLog(levelUpPopup, "level-up");
}

void PopupController::ShowNotEnoghSpacePopup() {
  OpenOrLog(notEnoughPopup, "not-enough-space");
}

void PopupController::ShowOfflineEarningsPopup(const engine::Decimal& /*offlineCoins*/,
                                               const std::string& /*world*/) {
  LogNotShown("offline earnings");
}

void PopupController::ShowShopPopup() {
  LogNotShown("shop");
}

void PopupController::ShowFreeGiftPopup() {
  OpenOrLog(freeGiftPopup, "free gift");
}

void PopupController::ShowNewItemUnlockedPopup(const std::string& world) {
  auto* popup = dynamic_cast<WorldPopup*>(newItemUnlockedPopup.get());
  if (popup) popup->SetData(world);
  OpenOrLog(newItemUnlockedPopup, "new-item");
}

bool PopupController::ShowMysteryBoxPopup(BoxView* /*boxToOpen*/,
                                          std::function<void(int)> /*callbackOpenBox*/) {
  // The game has no spin popup yet.
  return false;
}

void PopupController::ShowBoosterPopup(Booster* booster) {
  if (!booster) return;
  if (booster->Type() == BoosterType::FasterCrates) LogNotShown("faster crates");
  if (booster->Type() == BoosterType::CoinsPerSecond) LogNotShown("booster");
}

void PopupController::ShowAchievementsPopup(const std::string& world) {
  auto* popup = dynamic_cast<WorldPopup*>(achievementsPopup.get());
  if (popup) popup->SetData(world);
  OpenOrLog(achievementsPopup, "achievements");
}

std::vector<UIPopup*> PopupController::OpenPopups() const {
  std::vector<UIPopup*> open;
  for (UIPopup* popup : gameObject()->GetComponentsInChildren<UIPopup>(true))
    if (popup->gameObject()->activeInHierarchy()) open.push_back(popup);
  return open;
}

bool PopupController::IsOpen(PopupKind kind) const {
  for (const UIPopup* popup : OpenPopups())
    if (popup->kind() == kind) return true;
  return false;
}

bool PopupController::CloseTopmost() {
  std::vector<UIPopup*> open = OpenPopups();
  if (open.empty()) return false;
  open.back()->Close();
  return true;
}
