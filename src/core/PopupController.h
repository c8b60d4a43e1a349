#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PopupKind.h"
#include "core/UIPopup.h"
#include "kit/SingletonBase.h"
#include "platform/engine/Decimal.h"
#include "platform/engine/Object.h"

class Booster;
class BoxView;

// The registry that opens the game's popups. The popups are its descendants, found when it is
// created (inactive ones included) and filed by their kind. A Show… call whose popup is not in
// the scene opens nothing and says so in the log; so do the calls of popups that carry data of
// their own (offline earnings, shop, boosters) until those popups exist. The mystery box call
// answers instead whether a popup took the crate, so that the crate can open without one.
class PopupController : public SingletonMono<PopupController> {
 public:
  engine::Ref<UIPopup> settingsPopup;
  engine::Ref<UIPopup> levelUpPopup;
  engine::Ref<UIPopup> notEnoughPopup;
  engine::Ref<UIPopup> offlineEarning;
  engine::Ref<UIPopup> shopPopup;
  engine::Ref<UIPopup> freeGiftPopup;
  engine::Ref<UIPopup> newItemUnlockedPopup;
  engine::Ref<UIPopup> mysteryBoxPopup;
  engine::Ref<UIPopup> boosterPopup;
  engine::Ref<UIPopup> achievementsPopup;
  engine::Ref<UIPopup> fasterCrates;

  void ShowSettingsPopup();
  void ShowLevelUpPopup();
  // The field has no free place for what the player asked for.
  void ShowNotEnoghSpacePopup();
  void ShowOfflineEarningsPopup(const engine::Decimal& offlineCoins, const std::string& world);
  void ShowShopPopup();
  void ShowFreeGiftPopup();
  // Shows the best grade merged in `world`.
  void ShowNewItemUnlockedPopup(const std::string& world);
  // Lets the player spin for the crate's grade; calls callbackOpenBox with the grade chosen.
  // False when no popup took the crate: the caller opens it itself.
  bool ShowMysteryBoxPopup(BoxView* boxToOpen, std::function<void(int)> callbackOpenBox);
  // The popup of the booster's type (coins per second or faster crates); other types, nothing.
  void ShowBoosterPopup(Booster* booster);
  void ShowAchievementsPopup(const std::string& world);

  // The popups open now, in drawing order: the last one is on top.
  std::vector<UIPopup*> OpenPopups() const;
  // Whether the popup of that kind is open.
  bool IsOpen(PopupKind kind) const;
  // Closes the popup on top; false when none is open.
  bool CloseTopmost();

 protected:
  void AwakeSingleton() override;

 private:
  engine::Ref<UIPopup>* Slot(PopupKind kind);
  // Opens the popup, or logs that the named popup is not there.
  static void OpenOrLog(const engine::Ref<UIPopup>& popup, std::string_view name);
  static void LogNotShown(std::string_view name);
};
