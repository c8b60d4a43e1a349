/*
 * Paints the sign-in dialog from the SDK's state on each call and keeps nothing itself. It takes
 * its rectangles from LayoutSocialLogin, which SocialLoginScreen also uses to test clicks, so the
 * buttons seen and the areas that react agree for the same screen size.
 */
#include "game/SocialLoginOverlay.h"

#include "game/DialogCard.h"
#include "game/DialogPalette.h"
#include "game/SocialLoginScreen.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/input/Input.h"
#include "platform/sdk/social/SocialLoginSdk.h"

namespace {

constexpr engine::Color kSocialCard{0.96f, 0.97f, 1, 1};
constexpr engine::Color kSocialAccept{0.23f, 0.35f, 0.6f, 1};

}  // namespace

void DrawSocialLoginOverlay(engine::SdlRenderer2D& r) {
  if (!social::SocialLoginSdk::Instance().IsDialogOpen()) return;
  const float w = static_cast<float>(engine::Input::screenWidth());
  const float h = static_cast<float>(engine::Input::screenHeight());
  const SocialLoginLayout l = LayoutSocialLogin(w, h);
  // y grows upwards, so text is placed by subtracting from the top: on a screen 1000 high the
  // card's top is at 700, a line is 40, and the question sits at 700 - 136 = 564.
  const float centre = l.card.x + l.card.width / 2, top = l.card.y + l.card.height;
  DrawDialogCard(
      r, w, h,
      {.card = l.card, .lineHeight = l.lineHeight, .title = "Sign in", .color = kSocialCard});
  r.DrawText("Continue with your social network account?", {centre, top - l.lineHeight * 3.4f},
             l.lineHeight * 0.75f, dialog_palette::kInk);
  r.DrawShape(engine::SpriteShape::RoundedRect, l.accept, kSocialAccept);
  r.DrawText("Accept", l.accept.center(), l.lineHeight, {1, 1, 1, 1});
  r.DrawShape(engine::SpriteShape::RoundedRect, l.cancel, dialog_palette::kButton);
  r.DrawText("Cancel", l.cancel.center(), l.lineHeight, dialog_palette::kInk);
}
