#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

// Base of the controls the pointer presses: an interactable flag, the pressed and hover state,
// and the tint the graphic on the same object is drawn with in each state.
class Selectable : public Component, public PointerHandler {
 public:
  // Whether the graphic shows the state by its tint, or looks the same in every state.
  enum class Transition { ColorTint, None };

  bool interactable = true;
  Transition transition = Transition::ColorTint;

  // Interactable itself and in every canvas group above it.
  bool IsInteractable() const;
  bool isPressed() const { return _pressed; }
  bool isHovered() const { return _hovered; }
  // Multiplies the colour of the graphic on this object: disabled, pressed, hovered or normal
  // (no change without a transition).
  Color stateTint() const;

  bool takesPress() const override { return true; }
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerDown(Vec2 position) override;
  void OnPointerUp(Vec2 position, bool isClick) override;
  void OnDisable() override;

 private:
  bool _pressed = false;
  bool _hovered = false;
};

}  // namespace engine
