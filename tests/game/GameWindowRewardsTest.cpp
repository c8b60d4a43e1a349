/*
 * Runs three launches of the game on one data folder: the first drops a gift crate, the second
 * opens it in a window, the third starts an hour later by the game's clock. State passes between
 * them only through that folder, so their order matters. Dumps prove what happened in the game,
 * while the screenshots are compared as bytes or by their number of colours to prove that
 * something was drawn and moved.
 */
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

#include "ScriptRun.h"
#include "support/TestEngine.h"

using nlohmann::json;

namespace {

// Fixed times passed as --now, so the time away is one hour however long the test itself takes.
const char* kWindowStart = "2030-01-01T12:00:00";
const char* kHourLater = "2030-01-01T13:00:00";

// The colours of a picture, every third pixel of every third row.
std::set<Uint32> Colours(const std::filesystem::path& png) {
  std::set<Uint32> colours;
  SDL_Surface* loaded = IMG_Load(png.c_str());
  // An unreadable picture gives an empty set, which fails the callers' check for more than 8
  // colours.
  if (!loaded) return colours;
  // Brings any PNG format to four bytes a pixel, as the Uint32 reads below require.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  // pitch is the length of a row in bytes, so it is divided by 4 to count pixels: with a pitch of
  // 400, row 3 starts at pixel 300.
  for (int y = 0; y < s->h; y += 3)
    for (int x = 0; x < s->w; x += 3)
      colours.insert(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]);
  SDL_FreeSurface(s);
  return colours;
}

// A file that can't be opened gives an empty string, so two missing screenshots count as equal and
// fail the check that they differ.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int GiftCratePlace(const json& dump) {
  const json& places = dump["worlds"]["World1"]["places"];
  for (int i = 0; i < static_cast<int>(places.size()); ++i)
    if (places[i].contains("crate") && places[i]["crate"]["type"] == "BoxGift") return i;
  return -1;
}

// A gift crate opens through the mystery popup, which spins (two moments of the spin differ)
// and reveals its item; an hour later the offline-earnings popup greets the player.
TEST(GameWindow, TheRewardPopupsSpinRevealAndGreetTheReturningPlayer) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the ctest entry runs it under Xvfb)";
  testing_support::TempDir data;
  const std::vector<std::string> consent = {"--consent", "ads=yes,analytics=yes"};
  auto gift = testing_support::RunScript(
      data.path(), "set tutorial_step 15\nadvance 0.5\npress gift\nadvance 0.5\ndump\n",
      {"--now", kWindowStart, consent[0], consent[1]});
  ASSERT_EQ(gift.exitCode, 0) << gift.err;
  const int place = GiftCratePlace(gift.dumps.at(0));
  // Stops here on -1, which would otherwise be written into the next script as a place.
  ASSERT_GE(place, 0);

  const auto dir = ArtifactsDir();
  const auto early = dir / "mystery-spinning-1.png", late = dir / "mystery-spinning-2.png",
             revealed = dir / "mystery-revealed.png";
  // The pictures are taken 0.3, 0.4 and 1.4 s after the tap: two during the spin, one after it.
  // The clock is the same as in the first launch, so no time away has built up.
  auto open = testing_support::RunWindowScript(data.path(),
                                               "advance 0.5\ntap place " + std::to_string(place) +
                                                   "\nadvance 0.3\nscreenshot " + early.string() +
                                                   "\nadvance 0.1\nscreenshot " + late.string() +
                                                   "\nadvance 1\nscreenshot " + revealed.string() +
                                                   "\npress popup:claim\nadvance 0.3\n" + "dump\n",
                                               {"--now", kWindowStart, consent[0], consent[1]});
  ASSERT_EQ(open.exitCode, 0) << open.err;
  EXPECT_TRUE(open.dumps.at(0)["worlds"]["World1"]["places"][place].contains("item"));
  EXPECT_NE(Bytes(early), Bytes(late)) << "the strip stood still";
  EXPECT_GT(Colours(revealed).size(), 8u) << "the screenshot looks blank";

  const auto greeted = dir / "offline-earnings.png";
  auto back = testing_support::RunWindowScript(
      data.path(), "advance 0.5\ndump\nscreenshot " + greeted.string() + "\n",
      {"--now", kHourLater, consent[0], consent[1]});
  ASSERT_EQ(back.exitCode, 0) << back.err;
  EXPECT_EQ(back.dumps.at(0)["rewardPopup"]["kind"], "offlineEarning");
  EXPECT_GT(Colours(greeted).size(), 8u) << "the screenshot looks blank";
}

}  // namespace
