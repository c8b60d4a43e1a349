#pragma once

#include "platform/render/Sprite.h"

#include <string>

#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

// One grade of the world's item table, configured in the scene.
struct ItemGradeData {
  // Display name; neighbouring grades may share it.
  std::string name;
  // Qualifier shown with the name ("Rare", "Epic"); filled in at start when left empty.
  std::string nameSubset;
  // Name of the item's picture.
  engine::Sprite sprite;
  // The visual that shows the item on the field.
  engine::Ref<engine::GameObject> itemContainerTemplate;
  // When true, cost is used unchanged instead of being derived from the grade below.
  bool isOverridePrice = false;
  // The base price; after start it holds the derived price, rounded.
  double cost = 0;
};
