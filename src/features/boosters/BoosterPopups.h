#pragma once

class Booster;

// The boosters' popups, opened through the popup registry.
namespace BoosterPopups {
// The popup of the booster's type (coins per second or faster crates), told which booster it is
// about; other types, nothing.
void ShowBoosterPopup(const Booster* booster);
}  // namespace BoosterPopups
