#pragma once

#include <array>

#include "platform/engine/Math.h"

// The "Rate this game" panel in the window: a card with a short text, five stars and "Not now".
// Where its parts sit on a screen of this size (pixels, bottom-left origin), and what a tap on
// them means.
struct ReviewPanelLayout {
  static constexpr int kStars = 5;
  engine::Rect card;
  std::array<engine::Rect, kStars> stars;
  engine::Rect notNow;
  float lineHeight = 0;
};

// A tap on the panel: the stars given (1 to 5), kNotNow, or kNothing when it missed them all.
constexpr int kReviewTapNothing = -1;
constexpr int kReviewTapNotNow = 0;

ReviewPanelLayout LayoutReviewPanel(float screenWidth, float screenHeight);
int TapOnReviewPanel(const ReviewPanelLayout& layout, engine::Vec2 screen);
