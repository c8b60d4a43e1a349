/*
 * Lays out the review panel in proportion to the screen and maps a point on it to a star, "Not
 * now" or nothing.
 */
#include "game/ReviewPanel.h"

#include <algorithm>

ReviewPanelLayout LayoutReviewPanel(float w, float h) {
  ReviewPanelLayout l;
  l.card = {w * 0.25f, h * 0.25f, w * 0.5f, h * 0.5f};
  l.lineHeight = std::max(18.f, h * 0.04f);
  // With five stars on a card 700 wide and at least 400 high, a star is 100 and a gap 25; the row
  // is 600, which leaves 50 on each side.
  const float star = std::min(l.card.width / (ReviewPanelLayout::kStars + 2), l.card.height / 4);
  const float gap = star / 4;
  const float row = star * ReviewPanelLayout::kStars + gap * (ReviewPanelLayout::kStars - 1);
  const float x = l.card.x + (l.card.width - row) / 2, y = l.card.y + l.card.height * 0.35f;
  for (int i = 0; i < ReviewPanelLayout::kStars; ++i)
    l.stars[i] = {x + i * (star + gap), y, star, star};
  l.notNow = {l.card.x + l.card.width * 0.3f, l.card.y + l.lineHeight * 0.6f, l.card.width * 0.4f,
              l.lineHeight * 1.8f};
  return l;
}

int TapOnReviewPanel(const ReviewPanelLayout& l, engine::Vec2 screen) {
  // Returns the star's number from 1, not its index.
  for (int i = 0; i < ReviewPanelLayout::kStars; ++i)
    if (l.stars[i].Contains(screen)) return i + 1;
  return l.notNow.Contains(screen) ? kReviewTapNotNow : kReviewTapNothing;
}
