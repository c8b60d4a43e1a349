#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ScreenshotPixels.h"
#include "ScriptRun.h"
#include "game/WindowArtifacts.h"
#include "support/TestEngine.h"

namespace {

using testing_support::Near;
using testing_support::PixelOf;

// The height of a picture in pixels.
int HeightOf(const std::filesystem::path& png) {
  SDL_Surface* s = IMG_Load(png.c_str());
  if (!s) return 0;
  const int height = s->h;
  SDL_FreeSurface(s);
  return height;
}

// The game in a window whose top 60 pixels a notch would hide (--safe-area): the HUD's top bar
// hangs below it, and above the bar nothing is drawn but the background.
TEST(GameWindow, TheTopBarHangsBelowASimulatedNotch) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the ctest entry runs it under Xvfb)";
  testing_support::TempDir data;
  const auto shot = ArtifactsDir() / "safe-area-notch.png";
  auto run = testing_support::RunWindowScript(
      data.path(), "advance 1\nscreenshot " + shot.string() + "\n",
      {"--seed", "11", "--consent", "ads=yes,analytics=yes", "--safe-area", "0,60,0,0"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const int height = HeightOf(shot);
  ASSERT_GT(height, 200);
  // Right of the experience bar and left of the booster button the bar itself shows; above it,
  // in the notch, the same colour from edge to edge.
  const auto y = static_cast<float>(height);
  const SDL_Color notch = PixelOf(shot.string(), {940, y - 20});
  const SDL_Color notchLeft = PixelOf(shot.string(), {50, y - 20});
  const SDL_Color bar = PixelOf(shot.string(), {940, y - 60 - 30});
  EXPECT_TRUE(Near(notchLeft, notch.r, notch.g, notch.b));
  EXPECT_FALSE(Near(bar, notch.r, notch.g, notch.b))
      << int(bar.r) << "," << int(bar.g) << "," << int(bar.b);
}

}  // namespace
