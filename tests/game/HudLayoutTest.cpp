/*
 * Builds the game's scene without a window and checks that the field, the top and bottom bars and
 * the world buttons never overlap at several screen sizes, after a resize and with a notch. Each
 * test sets the screen or the options, advances the session so that the layout can follow, and
 * then compares rectangles in screen pixels, with y growing upwards. The bars and buttons report
 * their own rectangles, while the field's is projected through the main camera from the places'
 * world positions. The fixture installs its store as the current one, so two fixtures cannot live
 * side by side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "ads/BannerOverlay.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Place.h"
#include "game/GameSession.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/RectTransform.h"
#include "ui/HudBuilder.h"
#include "ui/MainUiBuilder.h"
#include "ui/UIController.h"
#include "ui/UIMainController.h"

namespace {

struct Screen {
  int width;
  int height;
};
// GoogleTest finds this through the argument's namespace and names a failing parameter as 1280x720
// instead of dumping its bytes.
void PrintTo(const Screen& s, std::ostream* os) {
  *os << s.width << "x" << s.height;
}

// The game's own scene on a screen of the size under test.
class HudLayoutTest : public testing::Test {
 protected:
  explicit HudLayoutTest(GameOptions options = {}) : _store(engine::PrefsStore::OpenInMemory()) {
    // Installed before the session is created, so that whatever goes through the current store
    // stays in memory.
    engine::PrefsStore::SetCurrent(_store.get());
    options.headless = true;
    _session = std::make_unique<GameSession>(options);
    std::string error;
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed Build is only
    // reported here and the test body still runs.
    EXPECT_TRUE(_session->Build(&error)) << error;
  }
  ~HudLayoutTest() override {
    // The session goes first, while its store is still current; the pointer is cleared next,
    // before the member that owns the store is freed.
    _session.reset();
    engine::PrefsStore::SetCurrent(nullptr);
  }

  void SetScreen(Screen s) { engine::Input::SetScreen(s.width, s.height, 96); }
  void Advance(double seconds) { _session->Advance(seconds, 60); }

  // A rectangle below the shown world's root.
  static engine::Rect RectOf(const std::string& path) {
    // Paths start at the parent of the UIController's object, and have to name an object that has
    // a RectTransform.
    engine::GameObject* object = UIController::instance()->gameObject()->parent()->Find(path);
    return object->GetComponent<engine::RectTransform>()->screenRect();
  }

  // The screen rectangle the field's places cover.
  static engine::Rect FieldRect() {
    const engine::Camera* camera = engine::Camera::main();
    // Inverted extremes, so that the first corner replaces both of them.
    engine::Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    for (const auto& place : GameFieldController::instance()->Places) {
      const engine::Vec3 p = place->transform().position();
      // Two opposite corners are enough for an upright square: a place at x = 2 is measured from
      // 1.1 to 2.9.
      for (float d : {-kPlaceHalfSize, kPlaceHalfSize}) {
        const engine::Vec2 s = camera->WorldToScreenPoint({p.x + d, p.y + d, 0}).xy();
        min = {std::min(min.x, s.x), std::min(min.y, s.y)};
        max = {std::max(max.x, s.x), std::max(max.y, s.y)};
      }
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  void ExpectFieldBetweenTheBars(const char* when) {
    const engine::Rect field = FieldRect();
    const engine::Rect top = RectOf(HudBuilder::kTopBarPath);
    const engine::Rect bottom = RectOf(HudBuilder::kBottomBarPath);
    EXPECT_LE(field.y + field.height, top.y) << when;
    EXPECT_GE(field.y, bottom.y + bottom.height) << when;
    EXPECT_GE(field.x, 0) << when;
    EXPECT_LE(field.x + field.width, static_cast<float>(engine::Input::screenWidth())) << when;
  }

  // Half the side of a place's picture, in world units.
  static constexpr float kPlaceHalfSize = 0.9f;

 private:
  std::unique_ptr<engine::PrefsStore> _store;
  std::unique_ptr<GameSession> _session;
};

class HudLayoutOnScreenTest : public HudLayoutTest, public testing::WithParamInterface<Screen> {};

TEST_P(HudLayoutOnScreenTest, TheFieldStaysBetweenTheBarsAndClearOfTheWorldButtons) {
  const Screen screen = GetParam();
  SetScreen(screen);
  Advance(1);
  ExpectFieldBetweenTheBars("at start");
  for (const char* bar : {HudBuilder::kTopBarPath, HudBuilder::kBottomBarPath}) {
    const engine::Rect r = RectOf(bar);
    EXPECT_FLOAT_EQ(r.width, static_cast<float>(screen.width)) << bar;
  }

  GameplayController::instance()->AddExp(
      5000);  // enough levels for World2's button and more places
  Advance(2);
  ExpectFieldBetweenTheBars("after the level-ups");
  // The last button in the list; it has to be active before its rectangle is worth comparing.
  const WorldButtonObj& button = UIMainController::instance()->_buttons.back();
  ASSERT_TRUE(button._button->activeInHierarchy());
  const engine::Rect column = button._button->GetComponent<engine::RectTransform>()->screenRect();
  const engine::Rect field = FieldRect();
  // The buttons stand in a column to the right of the field, so the field must end before the
  // column's left edge.
  EXPECT_LE(field.x + field.width, column.x);
  EXPECT_LE(column.x + column.width, static_cast<float>(screen.width));
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutOnScreenTest,
                         testing::Values(Screen{800, 600}, Screen{1024, 768}, Screen{1280, 720},
                                         Screen{1920, 1080}),
                         [](const auto& info) {
                           // Test names may hold only letters and digits here, hence "800x600"
                           // with a plain x.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// A window turned tall is framed again, so the field does not run off its sides.
TEST_F(HudLayoutTest, AResizedWindowFramesTheFieldAgain) {
  SetScreen({1920, 1080});
  GameplayController::instance()->AddExp(5000);
  Advance(2);
  SetScreen({700, 1000});
  // So short a time means the framing has to follow the resize itself and not the next level-up.
  Advance(0.2);
  ExpectFieldBetweenTheBars("after the resize");
}

// A phone-like notch of 60 pixels at the top, from the command line.
class HudLayoutWithNotchTest : public HudLayoutTest {
 protected:
  // Notched() is static because it runs before the base class, and so before this object, is
  // constructed.
  HudLayoutWithNotchTest() : HudLayoutTest(Notched()) {}
  static GameOptions Notched() {
    GameOptions options;
    options.safeAreaInsets = {0, 60, 0, 0};
    return options;
  }
};

TEST_F(HudLayoutWithNotchTest, TheBarsKeepClearOfTheNotchAndTheBannerAndTheFieldOfBoth) {
  Advance(1);
  const engine::Rect top = RectOf(HudBuilder::kTopBarPath);
  const engine::Rect bottom = RectOf(HudBuilder::kBottomBarPath);
  // No size is set in this test, so the height is read back; with y upwards the bar's upper edge
  // lies 60 pixels below it.
  EXPECT_NEAR(top.y + top.height, static_cast<float>(engine::Input::screenHeight()) - 60, 1e-3f);
  EXPECT_NEAR(bottom.y, AdNetworks::BannerOverlay::BannerHeight(), 1e-3f);
  ExpectFieldBetweenTheBars("with a notch and a banner");
}

}  // namespace
