#pragma once

// The shop's popups, opened through the popup registry.
namespace ShopPopups {
void ShowShopPopup();
// Tells the player a gift crate dropped.
void ShowFreeGiftPopup();
}  // namespace ShopPopups
