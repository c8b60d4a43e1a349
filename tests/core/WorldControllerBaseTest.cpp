/*
 * Checks the per-world registry behind WorldControllerBase: each controller type keeps one
 * instance per world, keyed by the name of the parent object. Lookup by name also finds
 * controllers in hidden worlds, while instance() gives the one whose world is shown.
 * UpdateEverytime is tested apart from the normal Update, as it also runs in hidden worlds.
 */
#include "core/WorldControllerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEngine.h"

using namespace engine;

namespace {

class Counter : public WorldControllerBase<Counter> {
 public:
  int everyFrame = 0;
  void UpdateEverytime() override { ++everyFrame; }
};

class Other : public WorldControllerBase<Other> {};

class WorldControllerTest : public testing_support::EngineTest {
 protected:
  WorldControllerTest() {
    BehaviourEvents::instance();
    world1 = engine.CreateGameObject("World1");
    world2 = engine.CreateGameObject("World2");
    c1 = engine.CreateGameObject("gc", world1)->AddComponent<Counter>();
    c2 = engine.CreateGameObject("gc", world2)->AddComponent<Counter>();
    engine.CreateGameObject("other", world1)->AddComponent<Other>();
  }
  GameObject* world1;
  GameObject* world2;
  Counter* c1;
  Counter* c2;
};

// Hiding World1 makes World2's counter the current one, yet World1's is still found by name.
// GetController looks in the caller's own world, so c2 gets nullptr: Other exists in World1 alone.
TEST_F(WorldControllerTest, InstanceIsTheShownWorldAndLookupIsByName) {
  world1->SetActive(false);
  EXPECT_EQ(Counter::instance(), c2);
  EXPECT_EQ(Counter::GetInstance("World1"), c1);
  EXPECT_EQ(c1->GetController<Other>(), Other::GetInstance("World1"));
  EXPECT_EQ(c2->GetController<Other>(), nullptr);
  world2->SetActive(false);
  EXPECT_EQ(Counter::instance(), nullptr);
}

TEST_F(WorldControllerTest, WorldIsTheParentsNameOrTheObjectsOwn) {
  EXPECT_EQ(c1->world(), "World1");
  Counter* lone = engine.CreateGameObject("Lonely")->AddComponent<Counter>();
  EXPECT_EQ(lone->world(), "Lonely");
}

// World1 already has c1, so the second Counter loses its whole object, not just the component, by
// the next frame.
TEST_F(WorldControllerTest, DuplicateIsDestroyedAndTheFirstStaysRegistered) {
  GameObject* dup = engine.CreateGameObject("dup", world1);
  dup->AddComponent<Counter>();
  Frame();
  EXPECT_EQ(world1->Find("dup"), nullptr);
  EXPECT_EQ(Counter::GetInstance("World1"), c1);
}

// Registering by hand does not replace an entry either: the call is logged and c1 stays.
TEST_F(WorldControllerTest, SetInstanceLogsADuplicate) {
  LogCapture log;
  Counter::SetInstance("World1", c2);
  EXPECT_TRUE(log.Contains("Counter already present in world World1"));
  EXPECT_EQ(Counter::GetInstance("World1"), c1);
}

TEST_F(WorldControllerTest, UpdateEverytimeRunsForHiddenWorldsAndStopsAfterDestruction) {
  world2->SetActive(false);
  // 0.1 s in steps of 0.05 s makes two frames, hence 2; the single Frame below brings the count to
  // 3.
  Advance(0.1f, 0.05f);
  EXPECT_EQ(c2->everyFrame, 2);
  engine.Destroy(world1);
  Frame();
  EXPECT_EQ(Counter::GetInstance("World1"), nullptr);
  EXPECT_EQ(c2->everyFrame, 3);
}

TEST_F(WorldControllerTest, QuittingKeepsControllersRegistered) {
  engine.SendQuit();
  EXPECT_TRUE(c1->IsQuitting());
  EXPECT_TRUE(c2->IsQuitting());  // hidden worlds hear the quit too
}

// Shared by Plain and Ordered, so that calls from both land in one sequence; the test clears it
// before use.
std::vector<std::string> g_order;

class Plain : public Component {
 public:
  void Update() override { g_order.push_back("update"); }
};

class Ordered : public WorldControllerBase<Ordered> {
 public:
  void UpdateEverytime() override { g_order.push_back("everytime " + gameObject()->name); }
};

// Plain stands before the controllers in the tree, so tree order alone would put "update" first.
// The duplicate must not show up even in the first frame, before it is gone.
TEST_F(WorldControllerTest, UpdateEverytimeRunsAheadOfTheFramesUpdatesAndOnlyForTheRegistered) {
  g_order.clear();
  engine.CreateGameObject("plain", world1)->AddComponent<Plain>();  // ahead of them in the tree
  engine.CreateGameObject("first", world1)->AddComponent<Ordered>();
  engine.CreateGameObject("duplicate", world1)->AddComponent<Ordered>();
  Frame();
  Frame();
  EXPECT_EQ(g_order,
            (std::vector<std::string>{"everytime first", "update", "everytime first", "update"}));
  EXPECT_EQ(world1->Find("duplicate"), nullptr);
}

}  // namespace
