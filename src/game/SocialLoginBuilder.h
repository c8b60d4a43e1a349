#pragma once

#include "platform/engine/Engine.h"
#include "services/ZuFacebookLoginButton.h"

// Puts the social-login button into the scene on a canvas of its own, at the left edge of the
// screen: object "SocialLogin" with the ZuFacebookLoginButton (the scene's settings) and below it
// the button "SocialLoginButton", hidden until the button decides. The social-login SDK starts
// afresh for the run.
void BuildSocialLogin(engine::Engine& engine, const ZuFacebookLoginButtonSettings& settings);
// The scene's social-login button, or null.
ZuFacebookLoginButton* SocialLoginButton();
