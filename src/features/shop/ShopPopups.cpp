/*
 * Passes the shop's popup requests on to the PopupController; without an instance of it a request
 * is silently dropped.
 */
#include "features/shop/ShopPopups.h"

#include "core/PopupController.h"
#include "core/ShownWorld.h"

void ShopPopups::ShowShopPopup() {
  if (PopupController* popups = PopupController::instance())
    popups->Open(PopupKind::Shop, ShownWorld::Current().Name());
}

void ShopPopups::ShowFreeGiftPopup() {
  if (PopupController* popups = PopupController::instance()) popups->Open(PopupKind::FreeGift);
}
