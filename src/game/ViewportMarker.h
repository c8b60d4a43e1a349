#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

// Keeps its object on a fixed point of the screen (viewport coordinates, 0..1 from the bottom
// left), whatever the main camera's position and size: the markers of the area the field is
// framed in move with the camera. A marker can also stay above the top edge of panels (the HUD's
// bottom bar, lifted over the banner) or below their bottom edge (the top bar, moved down by the
// safe area); a panel that is not shown (the HUD of a hidden world) does not count.
class ViewportMarker : public engine::Component {
 public:
  engine::Vec2 viewport{0.5f, 0.5f};
  std::vector<engine::Ref<engine::RectTransform>> keepAbove;
  std::vector<engine::Ref<engine::RectTransform>> keepBelow;

  void OnEnable() override { Place(); }
  void Update() override { Place(); }
  void Place();

 private:
  // The viewport height the marker stands at, after keeping clear of the panels.
  float ClearHeight() const;
  static bool IsShown(const engine::RectTransform* panel);
};
