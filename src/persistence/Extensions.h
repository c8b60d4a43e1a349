#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/engine/Decimal.h"
#include "platform/engine/Math.h"
#include "platform/engine/TimeSpan.h"
#include "platform/engine/Transform.h"

namespace engine {
class GameObject;
}

// Stateless helpers: the shortened numbers every amount on screen is written with, time spans,
// callbacks, delayed activation, 2D turning and colours.
class Extensions {
 public:
  Extensions() = delete;

  // The amount with at most three significant digits and a suffix per power of 1000: "1.23K".
  static std::string ToStringShorten(const engine::Decimal& value);
  static std::string ToStringShorten(double value);
  static std::string ToStringShorten(int value);
  // Below 1000 (negatives included) the whole number, empty when it rounds to zero; otherwise
  // the mantissa in [1, 1000) and its suffix ("K", "M" ... "MYY", beyond that "x10^" + n).
  static std::string Shorten(double value);

  // "h:m:s" without leading zeros; hours and minutes only when there are any, days not at all.
  static std::string ToStringFormatted(engine::TimeSpan ts);

  // Calls the callback when it is set.
  static void SafeInvoke(const std::function<void()>& action) {
    if (action) action();
  }
  template <class T, class V>
  static void SafeInvoke(const std::function<void(T)>& action, V&& value) {
    if (action) action(std::forward<V>(value));
  }

  // Activates or deactivates the object after `delay` seconds of game time, unless it is
  // destroyed by then.
  static void SetActive(engine::GameObject* object, bool state, float delay);

  // The vector turned counter-clockwise by `degrees`.
  static engine::Vec2 Rotate(engine::Vec2 v, float degrees);
  // Turns the transform's up axis towards the other transform by at most `rotSpeed` degrees.
  static void LookAt2D(engine::Transform& transform, const engine::Transform& lookAt,
                       float rotSpeed);
  // Turns the transform's up axis straight at the other transform.
  static void LookRotation2D(engine::Transform& transform, const engine::Transform& lookAt);
  // Degrees (0 to 180) the transform has left to turn until its up axis points at the other.
  static float AngleToLookAt(const engine::Transform& transform, const engine::Transform& lookAt);

  // The complementary colour, opaque.
  static engine::Color Inverted(engine::Color c);
  // Black on light colours, white on dark ones.
  static engine::Color InvertedBW(engine::Color c);

  // The target becomes the source when both have the same run-time type; otherwise an error is
  // logged and the target is left as it was.
  template <class Base>
  static void CopyConvertedTo(const std::shared_ptr<Base>& source, std::shared_ptr<Base>& target) {
    if (!source || !target || typeid(*source) != typeid(*target)) {
      LogInvalidSettingsType(target ? typeid(*target) : typeid(Base));
      return;
    }
    target = source;
  }

 private:
  static void LogInvalidSettingsType(const std::type_info& needed);
};
