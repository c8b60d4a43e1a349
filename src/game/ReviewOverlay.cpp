/*
 * Draws the review panel over the game while the review service has it open. Shapes and hover come
 * from the same layout and hit test in ReviewPanel, so a star that lights up is one that a tap at
 * that point would choose.
 */
#include "game/ReviewOverlay.h"

#include "game/DialogCard.h"
#include "game/DialogPalette.h"
#include "game/ReviewPanel.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/input/Input.h"
#include "platform/sdk/review/StoreReview.h"

namespace {

using engine::Color;

constexpr Color kStarLit{0.98f, 0.74f, 0.1f, 1};
constexpr Color kStarDim{0.78f, 0.8f, 0.84f, 1};

void DrawPanel(engine::SdlRenderer2D& r, float w, float h) {
  const ReviewPanelLayout l = LayoutReviewPanel(w, h);
  // The origin is at the bottom, so the card's top is its y plus its height and lines of text are
  // placed by subtracting from it.
  const float centre = l.card.x + l.card.width / 2, top = l.card.y + l.card.height;
  // The card goes first, as whatever is drawn later lies over it.
  DrawDialogCard(r, w, h, {.card = l.card, .lineHeight = l.lineHeight, .title = "Rate this game"});
  r.DrawText("Enjoying it? Tap a star.", {centre, top - l.lineHeight * 3.2f}, l.lineHeight * 0.8f,
             dialog_palette::kInk);
  const engine::Vec3 mouse = engine::Input::mousePosition();
  // Stars count from 1: over the third one this is 3, which lights indexes 0, 1 and 2. The results
  // for "Not now" and for nothing must not be above 0, or stars would light there too.
  const int hovered = TapOnReviewPanel(l, {mouse.x, mouse.y});
  for (int i = 0; i < ReviewPanelLayout::kStars; ++i)
    r.DrawShape(engine::SpriteShape::Star, l.stars[i], i < hovered ? kStarLit : kStarDim);
  r.DrawShape(engine::SpriteShape::RoundedRect, l.notNow, dialog_palette::kButton);
  r.DrawText("Not now", l.notNow.center(), l.lineHeight, dialog_palette::kInk);
}

}  // namespace

void DrawReviewOverlay(engine::SdlRenderer2D& renderer) {
  if (!review::StoreReview::Instance().IsPanelOpen()) return;
  DrawPanel(renderer, static_cast<float>(engine::Input::screenWidth()),
            static_cast<float>(engine::Input::screenHeight()));
}
