#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/PopupKind.h"
#include "core/UIPopup.h"
#include "kit/SingletonBase.h"
#include "platform/engine/Decimal.h"
#include "platform/engine/Object.h"

class BoxView;

// The registry that opens the game's popups. The popups are its descendants, found when it is
// created (inactive ones included) and filed by their kind, the first of each kind kept. Opening
// a kind whose popup is not in the scene opens nothing and says so in the log. The features open
// their own popups through Open; the Show… calls are the ones core, the wiring and the menu
// buttons make.
class PopupController : public SingletonMono<PopupController> {
 public:
  // The popup of that kind; null when the scene has none.
  UIPopup* Find(PopupKind kind) const;
  // Opens the popup of that kind; false, and a line in the log, when there is none.
  bool Open(PopupKind kind);
  // Opens the popup of that kind about `world`: a popup about one world is told which first.
  bool Open(PopupKind kind, const std::string& world);

  void ShowSettingsPopup();
  void ShowLevelUpPopup();
  // The field has no free place for what the player asked for.
  void ShowNotEnoghSpacePopup();
  // Tells the offline-earnings popup the coins `world` earned away, then opens it.
  void ShowOfflineEarningsPopup(const engine::Decimal& offlineCoins, const std::string& world);
  // Lets the player spin for the crate's grade; calls callbackOpenBox with the grade chosen.
  // False when the scene has no such popup: the caller opens the crate itself.
  bool ShowMysteryBoxPopup(BoxView* boxToOpen, std::function<void(int)> callbackOpenBox);

  // The popups open now, in drawing order: the last one is on top.
  std::vector<UIPopup*> OpenPopups() const;
  // Whether the popup of that kind is open.
  bool IsOpen(PopupKind kind) const;
  // Closes the popup on top; false when none is open.
  bool CloseTopmost();

 protected:
  void AwakeSingleton() override;

 private:
  static void LogNotShown(PopupKind kind);

  std::array<engine::Ref<UIPopup>, kPopupKindCount> _popups;
};
