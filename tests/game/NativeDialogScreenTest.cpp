/*
 * Checks that a shown native dialog lies above the game's canvases and that pointer releases
 * answer it, leave it open or dismiss it. The fixture covers the screen with a layer of its own,
 * so the name of the topmost raycast hit tells which one would get the pointer. Show opens a
 * dialog with two buttons and runs a frame so that the screen can pick it up. The dialogs and the
 * input are static state, so the destructor resets both for the next test.
 */
#include "game/NativeDialogScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/NativeDialogLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/sdk/NativeDialogs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventSystem.h"
#include "support/TestEngine.h"

namespace {

using engine::NativeDialogs;

constexpr float kDialogScreenWidth = 1280;
constexpr float kDialogScreenHeight = 720;

// The window's screen for native dialogs over a full-screen layer on the highest canvas the game
// makes.
class NativeDialogScreenTest : public testing_support::EngineTest {
 protected:
  NativeDialogScreenTest() {
    engine::Input::Reset();
    engine::Input::SetScreen(static_cast<int>(kDialogScreenWidth),
                             static_cast<int>(kDialogScreenHeight), 96);
    engine::Input::BeginFrame();
    engine::GameObject* layer = engine.CreateGameObject("Layer");
    layer->AddComponent<engine::Canvas>()->sortingOrder = 32767;
    auto* rect = engine.CreateGameObject("Cover", layer)->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the cover over the whole canvas.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    rect->gameObject()->AddComponent<engine::Image>();
    screen = NativeDialogScreen::Create(engine);
  }
  ~NativeDialogScreenTest() override {
    NativeDialogs::Reset();
    engine::Input::Reset();
  }

  void Show() {
    ASSERT_TRUE(NativeDialogs::ShowDialog("Title", "Message",
                                          {{"One", [this] { heard.emplace_back("One"); }},
                                           {"Two", [this] { heard.emplace_back("Two"); }}},
                                          [this] { heard.emplace_back("dismissed"); }));
    Frame();
  }
  static NativeDialogLayout Layout() {
    // The 2 is the number of buttons that Show passes; the two must agree, or the tests would tap
    // beside the buttons.
    return LayoutNativeDialog(kDialogScreenWidth, kDialogScreenHeight, 2);
  }
  static std::string TopAt(engine::Vec2 point) {
    const auto hits = engine::UIEventSystem::Raycast(point);
    return hits.empty() ? "" : hits.front()->gameObject()->name;
  }

  NativeDialogScreen* screen = nullptr;
  std::vector<std::string> heard;
};

TEST_F(NativeDialogScreenTest, AShownDialogTakesThePointerFromEveryCanvas) {
  Frame();
  const engine::Vec2 middle{kDialogScreenWidth / 2, kDialogScreenHeight / 2};
  EXPECT_EQ(TopAt(middle), "Cover");
  Show();
  EXPECT_EQ(TopAt(middle), "Veil");
  NativeDialogs::Answer(0);
  // The veil follows the dialog's state only once a frame has run.
  Frame();
  EXPECT_EQ(TopAt(middle), "Cover");
}

TEST_F(NativeDialogScreenTest, AButtonAnswersTheBoxKeepsItAndOutsideDismisses) {
  Show();
  screen->OnPointerUp(Layout().buttons[1].center(), true);
  // Comparing the whole list also shows that an answer does not call the dismiss handler.
  EXPECT_EQ(heard, std::vector<std::string>{"Two"});
  Show();
  // The flag is false for a release that does not count as a tap, so even the middle of a button
  // gives no answer.
  screen->OnPointerUp(Layout().buttons[0].center(), false);
  screen->OnPointerUp(Layout().box.center(), true);
  EXPECT_NE(NativeDialogs::Current(), nullptr) << "a drag off a button, and a tap on the text";
  // A point near the corner of the screen, outside the box.
  screen->OnPointerUp({5, 5}, true);
  EXPECT_EQ(heard, (std::vector<std::string>{"Two", "dismissed"}));
  EXPECT_EQ(NativeDialogs::Current(), nullptr);
}

}  // namespace
