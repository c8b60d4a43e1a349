/*
 * Builds small UI trees and checks the draw commands made from them: their order, colours, rects,
 * fills and clips. Build is asked anew after a field is changed, with no frame in between, and has
 * to show the change. Without an argument it gives what is drawn over the scene; with a camera it
 * gives the canvases of that camera's pass.
 */
#include "platform/ui/UIDrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"

using namespace engine;

namespace {

class UIDrawListTest : public UiTest {
 protected:
  // An image's command carries a sprite name and a text's command its string, so joining the two
  // gives one name for either kind.
  static std::vector<std::string> DrawnNames() {
    std::vector<std::string> names;
    for (const UIDrawCommand& c : UIDrawList::Build()) names.push_back(c.spriteName + c.text);
    return names;
  }
  Image* Named(const std::string& name, GameObject* parent, Rect placed = {0, 0, 100, 100}) {
    Image* image = MakeImage(name, parent, placed);
    // Commands carry the sprite's name and not the object's, so the sprite gets the same name to
    // be found by.
    image->sprite.name = name;
    return image;
  }
};

TEST_F(UIDrawListTest, DrawsBackToFrontAndLeavesOutWhatCannotBeSeen) {
  // Made before the hud but drawn after it: the canvas order decides, not the order of creation.
  GameObject* popups = MakeCanvas("Popups", 5);
  GameObject* hud = MakeCanvas("Hud", 0);
  Named("popup", popups);
  Image* panel = Named("panel", hud);
  Named("icon", panel->gameObject());
  auto* label = MakeRect("label", hud, {0, 0, 100, 40})->gameObject()->AddComponent<Text>();
  label->text = "label";
  // This and the next four are left out, each for a different reason: no text, a colour with zero
  // alpha, a sprite without a shape, an inactive object and a disabled component.
  MakeRect("empty", hud, {0, 0, 100, 40})->gameObject()->AddComponent<Text>();
  Named("clear", hud)->color.a = 0;
  Named("blocker", hud)->sprite.shape = SpriteShape::None;
  Named("off", hud)->gameObject()->SetActive(false);
  Named("disabled", hud)->SetEnabled(false);
  // A canvas inside another keeps its own order: 9 puts it after the popups at 5, although its
  // parent canvas has order 0.
  GameObject* nested = MakeCanvas("Nested", 9);
  nested->SetParent(hud);
  Named("nested", nested);

  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"panel", "icon", "label", "popup", "nested"}));
}

TEST_F(UIDrawListTest, GroupAlphasMultiplyWithTheColours) {
  GameObject* canvas = MakeCanvas("Canvas");
  RectTransform* outer = MakeRect("outer", canvas, {0, 0, 100, 100});
  outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  RectTransform* inner = MakeRect("inner", outer->gameObject(), {0, 0, 100, 100});
  inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* image = Named("image", inner->gameObject());
  // Channels multiply one by one: red 1 * 0.5 and green 0.5 * 1 give 0.5 each. Alpha is 0.8 * 1,
  // halved by each of the two groups to 0.2.
  image->color = {1, 0.5f, 1, 0.8f};
  image->sprite.color = {0.5f, 1, 1, 1};

  std::vector<UIDrawCommand> commands = UIDrawList::Build();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].color, (Color{0.5f, 0.5f, 1, 0.2f}));
}

TEST_F(UIDrawListTest, ButtonsAreTintedByState) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button* button = MakeButton("button", canvas, {0, 0, 100, 100}, &clicks);
  Press({50, 50});
  EXPECT_EQ(UIDrawList::Build()[0].color, (Color{0.78f, 0.78f, 0.78f, 1}));
  // Released first, so that the pressed tint plays no part in the disabled look checked next.
  Release({50, 50});
  button->interactable = false;
  EXPECT_FLOAT_EQ(UIDrawList::Build()[0].color.a, 0.5f);
}

struct FillCase {
  FillMethod method;
  float amount;
  float drawnAmount;
  Rect fillRect;
  // GoogleTest finds this function by its name and uses it to print the parameter. The table is
  // indexed by the enum's value, so its order must follow FillMethod.
  friend void PrintTo(const FillCase& c, std::ostream* out) {
    static constexpr const char* kMethods[] = {"None", "Horizontal", "Vertical", "Radial360"};
    *out << kMethods[static_cast<int>(c.method)] << " " << c.amount;
  }
};

class ImageFillTest : public UIDrawListTest, public testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, FillCutsTheImage) {
  const FillCase& c = GetParam();
  Image* image = Named("bar", MakeCanvas("Canvas"), {100, 100, 200, 50});
  image->fillMethod = c.method;
  image->SetFillAmount(c.amount);
  std::vector<UIDrawCommand> commands = UIDrawList::Build();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].fillMethod, c.method);
  EXPECT_FLOAT_EQ(commands[0].fillAmount, c.drawnAmount);
  // The full rect stays as laid out whatever the fill; only fillRect shrinks.
  ExpectRect(commands[0].rect, Rect{100, 100, 200, 50});
  ExpectRect(commands[0].fillRect, c.fillRect);
}

// Without a method the amount is ignored and drawn as 1. A horizontal quarter of 200 is 50 wide,
// and a vertical half of 50 is 25 high, both from the rect's origin. An amount of 3 is cut to 1. A
// radial fill keeps the whole rect, and its amount alone tells how much is shown.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    testing::Values(FillCase{FillMethod::None, 0.3f, 1, {100, 100, 200, 50}},
                    FillCase{FillMethod::Horizontal, 0.25f, 0.25f, {100, 100, 50, 50}},
                    FillCase{FillMethod::Vertical, 0.5f, 0.5f, {100, 100, 200, 25}},
                    FillCase{FillMethod::Vertical, 3, 1, {100, 100, 200, 50}},
                    FillCase{FillMethod::Radial360, 0.75f, 0.75f, {100, 100, 200, 50}}));

TEST_F(UIDrawListTest, EmptyFillsAreNotDrawn) {
  Image* image = Named("bar", MakeCanvas("Canvas"));
  image->fillMethod = FillMethod::Horizontal;
  // Negative amounts are raised to 0, and a fill of nothing gives no command instead of one with
  // an empty rect.
  image->SetFillAmount(-1);
  EXPECT_EQ(image->fillAmount(), 0);
  EXPECT_TRUE(UIDrawList::Build().empty());
}

TEST_F(UIDrawListTest, PreservedAspectIsCentredInTheRect) {
  Image* image = Named("icon", MakeCanvas("Canvas"), {0, 0, 200, 100});
  image->preserveAspect = true;
  // A square sprite in 200 by 100 becomes 100 by 100, with (200 - 100) / 2 = 50 left on each side.
  // With aspect 4 the width is the limit: 200 / 4 = 50 high, and 25 above and below.
  ExpectRect(UIDrawList::Build()[0].rect, Rect{50, 0, 100, 100});
  image->spriteAspect = 4;
  ExpectRect(UIDrawList::Build()[0].rect, Rect{0, 25, 200, 50});
}

TEST_F(UIDrawListTest, TextSizeFollowsTheCanvasScale) {
  SetScreen(800, 600);
  GameObject* canvas = MakeCanvas("Canvas");
  auto* text = MakeRect("coins", canvas, {0, 0, 400, 60})->gameObject()->AddComponent<Text>();
  text->text = "12.5K\nñ";
  text->fontSize = 48;
  text->alignment = TextAnchor::UpperRight;

  UIDrawCommand command = UIDrawList::Build()[0];
  EXPECT_EQ(command.kind, UIDrawCommand::Kind::Text);
  // The command's size is in screen pixels: the canvas scale on this screen turns 48 into 20.
  EXPECT_FLOAT_EQ(command.fontSize, 20);
  EXPECT_EQ(command.alignment, TextAnchor::UpperRight);
  // The preferred size stays in the canvas's own units, so it uses 48. The longest line, with five
  // characters, gives the width, and the two lines give the height.
  EXPECT_FLOAT_EQ(text->preferredSize().x, 5 * 48 * Text::kAdvancePerEm);
  EXPECT_FLOAT_EQ(text->preferredSize().y, 2 * 48 * Text::kLineHeightPerEm);
}

TEST_F(UIDrawListTest, ScrollViewContentIsClippedToTheView) {
  GameObject* canvas = MakeCanvas("Canvas");
  Image* view = Named("view", canvas, {10, 10, 200, 300});
  view->gameObject()->AddComponent<ScrollRect>();
  // The content is twice as high as the view. Its item is clipped to the view's rect, while the
  // view's own image is not clipped.
  Named("item", MakeRect("Content", view->gameObject(), {0, 0, 200, 600})->gameObject());

  std::vector<UIDrawCommand> commands = UIDrawList::Build();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_FALSE(commands[0].clipped);
  EXPECT_TRUE(commands[1].clipped);
  ExpectRect(commands[1].clip, Rect{10, 10, 200, 300});
}

TEST_F(UIDrawListTest, ACameraCanvasIsDrawnInItsCamerasPassAndNotOverTheScene) {
  auto* camera = engine.CreateGameObject("Main Camera")->AddComponent<Camera>();
  GameObject* backdrop = MakeCanvas("Backdrop", 50);
  backdrop->GetComponent<Canvas>()->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  Named("behind", backdrop);
  Named("hud", MakeCanvas("Hud", 0));
  // With no camera assigned the canvas is drawn among the overlays by its order, so 50 comes after
  // 0. Assigning the camera below moves it out of this list and into that camera's.
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"hud", "behind"}));

  backdrop->GetComponent<Canvas>()->worldCamera = camera;
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"hud"}));
  std::vector<UIDrawCommand> behind = UIDrawList::Build(camera);
  ASSERT_EQ(behind.size(), 1u);
  EXPECT_EQ(behind[0].spriteName, "behind");
}

}  // namespace
