#pragma once

namespace engine {

// What the canvas groups on an object and above it amount to: their alphas multiplied, and
// interactable / blocksRaycasts only while every one of them allows it.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool operator==(const GroupState&) const = default;
};

}  // namespace engine
