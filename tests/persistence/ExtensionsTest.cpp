/*
 * Checks the Extensions helpers by their results: amounts cut to three digits with a unit suffix,
 * time spans, guarded callbacks, 2D rotation, colour inversion, type-checked pointer copies and
 * delayed activation. Number, time and rotation checks run as tables, where a case struct feeds
 * one parameterized body and a PrintTo overload describes the failing row. Helpers that touch
 * scene objects run on an engine fixture, where the tests move time on with Frame and Advance.
 * Messages are read through a LogCapture created before the call that logs.
 */
#include "persistence/Extensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "platform/engine/Log.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

struct ShortenCase {
  double value;
  const char* text;
};
// GoogleTest finds this overload through the argument's type, so it has to stay in the namespace
// of ShortenCase; without it a failing row would print as raw bytes.
void PrintTo(const ShortenCase& c, std::ostream* os) {
  *os << c.value << " -> \"" << c.text << '"';
}

class ShortenTest : public testing::TestWithParam<ShortenCase> {};

TEST_P(ShortenTest, WritesTheValueShortened) {
  EXPECT_EQ(Extensions::ToStringShorten(GetParam().value), GetParam().text)
      << "value " << GetParam().value;
}

// The unit is chosen before rounding, so a value can round up to four digits and keep it: 999999
// is 999.999K and becomes 1000K, not 1M. Trailing zeros go, as 9999 turns from 10.0K into 10K.
// Negative amounts get no suffix and round away from zero at a half, and what rounds to zero gives
// an empty text.
INSTANTIATE_TEST_SUITE_P(Amounts, ShortenTest,
                         testing::Values(ShortenCase{0, ""}, ShortenCase{999, "999"},
                                         ShortenCase{999.5, "1000"}, ShortenCase{1000, "1K"},
                                         ShortenCase{1234, "1.23K"}, ShortenCase{12345, "12.3K"},
                                         ShortenCase{123456, "123K"}, ShortenCase{1.5e6, "1.5M"},
                                         ShortenCase{9999, "10K"}, ShortenCase{999999, "1000K"},
                                         ShortenCase{2e27, "2KY"}, ShortenCase{-5000, "-5000"},
                                         ShortenCase{-1234567, "-1234567"},
                                         ShortenCase{-999.5, "-1000"}, ShortenCase{0.4, ""},
                                         ShortenCase{-0.4, ""}, ShortenCase{0.5, "1"},
                                         ShortenCase{12.7, "13"}));

// Mantissas stored just below a half, and exact halves that round-half-to-even would send down.
INSTANTIATE_TEST_SUITE_P(Halves, ShortenTest,
                         testing::Values(ShortenCase{1005, "1.01K"}, ShortenCase{1015, "1.02K"},
                                         ShortenCase{2675, "2.68K"}, ShortenCase{2.675e6, "2.68M"},
                                         ShortenCase{2.5, "3"}, ShortenCase{12250, "12.3K"},
                                         ShortenCase{100500, "101K"}, ShortenCase{1004, "1K"},
                                         ShortenCase{1994999, "1.99M"},
                                         ShortenCase{99950, "100K"}));

// Past the 18 suffixes the text shows a power of a thousand, not of ten: 1e57 is 1000^19, hence
// 1x10^19. 1000^100 has a word of its own, and the largest double, about 1.797e308, is 179.7 times
// 1000^102 and rounds to 180.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheTable, ShortenTest,
    testing::Values(ShortenCase{1e57, "1x10^19"}, ShortenCase{2.5e60, "2.5x10^20"},
                    ShortenCase{2e300, "2Googol"}, ShortenCase{1.5e303, "1.5x10^101"},
                    ShortenCase{std::numeric_limits<double>::max(), "180x10^102"},
                    ShortenCase{std::numeric_limits<double>::infinity(), "Infinity"},
                    ShortenCase{-std::numeric_limits<double>::infinity(), "-Infinity"},
                    ShortenCase{std::numeric_limits<double>::quiet_NaN(), "NaN"}));

// Texts are kept by value between calls: many values sharing the few kept places each keep their
// own text, asked again in any order.
TEST(ExtensionsTest, KeptTextsStayTheirValues) {
  // Counting up and then down asks for each text again after others have passed through the same
  // places, so an entry matched by its place alone would return another value's text.
  for (int i = 1; i < 1000; ++i) ASSERT_EQ(Extensions::Shorten(i), std::to_string(i));
  for (int i = 999; i > 0; --i) ASSERT_EQ(Extensions::Shorten(i), std::to_string(i));
}

TEST(ExtensionsTest, EveryPowerOfAThousandHasItsSuffix) {
  const char* suffixes[] = {"K",  "M",  "G",  "T",  "P",  "E",  "Z",  "Y",   "KY",
                            "MY", "GY", "TY", "PY", "EY", "ZY", "YY", "KYY", "MYY"};
  for (int n = 1; n <= 18; ++n) {
    // 4.56 fills all three digits, and rounding to them hides the small error pow may leave. With
    // n at 9 the value is 4.56e27 and suffixes[8] gives KY.
    EXPECT_EQ(Extensions::Shorten(4.56 * std::pow(10.0, 3 * n)),
              std::string("4.56") + suffixes[n - 1])
        << "n " << n;
    EXPECT_EQ(Extensions::Shorten(999 * std::pow(10.0, 3 * n)),
              std::string("999") + suffixes[n - 1])
        << "n " << n;
  }
}

TEST(ExtensionsTest, DecimalAndIntAreShortenedLikeDoubles) {
  EXPECT_EQ(Extensions::ToStringShorten(Decimal(1234)), "1.23K");
  EXPECT_EQ(Extensions::ToStringShorten(Decimal::MaxValue()), "79.2KY");
  EXPECT_EQ(Extensions::ToStringShorten(*Decimal::Parse("999.5")), "1000");
  EXPECT_EQ(Extensions::ToStringShorten(1500000), "1.5M");
  EXPECT_EQ(Extensions::ToStringShorten(INT_MAX), "2.15G");
  // INT_MIN has no positive counterpart in an int, so a sign change made before widening would
  // overflow; like the other negatives it is written out in full.
  EXPECT_EQ(Extensions::ToStringShorten(INT_MIN), "-2147483648");
}

struct FormattedCase {
  int hours, minutes, seconds;
  const char* text;
};
void PrintTo(const FormattedCase& c, std::ostream* os) {
  *os << c.text;
}

class ToStringFormattedTest : public testing::TestWithParam<FormattedCase> {};

TEST_P(ToStringFormattedTest, ShowsOnlyTheComponentsInUse) {
  const auto& c = GetParam();
  TimeSpan ts = TimeSpan::FromSeconds(c.hours * 3600.0 + c.minutes * 60.0 + c.seconds);
  EXPECT_EQ(Extensions::ToStringFormatted(ts), c.text);
}

// Leading zero parts are dropped but a zero between used parts stays, so 3 hours and 7 seconds
// give 3:0:7. Hours are those within the day: 26 leave 2, and the full day is not shown. An empty
// span still gives 0.
INSTANTIATE_TEST_SUITE_P(
    Spans, ToStringFormattedTest,
    testing::Values(FormattedCase{1, 5, 3, "1:5:3"}, FormattedCase{0, 5, 3, "5:3"},
                    FormattedCase{0, 0, 45, "45"}, FormattedCase{26, 0, 0, "2:0:0"},
                    FormattedCase{3, 0, 7, "3:0:7"}, FormattedCase{0, 0, 0, "0"}));

TEST(ExtensionsTest, SafeInvokeCallsOnlyACallbackThatIsSet) {
  // Calling an empty std::function throws std::bad_function_call, so these two lines pass only if
  // the helper tests for a target first.
  Extensions::SafeInvoke(std::function<void()>());
  Extensions::SafeInvoke(std::function<void(int)>(), 5);
  int calls = 0;
  int received = 0;
  Extensions::SafeInvoke(std::function<void()>([&] { ++calls; }));
  Extensions::SafeInvoke(std::function<void(int)>([&](int v) { received = v; }), 7);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(received, 7);
}

struct RotateCase {
  Vec2 v;
  float degrees;
  Vec2 expected;
};
void PrintTo(const RotateCase& c, std::ostream* os) {
  *os << "(" << c.v.x << ", " << c.v.y << ") by " << c.degrees;
}

class RotateTest : public testing::TestWithParam<RotateCase> {};

TEST_P(RotateTest, TurnsCounterClockwise) {
  Vec2 r = Extensions::Rotate(GetParam().v, GetParam().degrees);
  EXPECT_NEAR(r.x, GetParam().expected.x, 1e-5f);
  EXPECT_NEAR(r.y, GetParam().expected.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Vectors, RotateTest,
                         testing::Values(RotateCase{{1, 0}, 90, {0, 1}},
                                         RotateCase{{0, 1}, 90, {-1, 0}},
                                         RotateCase{{2, 0}, -90, {0, -2}},
                                         RotateCase{{1, 1}, 180, {-1, -1}},
                                         RotateCase{{3, 4}, 0, {3, 4}}));

TEST(ExtensionsTest, InvertedIsTheOpaqueComplement) {
  Color c = Extensions::Inverted({0.25f, 0.5f, 1, 0.3f});
  EXPECT_FLOAT_EQ(c.r, 0.75f);
  EXPECT_FLOAT_EQ(c.g, 0.5f);
  EXPECT_FLOAT_EQ(c.b, 0);
  EXPECT_FLOAT_EQ(c.a, 1);
}

TEST(ExtensionsTest, InvertedBWIsBlackOnLightAndWhiteOnDark) {
  const Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
  EXPECT_EQ(Extensions::InvertedBW(white), black);
  EXPECT_EQ(Extensions::InvertedBW({0, 0, 0, 0.5f}), white);
  EXPECT_EQ(Extensions::InvertedBW({1, 1, 0, 1}), black);
  EXPECT_EQ(Extensions::InvertedBW({0, 0, 1, 1}), white);
  // Channels count differently: green alone turns light between 0.8 and 0.9, while full blue above
  // still counts as dark. A plain average would put 0.9 green at 0.3 and call it dark.
  EXPECT_EQ(Extensions::InvertedBW({0, 0.9f, 0, 1}), black);
  EXPECT_EQ(Extensions::InvertedBW({0, 0.8f, 0, 1}), white);
}

struct Settings {
  // The virtual destructor makes the type polymorphic, so the real type behind a Settings pointer
  // can be told at run time; the two empty subclasses differ in nothing else.
  virtual ~Settings() = default;
  int value = 0;
};
struct AdSettings : Settings {};
struct AudioSettings : Settings {};

TEST(ExtensionsTest, CopyConvertedToTakesASourceOfTheSameType) {
  LogCapture log;
  std::shared_ptr<Settings> source = std::make_shared<AdSettings>();
  std::shared_ptr<Settings> target = std::make_shared<AdSettings>();
  Extensions::CopyConvertedTo(source, target);
  // Comparing shared_ptrs compares addresses: the target now shares the source's object rather
  // than holding a copy of its fields.
  EXPECT_EQ(target, source);
  EXPECT_FALSE(log.Contains("Settings type is invalid!"));
}

TEST(ExtensionsTest, CopyConvertedToRefusesAnotherTypeAndNamesTheOneNeeded) {
  LogCapture log;
  std::shared_ptr<Settings> source = std::make_shared<AdSettings>();
  auto audio = std::make_shared<AudioSettings>();
  std::shared_ptr<Settings> target = audio;
  Extensions::CopyConvertedTo(source, target);
  EXPECT_EQ(target, audio);
  EXPECT_EQ(log.Count("Settings type is invalid! (Need AudioSettings)"), 1);

  // The base type is refused as well: being related to the target's type is not enough, and the
  // second refusal is logged again.
  std::shared_ptr<Settings> base = std::make_shared<Settings>();
  Extensions::CopyConvertedTo(base, target);
  EXPECT_EQ(target, audio);
  EXPECT_EQ(log.Count("Settings type is invalid! (Need AudioSettings)"), 2);
}

TEST(ExtensionsTest, CopyConvertedToLeavesTheTargetWhenEitherSideIsMissing) {
  LogCapture log;
  std::shared_ptr<Settings> none;
  auto audio = std::make_shared<AudioSettings>();
  std::shared_ptr<Settings> target = audio;
  Extensions::CopyConvertedTo(none, target);
  EXPECT_EQ(target, audio);
  // With no object in the target there is no real type to ask, so the message names the declared
  // type, Settings.
  Extensions::CopyConvertedTo(target, none);
  EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(log.Contains("Settings type is invalid! (Need Settings)"));
}

class ExtensionsEngineTest : public testing_support::EngineTest {
 protected:
  GameObject* Make(const std::string& name, Vec3 position) {
    GameObject* o = engine.CreateGameObject(name);
    o->transform().SetPosition(position);
    return o;
  }
};

TEST_F(ExtensionsEngineTest, SetActiveWaitsForTheDelay) {
  GameObject* object = Make("panel", {});
  Extensions::SetActive(object, false, 1);
  Advance(0.9f);
  EXPECT_TRUE(object->activeSelf());
  Advance(0.2f);
  EXPECT_FALSE(object->activeSelf());
  // The object is inactive when this wait starts, so the wait cannot depend on the object's own
  // updates. A delay of 0 still takes effect on the next frame, not inside the call.
  Extensions::SetActive(object, true, 0);
  EXPECT_FALSE(object->activeSelf());
  Frame();
  EXPECT_TRUE(object->activeSelf());
}

TEST_F(ExtensionsEngineTest, SetActiveLeavesAnObjectDestroyedMeanwhile) {
  GameObject* doomed = Make("doomed", {});
  GameObject* pending = Make("pending", {});
  Extensions::SetActive(doomed, false, 0.5f);
  Extensions::SetActive(pending, false, 0.5f);
  // The object goes while its half second is still running. The later Advance lets both waits end:
  // the one for the gone object must not touch it, nor hold up the other.
  engine.Destroy(doomed);
  Frame();
  EXPECT_EQ(engine.FindRoot("doomed"), nullptr);
  Advance(1);
  EXPECT_FALSE(pending->activeSelf());
}

TEST_F(ExtensionsEngineTest, LookRotation2DPointsTheUpAxisAtTheTarget) {
  GameObject* turret = Make("turret", {1, 1, 0});
  struct Case {
    Vec3 target;
    float degrees;
  };
  // Angles run counter-clockwise from straight up. Seen from (1, 1), the target (-3, 1) lies to
  // the left, hence 90, and (0, 2) lies up and left, hence 45.
  for (Case c : {Case{{1, 5, 0}, 0}, Case{{-3, 1, 0}, 90}, Case{{1, -2, 0}, 180},
                 Case{{4, 1, 0}, 270}, Case{{0, 2, 0}, 45}}) {
    GameObject* target = Make("target", c.target);
    Extensions::LookRotation2D(turret->transform(), target->transform());
    EXPECT_NEAR(turret->transform().rotation(), c.degrees, 1e-3f);
    EXPECT_NEAR(Extensions::AngleToLookAt(turret->transform(), target->transform()), 0, 1e-3f);
    Vec2 up = Extensions::Rotate({0, 1}, turret->transform().rotation());
    Vec2 toTarget = (c.target - Vec3{1, 1, 0}).xy().Normalized();
    EXPECT_NEAR(up.x, toTarget.x, 1e-4f);
    EXPECT_NEAR(up.y, toTarget.y, 1e-4f);
  }
}

TEST_F(ExtensionsEngineTest, LookAt2DTurnsTheShortWayByAtMostTheSpeed) {
  GameObject* turret = Make("turret", {});
  GameObject* target = Make("target", {5, 0, 0});
  turret->transform().SetRotation(10);
  // The target lies to the right, at 270. From 10 that is 260 counter-clockwise or 100 clockwise,
  // and the shorter way is reported without a sign.
  EXPECT_NEAR(Extensions::AngleToLookAt(turret->transform(), target->transform()), 100, 1e-3f);
  Extensions::LookAt2D(turret->transform(), target->transform(), 30);
  EXPECT_NEAR(turret->transform().rotation(), 340, 1e-3f);
  EXPECT_NEAR(Extensions::AngleToLookAt(turret->transform(), target->transform()), 70, 1e-3f);
  // The remaining 70 degrees take steps of 30, 30 and 10; the last two calls must leave the
  // rotation at 270 without swinging past it.
  for (int i = 0; i < 5; ++i) Extensions::LookAt2D(turret->transform(), target->transform(), 30);
  EXPECT_NEAR(turret->transform().rotation(), 270, 1e-3f);
}

TEST_F(ExtensionsEngineTest, LookingAtTheSameSpotKeepsTheRotation) {
  GameObject* turret = Make("turret", {2, 3, 0});
  GameObject* target = Make("target", {2, 3, 0});
  turret->transform().SetRotation(33);
  // Both positions are equal, so the direction between them has no length and no angle; the 33
  // degrees must survive instead of turning to a default.
  Extensions::LookAt2D(turret->transform(), target->transform(), 90);
  Extensions::LookRotation2D(turret->transform(), target->transform());
  EXPECT_FLOAT_EQ(turret->transform().rotation(), 33);
  EXPECT_FLOAT_EQ(Extensions::AngleToLookAt(turret->transform(), target->transform()), 0);
}

}  // namespace
