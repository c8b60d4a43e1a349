/*
 * Collects the sign-in state from the button, its login counter and the SDK; if no button was
 * built, "shown" is false and the other values are still reported.
 */
#include "game/SocialLoginStateDump.h"

#include "game/SocialLoginBuilder.h"
#include "platform/sdk/social/SocialLoginSdk.h"

nlohmann::ordered_json DumpSocialLogin() {
  const ZuFacebookLoginButton* button = SocialLoginButton();
  const social::SocialLoginSdk& sdk = social::SocialLoginSdk::Instance();
  return {{"shown", button && button->State()},
          {"loginsCount", ZuFacebookLoginButton::successfullLoginsCount()},
          {"dialogOpen", sdk.IsDialogOpen()},
          {"activations", sdk.activations()}};
}
