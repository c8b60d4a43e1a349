#pragma once

#include <string>

namespace engine {
class Button;
}

// The claim buttons of the open achievements popup for the automation: "claim:TYPE" presses the
// claim button of the row of that achievement type (merge_times, reach_level, ...).
namespace AchievementButtons {
// The button named by `what` (the name without "achievement:"); null with the reason in *error.
engine::Button* Find(const std::string& what, std::string* error);
}  // namespace AchievementButtons
