/*
 * Checks which components the engine calls each frame, in what order, and what happens when that
 * changes while the calls are being made. Test components append their id to a shared vector, a
 * frame is run, and the vector is compared with the expected sequence. Order comes from the update
 * priority and then from the place in the object tree; membership depends on the component having
 * its own hook, having started, and being enabled and active unless it asks for updates while
 * inactive. Changes made inside a pass go through a one-shot action that a Ticker runs in its
 * Update.
 */
#include "platform/engine/UpdateLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Points at the running fixture's vector and is null between tests, when Record drops what it is
// given.
std::vector<std::string>* g_listCalls = nullptr;

void Record(const std::string& call) {
  if (g_listCalls) g_listCalls->push_back(call);
}

// Records its Update; runs `during` (once) inside it.
class Ticker : public Component {
 public:
  std::string id = "t";
  std::function<void()> during;
  void Start() override { Record(id + ":Start"); }
  void Update() override {
    Record(id);
    // The action is taken out before it runs, so it happens in one frame and not in the next, and
    // it may set a new one without having it overwritten.
    if (auto action = std::exchange(during, nullptr)) action();
  }
};

class LateTicker : public Component {
 public:
  void LateUpdate() override { Record("late"); }
};

class Quiet : public Component {
 public:
  int starts = 0;
  void Start() override { ++starts; }
};

// Declares no Update of its own; the inherited one from Ticker must still count.
class DerivedTicker : public Ticker {};

// The hooks are known at compile time from the type alone. Quiet overrides just Start, so it
// belongs in neither list.
static_assert(!OwnUpdateHooksOf<Quiet>().update && !OwnUpdateHooksOf<Quiet>().lateUpdate);
static_assert(OwnUpdateHooksOf<Ticker>().update && !OwnUpdateHooksOf<Ticker>().lateUpdate);
static_assert(!OwnUpdateHooksOf<LateTicker>().update && OwnUpdateHooksOf<LateTicker>().lateUpdate);
static_assert(OwnUpdateHooksOf<DerivedTicker>().update);

class UpdateListsTest : public testing_support::EngineTest {
 protected:
  UpdateListsTest() { g_listCalls = &calls; }
  // Runs before the vector and the base fixture are destroyed, so calls made while the engine is
  // torn down cannot reach a dead vector.
  ~UpdateListsTest() override { g_listCalls = nullptr; }

  Ticker* Add(const std::string& id, GameObject* parent = nullptr, int priority = 0) {
    Ticker* t = engine.CreateGameObject(id, parent)->AddComponent<Ticker>();
    // Set after AddComponent, yet in time for Start, which runs in a later frame and records this
    // id.
    t->id = id;
    t->SetUpdatePriority(priority);
    return t;
  }
  // The calls of the next frame.
  std::vector<std::string> FrameCalls() {
    calls.clear();
    Frame();
    return calls;
  }
  std::vector<std::string> UpdatesOfNextFrame() {
    auto all = FrameCalls();
    // Start calls are recorded as "id:Start", so dropping entries with a colon leaves the updates.
    // Ids used here must therefore hold no colon.
    std::erase_if(all, [](const std::string& c) { return c.find(':') != std::string::npos; });
    return all;
  }
  const UpdateLists& lists() const { return engine.updateLists(); }

  std::vector<std::string> calls;
};

using Names = std::vector<std::string>;

TEST_F(UpdateListsTest, LowerPriorityRunsFirstAndTiesKeepTreeOrder) {
  struct Node {
    std::string id;
    int parent;  // index of an earlier node, -1 for a root
    int priority;
  };
  struct Case {
    const char* name;
    std::vector<Node> nodes;
    Names order;
  };
  // Nodes are created in the order listed, which differs from tree order: in the first case d is
  // made after c but sits under b, giving a, b, d, e, c. In the last, tree order is a, b, c, d;
  // priority 0 picks b and d, then priority 1 picks a and c.
  const Case cases[] = {
      {"tree order: a parent before its branch, branches in order",
       {{"a", -1, 0}, {"b", 0, 0}, {"c", -1, 0}, {"d", 1, 0}, {"e", 0, 0}},
       {"a", "b", "d", "e", "c"}},
      {"lower first, equal ones in tree order",
       {{"a", -1, 0}, {"b", -1, -5}, {"c", -1, 3}, {"d", -1, -5}},
       {"b", "d", "a", "c"}},
      {"a child may run before its parent",
       {{"a", -1, 1}, {"b", 0, 0}, {"c", 1, 1}, {"d", -1, 0}},
       {"b", "d", "a", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the tickers of the previous case, which would otherwise show up in this one's order.
    engine.UnloadScene();
    std::vector<GameObject*> objects;
    for (const Node& n : c.nodes)
      objects.push_back(
          Add(n.id, n.parent < 0 ? nullptr : objects[n.parent], n.priority)->gameObject());
    Frame();
    EXPECT_EQ(UpdatesOfNextFrame(), c.order);
  }
}

TEST_F(UpdateListsTest, ChangingThePriorityMovesTheComponent) {
  Ticker* a = Add("a");
  Add("b");
  Frame();
  // No frame runs between the change and the check, so the new order must hold from the very next
  // pass.
  a->SetUpdatePriority(1);
  EXPECT_EQ(UpdatesOfNextFrame(), (Names{"b", "a"}));
  a->SetUpdatePriority(-1);
  EXPECT_EQ(UpdatesOfNextFrame(), (Names{"a", "b"}));
}

TEST_F(UpdateListsTest, UpdateWhileInactiveKeepsTheCallsFromAwakeOn) {
  struct Case {
    const char* name;
    // False leaves the component awake but not started when the change comes.
    bool startFirst;  // run a frame before the change
    std::function<void(Ticker&)> change;
    bool whileInactive;
    int updates;  // in the three frames after the change
  };
  auto deactivate = [](Ticker& t) { t.gameObject()->SetActive(false); };
  auto disable = [](Ticker& t) { t.SetEnabled(false); };
  const Case cases[] = {
      {"object deactivated", true, deactivate, false, 0},
      {"object deactivated", true, deactivate, true, 3},
      {"component disabled", true, disable, false, 0},
      {"component disabled", true, disable, true, 3},
      {"deactivated after waking, before starting", false, deactivate, false, 0},
      {"deactivated after waking, before starting", false, deactivate, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.whileInactive ? ", while inactive" : ""));
    engine.UnloadScene();
    Ticker* t = Add("t");
    t->SetUpdateWhileInactive(c.whileInactive);
    if (c.startFirst) Frame();
    c.change(*t);
    calls.clear();
    // Three frames of a sixtieth of a second, hence the expected count of 3 or 0. The count
    // matches "t" exactly, so a recorded "t:Start" does not add to it.
    Advance(3.f / 60.f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "t"), c.updates);
    EXPECT_EQ(lists().Contains(*t), c.whileInactive);
  }
}

TEST_F(UpdateListsTest, AComponentThatNeverWokeGetsNoCallsEvenWhileInactive) {
  GameObject* hidden = engine.CreateGameObject("hidden");
  // Deactivated before the component is added, so the component does not wake. Updating while
  // inactive takes effect from waking on, so the flag alone must not list it.
  hidden->SetActive(false);
  Ticker* t = Add("t", hidden);
  t->SetUpdateWhileInactive(true);
  EXPECT_TRUE(UpdatesOfNextFrame().empty());
  EXPECT_FALSE(lists().Contains(*t));
}

TEST_F(UpdateListsTest, ComponentsWithoutTheirOwnCallsAreNeverListed) {
  Quiet* quiet = engine.CreateGameObject("quiet")->AddComponent<Quiet>();
  LateTicker* late = quiet->gameObject()->AddComponent<LateTicker>();
  Ticker* ticker = engine.CreateGameObject("t")->AddComponent<Ticker>();
  Advance(3.f / 60.f);
  // Being left out of both lists does not cost a component its Start.
  EXPECT_EQ(quiet->starts, 1);
  EXPECT_FALSE(lists().Contains(*quiet));
  EXPECT_TRUE(lists().Contains(*late));
  EXPECT_TRUE(lists().Contains(*ticker));
  EXPECT_EQ(lists().updateCount(), 1u);
  EXPECT_EQ(lists().lateUpdateCount(), 1u);
}

TEST_F(UpdateListsTest, CopiesKeepWhatTheirOriginalsHave) {
  GameObject* tmpl = engine.CreateTemplate("item");
  tmpl->AddComponent<Quiet>();
  Ticker* original = tmpl->AddComponent<Ticker>();
  // The copy is created after "scene" and would come second on a tie; running first shows that the
  // priority was copied along with the id.
  original->SetUpdatePriority(-1);
  original->id = "copy";
  Add("scene");
  GameObject* copy = engine.Instantiate(*tmpl);
  Frame();
  EXPECT_EQ(UpdatesOfNextFrame(), (Names{"copy", "scene"}));
  EXPECT_FALSE(lists().Contains(*copy->GetComponent<Quiet>()));
  // The copy and "scene"; the template's own Ticker is not listed.
  EXPECT_EQ(lists().updateCount(), 2u);
}

TEST_F(UpdateListsTest, MembershipFollowsEnablingActivationAndDestruction) {
  GameObject* parent = engine.CreateGameObject("parent");
  GameObject* hidden = engine.CreateGameObject("hidden");
  hidden->SetActive(false);
  Ticker* t = Add("t", parent);
  struct Step {
    const char* what;
    std::function<void()> act;
    bool listed;
  };
  // The steps build on one another, so their order matters. Being listed takes both an enabled
  // component and an active chain of parents: after both are lost, activating the parent is not
  // enough, and enabling the component then brings it back.
  const Step steps[] = {
      {"woke, not started", [] {}, false},
      {"started", [&] { Frame(); }, true},
      {"disabled", [&] { t->SetEnabled(false); }, false},
      {"enabled", [&] { t->SetEnabled(true); }, true},
      {"parent deactivated", [&] { parent->SetActive(false); }, false},
      {"disabled while inactive", [&] { t->SetEnabled(false); }, false},
      {"parent activated while disabled", [&] { parent->SetActive(true); }, false},
      {"enabled again", [&] { t->SetEnabled(true); }, true},
      {"moved under an inactive object", [&] { t->gameObject()->SetParent(hidden); }, false},
      {"moved back", [&] { t->gameObject()->SetParent(parent); }, true},
      {"destroyed (before the frame ends)", [&] { engine.Destroy(t); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // Still valid after the last step, because a destroyed component stays in memory until the
    // frame ends.
    EXPECT_EQ(lists().Contains(*t), step.listed);
    EXPECT_EQ(lists().updateCount(), step.listed ? 1u : 0u);
  }
}

TEST_F(UpdateListsTest, EnablingOrDisablingDuringAPassCountsOnlyAhead) {
  struct Case {
    const char* name;
    bool actorFirst;
    bool enable;
    Names thisFrame;
  };
  // What counts is whether the pass has already gone by the target's place. With the order target,
  // actor, last, a target enabled by the actor lies behind the pass and waits a frame; with actor
  // first it lies ahead and runs at once.
  const Case cases[] = {
      {"enabled by an earlier one: runs at once", true, true, {"actor", "target", "last"}},
      {"enabled by a later one: waits for the next frame", false, true, {"actor", "last"}},
      {"disabled by an earlier one: skipped", true, false, {"actor", "last"}},
      {"disabled by a later one: has run already", false, false, {"target", "actor", "last"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.UnloadScene();
    Ticker* actor = c.actorFirst ? Add("actor") : nullptr;
    Ticker* target = Add("target");
    if (!actor) actor = Add("actor");
    Add("last");
    Frame();
    // Puts the target in the opposite state first, so that the actor's call is a real change.
    target->SetEnabled(!c.enable);
    actor->during = [target, &c] { target->SetEnabled(c.enable); };
    EXPECT_EQ(UpdatesOfNextFrame(), c.thisFrame);
  }
}

TEST_F(UpdateListsTest, AComponentAddedDuringAPassStartsAndUpdatesFromTheNextFrame) {
  Ticker* adder = Add("adder");
  Add("last");
  Frame();
  adder->during = [this] { Add("new"); };
  EXPECT_EQ(FrameCalls(), (Names{"adder", "last"}));
  // The new component starts before the frame's updates begin, then takes its place last in the
  // tree.
  EXPECT_EQ(FrameCalls(), (Names{"new:Start", "adder", "last", "new"}));
}

TEST_F(UpdateListsTest, AComponentWokenDuringAPassJoinsAfterItEvenWhileInactive) {
  Ticker* adder = Add("adder");
  Frame();
  adder->during = [this] {
    GameObject* hidden = engine.CreateGameObject("hidden");
    // The parent is still active here, so the component wakes at once. The deactivation that
    // follows leaves it listed, but the pass under way must not pick it up.
    Add("new", hidden)->SetUpdateWhileInactive(true);
    hidden->SetActive(false);
  };
  EXPECT_EQ(UpdatesOfNextFrame(), (Names{"adder"}));
  EXPECT_EQ(UpdatesOfNextFrame(), (Names{"adder", "new"}));
}

TEST_F(UpdateListsTest, ABranchMovedDuringAPassKeepsItsPlaceUntilThePassEnds) {
  GameObject* parent = engine.CreateGameObject("parent");
  Ticker* a = Add("a", parent);
  Add("b", parent);
  Ticker* c = Add("c", parent);
  Frame();
  // Disabled beforehand so that it has to be put back into the list in the middle of the pass.
  c->SetEnabled(false);
  a->during = [c] {
    // Would put c before a, which is running. Ordered anew at once, c would fall behind the pass
    // and miss this frame.
    c->gameObject()->SetSiblingIndex(0);
    c->SetEnabled(true);  // still ahead of the pass: its place is the one the pass began with
  };
  EXPECT_EQ(UpdatesOfNextFrame(), (Names{"a", "b", "c"}));
  EXPECT_EQ(UpdatesOfNextFrame(), (Names{"c", "a", "b"}));
}

TEST_F(UpdateListsTest, AComponentThatMovesItselfFurtherOnRunsOncePerPass) {
  Ticker* a = Add("a");
  Add("b");
  Frame();
  // Priority 1 would place a after b, still ahead of the pass, and a would run a second time if
  // the list were sorted again right away.
  a->during = [a] { a->SetUpdatePriority(1); };
  EXPECT_EQ(UpdatesOfNextFrame(), (Names{"a", "b"}));
  EXPECT_EQ(UpdatesOfNextFrame(), (Names{"b", "a"}));
}

TEST_F(UpdateListsTest, LateUpdatesHaveTheirOwnList) {
  LateTicker* late = engine.CreateGameObject("late")->AddComponent<LateTicker>();
  Add("t");
  // "late" comes first in the tree and still runs last, since the late pass begins after the
  // update pass has finished.
  EXPECT_EQ(UpdatesOfNextFrame(), (Names{"t", "late"}));
  late->gameObject()->SetActive(false);
  EXPECT_EQ(UpdatesOfNextFrame(), (Names{"t"}));
  EXPECT_EQ(lists().lateUpdateCount(), 0u);
}

}  // namespace
