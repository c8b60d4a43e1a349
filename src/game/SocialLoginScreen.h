#pragma once

#include "game/VeilScreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

// The social network's sign-in dialog in the window: a card with a short text, Accept and Cancel.
// Where its parts sit on a screen of this size (pixels, bottom-left origin).
struct SocialLoginLayout {
  engine::Rect card;
  engine::Rect accept, cancel;
  float lineHeight = 0;
};

SocialLoginLayout LayoutSocialLogin(float screenWidth, float screenHeight);

// While the social-login SDK's sign-in dialog is open, a clear full-screen graphic on a top canvas
// takes every tap (nothing reaches the game); a tap on Accept or Cancel answers the SDK.
class SocialLoginScreen : public VeilScreen {
 public:
  static constexpr int kSortingOrder = 31980;

  static SocialLoginScreen* Create(engine::Engine& engine);

 private:
  bool Showing() const override;
  void OnClick(engine::Vec2 position) override;
};
