#include "persistence/Extensions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "kit/Coroutines.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeName.h"

namespace {

// Suffixes by the number of divisions by 1000.
constexpr std::array<std::string_view, 19> kSuffixes = {"",   "K",  "M",  "G",   "T",  "P",  "E",
                                                        "Z",  "Y",  "KY", "MY",  "GY", "TY", "PY",
                                                        "EY", "ZY", "YY", "KYY", "MYY"};
constexpr int kGoogolDivisions = 100;
constexpr int kSignificantDigits = 15;

std::string SuffixFor(int divisions) {
  if (divisions < static_cast<int>(kSuffixes.size())) return std::string(kSuffixes[divisions]);
  if (divisions == kGoogolDivisions) return "Googol";
  return "x10^" + std::to_string(divisions);
}

// Digits shown after the point for a mantissa in [1, 1000): "#.##", "#.#" or "#.".
int MantissaDecimals(double mantissa) {
  if (mantissa < 10) return 2;
  return mantissa < 100 ? 1 : 0;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// round(|value| * 10^decimals) as decimal digits, half away from zero on the value's first 15
// significant digits. Rounding the decimal text rather than the binary value is deliberate:
// 1.005 and 2.675 are stored a hair below the half, and a player reading "1.005K" expects
// "1.01K". Fifteen digits is all a double holds reliably, so anything past them is noise.
std::string ScaledDigits(double magnitude, int decimals) {
  char buffer[40];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                              std::chars_format::scientific, kSignificantDigits - 1);
  std::string_view text(buffer, result.ptr);
  size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (c != '.') digits.push_back(c);
  std::string_view exponentText = text.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  const int kept = exponent + 1 + decimals;
  if (kept <= 0) return kept == 0 && digits.front() >= '5' ? "1" : "0";
  const int available = static_cast<int>(digits.size());
  std::string scaled = digits.substr(0, std::min(kept, available));
  if (kept < available && digits[kept] >= '5') Increment(scaled);
  scaled.append(std::max(kept - available, 0), '0');
  return scaled;
}

// The value with up to `decimals` digits after an invariant '.', written like .NET's "#", "#.#"
// and "#.##": no trailing fraction zeros, no leading zero, empty when it rounds to zero.
std::string WriteWithOptionalDecimals(double value, int decimals) {
  std::string scaled = ScaledDigits(std::fabs(value), decimals);
  if (static_cast<int>(scaled.size()) <= decimals)
    scaled.insert(0, decimals + 1 - scaled.size(), '0');
  std::string whole = scaled.substr(0, scaled.size() - decimals);
  std::string fraction = scaled.substr(scaled.size() - decimals);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  whole.erase(0, whole.find_first_not_of('0'));
  std::string text = fraction.empty() ? whole : whole + "." + fraction;
  if (!text.empty() && value < 0) text.insert(0, "-");
  return text;
}

// Invariant names of the values that are not numbers.
std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

std::string WriteShortened(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value < 1000) return WriteWithOptionalDecimals(value, 0);
  int divisions = 0;
  while (value >= 1000) {
    value /= 1000;
    ++divisions;
  }
  return WriteWithOptionalDecimals(value, MantissaDecimals(value)) + SuffixFor(divisions);
}

// Degrees in [0, 360).
float Repeat360(float degrees) {
  float r = std::fmod(degrees, 360.f);
  if (r < 0) r += 360.f;
  return r >= 360.f ? 0.f : r;
}

// The shortest signed turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to) {
  float d = Repeat360(to - from);
  return d > 180.f ? d - 360.f : d;
}

// The z rotation whose up axis points from one transform to the other; the current rotation when
// the two stand on the same spot, since no direction is then better than another.
float LookAngle(const engine::Transform& transform, const engine::Transform& lookAt) {
  engine::Vec2 direction = (lookAt.position() - transform.position()).xy().Normalized();
  if (direction == engine::Vec2{}) return transform.rotation();
  return Repeat360(std::atan2(-direction.x, direction.y) * engine::kRad2Deg);
}

}  // namespace

std::string Extensions::ToStringShorten(const engine::Decimal& value) {
  return Shorten(value.ToDouble());
}

std::string Extensions::ToStringShorten(double value) {
  return Shorten(value);
}

std::string Extensions::ToStringShorten(int value) {
  return Shorten(static_cast<double>(value));
}

std::string Extensions::Shorten(double value) {
  // The texts last written, by the value's bits: the same few amounts (the coins of each item's
  // tick) are written many times a second.
  struct Written {
    uint64_t bits = 0;
    bool set = false;
    std::string text;
  };
  thread_local std::array<Written, 64> written;
  const auto bits = std::bit_cast<uint64_t>(value);
  Written& slot = written[(bits * 0x9E3779B97F4A7C15ull) >> 58];
  if (!slot.set || slot.bits != bits) slot = {bits, true, WriteShortened(value)};
  return slot.text;
}

std::string Extensions::ToStringFormatted(engine::TimeSpan ts) {
  std::string text;
  if (ts.Hours() > 0) text += std::to_string(ts.Hours()) + ":";
  if (ts.Minutes() > 0 || ts.Hours() > 0) text += std::to_string(ts.Minutes()) + ":";
  return text + std::to_string(ts.Seconds());
}

void Extensions::SetActive(engine::GameObject* object, bool state, float delay) {
  if (!object) return;
  engine::Ref<engine::GameObject> target(object);
  Coroutines::ActionDelayed(
      [target, state] {
        if (target && !target->isDestroyed()) target->SetActive(state);
      },
      delay);
}

engine::Vec2 Extensions::Rotate(engine::Vec2 v, float degrees) {
  const float radians = degrees * engine::kDeg2Rad;
  const float sin = std::sin(radians);
  const float cos = std::cos(radians);
  return {cos * v.x - sin * v.y, sin * v.x + cos * v.y};
}

void Extensions::LookAt2D(engine::Transform& transform, const engine::Transform& lookAt,
                          float rotSpeed) {
  const float current = transform.rotation();
  const float delta = DeltaAngle(current, LookAngle(transform, lookAt));
  if (delta == 0) return;
  const float share = std::min(1.f, rotSpeed / std::fabs(delta));
  transform.SetRotation(Repeat360(current + delta * share));
}

void Extensions::LookRotation2D(engine::Transform& transform, const engine::Transform& lookAt) {
  transform.SetRotation(LookAngle(transform, lookAt));
}

float Extensions::AngleToLookAt(const engine::Transform& transform,
                                const engine::Transform& lookAt) {
  return std::fabs(DeltaAngle(transform.rotation(), LookAngle(transform, lookAt)));
}

engine::Color Extensions::Inverted(engine::Color c) {
  return {1 - c.r, 1 - c.g, 1 - c.b, 1};
}

engine::Color Extensions::InvertedBW(engine::Color c) {
  const bool light = (c.r + 1.75f * c.g + 0.75f * c.b) * 0.333f > 0.5f;
  return light ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}

void Extensions::LogInvalidSettingsType(const std::type_info& needed) {
  engine::Log::Error("Settings type is invalid! (Need " + engine::TypeName(needed) + ")");
}
