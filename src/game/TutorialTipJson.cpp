/*
 * Reads a tutorial tip and its nested hand from JSON by chaining keys on a SettingsReader that
 * Done closes; the gesture word becomes a HandAnim last.
 */
#include "game/TutorialTipJson.h"

#include <stdexcept>
#include <string>

#include "game/SceneJson.h"
#include "game/SettingsReader.h"

using scene_json::SettingsReader;

namespace {

// The match is exact and case-sensitive, so "Click" throws just as an unknown word does.
HandAnim HandAnimOf(const std::string& name) {
  if (name == "idle") return HandAnim::idle;
  if (name == "click") return HandAnim::click;
  if (name == "swipe") return HandAnim::swipe;
  throw std::invalid_argument("a hand gesture is idle, click or swipe, not " + name);
}

}  // namespace

void from_json(const nlohmann::json& value, TutorialTip::Hand& hand) {
  std::string gesture;
  SettingsReader read(value);
  read.Required("gesture", gesture)("at", hand.at).Done();
  // hand.at may already be written when an unknown gesture throws here, so a hand whose reading
  // failed is half filled.
  hand.anim = HandAnimOf(gesture);
}

void from_json(const nlohmann::json& value, TutorialTip& tip) {
  SettingsReader read(value);
  read.Required("step", tip.step).Required("text", tip.text);
  read("next", tip.nextButton)("target", tip.target)("anchor", tip.anchor)("offset", tip.offset);
  read("hand", tip.hand)("hideAfter", tip.hideAfter).Done();
}
