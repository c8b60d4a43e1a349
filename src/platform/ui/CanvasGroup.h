#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/GroupState.h"

namespace engine {

class GameObject;

// Fades, locks or lets clicks through a whole branch of the UI. Groups nest: alphas multiply, and
// a branch is interactable or blocks raycasts only while every enabled group above it says so.
// An invisible group (alpha 0) still blocks raycasts unless blocksRaycasts is off.
class CanvasGroup : public Component {
 public:
  bool shapesInterface() const override { return true; }
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // `state` with this group applied when it is enabled.
  GroupState Apply(GroupState state) const;
  // `state` with the enabled groups on this very object applied.
  static GroupState Apply(GroupState state, const GameObject& object);
  // The combined state of the enabled groups on this object and every object above it.
  static GroupState StateOf(const GameObject& object);
};

}  // namespace engine
