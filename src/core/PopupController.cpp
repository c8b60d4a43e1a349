/*
 * Files the popups found below its object into an array indexed by kind, and opens them from
 * there. The array is filled once on waking, so a lookup before that finds nothing. Which popups
 * are open is not recorded but read from the scene at each question, so one that closes by itself
 * needs no report here.
 */
#include "core/PopupController.h"

#include <utility>

#include "core/CrateSpinPopup.h"
#include "core/OfflineCoinsPopup.h"
#include "core/WorldPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void PopupController::AwakeSingleton() {
  for (UIPopup* popup : gameObject()->GetComponentsInChildren<UIPopup>(true)) {
    engine::Ref<UIPopup>& slot = _popups[static_cast<size_t>(popup->kind())];
    // A second popup of the same kind gets no slot, yet OpenPopups still lists it while it is
    // active.
    if (!slot) slot = popup;
  }
}

UIPopup* PopupController::Find(PopupKind kind) const {
  return _popups[static_cast<size_t>(kind)].get();
}

void PopupController::LogNotShown(PopupKind kind) {
  engine::Log::Info("PopupController: " + std::string(PopupKindName(kind)) +
                    " popup not shown (no such popup)");
}

bool PopupController::Open(PopupKind kind) {
  UIPopup* popup = Find(kind);
  if (!popup) {
    LogNotShown(kind);
    return false;
  }
  popup->Open();
  return true;
}

bool PopupController::Open(PopupKind kind, const std::string& world) {
  // An empty slot or a popup that is not a WorldPopup gives null: the world is then dropped, and
  // the plain Open still opens the popup or logs its absence.
  if (auto* popup = dynamic_cast<WorldPopup*>(Find(kind))) popup->SetData(world);
  return Open(kind);
}

void PopupController::ShowSettingsPopup() {
  Open(PopupKind::Settings);
}

void PopupController::ShowLevelUpPopup() {
  Open(PopupKind::LevelUp);
}

void PopupController::ShowNotEnoghSpacePopup() {
  Open(PopupKind::NotEnough);
}

void PopupController::ShowOfflineEarningsPopup(const engine::Decimal& offlineCoins,
                                               const std::string& world) {
  auto* popup = dynamic_cast<OfflineCoinsPopup*>(Find(PopupKind::OfflineEarning));
  if (!popup) {
    LogNotShown(PopupKind::OfflineEarning);
    return;
  }
  popup->SetData(offlineCoins, world);
  popup->Open();
}

bool PopupController::ShowMysteryBoxPopup(BoxView* boxToOpen,
                                          std::function<void(int)> callbackOpenBox) {
  auto* popup = dynamic_cast<CrateSpinPopup*>(Find(PopupKind::MysteryBox));
  // Nothing is logged here; on false the callback is dropped uncalled.
  if (!popup) return false;
  popup->Open();
  // The crate is handed over after activation, whereas the offline popup gets its data before it.
  popup->ShowBox(boxToOpen, std::move(callbackOpenBox));
  return true;
}

std::vector<UIPopup*> PopupController::OpenPopups() const {
  std::vector<UIPopup*> open;
  // An open popup lies on an active branch: the inactive ones are not walked.
  for (UIPopup* popup : gameObject()->GetComponentsInChildren<UIPopup>())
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
  // Close is virtual, so true means only that closing was requested.
  open.back()->Close();
  return true;
}
