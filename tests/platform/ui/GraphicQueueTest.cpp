/*
 * Compares what the queue collects from one UI tree with the same facts found another way: each
 * entry's rect with the graphic's own screenRect, and the raycast targets with the full list
 * filtered by hand. The fixture's constructor builds the tree, which holds five images, two of
 * which a pointer can hit.
 */
#include "platform/ui/GraphicQueue.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTest.h"

using namespace engine;

namespace {

// A tree that exercises every way an element is laid out: a scaled canvas, scaled and stretched
// parents, an object without a RectTransform in between, a switched-off canvas inside (which
// still lays out what lies below it) and a second canvas that takes no raycasts.
class GraphicQueueTest : public UiTest {
 protected:
  GraphicQueueTest() {
    SetScreen(1280, 720);
    GameObject* hud = MakeCanvas("Hud");
    RectTransform* panel = MakeRect("Panel", hud, {200, 100, 600, 400});
    // Scaled differently on each axis, so that a mix-up of width and height changes the result.
    panel->transform().SetLocalScale({1.5f, 0.75f, 1});
    GameObject* plain = engine.CreateGameObject("Plain", panel->gameObject());
    MakeImage("UnderPlain", plain, {10, 20, 30, 40});
    RectTransform* stretched = MakeRect("Stretched", panel->gameObject(), {5, 5, -10, -10});
    stretched->anchorMax = {1, 1};
    stretched->pivot = {0.25f, 0.75f};
    // The first of three images that no pointer may hit, each for its own reason: here the
    // graphic's own flag, further down the group around "InBlocked" and the disabled raycaster of
    // "Deaf".
    MakeImage("InStretched", stretched->gameObject(), {3, 4, 50, 60})->raycastTarget = false;
    RectTransform* inner = MakeRect("InnerCanvas", stretched->gameObject(), {40, 30, 200, 100});
    inner->gameObject()->AddComponent<Canvas>()->SetEnabled(false);
    MakeImage("UnderInnerCanvas", inner->gameObject(), {1, 2, 3, 4});
    RectTransform* blocked = MakeRect("Blocked", hud, {0, 0, 300, 300});
    blocked->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeImage("InBlocked", blocked->gameObject(), {0, 0, 10, 10});
    GameObject* deaf = MakeCanvas("Deaf", 2);
    deaf->AddComponent<GraphicRaycaster>()->SetEnabled(false);
    MakeImage("OnDeaf", deaf, {0, 0, 50, 50});
  }
};

TEST_F(GraphicQueueTest, EachEntryCarriesItsGraphicsScreenRect) {
  const std::vector<GraphicEntry> entries = GraphicQueue::Collect();
  // All five images are expected, whether or not they take raycasts. The count also keeps the loop
  // below from passing on an empty list.
  ASSERT_EQ(entries.size(), 5u);
  for (const GraphicEntry& entry : entries) {
    const Rect expected = entry.graphic->rectTransform()->screenRect();
    // Compared exactly and not within a tolerance: the queue has to arrive at the very same floats
    // as the graphic itself.
    EXPECT_EQ(entry.rect.x, expected.x) << entry.graphic->gameObject()->name;
    EXPECT_EQ(entry.rect.y, expected.y) << entry.graphic->gameObject()->name;
    EXPECT_EQ(entry.rect.width, expected.width) << entry.graphic->gameObject()->name;
    EXPECT_EQ(entry.rect.height, expected.height) << entry.graphic->gameObject()->name;
  }
}

TEST_F(GraphicQueueTest, RaycastTargetsAreTheEntriesAPointerMayHitInTheSameOrder) {
  std::vector<Graphic*> expected;
  for (const GraphicEntry& entry : GraphicQueue::Collect())
    if (entry.raycast && entry.graphic->raycastTarget && entry.group.blocksRaycasts)
      expected.push_back(entry.graphic);
  // Starts with a leftover entry to show that the call replaces what the vector holds. If it
  // appended, a stray entry would come first and the comparison would fail.
  std::vector<GraphicEntry> targets{GraphicEntry{}};
  GraphicQueue::CollectRaycastTargets(targets);
  std::vector<Graphic*> collected;
  for (const GraphicEntry& entry : targets) collected.push_back(entry.graphic);
  EXPECT_EQ(collected, expected);
  // The names are checked as well, since the two lists could agree and both be wrong.
  ASSERT_EQ(collected.size(), 2u);
  EXPECT_EQ(collected[0]->gameObject()->name, "UnderPlain");
  EXPECT_EQ(collected[1]->gameObject()->name, "UnderInnerCanvas");
}

}  // namespace
