#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// Places a tutorial element by a scene object each time the element is shown: at the point of
// the canvas over which the main camera shows that object, plus an offset in canvas units. The
// element stays where it is when the object is not in the scene.
class TotorialElementSetPos : public engine::Component {
 public:
  // The name of the scene object to stand by.
  std::string _setToObject;
  engine::Vec2 _offset{};

  void OnEnable() override;
};
