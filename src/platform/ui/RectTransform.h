#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Canvas;
class GameObject;

// Where a UI element sits inside its parent rectangle, in the parent's units. The anchors pick a
// region of the parent (0..1 on each axis; equal anchors pick a point), sizeDelta is added to
// that region's size, and anchoredPosition moves the pivot away from the region's own pivot
// point. The parent rectangle is that of the nearest object above with a RectTransform, or the
// whole screen at the nearest Canvas (scaled by it). The GameObject's transform scale scales the
// rectangle about its pivot and everything below it; the transform's position is not used.
// Nothing is cached: a rectangle is computed from the tree and the screen each time it is asked.
// A walk down the tree can lay out each element from its parent's Placement (PlaceIn) instead of
// climbing to the canvas for every element.
class RectTransform : public Component {
 public:
  bool shapesInterface() const override { return true; }
  // Where an element lies on screen, and the units it lays out its children in.
  struct Placement {
    Rect rect;        // on screen, in pixels
    Vec2 unit;        // pixels per unit below this element
    Vec2 parentUnit;  // pixels per unit of the parent
    Vec2 pivotPoint;  // the pivot on screen
  };

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  // The point of the rectangle that anchoredPosition places, and that scaling keeps in place.
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // The rectangle on screen in pixels, origin at the bottom-left corner.
  Rect screenRect() const;
  // Screen pixels per unit of the elements below this one.
  Vec2 pixelsPerUnit() const;
  // Width and height in the parent's units, before this object's scale.
  Vec2 size() const;
  // The pivot's point on screen; setting it changes anchoredPosition so the pivot lands there.
  Vec2 pivotScreenPosition() const;
  void SetPivotScreenPosition(Vec2 screen);
  // The lower-left and upper-right corners relative to the anchors' corners; setting one corner
  // keeps the other where it is.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);
  // The canvas this element is part of: the nearest one on this object or above; null if none.
  Canvas* canvas() const;

  // This element laid out inside its parent's placement (as screenRect does, for an element
  // without a Canvas of its own).
  Placement PlaceIn(const Placement& parent) const;
  // The placement a canvas gives the elements on and below its object: the whole screen, scaled.
  static Placement PlaceOnCanvas(const Canvas& canvas);
  // The placement of elements with no canvas above them: the whole screen, unscaled.
  static Placement PlaceOnScreen();

 private:
  Placement Place() const;
  static Placement PlaceInside(const GameObject* parent);
};

}  // namespace engine
