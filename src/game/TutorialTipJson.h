#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "ui/TutorialTip.h"

namespace scene_json {

// The tutorial tips of the scene description, in order: each
// {"step", "text", "next"?, "target"?, "anchor"?, "offset"?, "hand"?: {"gesture", "at"},
//  "hideAfter"?}; the gesture is "idle", "click" or "swipe". Throws on a malformed tip.
std::vector<TutorialTip> TutorialTipsOf(const nlohmann::json& tips);

}  // namespace scene_json
