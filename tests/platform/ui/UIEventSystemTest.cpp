/*
 * Checks which graphics lie under a screen point and what presses, releases, moves and touches do
 * to buttons. Some tests ask for a raycast directly; others play a gesture and read the counter
 * that a button raises on each click. The topmost graphic takes the pointer, and a click goes to
 * the button it belongs to. Hits are worked out from a state that may be kept within a frame, so a
 * change to a plain field counts only after Frame.
 */
#include "platform/ui/UIEventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTest.h"

using namespace engine;

namespace {

class UIEventSystemTest : public UiTest {
 protected:
  // Keeps the order of the raycast, so comparing the names checks what lies on top as well as what
  // is hit.
  static std::vector<std::string> HitNames(Vec2 screen) {
    std::vector<std::string> names;
    for (Graphic* g : UIEventSystem::Raycast(screen)) names.push_back(g->name());
    return names;
  }
};

TEST_F(UIEventSystemTest, RaycastListsTopmostFirstByCanvasOrderThenTreeOrder) {
  GameObject* popups = MakeCanvas("Popups", 10);
  GameObject* hud = MakeCanvas("Hud", 0);
  MakeImage("popup", popups, {0, 0, 100, 100});
  Image* panel = MakeImage("panel", hud, {0, 0, 100, 100});
  MakeImage("icon", panel->gameObject(), {0, 0, 50, 50});
  MakeImage("later", hud, {0, 0, 100, 100});
  MakeImage("elsewhere", hud, {500, 500, 10, 10});
  MakeImage("ghost", hud, {0, 0, 100, 100})->raycastTarget = false;

  // A child lies above its parent and a later sibling above both, so "later" comes before "icon"
  // and "panel". The popup's canvas has the higher order and comes first, although it was made
  // before the hud.
  EXPECT_EQ(HitNames({25, 25}), (std::vector<std::string>{"popup", "later", "icon", "panel"}));
  EXPECT_TRUE(UIEventSystem::IsPointerOverUI({505, 505}));
  EXPECT_FALSE(UIEventSystem::IsPointerOverUI({300, 300}));
}

TEST_F(UIEventSystemTest,
       HitsFollowEveryInterfaceSwitchWithinAFrameAndPlainFieldsFromTheNextFrame) {
  GameObject* hud = MakeCanvas("Hud", 0);
  Image* panel = MakeImage("panel", hud, {0, 0, 100, 100});
  EXPECT_EQ(HitNames({25, 25}), (std::vector<std::string>{"panel"}));

  Image* popup = MakeImage("popup", MakeCanvas("Popups", 10), {0, 0, 100, 100});
  EXPECT_EQ(HitNames({25, 25}), (std::vector<std::string>{"popup", "panel"}));
  // Switching an object or a component on or off goes through a method, and the very next raycast
  // has to follow it without a frame.
  popup->gameObject()->SetActive(false);
  EXPECT_EQ(HitNames({25, 25}), (std::vector<std::string>{"panel"}));
  panel->SetEnabled(false);
  EXPECT_FALSE(UIEventSystem::IsPointerOverUI({25, 25}));

  panel->SetEnabled(true);
  EXPECT_TRUE(UIEventSystem::IsPointerOverUI({25, 25}));
  // A plain field cannot announce that it was written, so the panel is still hit until the next
  // frame.
  panel->raycastTarget = false;
  EXPECT_TRUE(UIEventSystem::IsPointerOverUI({25, 25}));
  // A component outside the interface does not bring the hits up to date either; the stale answer
  // stays.
  engine.CreateGameObject("sprite")->AddComponent<SpriteRenderer>();
  EXPECT_TRUE(UIEventSystem::IsPointerOverUI({25, 25}));
  Frame();
  EXPECT_FALSE(UIEventSystem::IsPointerOverUI({25, 25}));
}

struct BlockerCase {
  const char* name;
  float alpha;
  bool blocksRaycasts;
  bool active;
  int expectedClicks;
  friend void PrintTo(const BlockerCase& c, std::ostream* out) { *out << c.name; }
};

class BlockingTest : public UIEventSystemTest, public testing::WithParamInterface<BlockerCase> {};

TEST_P(BlockingTest, PanelOverAButtonBlocksOnlyWhileActiveAndBlocking) {
  const BlockerCase& c = GetParam();
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  MakeButton("button", canvas, {0, 0, 100, 100}, &clicks);
  // Made after the button and larger than it, so it lies on top wherever the two overlap.
  Image* panel = MakeImage("panel", canvas, {0, 0, 1920, 1080});
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = c.alpha;
  group->blocksRaycasts = c.blocksRaycasts;
  panel->gameObject()->SetActive(c.active);

  Tap({50, 50});
  EXPECT_EQ(clicks, c.expectedClicks);
  // This point is outside the button, so only the panel can be hit there.
  EXPECT_EQ(UIEventSystem::IsPointerOverUI({500, 500}), c.active && c.blocksRaycasts);
}

// Alpha has no say in blocking: the invisible panel stops the tap just as the visible one does.
// Only a group that does not block, or an inactive panel, lets it reach the button.
INSTANTIATE_TEST_SUITE_P(Blockers, BlockingTest,
                         testing::Values(BlockerCase{"Visible", 1, true, true, 0},
                                         BlockerCase{"Invisible", 0, true, true, 0},
                                         BlockerCase{"LetsThrough", 1, false, true, 1},
                                         BlockerCase{"Inactive", 1, true, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIEventSystemTest, ClickNeedsPressAndReleaseOnTheSameButton) {
  GameObject* canvas = MakeCanvas("Canvas");
  int a = 0, b = 0;
  Button* buttonA = MakeButton("a", canvas, {0, 0, 100, 100}, &a);
  MakeButton("b", canvas, {200, 0, 100, 100}, &b);

  // Both directions are tried, from the first button to the second and back. The counters only go
  // up, so a sum of 0 means that neither clicked; the tap at the end shows that the button still
  // works.
  Press({50, 50});
  EXPECT_TRUE(buttonA->isPressed());
  Release({250, 50});
  EXPECT_FALSE(buttonA->isPressed());
  Press({250, 50});
  Release({50, 50});
  EXPECT_EQ(a + b, 0);

  Tap({50, 50});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST_F(UIEventSystemTest, ReleasingOverTheButtonsOwnLabelStillClicks) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button* button = MakeButton("button", canvas, {0, 0, 100, 100}, &clicks);
  MakeImage("label", button->gameObject(), {0, 0, 50, 50});
  // The press lands on the button's own image, the release on the label covering its corner up to
  // 50. Two different graphics are hit, but both belong to the same button.
  Press({75, 75});
  Release({25, 25});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventSystemTest, NonInteractableButtonsAndGroupsDoNotClickButStillBlock) {
  GameObject* canvas = MakeCanvas("Canvas");
  int below = 0, own = 0, grouped = 0;
  // Lies under both of the other buttons, so its counter would show a tap falling through one that
  // cannot be clicked.
  MakeButton("below", canvas, {0, 0, 400, 100}, &below);
  MakeButton("own", canvas, {0, 0, 100, 100}, &own)->interactable = false;
  Button* inGroup = MakeButton("grouped", canvas, {200, 0, 100, 100}, &grouped);
  inGroup->gameObject()->AddComponent<CanvasGroup>()->interactable = false;

  Tap({50, 50});
  Tap({250, 50});
  EXPECT_EQ(below + own + grouped, 0);
  // The button's own flag was never changed: IsInteractable also takes the groups around it into
  // account.
  EXPECT_FALSE(inGroup->IsInteractable());
}

TEST_F(UIEventSystemTest, HoverFollowsThePointer) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button* button = MakeButton("button", canvas, {0, 0, 100, 100}, &clicks);
  MoveTo({50, 50});
  EXPECT_TRUE(button->isHovered());
  MoveTo({500, 50});
  EXPECT_FALSE(button->isHovered());
}

TEST_F(UIEventSystemTest, TouchesClickLikeTheMouse) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  MakeButton("button", canvas, {0, 0, 100, 100}, &clicks);
  // Each phase gets a frame of its own, so the press is handled before the release.
  Input::SetTouch(1, {50, 50}, TouchPhase::Began);
  Frame();
  Input::SetTouch(1, {50, 50}, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventSystemTest, DraggingAButtonInAScrollViewScrollsInsteadOfClicking) {
  GameObject* canvas = MakeCanvas("Canvas");
  RectTransform* view = MakeRect("view", canvas, {0, 0, 200, 200});
  view->gameObject()->AddComponent<Image>();
  view->gameObject()->AddComponent<ScrollRect>();
  // The content starts 400 above the view, which puts the item at -400 + 500 = 100, and so from
  // 100 to 200 on the screen, inside the view.
  RectTransform* content = MakeRect("Content", view->gameObject(), {0, -400, 200, 600});
  int clicks = 0;
  MakeButton("item", content->gameObject(), {0, 500, 200, 100}, &clicks);

  Press({100, 150});
  // Moving by 20 takes the content from -400 to -380. The item then spans 120 to 220, so the tap
  // at 170 still finds it and shows that the drag did not leave it dead.
  MoveTo({100, 170});
  Release({100, 170});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(content->screenRect().y, -380);
  Tap({100, 170});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventSystemTest, ContentScrolledOutOfTheViewIsNotHit) {
  GameObject* canvas = MakeCanvas("Canvas");
  RectTransform* view = MakeRect("view", canvas, {0, 0, 200, 200});
  view->gameObject()->AddComponent<ScrollRect>();
  RectTransform* content = MakeRect("Content", view->gameObject(), {0, -400, 200, 600});
  MakeImage("hidden", content->gameObject(), {0, 0, 200, 100});
  // The image spans -400 to -300 on the screen, so the point is inside it but outside the view,
  // which ends at 0.
  EXPECT_FALSE(UIEventSystem::IsPointerOverUI({100, -350}));
}

TEST_F(UIEventSystemTest, ASwitchedOffRaycasterLetsItsCanvasThroughEvenWhenOnTop) {
  int below = 0, above = 0;
  MakeButton("below", MakeCanvas("Hud", 0), {0, 0, 100, 100}, &below);
  GameObject* layer = MakeCanvas("Layer", 10);
  MakeButton("layer", layer, {0, 0, 100, 100}, &above);
  auto* raycaster = layer->AddComponent<GraphicRaycaster>();
  // With its raycaster enabled the upper canvas takes the tap, which makes the second tap a fair
  // comparison.
  Tap({50, 50});
  EXPECT_EQ(above, 1);
  raycaster->SetEnabled(false);
  Tap({50, 50});
  EXPECT_EQ(above, 1);
  // One click from two taps: only the second got through to the lower canvas.
  EXPECT_EQ(below, 1);
}

TEST_F(UIEventSystemTest, ACameraCanvasLiesBelowEveryOverlay) {
  GameObject* backdrop = MakeCanvas("Backdrop", 100);
  auto* canvas = backdrop->GetComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = engine.CreateGameObject("Main Camera")->AddComponent<Camera>();
  MakeImage("behind", backdrop, {0, 0, 100, 100});
  MakeImage("hud", MakeCanvas("Hud", 0), {0, 0, 100, 100});
  // The order of 100 does not lift the camera's canvas above an overlay of order 0. It is still
  // hit, only later in the list.
  EXPECT_EQ(HitNames({25, 25}), (std::vector<std::string>{"hud", "behind"}));
}

}  // namespace
