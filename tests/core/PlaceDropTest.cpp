/*
 * Drives the drop of a dragged item in a started world, calling the item's drag methods directly
 * rather than going through the mouse. A drag is three calls in order: OnBeginDrag, FollowPointer,
 * and EndDragOver with the colliders hit at the drop point. What stands on the place that was hit
 * decides whether the item returns, merges, swaps or moves. The checks then read the places, the
 * field's Items list and the item's local position, which is relative to the place it stands on.
 */
#include "core/Place.h"

#include <gtest/gtest.h>

#include <ostream>

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/SpriteSortingOrderSetter.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "support/ParamName.h"
#include "support/WorldFixture.h"

using BoxType = BoxView::BoxType;
using engine::GameObject;

namespace {

class PlaceDropTest : public testing_support::WorldFixture {
 protected:
  // The box time is set before StartWorld, so the world already starts with the raised value.
  PlaceDropTest() {
    gameplay->timeForBox = 1e6f;
    StartWorld();
  }

  // Drags the item from its place and lets it go over the place with that index.
  void DragTo(Item* item, int index) {
    // The pointer position and the raycast point are given separately: FollowPointer moves the
    // item, while the hits handed to EndDragOver tell it what it was dropped on. Both use the
    // centre of the target place here.
    item->OnBeginDrag();
    item->FollowPointer(PlaceAt(index)->transform().position().xy());
    item->EndDragOver(
        engine::Physics2D::RaycastAll(PlaceAt(index)->transform().position().xy(), {}));
  }
  // Gives the object rather than the component, so that items and crates compare alike, and
  // nullptr for an empty place.
  GameObject* ObjectOn(int index) const {
    Placeable* p = PlaceAt(index)->GetPlaceable();
    return p ? p->gameObject() : nullptr;
  }
};

// The outcomes differ in which object is left on which place. In a merge the target's object stays
// and gains a grade; in a swap or a move the dragged object itself ends up on the target place.
enum class Outcome { Return, Merge, Swap, Move };

struct DropCase {
  const char* name;
  int targetGrade;  // -1: no item on the target
  bool crateOnTarget;
  int targetIndex;  // 0 is the dragged item's own place
  Outcome outcome;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name
// instead of its raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) {
  *os << c.name;
}

class PlaceDropOutcomeTest : public PlaceDropTest, public testing::WithParamInterface<DropCase> {};

// A grade-3 item dragged from place 0.
TEST_P(PlaceDropOutcomeTest, ADroppedItemReturnsMergesSwapsOrMoves) {
  const DropCase& c = GetParam();
  Item* dragged = PutItem(0, 3);
  GameObject* target = nullptr;
  if (c.targetGrade >= 0) target = PutItem(c.targetIndex, c.targetGrade)->gameObject();
  if (c.crateOnTarget) target = PutBox(c.targetIndex, BoxType::BoxShop, 1)->gameObject();
  // Subscribed after the items are put down, so what is counted starts with the drag: 0 for a
  // return, 1 for a swap or a move.
  int moved = 0;
  field->OnFieldChanged.Subscribe([&] { ++moved; });
  DragTo(dragged, c.targetIndex);
  // Half a second lets the glide to the resting position finish before positions are compared.
  Advance(0.5f);
  switch (c.outcome) {
    case Outcome::Return:
      EXPECT_EQ(ObjectOn(0), dragged->gameObject());
      EXPECT_EQ(moved, 0);
      break;
    case Outcome::Merge:
      EXPECT_EQ(ObjectOn(0), nullptr);
      EXPECT_EQ(ObjectOn(c.targetIndex), target);
      EXPECT_EQ(PlaceAt(c.targetIndex)->GetItem()->Grade(), 4);
      // Two items went in and one is left: the dragged one is taken off the field's list, and the
      // target went from grade 3 to 4.
      EXPECT_EQ(field->Items.size(), 1u);
      break;
    case Outcome::Swap:
      EXPECT_EQ(ObjectOn(0), target);
      EXPECT_EQ(ObjectOn(c.targetIndex), dragged->gameObject());
      EXPECT_EQ(target->transform().localPosition(), engine::Vec3(0, 0, Placeable::kRestDepth));
      EXPECT_EQ(moved, 1);
      break;
    case Outcome::Move:
      EXPECT_EQ(ObjectOn(0), nullptr);
      EXPECT_EQ(ObjectOn(c.targetIndex), dragged->gameObject());
      EXPECT_EQ(dragged->place(), PlaceAt(c.targetIndex));
      EXPECT_EQ(moved, 1);
      break;
  }
  // After a merge the dragged item is no longer on the field, so its transform must not be read.
  if (c.outcome != Outcome::Merge) {
    EXPECT_EQ(dragged->transform().localPosition(), engine::Vec3(0, 0, Placeable::kRestDepth));
  }
}

// The dragged grade is 3, so a target of grade 3 merges and one of grade 4 swaps. A crate swaps
// too. OwnPlace puts nothing on the target, because the dragged item already stands there.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceDropOutcomeTest,
                         testing::Values(DropCase{"OwnPlace", -1, false, 0, Outcome::Return},
                                         DropCase{"SameGrade", 3, false, 4, Outcome::Merge},
                                         DropCase{"OtherGrade", 4, false, 4, Outcome::Swap},
                                         DropCase{"Crate", -1, true, 2, Outcome::Swap},
                                         DropCase{"Empty", -1, false, 5, Outcome::Move}),
                         testing_support::PrintedName());

TEST_F(PlaceDropTest, ADropOutsideEveryPlaceGlidesBackAtThirtyUnitsASecond) {
  Item* item = PutItem(0, 1);
  item->OnBeginDrag();
  item->FollowPointer({PlaceAt(0)->transform().position().x + 15, 40});
  EXPECT_TRUE(item->isDragNow());
  item->EndDragOver(engine::Physics2D::RaycastAll({100, 100}, {}));
  EXPECT_FALSE(item->isDragNow());
  const float distance = item->transform().localPosition().Length();  // about 40.3
  Advance(distance / Placeable::kReturnSpeed - 0.1f);
  EXPECT_GT(item->transform().localPosition().Length(), 1.f);
  Advance(0.15f);
  EXPECT_EQ(item->transform().localPosition(), engine::Vec3(0, 0, Placeable::kRestDepth));
  EXPECT_EQ(ObjectOn(0), item->gameObject());
}

TEST_F(PlaceDropTest, ADraggedItemIsDrawnOnTopUntilItsGlideEnds) {
  Item* item = PutItem(0, 1);
  auto* setter = item->gameObject()->GetComponentInChildren<SpriteSortingOrderSetter>();
  auto* renderer = item->spriteItem();
  item->OnBeginDrag();
  EXPECT_EQ(renderer->sortingOrder, setter->orderNormal() + 100);
  // DragTo begins the drag a second time on an item already being dragged; the order must still
  // come back to its normal value afterwards.
  DragTo(item, 3);
  Advance(0.5f);
  EXPECT_EQ(renderer->sortingOrder, setter->orderNormal());
}

TEST_F(PlaceDropTest, OnlyDraggablePlaceablesAreDragged) {
  Item* item = PutItem(0, 1);
  item->_isDraggable = false;
  item->OnBeginDrag();
  EXPECT_FALSE(item->isDragNow());
}

// The dragged item's own place stays dark although its grade matches, and so does the crate made
// with the same number 2. A drop over no collider at all still has to switch the highlight off.
TEST_F(PlaceDropTest, PlacesWithAnItemOfTheDraggedGradeLightUpDuringTheDrag) {
  Item* dragged = PutItem(0, 2);
  PutItem(1, 2);
  PutItem(2, 3);
  PutBox(3, BoxType::BoxShop, 2);
  dragged->OnBeginDrag();
  EXPECT_FALSE(PlaceAt(0)->highlight()->activeSelf());
  EXPECT_TRUE(PlaceAt(1)->highlight()->activeSelf());
  EXPECT_FALSE(PlaceAt(2)->highlight()->activeSelf());
  EXPECT_FALSE(PlaceAt(3)->highlight()->activeSelf());
  dragged->EndDragOver({});
  EXPECT_FALSE(PlaceAt(1)->highlight()->activeSelf());
}

TEST_F(PlaceDropTest, DisposeTakesTheItemAndThePlace) {
  Item* item = PutItem(0, 1);
  // The refs are taken before Dispose because they test false once their object is destroyed,
  // which a raw pointer could not show.
  engine::Ref<GameObject> itemObject(item->gameObject());
  engine::Ref<GameObject> placeObject(PlaceAt(0)->gameObject());
  PlaceAt(0)->Dispose();
  Frame();
  EXPECT_FALSE(itemObject);
  EXPECT_FALSE(placeObject);
}

TEST_F(PlaceDropTest, TagsTellWhatStandsOnAPlace) {
  PutItem(0, 1);
  PutBox(1, BoxType::Box, 0);
  EXPECT_TRUE(PlaceAt(0)->HasItem());
  EXPECT_FALSE(PlaceAt(0)->HasBox());
  EXPECT_TRUE(PlaceAt(1)->HasBox());
  // GetItem gives nullptr for a crate, so a non-empty place does not guarantee an item.
  EXPECT_EQ(PlaceAt(1)->GetItem(), nullptr);
  EXPECT_TRUE(PlaceAt(2)->IsEmpty());
  EXPECT_EQ(PlaceAt(0)->GetPlaceable()->placeableType(), PlaceableType::Item);
  EXPECT_EQ(PlaceAt(1)->GetPlaceable()->placeableType(), PlaceableType::Box);
}

}  // namespace
