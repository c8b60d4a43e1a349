#pragma once

#include <memory>
#include <string>

#include "core/BoxView.h"
#include "platform/engine/Log.h"
#include "platform/store/PrefsStore.h"
#include "support/TestEngine.h"

namespace engine {
class Camera;
}

class BoostersController;
class GameFieldController;
class GameplayController;
class Item;
class ItemsController;
class Place;

namespace testing_support {

// One world on a headless engine with an in-memory store: a root "World1" holding the gameplay,
// items, shop, boosters and field controllers, a place template, an item template and one crate
// template per crate type. The world starts (places created) with StartWorld(); the tutorial is
// finished unless a test sets another step.
class WorldFixture : public EngineTest {
 protected:
  static constexpr int kGrades = 10;

  WorldFixture();
  ~WorldFixture() override;

  // Activates the world and runs one frame, so the field creates its places.
  void StartWorld();
  static void SetTutorialStep(int step);

  Place* PlaceAt(int index) const;
  // A new item of `grade` on the place with that index.
  Item* PutItem(int index, int grade);
  // A new crate on the place with that index, resting (its drop already over).
  BoxView* PutBox(int index, BoxView::BoxType type, int grade);
  // Fills every empty place with items of the given grades, in place order.
  void FillWith(std::initializer_list<int> grades);

  // Plays with the mouse: a main camera at (0, 0, -10), the input fed each frame and pointer
  // events delivered to the field.
  void UseMouse();
  // Moves the mouse over the place with that index and runs a frame.
  void MouseTo(int index);
  // Presses or releases the primary button and runs a frame.
  void MouseButton(bool down);

  std::unique_ptr<engine::PrefsStore> store;
  engine::LogCapture log;
  engine::GameObject* world = nullptr;
  GameplayController* gameplay = nullptr;
  ItemsController* items = nullptr;
  BoostersController* boosters = nullptr;
  GameFieldController* field = nullptr;
  engine::GameObject* placeTemplate = nullptr;
  engine::GameObject* itemTemplate = nullptr;
  engine::Camera* camera = nullptr;

 private:
  void BuildTemplates();
  engine::GameObject* MakeBoxTemplate(BoxView::BoxType type);
};

}  // namespace testing_support
