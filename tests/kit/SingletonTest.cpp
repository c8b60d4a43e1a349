/*
 * Checks how the singleton bases find or make their one instance, and when they let go of it.
 * instance() takes a component already in the scene, then a copy of a template that carries one,
 * and otherwise creates an object named after the type. The last test covers ValueCached, which
 * needs no engine.
 */
#include <gtest/gtest.h>

#include "kit/SingletonBase.h"
#include "kit/ValueCached.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class Service : public SingletonMono<Service> {
 public:
  int setUps = 0;

 protected:
  void AwakeSingleton() override { ++setUps; }
};

class SceneService : public SingletonScene<SceneService> {};

class SingletonTest : public testing_support::EngineTest {};

TEST_F(SingletonTest, CreatedOnDemandAsAnObjectNamedAfterTheType) {
  Service* s = Service::instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject()->name, "Service");
  EXPECT_EQ(s->setUps, 1);
  EXPECT_EQ(Service::instance(), s);
}

TEST_F(SingletonTest, FoundInTheSceneBeforeBeingCreated) {
  GameObject* holder = engine.CreateGameObject("Holder");
  Service* s = holder->AddComponent<Service>();
  EXPECT_EQ(Service::instance(), s);
}

TEST_F(SingletonTest, CopiedFromATemplateWhenNoneIsInTheScene) {
  GameObject* tmpl = engine.CreateTemplate("ServiceTemplate");
  tmpl->AddComponent<Service>();
  Service* s = Service::instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject()->name, "ServiceTemplate");
  EXPECT_FALSE(s->gameObject()->isTemplate());
}

TEST_F(SingletonTest, SecondComponentDestroysItselfWithoutSetUp) {
  Service* first = Service::instance();
  GameObject* other = engine.CreateGameObject("Other");
  Service* second = other->AddComponent<Service>();
  // The newcomer is switched off while it is being added, but its object is gone only after the
  // next frame.
  EXPECT_FALSE(other->activeSelf());
  EXPECT_EQ(second->setUps, 0);
  Frame();
  EXPECT_EQ(Service::instance(), first);
  EXPECT_EQ(engine.FindRoot("Other"), nullptr);
}

TEST_F(SingletonTest, NullInTheFrameOfItsDestructionAndFreshAfterwards) {
  Service* s = Service::instance();
  engine.Destroy(s->gameObject());
  Frame();  // destroyed at the end of this frame
  // For this one frame instance() gives null instead of making a successor, so a caller must be
  // ready for null; from the next frame on it creates again.
  EXPECT_EQ(Service::instance(), nullptr);
  EXPECT_EQ(engine.FindObjectsOfTypeAll<Service>().size(), 0u);
  Frame();
  Service* fresh = Service::instance();
  ASSERT_NE(fresh, nullptr);
}

TEST_F(SingletonTest, SceneSingletonEndsWithTheScene) {
  ASSERT_NE(SceneService::instance(), nullptr);
  ASSERT_NE(Service::instance(), nullptr);
  // Both kinds are alive here. Unloading the scene ends the SingletonScene one, while the
  // SingletonMono one survives.
  engine.UnloadScene();
  EXPECT_FALSE(SceneService::HasInstance());
  EXPECT_TRUE(Service::HasInstance());
}

TEST(ValueCachedTest, CallsTheGetterUntilFrozen) {
  int calls = 0;
  ValueCached<int> v([&] { return ++calls; });
  EXPECT_EQ(v.Value(), 1);
  EXPECT_EQ(v.Value(), 2);
  // Freezing keeps the last result: the getter gave 1 and 2, and the third Value() returns 2
  // without a third call.
  v.isCached = true;
  EXPECT_EQ(v.Value(), 2);
  EXPECT_EQ(calls, 2);
}

}  // namespace
