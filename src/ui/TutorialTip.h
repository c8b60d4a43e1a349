#pragma once

#include <optional>
#include <string>

#include "features/tutorial/HandAnim.h"
#include "platform/engine/Math.h"

// One tutorial tip as the scene describes it.
struct TutorialTip {
  // The gesture of the hand on a tip, at a point relative to the middle of the tip's bottom.
  struct Hand {
    HandAnim anim = HandAnim::click;
    engine::Vec2 at{};
  };

  int step = 0;
  std::string text;
  // Caption of the button that moves the tutorial on; a tip with one covers the screen until
  // it is pressed. Empty: no button, and taps go through the tip.
  std::string nextButton;
  // The scene object the tip stands by, each time it shows; empty: fixed at `anchor`.
  std::string target;
  // A point of the screen (0..1 on each axis) for a tip without a target.
  engine::Vec2 anchor{0.5f, 0.5f};
  // Canvas units from the target's point, or from the anchor, to the middle of the tip's bottom.
  engine::Vec2 offset{};
  // A hand, on a tip without a button.
  std::optional<Hand> hand;
  // Seconds before the tip hides by itself; 0: it stays until the next step.
  float hideAfter = 0;
};
