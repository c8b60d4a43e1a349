/*
 * Runs small scenes through frames and checks the order of component hooks, activation, templates,
 * version counters, world positions and time; a last test covers events raised while their
 * handlers change. Recorder writes "id:hook" to the list behind g_calls, which the fixture points
 * at its own vector, so a test can compare the whole sequence of calls. Awake and OnEnable can run
 * at once, while Start, the updates and the end of a destruction need a Frame().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Null except while an EngineLifecycleTest exists; Recorder checks it before writing.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public Component {
 public:
  std::string id = "r";
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override { Add("Update"); }
  void LateUpdate() override { Add("LateUpdate"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }

 private:
  void Add(const char* hook) {
    if (g_calls) g_calls->push_back(id + ":" + hook);
  }
};

class EngineLifecycleTest : public testing_support::EngineTest {
 protected:
  EngineLifecycleTest() { g_calls = &calls; }
  // This body runs before `calls` is destroyed and before the base fixture is torn down, so a hook
  // called during the teardown finds null instead of a dead vector.
  ~EngineLifecycleTest() override { g_calls = nullptr; }
  std::vector<std::string> calls;
};

TEST_F(EngineLifecycleTest, HooksRunInOrderAndDestroyWaitsForFrameEnd) {
  GameObject* go = engine.CreateGameObject("a");
  Recorder* r = go->AddComponent<Recorder>();
  EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update",
                                             "r:LateUpdate"}));
  calls.clear();
  Ref<Recorder> ref(r);
  engine.Destroy(go);
  EXPECT_TRUE(ref);  // still there until the frame ends
  Frame();
  EXPECT_FALSE(ref);
  // Marking does not stop the object's current frame: it is still updated once, and only then
  // disabled and destroyed.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(EngineLifecycleTest, ActivationCascadesThroughChildren) {
  GameObject* parent = engine.CreateGameObject("p");
  GameObject* child = engine.CreateGameObject("c", parent);
  parent->SetActive(false);
  child->AddComponent<Recorder>();
  EXPECT_TRUE(calls.empty());  // no Awake while inactive
  parent->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  calls.clear();
  parent->SetActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"r:OnDisable"}));
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"r:OnDisable"}));  // inactive: no Start, no Update
}

TEST_F(EngineLifecycleTest, InstantiateCopiesTemplateWithoutTouchingIt) {
  GameObject* tmpl = engine.CreateTemplate("item");
  // The id is set after AddComponent and still shows in the copy's first hook below, so
  // Instantiate has to copy the fields before it calls Awake.
  tmpl->AddComponent<Recorder>()->id = "t";
  engine.CreateGameObject("child", tmpl)->transform().SetLocalPosition({1, 2, 0});
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(tmpl->activeInHierarchy());
  GameObject* parent = engine.CreateGameObject("p");
  GameObject* copy = engine.Instantiate(*tmpl, parent);
  EXPECT_EQ(calls, (std::vector<std::string>{"t:Awake", "t:OnEnable"}));
  ASSERT_NE(copy->Find("child"), nullptr);
  EXPECT_EQ(copy->Find("child")->transform().localPosition(), Vec3(1, 2, 0));
  EXPECT_NE(copy->GetComponent<Recorder>(), tmpl->GetComponent<Recorder>());
  // Counts the template's recorder along with the copy's, although the template is inactive.
  EXPECT_EQ(engine.FindObjectsOfTypeAll<Recorder>().size(), 2u);
}

// A question whether the count read has moved since it was last asked.
template <class Read>
auto MovedSinceLastAsked(Read read) {
  // The count is first read here, when the question is made. Each call then compares with the
  // previous one and stores the new count, so several changes between two calls answer true just
  // once.
  return [read, seen = read()]() mutable {
    const uint64_t now = read();
    const bool changed = now != seen;
    seen = now;
    return changed;
  };
}

// Every change to an object's list of children moves its version on; its grandchildren and its
// own moves do not.
TEST_F(EngineLifecycleTest, ChildrenVersionFollowsTheChildrenList) {
  GameObject* place = engine.CreateGameObject("place");
  GameObject* elsewhere = engine.CreateGameObject("elsewhere");
  auto moved = MovedSinceLastAsked([place] { return place->childrenVersion(); });
  GameObject* first = engine.CreateGameObject("first", place);
  EXPECT_TRUE(moved()) << "joined";
  GameObject* second = engine.CreateGameObject("second", place);
  EXPECT_TRUE(moved()) << "second joined";
  engine.CreateGameObject("grandchild", second);
  second->transform().SetLocalPosition({1, 2, 0});
  place->SetParent(elsewhere);
  EXPECT_FALSE(moved()) << "a grandchild, a move, the place's own parent";
  second->SetSiblingIndex(0);
  EXPECT_TRUE(moved()) << "reordered";
  // One destruction moves the version twice, now and when the frame ends, so whoever remembers the
  // list must look again both times.
  engine.Destroy(first);
  EXPECT_TRUE(moved()) << "marked for destruction";
  Frame();
  EXPECT_TRUE(moved()) << "removed";
  second->SetParent(elsewhere);
  EXPECT_TRUE(moved()) << "left";
}

// GetComponent's answer changes only with the components version: added, marked, removed.
TEST_F(EngineLifecycleTest, ComponentsVersionFollowsWhatGetComponentFinds) {
  GameObject* object = engine.CreateGameObject("object");
  auto moved = MovedSinceLastAsked([object] { return object->componentsVersion(); });
  auto* recorder = object->AddComponent<Recorder>();
  EXPECT_TRUE(moved()) << "added";
  object->SetActive(false);
  object->SetActive(true);
  engine.CreateGameObject("child", object)->AddComponent<Recorder>();
  EXPECT_FALSE(moved()) << "switched off and on, a child's component";
  engine.Destroy(recorder);
  EXPECT_TRUE(moved()) << "marked for destruction";
  // Already not found, though the component is removed only at the end of the frame; hence the
  // version has to move at the marking.
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  Frame();
  EXPECT_TRUE(moved()) << "removed";
}

TEST_F(EngineLifecycleTest, WorldPositionFollowsParents) {
  GameObject* parent = engine.CreateGameObject("p");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* child = engine.CreateGameObject("c", parent);
  child->transform().SetLocalPosition({1, 1, 0});
  // The parent's scale applies before its position: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
  EXPECT_EQ(child->transform().position(), Vec3(12, 2, 0));
  GameObject* other = engine.CreateGameObject("o");
  child->SetParent(other);
  // Changing parents keeps the world position. The new parent adds no offset or scale, so the
  // local position becomes the same (12, 2, 0).
  EXPECT_EQ(child->transform().position(), Vec3(12, 2, 0));
  EXPECT_EQ(child->transform().localPosition(), Vec3(12, 2, 0));
}

TEST_F(EngineLifecycleTest, DeltaIsCappedAndScaledTimeStandsStillAtScaleZero) {
  engine.Step(5.f);
  // A step of 5 seconds counts as a third of a second for the game, while the unscaled delta keeps
  // the full length.
  EXPECT_FLOAT_EQ(engine.time().deltaTime, 1.f / 3.f);
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, 5.f);
  engine.time().timeScale = 0;
  double before = engine.time().time;
  engine.Step(0.5f);
  EXPECT_EQ(engine.time().time, before);
  // The clock ignores both cap and scale: 5 + 0.5 seconds.
  EXPECT_EQ(clock->UtcNow(),
            DateTime::FromCivil(2026, 1, 1, 12, 0, 5) + TimeSpan::FromSeconds(0.5));
}

TEST(EventTest, UnsubscribeDuringRaiseSkipsTheRemovedHandler) {
  Event<int> e;
  std::vector<int> seen;
  // Declared before the first handler, which captures it by reference and reads the token only
  // when raised.
  EventToken second = 0;
  e.Subscribe([&](int v) {
    seen.push_back(v);
    e.Unsubscribe(second);
    e.Subscribe([&](int w) { seen.push_back(w * 100); });
  });
  second = e.Subscribe([&](int v) { seen.push_back(v * 10); });
  e.Raise(1);
  // The second handler is removed before its turn, so there is no 10; the one subscribed during
  // the raise has to wait, so there is no 100.
  EXPECT_EQ(seen, (std::vector<int>{1}));
  e.Raise(2);
  // The handler added in the first raise now gives 200. Unsubscribing the same token again has no
  // effect, and the handler added in this raise waits in its turn.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 200}));
  Event<> empty;
  empty.Raise();
}

}  // namespace
