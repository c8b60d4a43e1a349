#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Math.h"
#include "platform/render/SpriteShape.h"

// Readers of the scene description's small value types; each throws nlohmann's type errors,
// which the scene builder turns into one message.
namespace scene_json {

using Json = nlohmann::json;

// [r, g, b] or [r, g, b, a], each 0..1.
engine::Color ColorOf(const Json& value);
// [x, y]
engine::Vec2 Vec2Of(const Json& value);
// [[time, value], ...]
engine::AnimationCurve CurveOf(const Json& value);
// "Rect", "RoundedRect", "Circle", "Diamond", "Hexagon", "Star" or "None".
engine::SpriteShape ShapeOf(const std::string& name);
// A colour of the given hue (0..1) at fixed saturation and brightness.
engine::Color Hue(float hue, float saturation = 0.62f, float value = 0.92f);

template <class T>
T ValueOr(const Json& object, const char* key, T fallback) {
  return object.contains(key) ? object.at(key).get<T>() : fallback;
}

}  // namespace scene_json
