#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Math.h"
#include "platform/render/AnimationClip.h"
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
// {"name", "length"?}
void ReadAudioClip(const Json& value, engine::AudioClip& clip);
// {"duration"?, "scaleFrom"?, "wobbleDegrees"?, "wobbleCycles"?} over the clip's own values; its
// name stays.
void ReadAnimationClip(const Json& value, engine::AnimationClip& clip);

}  // namespace scene_json

// The same readers for settings fields of these types.
namespace nlohmann {

template <>
struct adl_serializer<engine::Color> {
  static void from_json(const json& value, engine::Color& color) {
    color = scene_json::ColorOf(value);
  }
};

template <>
struct adl_serializer<engine::Vec2> {
  static void from_json(const json& value, engine::Vec2& v) { v = scene_json::Vec2Of(value); }
};

template <>
struct adl_serializer<engine::AnimationCurve> {
  static void from_json(const json& value, engine::AnimationCurve& curve) {
    curve = scene_json::CurveOf(value);
  }
};

template <>
struct adl_serializer<engine::SpriteShape> {
  static void from_json(const json& value, engine::SpriteShape& shape) {
    shape = scene_json::ShapeOf(value.get<std::string>());
  }
};

template <>
struct adl_serializer<engine::AudioClip> {
  static void from_json(const json& value, engine::AudioClip& clip) {
    scene_json::ReadAudioClip(value, clip);
  }
};

template <>
struct adl_serializer<engine::AnimationClip> {
  static void from_json(const json& value, engine::AnimationClip& clip) {
    scene_json::ReadAnimationClip(value, clip);
  }
};

}  // namespace nlohmann
