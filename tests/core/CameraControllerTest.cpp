/*
 * Checks that the camera zooms and moves until the field fills the area between the screen
 * markers. The camera size grows by the larger of the two ratios of field to marked area, then the
 * two centres are brought together. The markers follow the camera's size a frame late, so one
 * alignment leaves an offset that a second pass removes; many tests therefore run a frame before
 * they check the framing. Later tests cover the animated zoom, the button that moves the right
 * edge, world switches and an area without width.
 */
#include "core/CameraController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ExpectVec.h"
#include "core/GameEvents.h"
#include "core/GameFieldAligner.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Place.h"
#include "features/worlds/World.h"
#include "persistence/SaveableInt.h"
#include "platform/camera/Camera.h"
#include "support/WorldFixture.h"

using engine::Camera;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Keeps its children at fixed screen points, as an interface drawn over the camera does: it
// scales with the camera's orthographic size before the frame's routines run.
class ScreenFrame : public engine::Component {
 public:
  engine::Ref<Camera> camera;
  // Equal to the camera's starting size, so the scale starts at 1; at size 10 it is 2, and the
  // markers lie twice as far apart in world units.
  float baseSize = 5;

  void Update() override {
    const float s = camera->orthographicSize / baseSize;
    transform().SetLocalScale({s, s, 1});
  }
};

// World1's field: six places, spacing 2: x -3..3, y -2..2. The camera starts at (0, 0, -10)
// with size 5; the marked area is x -2..1 (-2..2 while the right button is hidden), y -1..3. The
// right button shows from World1's level 0.
class CameraControllerTest : public testing_support::WorldFixture {
 protected:
  CameraControllerTest() {
    GameObject* cameraObject = engine.CreateGameObject("Main Camera");
    cameraObject->tag = Camera::kMainCameraTag;
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5;
    controller = cameraObject->AddComponent<CameraController>();
    GameObject* frame = engine.CreateGameObject("Frame", cameraObject);
    // Undoes the camera's z of -10, so the markers lie in the plane z = 0 while still moving with
    // the camera.
    frame->transform().SetLocalPosition({0, 0, 10});
    frame->AddComponent<ScreenFrame>()->camera = camera;
    button = engine.CreateGameObject("ButtonWorld2", frame);
    controller->_posTop = Marker("Top", frame, {0, 3});
    controller->_posBottom = Marker("Bottom", frame, {0, -1});
    controller->_posLeft = Marker("Left", frame, {-2, 0});
    // A child of the button, so it becomes inactive together with it; the marker used while the
    // button is hidden hangs on the frame itself.
    controller->_posRight = Marker("Right", button, {1, 0});
    controller->_posRightNone = Marker("RightNone", frame, {2, 0});
    controller->_rightOffset = {{0, "World1"}, button};
  }

  GameObject* Marker(const std::string& name, GameObject* parent, Vec2 local) {
    GameObject* marker = engine.CreateGameObject(name, parent);
    marker->transform().SetLocalPosition(local);
    return marker;
  }

  // Adds up the cost of the levels below the wanted one: level 2 needs the experience for levels 0
  // and 1, and level 0 needs none.
  void SetLevel(int level) {
    int total = 0;
    for (int l = 0; l < level; ++l) total += gameplay->GetExpForLeveling(l);
    gameplay->exp().SetCount(total);
  }

  // The marked area in world space, with the right marker the camera uses.
  struct Area {
    Vec2 centre;
    float width, height;
  };
  // Measured from the markers as they stand now. After a change of camera size they are out of
  // date until ScreenFrame has updated.
  Area Marked() const {
    GameObject* right = controller->_posRight->activeInHierarchy()
                            ? controller->_posRight.get()
                            : controller->_posRightNone.get();
    const float left = controller->_posLeft->transform().position().x;
    const float rightX = right->transform().position().x;
    const float top = controller->_posTop->transform().position().y;
    const float bottom = controller->_posBottom->transform().position().y;
    return {{(left + rightX) / 2, (top + bottom) / 2}, rightX - left, top - bottom};
  }
  static Area FieldArea(const GameFieldController& gf) {
    const auto [min, max] = gf.GetMinMaxPositions();
    return {(min + max) * 0.5f, max.x - min.x, max.y - min.y};
  }

  // The field's centre lies at the centre of the marked area, which holds the field exactly in
  // at least one direction.
  void ExpectFramed(const GameFieldController& gf) const {
    // Containing the field is not enough, since a camera zoomed out too far would pass; one
    // direction has to fit exactly.
    const Area marked = Marked(), fieldArea = FieldArea(gf);
    ExpectNear(marked.centre, fieldArea.centre, 1e-3f);
    EXPECT_GE(marked.width, fieldArea.width - 1e-3f);
    EXPECT_GE(marked.height, fieldArea.height - 1e-3f);
    EXPECT_TRUE(std::abs(marked.width - fieldArea.width) < 1e-3f ||
                std::abs(marked.height - fieldArea.height) < 1e-3f);
  }

  Camera* camera = nullptr;
  CameraController* controller = nullptr;
  GameObject* button = nullptr;
};

TEST_F(CameraControllerTest, FieldTwiceAsWideAsTheAreaDoublesTheSize) {
  StartWorld();
  EXPECT_EQ(CameraController::instance(), controller);
  controller->Align(false, false);
  // The field is 6 x 4 and the marked area 3 x 4, so the ratios are 2 and 1, and the larger takes
  // the size from 5 to 10.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 10);
  // The marked centre (-0.5, 1) has to land on the field's centre (0, 0), which moves the camera
  // by (0.5, -1). No frame has run, so the markers still have their old scale.
  ExpectNear(camera->transform().position(), {0.5f, -1, -10});
  EXPECT_FALSE(controller->isScaling);
}

TEST_F(CameraControllerTest, ImmediateAlignmentWithRescaleCorrectsOnTheNextFrame) {
  StartWorld();
  controller->Align(false, true);
  Frame();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 10);
  // At scale 2 the marked centre lies at (-1, 2) from the camera, so the correction ends at (1,
  // -2).
  ExpectNear(camera->transform().position(), {1, -2, -10});
  ExpectFramed(*field);
  Frame();
  ExpectNear(camera->transform().position(), {1, -2, -10});  // no third pass
}

TEST_F(CameraControllerTest, GrownFieldZoomsOutOverHalfASecondAndSettlesWithASecondPass) {
  StartWorld();
  controller->Align(false, true);
  Frame();
  field->SpawnPlaces(7);  // 13 places in rows of four: x -4..4, y -4..4
  controller->AlignAtNextFrame(true);
  // The request alone changes nothing; the zoom starts with the frames that follow.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 10);

  Advance(0.25f);
  EXPECT_TRUE(controller->isScaling);
  EXPECT_GT(camera->orthographicSize, 10.5f);
  EXPECT_LT(camera->orthographicSize, 12.9f);

  int frames = 0;
  // The limit of 60 frames keeps a zoom that does not end from hanging the test.
  while (controller->isScaling && frames < 60) {
    Frame();
    ++frames;
  }
  EXPECT_LE(frames, 16) << "the first pass ends 0.5 s after it began";
  // The field is now 8 x 8 against a marked area of 6 x 8 at size 10. The larger ratio is 8 / 6,
  // and 10 x 4 / 3 gives 40 / 3.
  EXPECT_NEAR(camera->orthographicSize, 40.f / 3, 1e-3f);
  const Vec3 afterFirstPass = camera->transform().position();
  Frame();
  EXPECT_TRUE(controller->isScaling) << "a second pass follows on the next frame";
  Advance(0.6f);
  EXPECT_FALSE(controller->isScaling);

  EXPECT_NEAR(camera->orthographicSize, 40.f / 3, 1e-3f);
  // The markers' scale is now 8 / 3, which puts the marked centre at (-4/3, 8/3) from the camera;
  // the camera takes the opposite offset.
  ExpectNear(camera->transform().position(), {4.f / 3, -8.f / 3, -10}, 1e-3f);
  EXPECT_NE(afterFirstPass, camera->transform().position()) << "the second pass moved the camera";
  ExpectFramed(*field);
}

TEST_F(CameraControllerTest, RightButtonFromTheDependentLevelDecidesTheRightEdge) {
  struct Case {
    int level;
    bool shown;
  } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
  controller->_rightOffset.availableFromLevel = 2;
  StartWorld();
  for (const Case& c : cases) {
    SetLevel(c.level);
    // Undoes the previous case. The frame below lets the markers return to scale 1 before the
    // alignment measures them.
    camera->orthographicSize = 5;
    camera->transform().SetPosition({0, 0, -10});
    Frame();
    controller->Align(false, true);
    Frame();
    EXPECT_EQ(button->activeSelf(), c.shown) << "level " << c.level;
    GameObject* used = c.shown ? controller->_posRight.get() : controller->_posRightNone.get();
    // Width is the tight direction in these cases: the area is 3 or 4 wide for a field of 6, while
    // both are 4 high. The left and right markers must therefore meet the field's edges.
    EXPECT_NEAR(used->transform().position().x, field->GetMinMaxPositions().max.x, 1e-3f)
        << "level " << c.level;
    EXPECT_NEAR(controller->_posLeft->transform().position().x, field->GetMinMaxPositions().min.x,
                1e-3f);
  }
}

TEST_F(CameraControllerTest, WorldSwitchReframesTheNewFieldAtOnce) {
  world->AddComponent<World>()->isActiveByDefault = true;
  GameObject* world2 = engine.CreateGameObject("World2");
  // Kept inactive until the field, its spacing and its template are set, so that nothing starts
  // half configured.
  world2->SetActive(false);
  engine.CreateGameObject("Gameplay", world2)->AddComponent<GameplayController>();
  GameObject* fieldObject = engine.CreateGameObject("Field", world2);
  fieldObject->AddComponent<GameFieldAligner>()->spacing = {4, 2};  // x -6..6, y -2..2
  auto* field2 = fieldObject->AddComponent<GameFieldController>();
  field2->_placeTemplate = placeTemplate->GetComponent<Place>();
  world2->AddComponent<World>();
  world2->SetActive(true);
  StartWorld();
  Advance(0.1f);
  ExpectFramed(*field);  // the first world shown is framed as well
  ASSERT_FLOAT_EQ(camera->orthographicSize, 10);

  World::EnableWorld(World::GetInstance("World2"));
  Frame();
  EXPECT_FALSE(controller->isScaling);
  // The new field is 12 x 4. At size 10 the area is 6 wide, so the size doubles to 20.
  EXPECT_NEAR(camera->orthographicSize, 20, 1e-3f);
  Frame();
  EXPECT_FALSE(controller->isScaling);
  // The correcting pass must come at once as well, without starting an animated zoom.
  EXPECT_NEAR(camera->orthographicSize, 20, 1e-3f);
  ExpectFramed(*field2);
}

TEST_F(CameraControllerTest, WorldSwitchEndsARunningTransition) {
  StartWorld();
  controller->AlignAtNextFrame(true);
  Advance(0.1f);
  ASSERT_TRUE(controller->isScaling);
  // The running zoom was aimed at the six-place field. Growing the field now makes its target
  // wrong, so a zoom that survived the switch would be noticed.
  field->SpawnPlaces(7);
  GameEvents::onWorldShown.Raise("World1");
  Frame();
  Frame();
  EXPECT_FALSE(controller->isScaling);
  ExpectFramed(*field);
  // Longer than the half-second zoom, so a leftover transition would have pulled the camera away
  // by now.
  Advance(1);
  ExpectFramed(*field);
}

TEST_F(CameraControllerTest, AreaWithoutWidthLeavesTheCameraAlone) {
  StartWorld();
  // Puts the right marker on the left one. A marked width of 0 gives no usable ratio, so the
  // camera must keep its size and position and a message must be logged.
  controller->_posRight->transform().SetLocalPosition({-2, 0});
  controller->Align(false, true);
  Advance(0.1f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
  ExpectNear(camera->transform().position(), {0, 0, -10});
  EXPECT_TRUE(log.Contains("CameraController: the field area or the field has no extent"));
}

}  // namespace
