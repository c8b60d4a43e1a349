/*
 * Checks the script lines that set the ad fill rate and load latency. One table feeds wrong
 * numbers to ParseScript alone and compares the full message; the other plays valid lines in a
 * game and reads the resulting setting from the ad SDK.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "InProcessGame.h"
#include "platform/sdk/ads/AdSdk.h"

namespace {

// A line with a wrong number, and the fault the script is told.
struct FaultCase {
  const char* line;
  const char* message;
};
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.line;
}

class AdsBadNumber : public testing::TestWithParam<FaultCase> {};

TEST_P(AdsBadNumber, IsRefusedBeforeAnythingRuns) {
  std::string error;
  EXPECT_FALSE(ParseScript(std::string("dump\n") + GetParam().line + "\n", &error));
  EXPECT_EQ(error, std::string("script line 2: ") + GetParam().message);
}

constexpr const char* kRate = "RATE must be on, off or a number from 0 to 1";
constexpr const char* kSeconds = "SECONDS must be a number from 0 to 3600";

// The values lie just outside the ranges or are not finite. A nan fails every comparison, so a
// check such as x < 0 || x > 1 would let it through.
INSTANTIATE_TEST_SUITE_P(FillAndLatency, AdsBadNumber,
                         testing::Values(FaultCase{"ads fill 1.5", kRate},
                                         FaultCase{"ads fill -0.1", kRate},
                                         FaultCase{"ads fill nan", kRate},
                                         FaultCase{"ads fill half", kRate},
                                         FaultCase{"ads latency -1", kSeconds},
                                         FaultCase{"ads latency 3600.5", kSeconds},
                                         FaultCase{"ads latency inf", kSeconds}));

// Setting lines and what the ad SDK serves with afterwards.
struct SettingCase {
  const char* lines;
  // A pointer to member lets one test body read either setting.
  double adsdk::AdSdkSettings::*field;
  double value;
};
void PrintTo(const SettingCase& c, std::ostream* os) {
  *os << c.lines;
}

class AdsSetting : public testing::TestWithParam<SettingCase> {};

TEST_P(AdsSetting, ReachesTheAdSdk) {
  testing_support::InProcessGame game;
  game.Play(GetParam().lines);
  // Exact comparison works because 0, 0.25, 1 and 3600 are all represented exactly in binary
  // floating point.
  EXPECT_EQ(adsdk::AdSdk::Instance().settings().*GetParam().field, GetParam().value);
}

// Both ends of the latency range, 0 and 3600, are accepted. Turning fill off before on shows that
// on really restores 1, instead of merely finding a value that was there already.
INSTANTIATE_TEST_SUITE_P(
    FillAndLatency, AdsSetting,
    testing::Values(SettingCase{"ads fill off", &adsdk::AdSdkSettings::fillRate, 0},
                    SettingCase{"ads fill 0", &adsdk::AdSdkSettings::fillRate, 0},
                    SettingCase{"ads fill 0.25", &adsdk::AdSdkSettings::fillRate, 0.25},
                    SettingCase{"ads fill off\nads fill on", &adsdk::AdSdkSettings::fillRate, 1},
                    SettingCase{"ads latency 0", &adsdk::AdSdkSettings::loadLatencySeconds, 0},
                    SettingCase{"ads latency 3600", &adsdk::AdSdkSettings::loadLatencySeconds,
                                3600}));

}  // namespace
