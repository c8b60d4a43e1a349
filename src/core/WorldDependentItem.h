#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameFieldController;

// Base of the components that live on a world's field: finds that field once and reports its
// world.
class WorldDependentItem : public engine::Component {
 public:
  // The nearest GameFieldController at or above this object; looked up once, then cached.
  GameFieldController* gameField() const;
  // The world of that field; empty when there is none.
  std::string world() const;

 protected:
  mutable engine::Ref<GameFieldController> _gf;
};
