/*
 * Checks point, box and ray queries against box colliders placed in the scene. The queries are
 * static and answer for the current engine, so the tests place named boxes and compare the names
 * found, in order. Overlaps at a point come by depth with the lowest z first, rays by distance and
 * then by depth. Edges count as part of a box.
 */
#include "platform/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class Physics2DTest : public testing_support::EngineTest {
 protected:
  BoxCollider2D* AddBox(const std::string& name, Vec3 position, Vec2 size = {1, 1},
                        GameObject* parent = nullptr) {
    GameObject* go = engine.CreateGameObject(name, parent);
    go->transform().SetLocalPosition(position);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }

  template <class Colliders>
  static std::vector<std::string> Names(const Colliders& colliders) {
    std::vector<std::string> names;
    // Works for containers of collider pointers. Ray hits are values that hold a collider, so they
    // need the overload below, which the compiler prefers for that exact type.
    for (auto* c : colliders) names.push_back(c->name());
    return names;
  }

  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->name());
    return names;
  }
};

TEST_F(Physics2DTest, OnlyActiveEnabledSceneCollidersAreFound) {
  AddBox("live", {});
  BoxCollider2D* disabled = AddBox("disabled", {});
  disabled->SetEnabled(false);
  AddBox("inactive", {})->gameObject()->SetActive(false);
  GameObject* hiddenParent = engine.CreateGameObject("hiddenParent");
  AddBox("underInactive", {}, {1, 1}, hiddenParent);
  hiddenParent->SetActive(false);
  engine.Destroy(AddBox("destroyed", {})->gameObject());
  engine.CreateTemplate("template")->AddComponent<BoxCollider2D>();
  // Lets the frame finish, so that the destroyed object is really gone before the first query.
  Frame();

  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"live"}));
  disabled->SetEnabled(true);
  hiddenParent->SetActive(true);
  // All three lie at the same depth, and the result keeps the order in which they were created.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})),
            (std::vector<std::string>{"live", "disabled", "underInactive"}));
}

TEST_F(Physics2DTest, StackedCollidersComeNearestFirst) {
  BoxCollider2D* place = AddBox("place", {3, 0, 0}, {2, 2});
  // Its position is relative to "place", so in the world it is at (3, 0, -1) and covers x 2.5 to
  // 3.5. That includes 3.2 but not 3.8, where "place", covering 2 to 4, is found instead.
  AddBox("item", {0, 0, -1}, {1, 1}, place->gameObject());
  AddBox("behind", {3, 0, 5}, {4, 4});

  EXPECT_EQ(Names(Physics2D::OverlapPointAll({3.2f, 0.1f})),
            (std::vector<std::string>{"item", "place", "behind"}));
  EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 0.1f})->name(), "item");
  EXPECT_EQ(Physics2D::OverlapPoint({3.8f, 0.9f})->name(), "place");
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
}

TEST_F(Physics2DTest, BoxFollowsWorldPositionLossyScaleAndOffset) {
  GameObject* parent = engine.CreateGameObject("parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  BoxCollider2D* box = AddBox("box", {1, 0, 0}, {1, 1}, parent);
  // The offset is scaled like the size. The centre is x 10 + 2 * 1 = 12 and y 2 * 0.5 = 1, so the
  // box covers x 11 to 13 and y 0 to 2, and the points (11, 0) and (13, 2) are its corners.
  box->offset = {0, 0.5f};
  // World centre (12, 1), world size 2 x 2.
  struct Case {
    Vec2 point;
    bool inside;
  } cases[] = {{{12, 1}, true},     {{11, 0}, true},     {{13, 2}, true},
               {{10.9f, 1}, false}, {{12, 2.1f}, false}, {{13.1f, 1}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Physics2D::OverlapPoint(c.point) == box, c.inside) << c.point.x << "," << c.point.y;
}

TEST_F(Physics2DTest, RaycastHitsComeByDistanceWithinRange) {
  AddBox("far", {5, 0, 0});
  AddBox("near", {2, 0, 0});
  AddBox("outOfRange", {8, 0, 0});
  AddBox("offTheLine", {3, 3, 0});

  // The direction is not of length 1, yet distances are in world units: "near" begins at 2 - 0.5 =
  // 1.5 and "far" at 4.5. "outOfRange" begins at 7.5, beyond the 6 allowed.
  auto hits = Physics2D::RaycastAll({0, 0}, {3, 0}, 6);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"near", "far"}));
  EXPECT_FLOAT_EQ(hits[0].distance, 1.5f);
  EXPECT_FLOAT_EQ(hits[0].point.x, 1.5f);
  EXPECT_FLOAT_EQ(hits[1].distance, 4.5f);
  // Without a distance the ray has no such limit, and going left it meets the same boxes in
  // reverse.
  EXPECT_EQ(Names(Physics2D::RaycastAll({10, 0}, {-1, 0})),
            (std::vector<std::string>{"outOfRange", "far", "near"}));
}

TEST_F(Physics2DTest, RaycastFromInsideOrWithoutDirectionHitsAtTheOrigin) {
  AddBox("back", {0, 0, 1}, {3, 3});
  AddBox("front", {0, 0, -1});
  AddBox("ahead", {0, 4, 0});

  // With no direction the ray acts as a point query. Both boxes around the origin are hit at
  // distance 0, so depth decides and z -1 comes before z 1.
  auto still = Physics2D::RaycastAll({0.2f, 0.2f}, {0, 0});
  ASSERT_EQ(Names(still), (std::vector<std::string>{"front", "back"}));
  EXPECT_EQ(still[0].distance, 0);
  EXPECT_EQ(still[0].point, (Vec2{0.2f, 0.2f}));
  // The two boxes that hold the origin still come first at distance 0, before "ahead", whose lower
  // edge is at y 3.5.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {0, 1})),
            (std::vector<std::string>{"front", "back", "ahead"}));
}

TEST_F(Physics2DTest, OverlapBoxCountsTouchingEdges) {
  AddBox("touching", {2, 0, 0}, {2, 2});  // left edge at x 1
  AddBox("overlapping", {0, 1, 0}, {1, 1});
  AddBox("apart", {0, 3, 0}, {1, 1});  // bottom edge at y 2.5

  // The query covers -1 to 1 on both axes, so it shares just the line x = 1 with "touching", and
  // that is enough.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {2, 2})),
            (std::vector<std::string>{"touching", "overlapping"}));
}

TEST_F(Physics2DTest, QueriesSeeOnlyTheCurrentEngine) {
  AddBox("mine", {});
  {
    // A new engine becomes the current one while it lives, and the fixture's is current again
    // after the closing brace.
    Engine other;
    other.CreateGameObject("theirs")->AddComponent<BoxCollider2D>();
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"theirs"}));
  }
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"mine"}));
}

}  // namespace
