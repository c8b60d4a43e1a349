#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "game/WindowArtifacts.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "BuildSettings.h"
#include "ScriptRun.h"
#include "ShopperPrefs.h"
#include "support/TestEngine.h"

namespace {

// The folder next to the program where window runs keep their screenshots.
// How many different colours a picture has: a blank frame has one or two.
size_t ColourCount(const std::filesystem::path& png, int* width) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return 0;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  std::set<Uint32> colours;
  for (int y = 0; y < s->h; y += 3)
    for (int x = 0; x < s->w; x += 3)
      colours.insert(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]);
  *width = s->w;
  SDL_FreeSurface(s);
  return colours.size();
}

// The first tutorial steps played in a real window: the welcome tip, the first crate dropped and
// opened, the second crate, with a screenshot at each stage.
TEST(GameWindow, FirstTutorialStepsInARealWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the ctest entry runs it under Xvfb)";
  testing_support::TempDir data;
  auto dir = ArtifactsDir();
  std::string script =
      "advance 1\nscreenshot " + (dir / "1-welcome.png").string() +
      "\npress tutorial:next\nadvance 1.5\nscreenshot " + (dir / "2-first-crate.png").string() +
      "\ntap place 1\nadvance 1\nscreenshot " + (dir / "3-opened.png").string() + "\ndump\n";
  auto run = testing_support::RunWindowScript(
      data.path(), script, {"--seed", "11", "--consent", "ads=yes,analytics=yes"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 1u) << run.out;
  const auto& dump = run.dumps[0];
  EXPECT_EQ(dump["shown"], "World1");
  EXPECT_GE(dump["tutorialStep"].get<int>(), 3);
  EXPECT_EQ(dump["worlds"]["World1"]["places"][1]["item"], 0);
  for (const char* shot : {"1-welcome.png", "2-first-crate.png", "3-opened.png"}) {
    int width = 0;
    EXPECT_GT(ColourCount(dir / shot, &width), 8u) << shot << " looks blank";
    EXPECT_GT(width, 0) << shot;
  }
}

// A rewarded video in the real game's window: asked for, drawn over the game, watched to the end,
// and its reward reaches the caller.
TEST(GameWindow, ARewardedVideoIsShownOverTheGameAndWatchedToTheEnd) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the ctest entry runs it under Xvfb)";
  testing_support::TempDir data;
  const auto shot = ArtifactsDir() / "rewarded-video.png";
  const std::string script = "advance 3\nads request rewarded\nadvance 5\nscreenshot " +
                             shot.string() + "\ndump\nad watch\nadvance 1\ndump\n";
  auto run = testing_support::RunWindowScript(
      data.path(), script, {"--seed", "11", "--consent", "ads=yes,analytics=yes"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 2u) << run.out;
  EXPECT_EQ(run.dumps[0]["ad"]["kind"], "rewarded");
  EXPECT_TRUE(run.dumps[1]["ad"].is_null());
  int width = 0;
  EXPECT_GT(ColourCount(shot, &width), 8u) << "the screenshot looks blank";
  std::ifstream log(data.path() + "/merge-idle.log");
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("ads request: the rewarded video gave its reward"), std::string::npos);
}

// The shop in a real window, opened for a player with coins and grades on offer, and one crate
// bought from it.
TEST(GameWindow, TheShopListsItsRowsAndSellsACrate) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the ctest entry runs it under Xvfb)";
  testing_support::TempDir data;
  testing_support::SeedShopper(data.path());
  const auto shot = ArtifactsDir() / "shop.png";
  const std::string script = "advance 0.5\npress shop\nadvance 0.5\nscreenshot " + shot.string() +
                             "\npress shop:buy:2\nadvance 0.5\ndump\n";
  auto run = testing_support::RunWindowScript(
      data.path(), script, {"--seed", "11", "--consent", "ads=yes,analytics=yes"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 1u) << run.out;
  EXPECT_EQ(run.dumps[0]["worlds"]["World1"]["shop"]["2"]["buyCount"], 1);
  int width = 0;
  EXPECT_GT(ColourCount(shot, &width), 8u) << "the screenshot looks blank";
}

// The settings popup in a real window with sound through SDL's dummy driver: both switches
// pressed, with a screenshot of the popup before and after.
TEST(GameWindow, TheSettingsSwitchSoundAndMusicInAWindowWithSound) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the ctest entry runs it under Xvfb)";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing_support::TempDir data;
  auto dir = ArtifactsDir();
  const std::string on = (dir / "settings-on.png").string();
  const std::string off = (dir / "settings-off.png").string();
  const std::string script = "set tutorial_step 15\nadvance 1\npress settings\nadvance 0.5\n" +
                             ("screenshot " + on) +
                             "\npress settings:sound\npress settings:music\nadvance 0.5\n" +
                             ("screenshot " + off) + "\ndump\n";
  auto run = testing_support::RunWindowScript(
      data.path(), script, {"--seed", "11", "--consent", "ads=yes,analytics=yes"});
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 1u) << run.out;
  EXPECT_EQ(run.dumps[0]["settings"], (nlohmann::json{{"sound", false}, {"music", false}}));
  EXPECT_EQ(run.dumps[0]["audio"]["music"], "");
  for (const char* shot : {"settings-on.png", "settings-off.png"}) {
    int width = 0;
    EXPECT_GT(ColourCount(dir / shot, &width), 8u) << shot << " looks blank";
  }
  std::ifstream log(data.path() + "/merge-idle.log");
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Audio: sound through dummy"), std::string::npos) << text;
}

// The achievements popup in a real window: the crate-tap achievement (its first level made 5
// taps) reached and claimed, with a screenshot before and after the claim.
TEST(GameWindow, TheAchievementsPopupClaimsAReachedLevel) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the ctest entry runs it under Xvfb)";
  testing_support::TempDir data;
  nlohmann::json scene = nlohmann::json::parse(
      std::ifstream(std::string(build_settings::kSourceDataDir) + "/scene.json"));
  for (auto& achievement : scene["worlds"][0]["achievements"])
    if (achievement["type"] == "tap_crate_times") achievement["levels"][0]["requirements"] = 5;
  const std::string sceneFile = data.path() + "/scene.json";
  std::ofstream(sceneFile) << scene.dump();
  auto dir = ArtifactsDir();
  const std::string before = (dir / "achievements.png").string();
  const std::string after = (dir / "achievements-claimed.png").string();
  const std::string script =
      "set tutorial_step 15\nadvance 0.5\npress crate\npress crate\npress crate\npress crate\n"
      "press crate\nadvance 0.5\npress achievements\nadvance 0.5\nscreenshot " +
      before + "\npress achievement:claim:tap_crate_times\nadvance 0.5\nscreenshot " + after +
      "\ndump\n";
  auto run = testing_support::RunWindowScript(
      data.path(), script,
      {"--scene", sceneFile, "--seed", "11", "--consent", "ads=yes,analytics=yes"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 1u) << run.out;
  EXPECT_EQ(run.dumps[0]["worlds"]["World1"]["achievements"]["tap_crate_times"]["claimed"], 1);
  for (const std::string& shot : {before, after}) {
    int width = 0;
    EXPECT_GT(ColourCount(shot, &width), 8u) << shot << " looks blank";
  }
}

}  // namespace
