/*
 * Computes where the sign-in dialog's parts lie and turns a click on one of its buttons into an
 * answer to the SDK, whose open state decides whether the screen shows.
 */
#include "game/SocialLoginScreen.h"

#include <algorithm>

#include "platform/sdk/social/SocialLoginSdk.h"

SocialLoginLayout LayoutSocialLogin(float w, float h) {
  SocialLoginLayout l;
  l.card = {w * 0.2f, h * 0.3f, w * 0.6f, h * 0.4f};
  // Below a height of 450 the line stays at 18 pixels: at 400 the share would be just 16.
  l.lineHeight = std::max(18.f, h * 0.04f);
  const float buttonWidth = l.card.width * 0.36f, buttonHeight = l.lineHeight * 2;
  const float y = l.card.y + buttonHeight * 0.5f;
  // In shares of the card's width, Accept spans 0.08 to 0.44 and Cancel 0.56 to 0.92, which leaves
  // equal margins and no overlap.
  l.accept = {l.card.x + l.card.width * 0.08f, y, buttonWidth, buttonHeight};
  l.cancel = {l.card.x + l.card.width * 0.56f, y, buttonWidth, buttonHeight};
  return l;
}

SocialLoginScreen* SocialLoginScreen::Create(engine::Engine& engine) {
  return CreateOn<SocialLoginScreen>(engine, "SocialLoginScreen", kSortingOrder);
}

bool SocialLoginScreen::Showing() const {
  return social::SocialLoginSdk::Instance().IsDialogOpen();
}

void SocialLoginScreen::OnClick(engine::Vec2 position) {
  const SocialLoginLayout layout = LayoutSocialLogin(ScreenWidth(), ScreenHeight());
  if (layout.accept.Contains(position)) social::SocialLoginSdk::Instance().Accept();
  if (layout.cancel.Contains(position)) social::SocialLoginSdk::Instance().Cancel();
}
