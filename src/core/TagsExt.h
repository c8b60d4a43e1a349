#pragma once

#include "platform/engine/GameObject.h"

// Tag tests on scene objects; a null object is none of them.
class TagsExt {
 public:
  static bool IsItem(const engine::GameObject* object);
  static bool IsPlace(const engine::GameObject* object);
  static bool IsBox(const engine::GameObject* object);
  // An item or a crate.
  static bool IsPlaceable(const engine::GameObject* object);
};
