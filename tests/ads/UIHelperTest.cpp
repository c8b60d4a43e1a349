/*
 * Checks the blocking message window and the rectangle helper it can be compared with. The window
 * is read back through its object tree: a canvas with a backdrop first and a message box second,
 * the text being the box's child. Sizes are compared with a screen of fixed pixel size, which the
 * fixture sets before the helper is created.
 */
#include "ads/UIHelper.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

using AdNetworks::UIHelper;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

class UIHelperTest : public testing_support::EngineTest {
 protected:
  UIHelperTest() {
    engine::Input::SetScreen(kWidth, kHeight, 160);
    engine::Input::BeginFrame();
    helper = engine.CreateGameObject("UIHelper")->AddComponent<UIHelper>();
  }
  // The screen size is static input state and would otherwise carry over into later tests.
  ~UIHelperTest() override { engine::Input::Reset(); }
  UIHelper* helper = nullptr;
};

TEST_F(UIHelperTest, TheWindowDimsTheScreenAndShowsTheMessageWithNoWayToClose) {
  engine::GameObject* canvas = helper->ShowUnhideableWindow("Please wait");
  Frame();
  EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->sortingOrder, UIHelper::kSortingOrder);
  // The order of the children counts: the backdrop comes first and the box second, and the lookups
  // below rely on these indices.
  ASSERT_EQ(canvas->children().size(), 2u);

  engine::GameObject* backdrop = canvas->children()[0].get();
  const engine::Rect dimmed = backdrop->GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_FLOAT_EQ(dimmed.width, kWidth);
  EXPECT_FLOAT_EQ(dimmed.height, kHeight);
  const engine::Image* dim = backdrop->GetComponent<engine::Image>();
  EXPECT_EQ(dim->color, (engine::Color{0, 0, 0, UIHelper::kBackdropAlpha}));
  EXPECT_EQ(dim->sprite, helper->spriteZero());

  engine::GameObject* box = canvas->children()[1].get();
  const engine::Rect boxRect = box->GetComponent<engine::RectTransform>()->screenRect();
  // Centre of the box against centre of the screen, (400, 300), so the box may change size without
  // breaking the test.
  EXPECT_FLOAT_EQ(boxRect.x + boxRect.width / 2, kWidth / 2.f);
  EXPECT_FLOAT_EQ(boxRect.y + boxRect.height / 2, kHeight / 2.f);
  ASSERT_EQ(box->children().size(), 1u);
  const engine::Text* text = box->children()[0]->GetComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "Please wait");
  EXPECT_EQ(text->fontSize, UIHelper::kMessageFontSize);
  EXPECT_EQ(text->color, (engine::Color{0, 0, 0, 1}));
  // Searches the whole engine and not just the canvas, so a close button placed elsewhere would be
  // found as well.
  EXPECT_TRUE(engine.FindObjectsOfTypeAll<engine::Button>().empty());
}

TEST_F(UIHelperTest, RectanglesAreSizedInPixelsOrFillTheScreen) {
  struct Case {
    int w, h;
    engine::Vec2 size;
  };
  // Only the pair -1, -1 means the full screen, here 800 by 600. A single -1 is passed through as
  // it is, so {-1, 40} keeps a width of -1.
  const Case cases[] = {{-1, -1, {kWidth, kHeight}}, {500, 300, {500, 300}}, {-1, 40, {-1, 40}}};
  engine::GameObject* canvas = UIHelper::CreateCanvas();
  for (const Case& c : cases) {
    const engine::RectTransform* rect = UIHelper::CreateRect(canvas, c.w, c.h);
    EXPECT_EQ(rect->sizeDelta.x, c.size.x) << c.w << "x" << c.h;
    EXPECT_EQ(rect->sizeDelta.y, c.size.y) << c.w << "x" << c.h;
    EXPECT_EQ(rect->pivot.x, 0.5f);
  }
}

}  // namespace
