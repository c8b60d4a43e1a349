/*
 * Runs a real SDL window together with an engine and checks both directions between them. SDL
 * events are pushed into SDL's own queue, pumped by the window, and read back as component
 * notices, key presses or a quit request. Drawing goes the other way: a frame is rendered, saved
 * as a PNG, loaded again and sampled at points the camera projects. The fixture opens a 320 by 240
 * window for each test, and skips when no display variable is set.
 */
#include "platform/backend/sdl/SdlWindow.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend/sdl/RunWindowLoop.h"
#include "platform/backend/sdl/SaveScreenshot.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/backend/sdl/SoftwareCanvas.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::PixelAt;
using testing_support::SameColour;

namespace {

// Keeps the application notices and frame times a component sees.
class Recorder : public Component {
 public:
  std::vector<std::string> notices;
  std::vector<float> frameTimes;
  void OnApplicationFocus(bool focus) override { notices.push_back(focus ? "focus" : "blur"); }
  void OnApplicationPause(bool pause) override { notices.push_back(pause ? "pause" : "resume"); }
  void Update() override { frameTimes.push_back(Time::unscaledDeltaTime()); }
};

// A real window: needs a display (the test runs under Xvfb from ctest) and skips without one.
class SdlWindowTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
    // Must precede Open: the screenshot test expects Input to report the window's size, which a
    // later reset could wipe out.
    Input::Reset();
    window = SdlWindow::Open(engine, {.width = 320, .height = 240, .vsync = false});
    ASSERT_NE(window, nullptr);
    window->PumpEvents();  // what the window system says on opening
    // Added after the opening events are pumped, so notices caused by opening the window are not
    // in its list.
    recorder = engine.CreateGameObject("recorder")->AddComponent<Recorder>();
  }
  void TearDown() override { Input::Reset(); }

  void Push(SDL_Event event) {
    // Window and keyboard events keep windowID at the same place in the union, so this one
    // assignment addresses both kinds to the window under test.
    event.window.windowID = SDL_GetWindowID(window->window());
    SDL_PushEvent(&event);
  }
  void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    Push(e);
  }
  void PushKey(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    Push(e);
  }

  // A member of the derived fixture, so it is destroyed before the members of the base fixture.
  std::unique_ptr<SdlWindow> window;
  Recorder* recorder = nullptr;
};

void AddSprite(Engine& engine, Color color, Vec2 position) {
  GameObject* go = engine.CreateGameObject("sprite");
  go->transform().SetLocalPosition({position.x, position.y, 0});
  auto* sprite = go->AddComponent<SpriteRenderer>();
  sprite->sprite.shape = SpriteShape::Circle;
  sprite->sprite.color = color;
  sprite->size = {2, 2};
}

// With the default half height of 5, 240 pixels cover 10 units, or 24 pixels per unit. The sprite
// at (-3, 1) is therefore centred on pixel (88, 144) from the bottom left. Channels scale by 255:
// 0.5 becomes 128, 0.6 becomes 153 and 0.2 becomes 51.
TEST_F(SdlWindowTest, AScreenshotShowsEachSpriteInItsColourOverTheBackground) {
  GameObject* eye = engine.CreateGameObject("camera");
  eye->tag = Camera::kMainCameraTag;
  eye->transform().SetLocalPosition({0, 0, -10});
  auto* camera = eye->AddComponent<Camera>();
  camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1};
  AddSprite(engine, {1, 0.5f, 0, 1}, {-3, 1});
  AddSprite(engine, {0, 0.6f, 1, 1}, {3, -1});
  Input::BeginFrame();
  ASSERT_EQ(Input::screenWidth(), 320);
  ASSERT_EQ(Input::screenHeight(), 240);
  SdlRenderer2D renderer(*window);
  renderer.DrawFrame();
  testing_support::TempDir dir;
  std::string path = dir.path() + "/frame.png";
  ASSERT_TRUE(SaveScreenshot(renderer, path));

  SdlSurfacePtr loaded(IMG_Load(path.c_str()));
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // PixelAt reads 32-bit pixels, so the image is converted whatever format the PNG was loaded in.
  SdlSurfacePtr png(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  ASSERT_EQ(png->w, 320);
  ASSERT_EQ(png->h, 240);
  auto at = [&](Vec2 world) {
    Vec3 p = camera->WorldToScreenPoint(world);
    return PixelAt(png.get(), static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_TRUE(SameColour(at({-3, 1}), {255, 128, 0, 255}));
  EXPECT_TRUE(SameColour(at({3, -1}), {0, 153, 255, 255}));
  // (-3, -1) and (3, 1) would hit a sprite if the image were upside down. (-3.9, 1.9) is inside
  // the first sprite's 2 by 2 square but about 1.27 from its centre, outside the circle of radius
  // 1.
  for (Vec2 elsewhere : {Vec2{0, 0}, Vec2{-3, -1}, Vec2{3, 1}, Vec2{-3.9f, 1.9f}})
    EXPECT_TRUE(SameColour(at(elsewhere), {51, 51, 51, 255}));
}

// The repeated focus-lost and restored events must add no second notice, so six events give four
// entries.
TEST_F(SdlWindowTest, FocusAndMinimisingReachTheEngineOncePerChange) {
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_TRUE(window->PumpEvents());
  EXPECT_EQ(recorder->notices, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_FALSE(engine.quitRequested());
}

TEST_F(SdlWindowTest, KeyPressesQueueForTheGameButF11TogglesFullscreen) {
  PushKey(SDLK_ESCAPE);
  PushKey(SDLK_ESCAPE, true);
  PushKey(SDLK_F11);
  PushKey(SDLK_SPACE);
  window->PumpEvents();
  // The held-key repeat of Escape is dropped, and F11 is consumed by the window instead of being
  // queued. Taking the presses also empties the queue, as the next check shows.
  EXPECT_EQ(window->TakeKeyPresses(), (std::vector<int>{SDLK_ESCAPE, SDLK_SPACE}));
  EXPECT_TRUE(window->TakeKeyPresses().empty());
  EXPECT_TRUE(window->fullscreen());
  PushKey(SDLK_F11);
  window->PumpEvents();
  EXPECT_FALSE(window->fullscreen());
}

TEST_F(SdlWindowTest, TheLoopStepsWithRealFrameTimesUntilTheWindowCloses) {
  SdlRenderer2D renderer(*window);
  int frames = 0;
  RunWindowLoop(engine, *window, renderer, [&] {
    // The third call queues the quit but still returns true, so it is the quit that ends the loop.
    // The limit of 10 stops the test from hanging if the quit has no effect.
    if (++frames == 3) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    return frames < 10;
  });
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_TRUE(window->closed());
  ASSERT_EQ(recorder->frameTimes.size(), 3u);
  for (float dt : recorder->frameTimes) EXPECT_GT(dt, 0);
}

TEST_F(SdlWindowTest, TheLoopEndsWhenTheGameSaysSoAndLeavesTheEngineStandalone) {
  {
    // The inner block destroys the renderer before window.reset() below, since it was built on
    // that window.
    SdlRenderer2D renderer(*window);
    int frames = 0;
    // Calls see 0, 1 and 2, so the third returns false. Only two updates are recorded, which means
    // the callback is asked before the engine steps.
    RunWindowLoop(engine, *window, renderer, [&] { return frames++ < 2; });
  }
  EXPECT_EQ(recorder->frameTimes.size(), 2u);
  EXPECT_FALSE(engine.quitRequested());
  window.reset();
  Frame();  // the phases of the loop are gone with the window
  EXPECT_EQ(recorder->frameTimes.size(), 3u);
}

}  // namespace
