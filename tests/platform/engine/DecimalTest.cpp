/*
 * Checks a decimal number type made of a sign, an integer mantissa of up to 96 bits and a scale of
 * 0 to 28 decimal places. Most tests parse text, apply one operation and compare the resulting
 * text, so the scale is checked as well as the value. Results that need too many digits are
 * rounded half to even. Arithmetic and FromDouble saturate with a logged warning when out of
 * range, whereas Parse returns an empty optional; LogCapture lets the tests see the warnings.
 */
#include "platform/engine/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// Text that does not parse fails the test but yields zero, so the remaining cases still run.
Decimal D(std::string_view text) {
  const std::optional<Decimal> value = Decimal::Parse(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(Decimal());
}

struct TextCase {
  const char* input;
  const char* expected;
};

struct BinaryCase {
  const char* a;
  const char* b;
  const char* expected;
};

// Checks `a op b` for every case, op one of + * /.
void ExpectResults(char op, std::initializer_list<BinaryCase> cases) {
  for (const BinaryCase& c : cases) {
    const Decimal a = D(c.a);
    const Decimal b = D(c.b);
    const Decimal result = op == '+' ? a + b : (op == '*' ? a * b : a / b);
    // Comparing text rather than values matters here: 2.5 and 2.50 are equal as numbers but would
    // differ in this check.
    EXPECT_EQ(result.ToString(), c.expected) << c.a << ' ' << op << ' ' << c.b;
  }
}

TEST(DecimalTest, TextRoundTripsKeepMantissaAndScale) {
  // The scale counts the digits after the point, so "1.50" is mantissa 150 with scale 2. The
  // largest mantissa is 2^96 - 1 = 79228162514264337593543950335, and 18446744073709551616 is
  // 2^64, the first value too big for 64 bits.
  const std::pair<const char*, int> cases[] = {
      {"0", 0},
      {"0.00", 2},
      {"1.50", 2},
      {"-12.5", 1},
      {"0.0000000000000000000000000001", 28},
      {"18446744073709551616", 0},
      {"12345678901234567890.12345678", 8},
      {"79228162514264337593543950335", 0},
      {"-79228162514264337593543950335", 0},
      {"-7.9228162514264337593543950335", 28},
  };
  for (const auto& [text, scale] : cases) {
    const Decimal value = D(text);
    EXPECT_EQ(value.ToString(), text);
    EXPECT_EQ(value.Scale(), scale) << text;
    const Decimal again = D(value.ToString());
    EXPECT_EQ(again.MantissaLow(), value.MantissaLow()) << text;
    EXPECT_EQ(again.MantissaHigh(), value.MantissaHigh()) << text;
    EXPECT_EQ(again.IsNegative(), value.IsNegative()) << text;
    EXPECT_EQ(again.Scale(), value.Scale()) << text;
  }
  EXPECT_EQ(Decimal::MaxValue().ToString(), "79228162514264337593543950335");
  EXPECT_EQ(Decimal::MinValue().ToString(), "-79228162514264337593543950335");
}

TEST(DecimalTest, ParseNormalisesAndRoundsHalfToEven) {
  // At most 28 decimals are kept: a tail of 15 at the 29th place is a tie that goes to 2, and so
  // is 25. In the last case one decimal would need the mantissa 79228162514264337593543950336, one
  // above the limit, so that digit is dropped too and 33.59 at the end rounds straight to 34.
  const TextCase cases[] = {
      {"+5", "5"},
      {".5", "0.5"},
      {"5.", "5"},
      {"-0.00", "0.00"},
      {"007", "7"},
      {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
      {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
      {"1.00000000000000000000000000000000000000000000000001", "1.0000000000000000000000000000"},
      {"3.33333333333333333333333333333333333", "3.3333333333333333333333333333"},
      {"79228162514264337593543950334.5", "79228162514264337593543950334"},
      {"79228162514264337593543950335.4999", "79228162514264337593543950335"},
      {"7922816251426433759354395033.59", "7922816251426433759354395034"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(D(c.input).ToString(), c.expected) << c.input;
  // A nonzero digit far beyond the kept ones still breaks the tie upwards.
  const std::string stickyTail = "0.00000000000000000000000000025" + std::string(45, '0') + "1";
  EXPECT_EQ(D(stickyTail).ToString(), "0.0000000000000000000000000003");
}

TEST(DecimalTest, ParseRejectsGarbageAndOutOfRange) {
  // The integer ending in 336 is one above the maximum. The one ending in 335.5 is a tie whose
  // even neighbour is that same 336, so it is refused, although 335.4999 is accepted above.
  const char* cases[] = {"",
                         "-",
                         "+",
                         ".",
                         "-.",
                         "1e5",
                         " 1",
                         "1 ",
                         "1,000",
                         "1.2.3",
                         "--1",
                         "+-1",
                         "0x10",
                         "79228162514264337593543950336",
                         "79228162514264337593543950335.5",
                         "100000000000000000000000000000.0",
                         "1000000000000000000000000000000000000000000000000000"};
  for (const char* text : cases) EXPECT_FALSE(Decimal::Parse(text).has_value()) << text;
}

TEST(DecimalTest, IntegersConvertExactly) {
  // The minimum of a signed type has no positive counterpart in that type, so these values catch a
  // sign removed by plain negation.
  EXPECT_EQ(Decimal(std::numeric_limits<int32_t>::min()).ToString(), "-2147483648");
  EXPECT_EQ(Decimal(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
  EXPECT_EQ(Decimal(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
  EXPECT_EQ(Decimal(0).ToString(), "0");
}

TEST(DecimalTest, FromDoubleKeepsFifteenSignificantDigits) {
  // The value is cut to 15 significant digits and loses trailing zeros after the point.
  // 9007199254740993 is not representable and is already 9007199254740992 as a double, whose 16th
  // digit then rounds away to give 9007199254740990. 1e-29 is below half of the smallest step and
  // becomes zero.
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"},
      {1e-5, "0.00001"},
      {0.1 + 0.2, "0.3"},
      {-2.5, "-2.5"},
      {100.0, "100"},
      {123456789.123456789, "123456789.123457"},
      {1.149999976158142, "1.14999997615814"},
      {1e15, "1000000000000000"},
      {9007199254740993.0, "9007199254740990"},
      {1234567890123456789.0, "1234567890123460000"},
      {7.9e28, "79000000000000000000000000000"},
      {1e-28, "0.0000000000000000000000000001"},
      {1e-29, "0"},
      {-0.0, "0"},
      {0.0, "0"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(Decimal::FromDouble(value).ToString(), expected) << value;
  }
}

TEST(DecimalTest, FromDoubleSaturatesBeyondRangeAndZeroesNaN) {
  const std::pair<double, Decimal> cases[] = {
      {1e29, Decimal::MaxValue()},
      {-1e29, Decimal::MinValue()},
      {std::numeric_limits<double>::infinity(), Decimal::MaxValue()},
      {-std::numeric_limits<double>::infinity(), Decimal::MinValue()},
  };
  for (const auto& [value, expected] : cases) {
    // A fresh capture for each case lets the count be exactly one warning per conversion.
    LogCapture log;
    EXPECT_EQ(Decimal::FromDouble(value).ToString(), expected.ToString()) << value;
    EXPECT_EQ(log.Count("Decimal overflow: result saturated"), 1) << value;
  }
  LogCapture log;
  EXPECT_TRUE(Decimal::FromDouble(std::nan("")).IsZero());
  EXPECT_TRUE(log.Contains("NaN"));
}

TEST(DecimalTest, ToDoubleIsNearest) {
  EXPECT_EQ(D("0.1").ToDouble(), 0.1);
  EXPECT_EQ(D("-12.50").ToDouble(), -12.5);
  EXPECT_EQ(Decimal::MaxValue().ToDouble(), 79228162514264337593543950335.0);
}

TEST(DecimalTest, AdditionKeepsTheLargerScale) {
  // 1 plus the smallest step fits in 29 digits, but 10 plus that step would need 30, so the result
  // keeps 27 decimals and the step is rounded away. The maximum minus 0.5 is a tie between 334 and
  // 335 and goes to the even 334.
  ExpectResults('+', {
                         {"1.5", "2.25", "3.75"},
                         {"1.50", "1", "2.50"},
                         {"1.5", "-1.5", "0.0"},
                         {"-5", "3", "-2"},
                         {"3", "-5.00", "-2.00"},
                         {"1", "0.0000000000000000000000000001", "1.0000000000000000000000000001"},
                         {"10", "0.0000000000000000000000000001", "10.000000000000000000000000000"},
                         {"79228162514264337593543950335", "-0.5", "79228162514264337593543950334"},
                         {"18446744073709551616", "-1", "18446744073709551615"},
                     });
  EXPECT_EQ((D("3.75") - D("1.25")).ToString(), "2.50");
  Decimal total = 1;
  total += D("0.25");
  total -= 2;
  EXPECT_EQ(total.ToString(), "-0.75");
}

TEST(DecimalTest, MultiplicationAddsScalesAndRoundsHalfToEven) {
  // 3e-14 * 5e-15 is 15 at scale 29, one place too many, so 1.5 steps round to 2; 25 at scale 29
  // is 2.5 steps and also gives 2. Squaring 4294967296.5 gives 2^64 + 2^32 + 0.25, which needs
  // more than 64 bits.
  ExpectResults('*',
                {
                    {"1.5", "1.5", "2.25"},
                    {"2.50", "4", "10.00"},
                    {"-0.5", "0.5", "-0.25"},
                    {"-1", "0.00", "0.00"},
                    {"0.00000000000003", "0.000000000000005", "0.0000000000000000000000000002"},
                    {"0.00000000000005", "0.000000000000005", "0.0000000000000000000000000002"},
                    {"0.0000000000001", "0.0000000000000001", "0.0000000000000000000000000000"},
                    {"79228162514264337593543950335", "0.5", "39614081257132168796771975168"},
                    {"4294967296.5", "4294967296.5", "18446744078004518912.25"},
                });
}

TEST(DecimalTest, DivisionGivesUpToTwentyEightDigitsHalfToEven) {
  // 100 / 3 stops at 27 decimals because a 28th would push the mantissa past 96 bits. Exact
  // quotients carry no added zeros, yet 1.00 / 1 keeps the scale of its dividend.
  ExpectResults('/', {
                         {"1", "3", "0.3333333333333333333333333333"},
                         {"2", "3", "0.6666666666666666666666666667"},
                         {"100", "3", "33.333333333333333333333333333"},
                         {"10", "4", "2.5"},
                         {"1", "8", "0.125"},
                         {"-7", "2", "-3.5"},
                         {"1.00", "1", "1.00"},
                         {"1", "0.5", "2"},
                         {"0.0000000000000000000000000005", "2", "0.0000000000000000000000000002"},
                         {"0.0000000000000000000000000003", "2", "0.0000000000000000000000000002"},
                     });
}

TEST(DecimalTest, OverflowSaturatesWithOneWarning) {
  const Decimal max = Decimal::MaxValue();
  const Decimal min = Decimal::MinValue();
  // These results are computed before the capture below exists, so their warnings do not enter its
  // count. Adding 0.5 to the maximum is enough to overflow, because the tie rounds up to the even
  // 336.
  const std::pair<Decimal, Decimal> cases[] = {
      {max + 1, max},  {max + D("0.5"), max}, {min - 1, min},        {max * 2, max},
      {max * -2, min}, {min * D("1.5"), min}, {max / D("0.5"), max}, {min / D("0.1"), min},
  };
  for (const auto& [result, expected] : cases) EXPECT_EQ(result.ToString(), expected.ToString());
  LogCapture log;
  const Decimal saturated = max * max;
  EXPECT_EQ(saturated, max);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("Decimal overflow: result saturated"));
}

TEST(DecimalTest, DivisionByZeroLogsAnErrorAndGivesZero) {
  LogCapture log;
  EXPECT_TRUE((Decimal(5) / D("0.00")).IsZero());
  EXPECT_TRUE(log.Contains("division by zero"));
}

TEST(DecimalTest, ComparesValuesNotRepresentations) {
  EXPECT_EQ(D("1.0"), D("1.00"));
  EXPECT_EQ(D("-0.00"), Decimal(0));
  EXPECT_EQ(D("5.000"), 5);
  EXPECT_LT(D("1.5"), 2);
  EXPECT_LT(D("-2"), D("-1.99"));
  EXPECT_LT(D("-0.1"), 0);
  EXPECT_GT(D("0.0000000000000000000000000001"), 0);
  EXPECT_LT(Decimal::MinValue(), Decimal::MaxValue());
  // Both have the same mantissa and differ only in scale, so comparing mantissas alone would call
  // them equal.
  EXPECT_NE(D("79228162514264337593543950335"), D("7922816251426433759354395033.5"));
}

TEST(DecimalTest, FloorRoundAndAbs) {
  // Floor goes towards negative infinity, so -1.5 becomes -2 and not -1.
  const TextCase floors[] = {
      {"1.50", "1"}, {"-1.5", "-2"}, {"-2.00", "-2"}, {"0.5", "0"}, {"-0.5", "-1"}};
  for (const TextCase& c : floors) EXPECT_EQ(D(c.input).Floor().ToString(), c.expected) << c.input;

  // Ties go to the even digit: 1.235 gives 1.24 but 1.225 gives 1.22. Asking for more places than
  // the value has leaves it unchanged, without added zeros, and a negative count acts like 0.
  const std::tuple<const char*, int, const char*> rounds[] = {
      {"1.2345", 2, "1.23"}, {"1.235", 2, "1.24"},
      {"1.225", 2, "1.22"},  {"-2.5", 0, "-2"},
      {"1.5", 3, "1.5"},     {"1.20", 5, "1.20"},
      {"2.5", -1, "2"},      {"7.9228162514264337593543950335", 0, "8"},
  };
  for (const auto& [text, decimals, expected] : rounds) {
    EXPECT_EQ(D(text).Round(decimals).ToString(), expected) << text << " to " << decimals;
  }
  EXPECT_EQ(D("-1.50").Abs().ToString(), "1.50");
  EXPECT_EQ((-D("1.50")).ToString(), "-1.50");
  // Zero has no negative form in text, so negating it must not print "-0".
  EXPECT_EQ((-Decimal(0)).ToString(), "0");
}

}  // namespace
}  // namespace engine
