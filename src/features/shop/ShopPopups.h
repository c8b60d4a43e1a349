#pragma once

// The shop's popups, opened through the popup registry.
namespace ShopPopups {
// Opens the shop, its rows filled for the world shown.
void ShowShopPopup();
// Tells the player a gift crate dropped.
void ShowFreeGiftPopup();
}  // namespace ShopPopups
