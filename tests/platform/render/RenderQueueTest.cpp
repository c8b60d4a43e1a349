/*
 * Checks which sprite renderers the render queue collects and in what order, along with the
 * sorting-layer list and a renderer's computed bounds and colours. The layer list is static state
 * shared by the tests, so the fixture installs its own in the constructor and replaces it in the
 * destructor. Add builds an object with an order, layer and depth, and Drawn turns the collected
 * queue into names, so an expected order reads as a plain list.
 */
#include "platform/render/RenderQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class RenderQueueTest : public testing_support::EngineTest {
 protected:
  RenderQueueTest() { SortingLayers::SetLayers({"Background", "Default", "Effects"}); }
  ~RenderQueueTest() override { SortingLayers::SetLayers({}); }

  SpriteRenderer* Add(const std::string& name, int order, std::string layer = "Default",
                      GameObject* parent = nullptr, float z = 0) {
    GameObject* go = engine.CreateGameObject(name, parent);
    go->transform().SetLocalPosition({0, 0, z});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sortingOrder = order;
    r->sortingLayerName = std::move(layer);
    return r;
  }

  static std::vector<std::string> Drawn() {
    std::vector<std::string> names;
    for (SpriteRenderer* r : RenderQueue::Collect()) names.push_back(r->name());
    return names;
  }
};

TEST_F(RenderQueueTest, DrawsByLayerThenOrderThenDepthThenTreeOrder) {
  Add("effect", -5, "Effects");
  SpriteRenderer* place = Add("place", 0);
  Add("item", 0, "Default", place->gameObject(), -1);
  Add("tile", 0);
  Add("background", 10, "Background");
  Add("dragged", 100);
  Add("typo", 1, "Defualt");
  Add("far", 0, "Default", nullptr, 3);

  // Layer outranks order: background at 10 comes first and effect at -5 last. Among the order-0
  // sprites of Default the larger z is drawn first: far at 3, then place and tile at 0 in creation
  // order, then item at -1. The unknown layer "Defualt" is treated as Default, so typo with order
  // 1 falls before dragged with 100.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"background", "far", "place", "tile", "item", "typo",
                                               "dragged", "effect"}));
}

TEST_F(RenderQueueTest, SkipsDisabledRenderersAndInactiveBranches) {
  SpriteRenderer* parent = Add("parent", 0);
  Add("child", 0, "Default", parent->gameObject());
  Add("disabled", 0)->SetEnabled(false);
  Add("shown", 0);
  // Takes child out as well, though its own object and renderer were left on.
  parent->gameObject()->SetActive(false);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"shown"}));
}

TEST_F(RenderQueueTest, LayersAlwaysIncludeDefault) {
  SortingLayers::SetLayers({"Field", "Popups"});
  EXPECT_EQ(SortingLayers::layers(), (std::vector<std::string>{"Default", "Field", "Popups"}));
  EXPECT_EQ(SortingLayers::IndexOf("Popups"), 2);
  // An unknown name gets the index of Default, which is 0 here because Default was put in front of
  // a list that lacked it.
  EXPECT_EQ(SortingLayers::IndexOf("missing"), 0);
}

TEST_F(RenderQueueTest, SpriteBoundsAndColoursFollowTheObjectAndTint) {
  GameObject* parent = engine.CreateGameObject("parent");
  parent->transform().SetLocalScale({2, 3, 1});
  SpriteRenderer* r = Add("sprite", 0, "Default", parent);
  r->transform().SetLocalPosition({1, 1, 0});
  r->size = {1, 2};
  r->sprite.color = {1, 0.5f, 0, 1};
  r->color = {0.5f, 1, 1, 0.25f};
  r->labelColor = {0, 0, 0, 1};

  // The parent's scale turns size (1, 2) into 2 by 6 and the local position (1, 1) into a centre
  // at (2, 3); half the size less gives the corner (1, 0).
  Rect b = r->bounds();
  EXPECT_EQ((Vec2{b.x, b.y}), (Vec2{1, 0}));
  EXPECT_EQ((Vec2{b.width, b.height}), (Vec2{2, 6}));
  // Sprite colour and tint multiply channel by channel: 1 x 0.5, 0.5 x 1, 0 x 1, and alpha 1 x
  // 0.25. The label's alpha is scaled by the tint's in the same way.
  EXPECT_EQ(r->drawColor(), (Color{0.5f, 0.5f, 0, 0.25f}));
  EXPECT_EQ(r->drawLabelColor(), (Color{0, 0, 0, 0.25f}));
}

}  // namespace
