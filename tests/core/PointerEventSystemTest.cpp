/*
 * Plays the field through a simulated mouse, so a press travels through the input layer and
 * PointerEventSystem before it reaches an item or a crate. A press followed by movement drags an
 * item; a press released on the same cell is a tap, which opens a crate. A raycaster set on
 * InputController can claim the pointer for the interface, and then neither happens.
 */
#include "core/PointerEventSystem.h"

#include <gtest/gtest.h>

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/InputController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "support/WorldFixture.h"

using BoxType = BoxView::BoxType;

namespace {

// The field under a main camera, played with the mouse.
class PointerEventSystemTest : public testing_support::WorldFixture {
 protected:
  PointerEventSystemTest() {
    UseMouse();
    gameplay->timeForBox = 1e6f;
    StartWorld();
  }
  // The raycaster is static state, so it is cleared here or the one set by a test would carry over
  // into the next.
  ~PointerEventSystemTest() override { InputController::SetRaycaster(nullptr); }

  void Press(int index) {
    // The mouse moves first, so that the button goes down over the wanted cell and not at its
    // former position.
    MouseTo(index);
    MouseButton(true);
  }
  void Release() { MouseButton(false); }
  void Drag(int from, int to) {
    Press(from);
    MouseTo(to);
    Release();
    Advance(0.5f);
  }
};

TEST_F(PointerEventSystemTest, DraggingAnItemOntoAnEmptyPlaceMovesIt) {
  Item* item = PutItem(0, 2);
  Press(0);
  MouseTo(4);
  EXPECT_EQ(PointerEventSystem::instance()->dragged(), item);
  // The item is compared with the pointer after a further frame, while the button is still down.
  Frame();
  EXPECT_NEAR(item->transform().position().x, PlaceAt(4)->transform().position().x, 1e-3);
  Release();
  Advance(0.5f);
  EXPECT_EQ(PlaceAt(4)->GetItem(), item);
  EXPECT_TRUE(PlaceAt(0)->IsEmpty());
  EXPECT_EQ(PointerEventSystem::instance()->dragged(), nullptr);
}

TEST_F(PointerEventSystemTest, DraggingOntoAnItemOfTheSameGradeMerges) {
  PutItem(0, 2);
  Item* target = PutItem(5, 2);
  Drag(0, 5);
  EXPECT_EQ(target->Grade(), 3);
  EXPECT_TRUE(PlaceAt(0)->IsEmpty());
  EXPECT_EQ(gameplay->expTotal(), 3);
}

TEST_F(PointerEventSystemTest, ATapOnTheCellOfARestingCrateOpensIt) {
  PutBox(3, BoxType::BoxShop, 4);
  Press(3);
  Release();
  Frame();
  // An ASSERT, because the next line dereferences the item that came out of the crate.
  ASSERT_TRUE(PlaceAt(3)->HasItem());
  EXPECT_EQ(PlaceAt(3)->GetItem()->Grade(), 4);
  EXPECT_EQ(gameplay->expTotal(), 10);
}

// The crate also stays on place 3 although it was dragged to an empty place.
TEST_F(PointerEventSystemTest, APressThatMovesIsNoTap) {
  PutBox(3, BoxType::BoxShop, 4);
  Drag(3, 2);
  EXPECT_TRUE(PlaceAt(3)->HasBox());
}

TEST_F(PointerEventSystemTest, PressesOverTheInterfaceReachNothing) {
  Item* item = PutItem(0, 2);
  PutBox(1, BoxType::BoxShop, 4);
  // Answers that every point is covered by the interface, so both the drag and the tap below must
  // be ignored.
  InputController::SetRaycaster([](engine::Vec2) { return true; });
  Drag(0, 4);
  Press(1);
  Release();
  Frame();
  EXPECT_EQ(PlaceAt(0)->GetItem(), item);
  EXPECT_TRUE(PlaceAt(1)->HasBox());
}

}  // namespace
