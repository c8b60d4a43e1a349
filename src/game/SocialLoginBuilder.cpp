/*
 * Builds the sign-in button on its own canvas and remembers its component, so that
 * SocialLoginButton can hand it out later.
 */
#include "game/SocialLoginBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/sdk/social/SocialLoginSdk.h"
#include "platform/ui/Button.h"
#include "ui/UiFactory.h"

namespace {

// Above the interface around the worlds, below the popups.
constexpr int kSocialLoginSortingOrder = 15;
constexpr engine::Color kSocialLoginColor{0.23f, 0.35f, 0.6f, 1};

// Empty until BuildSocialLogin has run; another build replaces it.
engine::Ref<ZuFacebookLoginButton> builtSocialLogin;

}  // namespace

void BuildSocialLogin(engine::Engine& engine, const ZuFacebookLoginButtonSettings& settings) {
  social::SocialLoginSdk::Instance().Reset();
  UiFactory ui(engine);
  engine::GameObject* canvas = ui.Canvas("SocialLogin", kSocialLoginSortingOrder);
  // The canvas stays inactive until the component has its settings, so it never becomes active
  // with default ones.
  canvas->SetActive(false);
  ui.Button("SocialLoginButton", canvas, UiFactory::At({0, 0.5f}, {24, -140}, {240, 90}),
            UiFactory::Shape(engine::SpriteShape::RoundedRect, kSocialLoginColor), "Sign in", 36)
      ->gameObject()
      ->SetActive(false);
  auto* button = canvas->AddComponent<ZuFacebookLoginButton>();
  // The component derives from its settings struct; the cast assigns that part alone and leaves
  // its other state as it is.
  static_cast<ZuFacebookLoginButtonSettings&>(*button) = settings;
  builtSocialLogin = button;
  canvas->SetActive(true);
}

ZuFacebookLoginButton* SocialLoginButton() {
  return builtSocialLogin.get();
}
