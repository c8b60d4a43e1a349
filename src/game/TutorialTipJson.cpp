#include "game/TutorialTipJson.h"

#include <stdexcept>
#include <string>

#include "game/SceneJson.h"

namespace scene_json {
namespace {

HandAnim HandAnimOf(const std::string& name) {
  if (name == "idle") return HandAnim::idle;
  if (name == "click") return HandAnim::click;
  if (name == "swipe") return HandAnim::swipe;
  throw std::invalid_argument("a hand gesture is idle, click or swipe, not " + name);
}

TutorialTip TipOf(const Json& value) {
  TutorialTip tip;
  tip.step = value.at("step");
  tip.text = value.at("text");
  tip.nextButton = ValueOr<std::string>(value, "next", "");
  tip.target = ValueOr<std::string>(value, "target", "");
  if (value.contains("anchor")) tip.anchor = Vec2Of(value["anchor"]);
  if (value.contains("offset")) tip.offset = Vec2Of(value["offset"]);
  if (value.contains("hand")) {
    const Json& hand = value["hand"];
    tip.hand = TutorialTip::Hand{HandAnimOf(hand.at("gesture")),
                                 hand.contains("at") ? Vec2Of(hand["at"]) : engine::Vec2{}};
  }
  tip.hideAfter = ValueOr<float>(value, "hideAfter", 0);
  return tip;
}

}  // namespace

std::vector<TutorialTip> TutorialTipsOf(const nlohmann::json& tips) {
  std::vector<TutorialTip> out;
  for (const Json& tip : tips) out.push_back(TipOf(tip));
  return out;
}

}  // namespace scene_json
