/*
 * Does decimal arithmetic on integer mantissas, keeping exact intermediate results and rounding
 * once at the end. Sums bring both operands to the larger scale and products are formed in full in
 * 256 bits; both then pass through Finished, which sheds digits and saturates on overflow. Parse
 * shares that rounding but reports overflow as nullopt. Division produces its quotient digit by
 * digit and goes straight to Completed, the last rounding step for all of these.
 */
#include "platform/engine/Decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "platform/engine/Log.h"

namespace engine {
namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr Uint128 kMax96 = (Uint128(1) << 96) - 1;
// The most digits whose power of ten fits in 64 bits.
constexpr int kChunkDigits = 19;
// Significant digits Parse keeps before it only notes whether more nonzero digits follow.
constexpr int kParseDigits = 40;

constexpr std::array<Uint128, Decimal::kMaxScale + 1> kPow10 = [] {
  std::array<Uint128, Decimal::kMaxScale + 1> powers{};
  Uint128 power = 1;
  for (Uint128& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

constexpr std::array<double, Decimal::kMaxScale + 1> kDoublePow10 = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14,
    1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

// An unsigned 256-bit integer: room for every exact intermediate result before it is rounded.
struct Wide {
  // Least significant limb first.
  std::array<uint64_t, 4> limbs{};

  static Wide Of(Uint128 value) {
    return {{static_cast<uint64_t>(value), static_cast<uint64_t>(value >> 64), 0, 0}};
  }
  bool Fits96() const { return limbs[3] == 0 && limbs[2] == 0 && limbs[1] >> 32 == 0; }
  Uint128 Low128() const { return (Uint128(limbs[1]) << 64) | limbs[0]; }

  // A carry out of the top limb is lost, so the result must stay below 2^256. Aligning a 96-bit
  // mantissa by at most 10^28 needs about 190 bits.
  void MultiplyBy(uint64_t factor) {
    uint64_t carry = 0;
    for (uint64_t& limb : limbs) {
      const Uint128 product = Uint128(limb) * factor + carry;
      limb = static_cast<uint64_t>(product);
      carry = static_cast<uint64_t>(product >> 64);
    }
  }
  // Divides in place; returns the remainder.
  uint64_t DivideBy(uint64_t divisor) {
    Uint128 remainder = 0;
    // Goes from the top limb down. The remainder stays below the divisor, so each partial quotient
    // fits in 64 bits.
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
      if (remainder == 0 && *limb == 0) continue;
      const Uint128 current = (remainder << 64) | *limb;
      *limb = static_cast<uint64_t>(current / divisor);
      remainder = current % divisor;
    }
    return static_cast<uint64_t>(remainder);
  }
  void Add(const Wide& other) {
    uint64_t carry = 0;
    for (size_t i = 0; i < limbs.size(); ++i) {
      const Uint128 sum = Uint128(limbs[i]) + other.limbs[i] + carry;
      limbs[i] = static_cast<uint64_t>(sum);
      carry = static_cast<uint64_t>(sum >> 64);
    }
  }
  // Requires other <= *this.
  void Subtract(const Wide& other) {
    uint64_t borrow = 0;
    for (size_t i = 0; i < limbs.size(); ++i) {
      const Uint128 difference = Uint128(limbs[i]) - other.limbs[i] - borrow;
      limbs[i] = static_cast<uint64_t>(difference);
      // A difference below zero wraps around and sets the upper half, which signals the borrow.
      borrow = difference >> 64 != 0 ? 1 : 0;
    }
  }
  friend std::strong_ordering operator<=>(const Wide& a, const Wide& b) {
    for (size_t i = a.limbs.size(); i-- > 0;) {
      if (a.limbs[i] != b.limbs[i]) return a.limbs[i] <=> b.limbs[i];
    }
    return std::strong_ordering::equal;
  }
};

Uint128 MantissaOf(const Decimal& value) {
  return (Uint128(value.MantissaHigh()) << 64) | value.MantissaLow();
}

Decimal Make(Uint128 mantissa, int scale, bool negative) {
  return Decimal::FromParts(static_cast<uint64_t>(mantissa), static_cast<uint32_t>(mantissa >> 64),
                            negative, scale);
}

Decimal Saturated(bool negative) {
  Log::Warning("Decimal overflow: result saturated");
  return negative ? Decimal::MinValue() : Decimal::MaxValue();
}

// The mantissa of `value` expressed at the larger `scale`.
Wide Aligned(const Decimal& value, int scale) {
  Wide wide = Wide::Of(MantissaOf(value));
  // A power above 10^19 does not fit the 64-bit factor, so 28 digits are applied as 10^19 and then
  // 10^9.
  for (int digits = scale - value.Scale(); digits > 0; digits -= kChunkDigits) {
    wide.MultiplyBy(static_cast<uint64_t>(kPow10[std::min(digits, kChunkDigits)]));
  }
  return wide;
}

// Drops `digits` decimal digits; true when any of them was nonzero.
bool DropDigits(Wide& value, int digits) {
  bool nonzero = false;
  for (; digits > 0; digits -= kChunkDigits) {
    // The division stands first in the condition so that it still runs when an earlier chunk has
    // already left a remainder.
    nonzero = value.DivideBy(static_cast<uint64_t>(kPow10[std::min(digits, kChunkDigits)])) != 0 ||
              nonzero;
  }
  return nonzero;
}

// Rounds `mantissa`, followed by `nextDigit` and (when `sticky`) further nonzero digits, half to
// even; nullopt when the rounded value no longer fits even at scale 0.
std::optional<Decimal> Completed(Uint128 mantissa, int scale, uint64_t nextDigit, bool sticky,
                                 bool negative) {
  // With next digit 5 and nothing after it, 12 stays 12 and 13 becomes 14; with sticky set, 12
  // becomes 13.
  const bool up = nextDigit > 5 || (nextDigit == 5 && (sticky || (mantissa & 1) != 0));
  if (up && ++mantissa > kMax96) {
    if (scale == 0) return std::nullopt;
    // Rounding up can exceed the limit only by reaching 2^96 exactly. Its last digit is 6, so
    // giving up one digit of scale rounds the tenth upwards, hence the + 1.
    mantissa = kMax96 / 10 + 1;  // 2^96 / 10, rounded
    --scale;
  }
  return Make(mantissa, scale, negative);
}

// ±magnitude / 10^scale with at most `maxScale` digits and a 96-bit mantissa, dropping as few
// digits as that needs; nullopt when the value is out of range.
std::optional<Decimal> Rounded(Wide magnitude, int scale, int maxScale, bool negative) {
  // All but the last of the required digits go in bulk, leaving just the sticky flag; the last is
  // divided off alone because its value decides the rounding. 1.2345 with maxScale 2 drops the 5
  // into sticky, then takes 4 as nextDigit and gives 1.23. More digits follow singly while the
  // mantissa is too wide.
  const int mustDrop = std::max(0, scale - maxScale);
  int dropped = std::max(0, mustDrop - 1);
  bool sticky = DropDigits(magnitude, dropped);
  uint64_t nextDigit = 0;
  while (dropped < mustDrop || !magnitude.Fits96()) {
    // No fraction digits remain to drop, so the integer part itself is too large.
    if (dropped == scale) return std::nullopt;
    sticky = sticky || nextDigit != 0;
    nextDigit = magnitude.DivideBy(10);
    ++dropped;
  }
  return Completed(magnitude.Low128(), scale - dropped, nextDigit, sticky, negative);
}

Decimal Finished(const Wide& magnitude, int scale, bool negative) {
  const std::optional<Decimal> result = Rounded(magnitude, scale, Decimal::kMaxScale, negative);
  return result ? *result : Saturated(negative);
}

Wide Product(Uint128 a, Uint128 b) {
  const std::array<uint64_t, 2> x = {static_cast<uint64_t>(a), static_cast<uint64_t>(a >> 64)};
  const std::array<uint64_t, 2> y = {static_cast<uint64_t>(b), static_cast<uint64_t>(b >> 64)};
  Wide product;
  for (size_t i = 0; i < x.size(); ++i) {
    uint64_t carry = 0;
    for (size_t j = 0; j < y.size(); ++j) {
      // Two 64-bit factors plus two 64-bit addends come to at most 2^128 - 1, so the term cannot
      // overflow.
      const Uint128 term = Uint128(x[i]) * y[j] + product.limbs[i + j] + carry;
      product.limbs[i + j] = static_cast<uint64_t>(term);
      carry = static_cast<uint64_t>(term >> 64);
    }
    product.limbs[i + y.size()] = carry;
  }
  return product;
}

std::strong_ordering CompareMagnitudes(const Decimal& a, const Decimal& b) {
  if (a.Scale() == b.Scale()) return MantissaOf(a) <=> MantissaOf(b);
  const int scale = std::max(a.Scale(), b.Scale());
  return Aligned(a, scale) <=> Aligned(b, scale);
}

std::string DigitsOf(Uint128 value) {
  // 10^19, the largest power of ten in 64 bits. The low part is padded to 19 digits to keep its
  // leading zeros: 10^20 splits into "10" and nineteen zeros.
  constexpr uint64_t kChunk = 10'000'000'000'000'000'000ULL;
  if (value >> 64 == 0) return std::to_string(static_cast<uint64_t>(value));
  const std::string low = std::to_string(static_cast<uint64_t>(value % kChunk));
  return std::to_string(static_cast<uint64_t>(value / kChunk)) +
         std::string(kChunkDigits - low.size(), '0') + low;
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void AppendDigit(Wide& magnitude, char digit) {
  magnitude.MultiplyBy(10);
  magnitude.Add(Wide::Of(static_cast<Uint128>(digit - '0')));
}

// The binary exponent as .NET's conversion counts it: 2^(e-1) <= |value| < 2^e.
int BinaryExponent(double value) {
  // Zero and subnormals give -1022 and infinities 1025, so FromDouble's two exponent checks catch
  // them as well.
  return static_cast<int>((std::bit_cast<uint64_t>(value) >> 52) & 0x7FF) - 1022;
}

// Nearest integer, halves to even; for 0 <= value < 2^63.
uint64_t RoundedToInteger(double value) {
  uint64_t whole = static_cast<uint64_t>(value);
  const double fraction = value - static_cast<double>(whole);
  if (fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0)) ++whole;
  return whole;
}

}  // namespace

Decimal Decimal::FromDouble(double value) {
  if (std::isnan(value)) {
    Log::Warning("Decimal conversion: NaN becomes 0");
    return {};
  }
  const bool negative = std::signbit(value);
  const int exponent = BinaryExponent(value);
  if (exponent < -94) return {};
  if (exponent > 96) return Saturated(negative);
  // Bring the magnitude into [1e14, 1e15) by a power of ten: 15 significant digits.
  double magnitude = std::fabs(value);
  // An estimate from the binary exponent. For 123.45 the exponent is 7, the shifted product 2 and
  // the power 12, giving 123450000000000.
  int power = 14 - ((exponent * 19728) >> 16);  // 19728 / 2^16 ~ log10(2)
  if (power >= 0) {
    power = std::min(power, kMaxScale);
    magnitude *= kDoublePow10[power];
  } else if (power != -1 || magnitude >= 1e15) {
    magnitude /= kDoublePow10[-power];
  } else {
    // The value is already below 1e15, so it is rounded to an integer without scaling.
    power = 0;
  }
  // The estimate can come out one digit short: 8 has exponent 4 and power 13, giving 8e13, and
  // this step makes it 8e14 with power 14.
  if (magnitude < 1e14 && power < kMaxScale) {
    magnitude *= 10;
    ++power;
  }
  uint64_t mantissa = RoundedToInteger(magnitude);
  if (mantissa == 0) return {};
  if (power < 0) {
    // A negative power means the value was divided down, so the zeros are put back and the scale
    // becomes 0. The product can still pass 96 bits.
    const Uint128 whole = Uint128(mantissa) * kPow10[-power];
    return whole > kMax96 ? Saturated(negative) : Make(whole, 0, negative);
  }
  // Bounded by power, so only fraction zeros go and the scale cannot turn negative:
  // 123450000000000 at power 12 becomes 12345 at power 2.
  for (int strip = std::min(power, 14); strip > 0 && mantissa % 10 == 0; --strip) {
    mantissa /= 10;
    --power;
  }
  return Make(mantissa, power, negative);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  const size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if ((whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction)) {
    return std::nullopt;
  }
  // For all zeros the search returns npos, and the min then removes the whole text.
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  // The largest value has 29 digits, so a longer run than this is certainly out of range.
  if (whole.size() > kParseDigits) return std::nullopt;
  Wide magnitude;
  for (char digit : whole) AppendDigit(magnitude, digit);
  int significant = static_cast<int>(whole.size());
  int scale = 0;
  bool sticky = false;
  for (char digit : fraction) {
    if (significant == kParseDigits) {
      // Digits past the limit leave magnitude and scale alone; it matters only whether one is
      // nonzero.
      sticky = sticky || digit != '0';
      continue;
    }
    AppendDigit(magnitude, digit);
    ++scale;
    // Zeros right after the point raise the scale but are not significant: "0.0012" ends with
    // scale 4 and two significant digits.
    if (significant > 0 || digit != '0') ++significant;
  }
  if (sticky) {
    // A single 1 stands for all skipped digits, enough to lift an apparent tie above one half.
    AppendDigit(magnitude, '1');
    ++scale;
  }
  return Rounded(magnitude, scale, kMaxScale, negative);
}

double Decimal::ToDouble() const {
  const double magnitude = static_cast<double>(MantissaOf(*this)) / kDoublePow10[Scale()];
  return IsNegative() ? -magnitude : magnitude;
}

std::string Decimal::ToString() const {
  std::string text = DigitsOf(MantissaOf(*this));
  const size_t scale = Scale();
  if (scale > 0) {
    // Ensures a digit before the point: mantissa 5 at scale 2 is padded to "005" and becomes
    // "0.05".
    if (text.size() <= scale) text.insert(0, scale + 1 - text.size(), '0');
    text.insert(text.size() - scale, 1, '.');
  }
  if (IsNegative()) text.insert(0, 1, '-');
  return text;
}

Decimal Decimal::Floor() const {
  const Uint128 unit = kPow10[Scale()];
  Uint128 whole = MantissaOf(*this) / unit;
  // Dropping the fraction moves a negative value up, so the magnitude grows by one: -2.5 gives -3.
  if (IsNegative() && MantissaOf(*this) % unit != 0) ++whole;
  return Make(whole, 0, IsNegative());
}

Decimal Decimal::Round(int decimals) const {
  const int digits = std::clamp(decimals, 0, kMaxScale);
  // Dropping at least one digit always leaves room to round up.
  return Rounded(Wide::Of(MantissaOf(*this)), Scale(), digits, IsNegative()).value_or(*this);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  const int scale = std::max(a.Scale(), b.Scale());
  Wide x = Aligned(a, scale);
  Wide y = Aligned(b, scale);
  if (a.IsNegative() == b.IsNegative()) {
    x.Add(y);
    return Finished(x, scale, a.IsNegative());
  }
  // With opposite signs the smaller magnitude is taken from the larger, as Subtract requires, and
  // the larger one's sign wins: 1.5 + -2.25 is 150 against 225 at scale 2, giving -0.75.
  if (x >= y) {
    x.Subtract(y);
    return Finished(x, scale, a.IsNegative());
  }
  y.Subtract(x);
  return Finished(y, scale, b.IsNegative());
}

Decimal operator-(const Decimal& a, const Decimal& b) {
  return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  // The summed scale can reach 56; Finished rounds it back to 28 at most.
  return Finished(Product(MantissaOf(a), MantissaOf(b)), a.Scale() + b.Scale(),
                  a.IsNegative() != b.IsNegative());
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (b.IsZero()) {
    Log::Error("Decimal division by zero: result 0");
    return {};
  }
  const bool negative = a.IsNegative() != b.IsNegative();
  const Uint128 divisor = MantissaOf(b);
  Uint128 quotient = MantissaOf(a) / divisor;
  Uint128 remainder = MantissaOf(a) % divisor;
  // The quotient of the mantissas belongs to this scale, and each loop turn appends one digit and
  // raises it by one. 1 / 8 starts with quotient 0 and remainder 1, then appends 1, 2 and 5,
  // ending as 125 at scale 3.
  int scale = a.Scale() - b.Scale();
  // Long division, one digit at a time, until exact or out of digits.
  while (scale < 0 || (remainder != 0 && scale < Decimal::kMaxScale)) {
    const Uint128 next = quotient * 10 + remainder * 10 / divisor;
    if (next > kMax96) {
      // Below scale 0 integer digits are still owed, so a full mantissa means overflow; from 0 on
      // it merely ends the precision.
      if (scale < 0) return Saturated(negative);
      break;
    }
    quotient = next;
    remainder = remainder * 10 % divisor;
    ++scale;
  }
  // The first digit not kept; whatever remains after it becomes the sticky flag.
  const auto nextDigit = static_cast<uint64_t>(remainder * 10 / divisor);
  const std::optional<Decimal> result =
      Completed(quotient, scale, nextDigit, remainder * 10 % divisor != 0, negative);
  return result ? *result : Saturated(negative);
}

bool operator==(const Decimal& a, const Decimal& b) {
  return (a <=> b) == 0;
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
  // Zero is never negative, so differing signs settle the order by themselves.
  if (a.IsNegative() != b.IsNegative()) {
    return a.IsNegative() ? std::weak_ordering::less : std::weak_ordering::greater;
  }
  const std::strong_ordering magnitude = CompareMagnitudes(a, b);
  // Between two negative values the larger magnitude is the smaller value; comparing 0 with the
  // ordering reverses it.
  return a.IsNegative() ? 0 <=> magnitude : magnitude;
}

}  // namespace engine
