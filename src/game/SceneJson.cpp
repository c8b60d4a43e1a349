/*
 * Converts small JSON values into engine types, mostly throwing on a wrong form instead of falling
 * back; the serializers in the header lead settings fields here.
 */
#include "game/SceneJson.h"

#include <stdexcept>

#include "game/SettingsReader.h"
#include "platform/engine/ColorHsv.h"

namespace scene_json {

engine::Color ColorOf(const Json& value) {
  // The size is checked first, as reading past the end of a const JSON array is undefined. Three
  // numbers give an alpha of 1.
  if (!value.is_array() || value.size() < 3 || value.size() > 4)
    throw std::invalid_argument("a colour is [r, g, b] or [r, g, b, a]");
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
          value.size() == 4 ? value[3].get<float>() : 1.f};
}

engine::Vec2 Vec2Of(const Json& value) {
  if (!value.is_array() || value.size() != 2) throw std::invalid_argument("a 2D vector is [x, y]");
  return {value[0].get<float>(), value[1].get<float>()};
}

engine::AnimationCurve CurveOf(const Json& value) {
  std::vector<engine::AnimationCurve::Keyframe> keys;
  // Keys are passed on in the order written, without sorting; an empty list gives a curve with no
  // keys.
  for (const auto& key : value) {
    engine::Vec2 k = Vec2Of(key);
    keys.push_back({k.x, k.y});
  }
  return engine::AnimationCurve(std::move(keys));
}

engine::SpriteShape ShapeOf(const std::string& name) {
  using engine::SpriteShape;
  static const std::pair<const char*, SpriteShape> kShapes[] = {
      {"None", SpriteShape::None},
      {"Rect", SpriteShape::Rect},
      {"RoundedRect", SpriteShape::RoundedRect},
      {"Circle", SpriteShape::Circle},
      {"Diamond", SpriteShape::Diamond},
      {"Hexagon", SpriteShape::Hexagon},
      {"Star", SpriteShape::Star}};
  // An exact, case-sensitive match: "star" is refused.
  for (const auto& [text, shape] : kShapes)
    if (name == text) return shape;
  throw std::invalid_argument("unknown shape '" + name + "'");
}

void ReadAudioClip(const Json& value, engine::AudioClip& clip) {
  SettingsReader read(value);
  read.Required("name", clip.name)("length", clip.length).Done();
}

void ReadAnimationClip(const Json& value, engine::AnimationClip& clip) {
  SettingsReader read(value);
  // Values are read straight into the clip, so a missing key leaves the field as it was.
  read("duration", clip.duration)("scaleFrom", clip.scaleFrom);
  read("wobbleDegrees", clip.wobbleDegrees)("wobbleCycles", clip.wobbleCycles).Done();
}

// The default arguments in the header supply the fixed saturation and brightness; callers such as
// GradeColor pass their own saturation.
engine::Color Hue(float hue, float saturation, float value) {
  return engine::ColorFromHsv(hue, saturation, value);
}

}  // namespace scene_json
