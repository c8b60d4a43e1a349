/*
 * Finds the button a script wants to press in the open shop from text such as "buy:3". The text is
 * checked first, then that the shop is open, that the row exists and is unlocked, and last that
 * the button can be used. The first step that fails writes its reason to *error and ends the
 * search with null. The row is scrolled into view before its button is checked, so the list may
 * move even when null comes back.
 */
#include "game/ShopButtons.h"

#include <optional>

#include "core/PopupController.h"
#include "persistence/ParseWhole.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/ShopItem.h"
#include "ui/ShopPopup.h"

namespace {

constexpr const char* kUsage = "(shop:buy:GRADE, shop:video:GRADE)";

ShopPopup* OpenShop(std::string* error) {
  const PopupController* popups = PopupController::TryInstance();
  auto* shop = popups ? dynamic_cast<ShopPopup*>(popups->Find(PopupKind::Shop)) : nullptr;
  // The popup can exist while it is hidden, so being active in the hierarchy is what counts as
  // open.
  if (!shop || !shop->gameObject()->activeInHierarchy()) {
    *error = "the shop is not open";
    return nullptr;
  }
  return shop;
}

// The row of the grade, open and in view; null with the reason.
ShopItem* OpenRow(ShopPopup& shop, int grade, std::string* error) {
  ShopItem* row = shop.FindRow(grade);
  if (!row) {
    *error = "the shop has no row for grade " + std::to_string(grade);
    return nullptr;
  }
  if (row->isLocked()) {
    *error = "grade " + std::to_string(grade) + " is locked in the shop (it offers grades up to " +
             std::to_string(row->maxGrade()) + ")";
    return nullptr;
  }
  // Scrolling waits until the row has passed its checks, so a missing or locked row leaves the
  // list where it was.
  shop.ScrollTo(*row);
  return row;
}

engine::Button* VideoButton(const ShopItem& row, std::string* error) {
  engine::Button* button = row._buyByAdsButton.get();
  if (button && button->gameObject()->activeSelf()) return button;
  // A value above 0 names the grade that has the offer now, which the message passes on; otherwise
  // no grade has one.
  const int offered = row.adsItemGrade();
  *error = "grade " + std::to_string(row.itemGrade()) + " has no video offer (" +
           (offered > 0 ? "it is on grade " + std::to_string(offered) : "no grade has one yet") +
           ")";
  return nullptr;
}

engine::Button* BuyButton(const ShopItem& row, std::string* error) {
  engine::Button* button = row._buyButton.get();
  if (button && button->interactable) return button;
  *error = "the buy button of grade " + std::to_string(row.itemGrade()) +
           " is not pressable (too few coins)";
  return nullptr;
}

}  // namespace

engine::Button* ShopButtons::Find(const std::string& what, std::string* error) {
  const size_t colon = what.find(':');
  // Without a colon this takes the whole text and the grade stays empty, so "buy" alone is refused
  // as an unknown button.
  const std::string action = what.substr(0, colon);
  const std::optional<int> grade =
      colon == std::string::npos ? std::nullopt : ParseWhole<int>(what.substr(colon + 1));
  if ((action != "buy" && action != "video") || !grade) {
    *error = "unknown shop button 'shop:" + what + "' " + kUsage;
    return nullptr;
  }
  ShopPopup* shop = OpenShop(error);
  ShopItem* row = shop ? OpenRow(*shop, *grade, error) : nullptr;
  if (!row) return nullptr;
  return action == "buy" ? BuyButton(*row, error) : VideoButton(*row, error);
}
