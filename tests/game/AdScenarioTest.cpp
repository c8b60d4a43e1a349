#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "BuildSettings.h"
#include "InProcessGame.h"
#include "core/GameFieldController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/PackageManager.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;

// The unit of that kind in the dump's `adUnits`, or null.
json UnitOfKind(const json& dump, const std::string& kind) {
  for (const json& unit : dump["adUnits"])
    if (unit["kind"] == kind) return unit;
  return nullptr;
}

// The units are set up and loaded by then.
constexpr const char* kUnitsReady = "advance 3\n";
// Past the delay the interstitial's interval rule keeps at the start of a game.
constexpr const char* kInterstitialsAllowed = "advance 61\n";
// Long enough for an ad-break countdown in front of the ad.
constexpr const char* kUntilShown = "advance 5\n";

struct AnswerCase {
  const char* name;
  const char* kind;
  const char* answer;
  const char* outcome;  // what the log says the show API answered
  bool rewarded;
};
void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.name;
}

class AdAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(AdAnswer, TheAdInFrontIsAnsweredAndTheShowApiHearsOfIt) {
  const AnswerCase& c = GetParam();
  engine::LogCapture log;
  testing_support::InProcessGame game;
  const bool interstitial = std::string(c.kind) == "interstitial";
  game.Play(std::string(interstitial ? kInterstitialsAllowed : kUnitsReady) + "ads request " +
            c.kind + "\n" + kUntilShown);
  const json ad = game.Dump()["ad"];
  ASSERT_FALSE(ad.is_null());
  EXPECT_EQ(ad["kind"], c.kind);
  EXPECT_EQ(ad["unitId"], UnitOfKind(game.Dump(), c.kind)["id"]);
  EXPECT_GT(ad["secondsShown"].get<double>(), 0);
  game.Play(std::string("ad ") + c.answer + "\nadvance 1\n");
  const json dump = game.Dump();
  EXPECT_TRUE(dump["ad"].is_null());
  EXPECT_EQ(UnitOfKind(dump, c.kind)["shows"], 1);
  EXPECT_EQ(log.Count(c.outcome), 1);
  EXPECT_EQ(log.Contains("gave its reward"), c.rewarded);
}

INSTANTIATE_TEST_SUITE_P(WatchOrClose, AdAnswer,
                         testing::Values(AnswerCase{"RewardedWatched", "rewarded", "watch",
                                                    "the rewarded video gave its reward", true},
                                         AnswerCase{"RewardedClosedEarly", "rewarded", "close",
                                                    "the rewarded video gave no reward", false},
                                         AnswerCase{"InterstitialWatched", "interstitial", "watch",
                                                    "the interstitial closed", false},
                                         AnswerCase{"InterstitialClosedEarly", "interstitial",
                                                    "close", "the interstitial closed", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Losing focus while a rewarded video is in front neither ends it nor loses its reward, and the
// game's time runs again afterwards.
TEST(AdScenario, AFocusLossDuringARewardedVideoKeepsItsReward) {
  engine::LogCapture log;
  testing_support::InProcessGame game;
  game.Play(std::string(kUnitsReady) + "ads request rewarded\n" + kUntilShown +
            "focus off\nadvance 10\nfocus on\nadvance 1\n");
  ASSERT_FALSE(game.Dump()["ad"].is_null());
  game.Play("ad watch\nadvance 1\n");
  EXPECT_TRUE(game.Dump()["ad"].is_null());
  EXPECT_EQ(log.Count("the rewarded video gave its reward"), 1);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST(AdScenario, AClickIsCountedOnTheUnitOfTheAdInFront) {
  testing_support::InProcessGame game;
  game.Play(std::string(kUnitsReady) + "ads request rewarded\n" + kUntilShown +
            "ad click\nad click\n");
  EXPECT_EQ(UnitOfKind(game.Dump(), "rewarded")["clicks"], 2);
  EXPECT_EQ(UnitOfKind(game.Dump(), "interstitial")["clicks"], 0);
}

TEST(AdScenario, WithoutFillNoAdComesInFrontAndNoRewardIsGiven) {
  engine::LogCapture log;
  testing_support::InProcessGame game;
  game.Play(std::string("ads fill off\n") + kUnitsReady + "ads request rewarded\n" + kUntilShown);
  json dump = game.Dump();
  EXPECT_TRUE(dump["ad"].is_null());
  EXPECT_EQ(UnitOfKind(dump, "rewarded")["shows"], 0);
  EXPECT_EQ(dump["banner"]["shown"], false);
  EXPECT_EQ(game.Try("ad watch"), "no ad is in front to watch");
  game.Play("advance 91\n");  // past the longest wait of the show API
  EXPECT_TRUE(game.Dump()["ad"].is_null());
  EXPECT_FALSE(log.Contains("gave its reward"));
}

TEST(AdScenario, ALoadSlowerThanTheWaitLeavesTheUnitsLoading) {
  testing_support::InProcessGame game;
  game.Play(std::string("ads latency 60\n") + kUnitsReady);
  const json dump = game.Dump();
  for (const char* kind : {"banner", "interstitial", "rewarded"})
    EXPECT_EQ(UnitOfKind(dump, kind)["status"], "loading") << kind;
  EXPECT_EQ(dump["banner"]["shown"], false);
}

// The scene says how the ad SDK serves its ads and which partner apps are installed.
TEST(AdScenario, TheSceneSetsTheAdSdkAndTheInstalledApps) {
  testing_support::TempDir folder;
  json scene =
      json::parse(std::ifstream(std::string(build_settings::kSourceDataDir) + "/scene.json"));
  scene["ads"]["sdk"]["fillRate"] = 0.0;
  scene["ads"]["installedApps"] = {"com.merrowin.app"};
  const std::string path = folder.path() + "/scene.json";
  std::ofstream(path) << scene.dump();
  testing_support::InProcessGame game(path);
  game.Play(kUnitsReady);
  const json dump = game.Dump();
  for (const char* kind : {"banner", "interstitial", "rewarded"})
    EXPECT_NE(UnitOfKind(dump, kind)["status"], "loaded") << kind;
  EXPECT_TRUE(engine::PackageManager::IsInstalled("com.merrowin.app"));
}

// The absence a full-screen ad causes is the ad's: the shown field earns no offline coins for it.
TEST(AdScenario, AFullScreenAdMarksTheNextAbsenceOfTheFieldAsTheAds) {
  testing_support::InProcessGame game;
  game.Play(kUnitsReady);
  const GameFieldController* field = GameFieldController::GetInstance("World1");
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(field->isPauseForAds);
  game.Play(std::string("ads request rewarded\n") + kUntilShown);
  ASSERT_FALSE(game.Dump()["ad"].is_null());
  EXPECT_TRUE(field->isPauseForAds);
}

TEST(AdScenario, AnAnswerWithNoAdInFrontFails) {
  testing_support::InProcessGame game;
  game.Play(kUnitsReady);
  for (const std::string answer : {"watch", "close", "click"})
    EXPECT_EQ(game.Try("ad " + answer), "no ad is in front to " + answer);
  EXPECT_TRUE(game.Dump()["ad"].is_null());
}

TEST(AdScenario, TheDumpShowsTheBannerAndEveryUnit) {
  testing_support::InProcessGame game;
  game.Play(kUnitsReady);
  const json dump = game.Dump();
  EXPECT_EQ(dump["banner"], json({{"shown", true}, {"position", "bottom"}}));
  for (const char* kind : {"interstitial", "rewarded"})
    EXPECT_EQ(UnitOfKind(dump, kind)["status"], "loaded") << kind;
  EXPECT_EQ(UnitOfKind(dump, "banner")["status"], "showing");
}

// Switching worlds is a moment for an interstitial: every second switch asks for one here, and
// the rule lets it through once the game is past its first delay.
TEST(AdScenario, EverySecondWorldSwitchAsksForAnInterstitial) {
  testing_support::TempDir folder;
  json scene =
      json::parse(std::ifstream(std::string(build_settings::kSourceDataDir) + "/scene.json"));
  scene["ads"]["showController"]["worldSwitch"] = {
      {"every", 2},           {"fromLevel", 0},           {"minSeconds", 0},
      {"everyKey", "test_a"}, {"fromLevelKey", "test_b"}, {"minSecondsKey", "test_c"}};
  const std::string path = folder.path() + "/scene.json";
  std::ofstream(path) << scene.dump();
  testing_support::InProcessGame game(path);
  game.Play(kInterstitialsAllowed);
  EXPECT_EQ(game.Dump()["adIntervals"]["worldSwitches"], 1);  // the first world shown
  game.Play(std::string("world World2\n") + kUntilShown);
  json dump = game.Dump();
  ASSERT_FALSE(dump["ad"].is_null());
  EXPECT_EQ(dump["ad"]["kind"], "interstitial");
  EXPECT_EQ(dump["adIntervals"]["worldSwitches"], 0);
  game.Play("ad close\nadvance 1\nworld World1\n" + std::string(kUntilShown));
  dump = game.Dump();
  EXPECT_TRUE(dump["ad"].is_null());
  EXPECT_EQ(dump["adIntervals"]["worldSwitches"], 1);
  EXPECT_EQ(dump["adIntervals"]["showedOnce"], true);
  EXPECT_LT(dump["adIntervals"]["secondsAfterLastAds"].get<double>(), 10);
}

}  // namespace
