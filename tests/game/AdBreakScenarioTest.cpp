/*
 * Plays short ad scripts in an in-process game and checks what covers the screen around an ad: the
 * loading screen and the darkened banner area.
 */
#include <gtest/gtest.h>

#include "InProcessGame.h"
#include "ads/BannerOverlay.h"
#include "ads/LoadingScreenPopup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

using AdNetworks::LoadingScreenPopup;

TEST(AdBreakScenario, TheScreenStandsInFrontOfTheAdUntilItCloses) {
  testing_support::InProcessGame game;
  LoadingScreenPopup* screen = LoadingScreenPopup::instance();
  ASSERT_NE(screen, nullptr);
  game.Play("advance 61\nads request interstitial\n");  // past the rule's first delay
  // The screen is up right after the request; the ad itself is looked for a second later, and the
  // screen must still be there then.
  EXPECT_TRUE(screen->State());
  game.Play("advance 1\n");
  EXPECT_FALSE(game.Dump()["ad"].is_null());
  EXPECT_TRUE(screen->State());
  game.Play("ad close\nadvance 1\n");
  EXPECT_TRUE(game.Dump()["ad"].is_null());
  EXPECT_FALSE(screen->State());
}

TEST(AdBreakScenario, TheBannerAreaIsDarkenedOnceTheAdsAreUp) {
  testing_support::InProcessGame game;
  game.Play("advance 3\n");
  auto* overlay = engine::Engine::Current()->FindObjectOfType<AdNetworks::BannerOverlay>();
  // The search can come back empty, so the pointer is asserted before it is dereferenced.
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(overlay->_panel.get(), nullptr);
  EXPECT_TRUE(overlay->_panel->activeInHierarchy());
}

}  // namespace
