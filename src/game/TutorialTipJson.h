#pragma once

#include <nlohmann/json.hpp>

#include "ui/TutorialTip.h"

// A tutorial tip of the scene description:
// {"step", "text", "next"?, "target"?, "anchor"?, "offset"?, "hand"?: {"gesture", "at"?},
//  "hideAfter"?}; the gesture is "idle", "click" or "swipe". Throws on a malformed tip.
void from_json(const nlohmann::json& value, TutorialTip& tip);
void from_json(const nlohmann::json& value, TutorialTip::Hand& hand);
