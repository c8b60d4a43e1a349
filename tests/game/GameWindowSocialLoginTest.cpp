/*
 * Opens the sign-in dialog twice in a real window, cancelling it the first time and accepting it
 * the second. The login callback notes in the fixture that an answer came and whether it carried
 * an access token, which is what tells the two buttons apart. The SDK is a singleton, so it is
 * reset on both sides of the test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "DialogWindowTest.h"
#include "ScreenshotPixels.h"
#include "game/SocialLoginOverlay.h"
#include "game/SocialLoginScreen.h"
#include "game/WindowArtifacts.h"
#include "platform/backend/sdl/SaveScreenshot.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/social/SocialLoginSdk.h"

namespace {

using social::SocialLoginSdk;

// The social network's sign-in dialog in a real window, answered with the mouse.
class GameWindowSocialLogin : public DialogWindowTest {
 protected:
  void SetUp() override {
    SocialLoginSdk::Instance().Reset();
    if (!OpenWindow(DrawSocialLoginOverlay)) return;
    SocialLoginScreen::Create(engine);
    Frame();
  }
  void TearDown() override {
    DialogWindowTest::TearDown();
    SocialLoginSdk::Instance().Reset();
  }

  void OpenDialog() {
    // The callback writes to the fixture through this, so it must not run once the fixture is
    // gone.
    SocialLoginSdk::Instance().LogInWithReadPermissions({}, [this](const social::LoginResult& r) {
      answered = true;
      hadToken = r.accessToken.has_value();
    });
    Frame();
  }
  bool CardShown(const char* shotName) {
    return testing_support::Near(testing_support::PixelOf(Shot(shotName), cardBody), 245, 247, 255);
  }

  const SocialLoginLayout layout = LayoutSocialLogin(kWindowWidth, kWindowHeight);
  // Computed from layout, which therefore has to stay declared first.
  const engine::Vec2 cardBody{layout.card.x + layout.card.width * 0.05f,
                              layout.card.y + layout.card.height * 0.6f};
  bool answered = false;
  bool hadToken = false;
};

TEST_F(GameWindowSocialLogin, TheDialogShowsWhileOpenAndItsButtonsAnswer) {
  EXPECT_FALSE(CardShown("social-login-closed.png"));
  OpenDialog();
  EXPECT_TRUE(CardShown("social-login-open.png"));
  // A 4 by 4 pixel target 2 pixels in from the card's corner: on the card, but clear of both
  // buttons.
  Click({layout.card.x + 2, layout.card.y + 2, 4, 4});
  EXPECT_FALSE(answered) << "a tap beside the buttons answers nothing";

  Click(layout.cancel);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(hadToken);
  EXPECT_FALSE(SocialLoginSdk::Instance().IsDialogOpen());
  EXPECT_FALSE(CardShown("social-login-cancelled.png"));

  // Without this the answer to the first dialog would satisfy the check on the second. hadToken is
  // already false after the cancel, so it needs no clearing.
  answered = false;
  OpenDialog();
  Click(layout.accept);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(hadToken);
}

}  // namespace
