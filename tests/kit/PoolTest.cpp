/*
 * Checks Pool, which keeps copies of a template under a parent object, and PoolManager, which
 * finds the pool that belongs to a template. A copy counts as in use while it is active: Get hands
 * out an inactive one and leaves it inactive, and it is the caller's SetActive(true) that takes
 * it. The manager is reached through static calls, so its pools are disposed of after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "kit/Pool.h"
#include "kit/PoolManager.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Gives the template a component, so that the typed forms of PoolManager::Get have something to
// return.
class Marker : public Component {
 public:
  int awakes = 0;
  void Awake() override { ++awakes; }
};

class PoolTest : public testing_support::EngineTest {
 protected:
  PoolTest() : tmpl(engine.CreateTemplate("Sparks")) { tmpl->AddComponent<Marker>(); }
  // Runs before the base fixture is torn down, so the manager lets go of its pools while the
  // engine they live in is still there.
  ~PoolTest() override { PoolManager::DisposeAll(); }

  GameObject* tmpl;
};

TEST_F(PoolTest, CopiesAreParkedInactiveUnderTheNamedParent) {
  Pool pool(*tmpl, 2);
  ASSERT_EQ(pool.count(), 2);
  // rfind with position 0 can match at the start alone, which makes this a test for the prefix;
  // the rest of the name is left open.
  EXPECT_EQ(pool.parent()->name.rfind("Pool_Sparks_", 0), 0u);
  for (const auto& child : pool.parent()->children()) {
    EXPECT_EQ(child->name, "Sparks");
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(child->transform().position(), Vec3(-10000, -10000, -10000));
  }
}

TEST_F(PoolTest, GetNeverActivatesSoTwoGetsReturnTheSameCopy) {
  Pool pool(*tmpl, 3);
  GameObject* a = pool.Get();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool.Get(), a);
}

// Copies activated before Get, and what Get must do about it.
struct GrowthCase {
  int initialSize;
  int activated;  // the first copies switched on
  int expectedCount;
  bool expectNewCopy;
};
// GoogleTest finds this by argument lookup and uses it to describe the case when a test fails.
void PrintTo(const GrowthCase& c, std::ostream* os) {
  *os << c.activated << " of " << c.initialSize << " in use gives " << c.expectedCount
      << (c.expectNewCopy ? ", a new copy" : ", an old copy");
}

class PoolGrowthTest : public PoolTest, public testing::WithParamInterface<GrowthCase> {};

TEST_P(PoolGrowthTest, GrowsByOneOnlyWhenEveryCopyIsInUse) {
  const GrowthCase& c = GetParam();
  Pool pool(*tmpl, c.initialSize);
  std::vector<GameObject*> before;
  // Noted before Get, so that a copy made by Get can be told by its absence from this list.
  for (const auto& child : pool.parent()->children()) before.push_back(child.get());
  for (int i = 0; i < c.activated; ++i) before[i]->SetActive(true);
  GameObject* got = pool.Get();
  EXPECT_EQ(pool.count(), c.expectedCount);
  EXPECT_FALSE(got->activeSelf());
  bool isNew = std::find(before.begin(), before.end(), got) == before.end();
  EXPECT_EQ(isNew, c.expectNewCopy);
}

// An empty pool makes its first copy on demand (0 to 1). With 2 of 3 in use the third is handed
// out and the count stays 3; with 3 of 3 a fourth is made.
INSTANTIATE_TEST_SUITE_P(Cases, PoolGrowthTest,
                         testing::Values(GrowthCase{0, 0, 1, true}, GrowthCase{3, 0, 3, false},
                                         GrowthCase{3, 2, 3, false}, GrowthCase{3, 3, 4, true},
                                         GrowthCase{1, 1, 2, true}));

TEST_F(PoolTest, SearchGoesOnCircularlyFromWhereTheLastOneEnded) {
  Pool pool(*tmpl, 3);  // the pointer rests on the last copy made
  std::vector<GameObject*> copies;
  for (const auto& child : pool.parent()->children()) copies.push_back(child.get());
  copies[2]->SetActive(true);
  EXPECT_EQ(pool.Get(), copies[0]);  // wraps past the end
  copies[0]->SetActive(true);
  EXPECT_EQ(pool.Get(), copies[1]);
  copies[0]->SetActive(false);
  copies[1]->SetActive(true);
  // The search starts from copy 1, passes 1 and 2, which are both active, and comes round to copy
  // 0, freed in between.
  EXPECT_EQ(pool.Get(), copies[0]);
}

TEST_F(PoolTest, FreeAllReleasesEveryCopy) {
  Pool pool(*tmpl, 2);
  // The first two rounds use up the copies made at the start, the next two add one each, so the
  // count goes from 2 to 4.
  for (int i = 0; i < 4; ++i) pool.Get()->SetActive(true);
  ASSERT_EQ(pool.count(), 4);
  pool.FreeAll();
  for (const auto& child : pool.parent()->children()) EXPECT_FALSE(child->activeSelf());
  pool.Get();
  EXPECT_EQ(pool.count(), 4);
}

TEST_F(PoolTest, AfterDisposeTheNextGetMakesACopyUnderTheSameParent) {
  Pool pool(*tmpl, 3);
  GameObject* parent = pool.parent();
  GameObject* old = pool.Get();
  pool.Dispose();
  EXPECT_EQ(pool.count(), 0);
  GameObject* fresh = pool.Get();
  EXPECT_NE(fresh, old);
  EXPECT_EQ(fresh->parent(), parent);
  EXPECT_EQ(pool.count(), 1);
  // The count drops to zero at once, but the disposed copies need a frame to go; after it the
  // fresh copy is the parent's one child.
  Frame();
  EXPECT_EQ(parent->children().size(), 1u);
}

TEST_F(PoolTest, ACopyDestroyedElsewhereIsReplaced) {
  Pool pool(*tmpl, 1);
  GameObject* copy = pool.Get();
  // Taken out of the pool's parent first, so the pool has to notice the loss by itself. The dead
  // copy is dropped from the count, which stays at 1 with the replacement.
  copy->SetParent(nullptr);
  engine.Destroy(copy);
  Frame();
  GameObject* replacement = pool.Get();
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(replacement->parent(), pool.parent());
  EXPECT_EQ(pool.count(), 1);
}

TEST_F(PoolTest, ReturnParentPutsACopyBackUnderThePool) {
  Pool pool(*tmpl, 1);
  GameObject* copy = pool.Get();
  copy->SetParent(engine.CreateGameObject("Elsewhere"));
  pool.ReturnParent(copy->transform());
  EXPECT_EQ(copy->parent(), pool.parent());
}

TEST_F(PoolTest, ManagerMakesAPoolOfOneForAnUnknownTemplate) {
  GameObject* got = PoolManager::Get(*tmpl);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(PoolManager::poolOf(*tmpl).count(), 1);
  // None of these calls activates the copy, so they all come back to the same one. The template
  // can be given as an object or by one of its components.
  EXPECT_EQ(PoolManager::Get<Marker>(*tmpl), got->GetComponent<Marker>());
  EXPECT_EQ(PoolManager::Get(*tmpl->GetComponent<Marker>()), got->GetComponent<Marker>());
}

TEST_F(PoolTest, ManagerAddKeepsAnExistingPool) {
  PoolManager::Add(*tmpl, 2);
  Pool* first = &PoolManager::poolOf(*tmpl);
  PoolManager::Add(*tmpl, 5);
  EXPECT_EQ(&PoolManager::poolOf(*tmpl), first);
  // The second Add asked for 5, but the pool made by the first one stays as it is, with its 2
  // copies.
  EXPECT_EQ(first->count(), 2);
}

TEST_F(PoolTest, ManagerDisposeKeepsThePoolRegisteredAndDisposeAllForgetsIt) {
  PoolManager::Add(*tmpl, 2);
  Pool* pool = &PoolManager::poolOf(*tmpl);
  PoolManager::Dispose(*tmpl);
  EXPECT_EQ(&PoolManager::poolOf(*tmpl), pool);
  EXPECT_EQ(pool->count(), 0);
  PoolManager::DisposeAll();
  // DisposeAll has dropped the registration, so poolOf makes a new pool of one here; `pool` is not
  // used past that call.
  EXPECT_EQ(PoolManager::poolOf(*tmpl).count(), 1);
}

TEST_F(PoolTest, ManagerFreeAllReachesEveryPool) {
  GameObject* other = engine.CreateTemplate("Coins");
  GameObject* a = PoolManager::Get(*tmpl);
  GameObject* b = PoolManager::Get(*other);
  a->SetActive(true);
  b->SetActive(true);
  PoolManager::FreeAll(*other);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  PoolManager::FreeAll();
  EXPECT_FALSE(a->activeSelf());
}

TEST_F(PoolTest, ParentSetOfReturnsACopyOnlyForAPooledTemplate) {
  GameObject* copy = PoolManager::Get(*tmpl);
  GameObject* elsewhere = engine.CreateGameObject("Elsewhere");
  copy->SetParent(elsewhere);
  // This template has no pool, so there is no parent to return to and the copy stays where it is.
  PoolManager::ParentSetOf(*copy, *engine.CreateTemplate("Unpooled"));
  EXPECT_EQ(copy->parent(), elsewhere);
  PoolManager::ParentSetOf(*copy, *tmpl);
  EXPECT_EQ(copy->parent(), PoolManager::poolOf(*tmpl).parent());
}

}  // namespace
