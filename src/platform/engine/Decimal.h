#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// A decimal number in the model of .NET's System.Decimal: value = ±mantissa / 10^scale with a
// 96-bit mantissa and a scale of 0..28. Arithmetic rounds halves to even where digits must go;
// it never throws: an overflow saturates at MaxValue/MinValue and logs a warning.
class Decimal {
 public:
  static constexpr int kMaxScale = 28;

  // Zero with scale 0.
  constexpr Decimal() = default;
  // Exact conversion from any integer type, implicit as in C#.
  template <std::integral T>
  requires(!std::same_as<T, bool>) constexpr Decimal(
      T value)  // NOLINT(google-explicit-constructor)
      : _low(std::cmp_less(value, 0) ? 0 - static_cast<uint64_t>(value)
                                     : static_cast<uint64_t>(value)),
        _negative(std::cmp_less(value, 0)) {}

  // ±(high * 2^64 + low) / 10^scale; a scale outside 0..28 is clamped; zero is never negative.
  static constexpr Decimal FromParts(uint64_t low, uint32_t high, bool negative, int scale) {
    const bool isZero = low == 0 && high == 0;
    const int clamped = scale < 0 ? 0 : (scale > kMaxScale ? kMaxScale : scale);
    return Decimal(low, high, negative && !isZero, static_cast<uint8_t>(clamped));
  }
  // Like .NET's (decimal)double: 15 significant digits, trailing fraction zeros dropped, below
  // about 1e-28 zero. Beyond ±2^96 (and infinities) saturates, NaN gives 0; both log a warning.
  static Decimal FromDouble(double value);
  // Reads the plain notation ToString writes: optional sign, digits, optional '.' and fraction.
  // Digits beyond what fits are rounded away; nullopt for other text or a value out of range.
  static std::optional<Decimal> Parse(std::string_view text);
  // 79228162514264337593543950335, the largest value.
  static constexpr Decimal MaxValue() { return FromParts(UINT64_MAX, UINT32_MAX, false, 0); }
  // -79228162514264337593543950335, the smallest value.
  static constexpr Decimal MinValue() { return FromParts(UINT64_MAX, UINT32_MAX, true, 0); }

  // The nearest double.
  double ToDouble() const;
  // Plain invariant notation with every digit of the scale: "-12.50", "0.00".
  std::string ToString() const;

  // Low 64 bits of the mantissa.
  constexpr uint64_t MantissaLow() const { return _low; }
  // High 32 bits of the mantissa.
  constexpr uint32_t MantissaHigh() const { return _high; }
  constexpr bool IsNegative() const { return _negative; }
  constexpr bool IsZero() const { return _low == 0 && _high == 0; }
  // Digits after the decimal point, 0..28.
  constexpr int Scale() const { return _scale; }

  // The magnitude, same scale.
  constexpr Decimal Abs() const { return Decimal(_low, _high, false, _scale); }
  // The largest integer not above the value, scale 0.
  Decimal Floor() const;
  // Rounded to `decimals` fraction digits (clamped to 0..28), halves to even as .NET's default;
  // a value with no more digits than that comes back unchanged, trailing zeros included.
  Decimal Round(int decimals) const;

  constexpr Decimal operator-() const { return FromParts(_low, _high, !_negative, _scale); }
  // Sum and difference keep the larger scale of the two.
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  // The product's scale is the sum of the scales.
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  // Up to 28 significant digits; division by zero logs an error and gives 0.
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
  Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
  Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
  Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

  // Compares values: 1.0 == 1.00.
  friend bool operator==(const Decimal& a, const Decimal& b);
  friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);

 private:
  constexpr Decimal(uint64_t low, uint32_t high, bool negative, uint8_t scale)
      : _low(low), _high(high), _scale(scale), _negative(negative) {}

  uint64_t _low = 0;
  uint32_t _high = 0;
  uint8_t _scale = 0;
  bool _negative = false;
};

}  // namespace engine
