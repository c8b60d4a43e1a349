#pragma once

#include <string>

// The worlds' popups, opened through the popup registry.
namespace WorldsPopups {
// Shows the best grade merged in `world`.
void ShowNewItemUnlockedPopup(const std::string& world);
}  // namespace WorldsPopups
