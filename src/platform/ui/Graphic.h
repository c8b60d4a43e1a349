#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/UIDrawCommand.h"

namespace engine {

class RectTransform;

// Something visible on a canvas, filling its object's RectTransform (a graphic without one is
// neither drawn nor hit). Graphics are drawn in tree order, later siblings and children on top.
class Graphic : public Component {
 public:
  bool shapesInterface() const override { return true; }
  Color color{};
  // Whether pointer raycasts hit it (and it stops them reaching what lies below).
  bool raycastTarget = true;

  // The object's RectTransform; null when it has none.
  RectTransform* rectTransform() const;
  // Whether a screen point lies on this graphic.
  bool Contains(Vec2 screen) const;
  // Fills in what this graphic draws, into a command that already holds its rectangle's screen
  // rect and rotation (a graphic may narrow the rect); false when it draws nothing. Called only
  // for a graphic that has a RectTransform.
  virtual bool Describe(UIDrawCommand& command) const = 0;

  // Component-wise product of two colours.
  static Color Multiply(Color a, Color b);
};

}  // namespace engine
