#include "features/shop/ShopPopups.h"

#include "core/PopupController.h"

void ShopPopups::ShowShopPopup() {
  if (PopupController* popups = PopupController::instance()) popups->Open(PopupKind::Shop);
}

void ShopPopups::ShowFreeGiftPopup() {
  if (PopupController* popups = PopupController::instance()) popups->Open(PopupKind::FreeGift);
}
