#pragma once

#include <string>

// The achievements popup, opened through the popup registry.
namespace AchievementsPopups {
// Shows the achievements of `world`.
void ShowAchievementsPopup(const std::string& world);
}  // namespace AchievementsPopups
