#include "game/SocialLoginScreen.h"

#include <algorithm>

#include "game/TapVeil.h"
#include "platform/input/Input.h"
#include "platform/sdk/social/SocialLoginSdk.h"

namespace {

// Ahead of the UI's event system, so the frame the dialog opens already blocks.
constexpr int kSocialLoginUpdatePriority = -500;

bool DialogOpen() {
  return social::SocialLoginSdk::Instance().IsDialogOpen();
}

}  // namespace

SocialLoginLayout LayoutSocialLogin(float w, float h) {
  SocialLoginLayout l;
  l.card = {w * 0.2f, h * 0.3f, w * 0.6f, h * 0.4f};
  l.lineHeight = std::max(18.f, h * 0.04f);
  const float buttonWidth = l.card.width * 0.36f, buttonHeight = l.lineHeight * 2;
  const float y = l.card.y + buttonHeight * 0.5f;
  l.accept = {l.card.x + l.card.width * 0.08f, y, buttonWidth, buttonHeight};
  l.cancel = {l.card.x + l.card.width * 0.56f, y, buttonWidth, buttonHeight};
  return l;
}

SocialLoginScreen* SocialLoginScreen::Create(engine::Engine& engine) {
  engine::GameObject* veil = CreateTapVeil(engine, "SocialLoginScreen", kSortingOrder);
  veil->SetActive(DialogOpen());
  auto* screen = veil->parent()->AddComponent<SocialLoginScreen>();
  screen->_veil = veil;
  screen->SetUpdatePriority(kSocialLoginUpdatePriority);
  return screen;
}

void SocialLoginScreen::Update() {
  if (_veil->activeSelf() != DialogOpen()) _veil->SetActive(DialogOpen());
}

void SocialLoginScreen::OnPointerUp(engine::Vec2 position, bool isClick) {
  if (!isClick || !DialogOpen()) return;
  const SocialLoginLayout layout =
      LayoutSocialLogin(static_cast<float>(engine::Input::screenWidth()),
                        static_cast<float>(engine::Input::screenHeight()));
  if (layout.accept.Contains(position)) social::SocialLoginSdk::Instance().Accept();
  if (layout.cancel.Contains(position)) social::SocialLoginSdk::Instance().Cancel();
}
