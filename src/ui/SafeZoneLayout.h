#pragma once

#include "platform/engine/Math.h"
#include "platform/input/Input.h"

// What the safe zone is laid out from: the screen and its safe area (pixels), the canvas's size
// (its own units) and how the screen is held.
struct SafeZoneScreen {
  engine::Vec2 screen;
  engine::Rect safeArea;
  engine::Vec2 canvas;
  engine::ScreenOrientation orientation = engine::ScreenOrientation::Portrait;
};

// The safe zone in canvas units: its lower-left corner and its size.
struct SafeZoneRect {
  engine::Vec2 position;
  engine::Vec2 size;
  constexpr bool operator==(const SafeZoneRect&) const = default;
};

// The safe area in canvas units. A phone that reports its whole screen as safe while the screen
// is at least twice as long as wide is taken to hide 3.52 % of its long side behind a notch at the
// top of the way it is held (portrait: the top; upside down: the bottom; landscape: the side).
SafeZoneRect SafeZoneLayout(const SafeZoneScreen& s);

// The notch estimate in pixels: 0 for a screen less than twice as long as wide.
float NotchEstimate(engine::Vec2 screen);
