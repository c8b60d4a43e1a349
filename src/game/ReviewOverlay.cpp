#include "game/ReviewOverlay.h"

#include "game/ReviewPanel.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/input/Input.h"
#include "platform/sdk/review/StoreReview.h"

namespace {

using engine::Color;

constexpr Color kReviewCard{0.96f, 0.96f, 0.98f, 1};
constexpr Color kReviewInk{0.12f, 0.14f, 0.2f, 1};
constexpr Color kStarLit{0.98f, 0.74f, 0.1f, 1};
constexpr Color kStarDim{0.78f, 0.8f, 0.84f, 1};
constexpr Color kButton{0.8f, 0.82f, 0.86f, 1};

void DrawPanel(engine::SdlRenderer2D& r, float w, float h) {
  const ReviewPanelLayout l = LayoutReviewPanel(w, h);
  const float centre = l.card.x + l.card.width / 2, top = l.card.y + l.card.height;
  r.DrawRect({0, 0, w, h}, {0.02f, 0.02f, 0.05f, 0.7f});
  r.DrawShape(engine::SpriteShape::RoundedRect, l.card, kReviewCard);
  r.DrawText("Rate this game", {centre, top - l.lineHeight * 1.5f}, l.lineHeight * 1.4f,
             kReviewInk);
  r.DrawText("Enjoying it? Tap a star.", {centre, top - l.lineHeight * 3.2f}, l.lineHeight * 0.8f,
             kReviewInk);
  const engine::Vec3 mouse = engine::Input::mousePosition();
  const int hovered = TapOnReviewPanel(l, {mouse.x, mouse.y});
  for (int i = 0; i < ReviewPanelLayout::kStars; ++i)
    r.DrawShape(engine::SpriteShape::Star, l.stars[i], i < hovered ? kStarLit : kStarDim);
  r.DrawShape(engine::SpriteShape::RoundedRect, l.notNow, kButton);
  r.DrawText("Not now", l.notNow.center(), l.lineHeight, kReviewInk);
}

}  // namespace

void DrawReviewOverlay(engine::SdlRenderer2D& renderer) {
  if (!review::StoreReview::Instance().IsPanelOpen()) return;
  DrawPanel(renderer, static_cast<float>(engine::Input::screenWidth()),
            static_cast<float>(engine::Input::screenHeight()));
}
