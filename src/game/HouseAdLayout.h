#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/sdk/ads/AdSdk.h"

// Where the house ad's parts sit on a screen of this size (pixels, bottom-left origin), what its
// button says and what a tap on it does. The window draws from it and answers taps with it.
struct HouseAdLayout {
  engine::Rect card;
  engine::Rect progressTrack;
  engine::Rect button;
  float lineHeight = 0;
};

enum class HouseAdTap { Nothing, Click, CloseEarly, WatchToEnd };

HouseAdLayout LayoutHouseAd(float screenWidth, float screenHeight);
bool HouseAdAtItsEnd(const adsdk::FullscreenAd& ad);
// "Rewarded video" or "Ad".
std::string HouseAdKind(const adsdk::FullscreenAd& ad);
// "Collect" at the end of a rewarded video, else "Close".
std::string HouseAdButtonText(const adsdk::FullscreenAd& ad);
// Whole seconds left, rounded up.
int HouseAdSecondsLeft(const adsdk::FullscreenAd& ad);
// The button closes (early, or at the end with the reward); the card's body is a click on the ad;
// the veil around it does nothing, and nothing reaches the game.
HouseAdTap TapOnHouseAd(const HouseAdLayout& layout, const adsdk::FullscreenAd& ad,
                        engine::Vec2 screen);
// Hands the tap to the SDK; false when nothing was answered.
bool AnswerHouseAdTap(HouseAdTap tap);

// The strip a shown banner takes at its edge: 50 dp high, its width in dp (the screen's width when
// it has none), centred.
engine::Rect BannerStripRect(const adsdk::BannerState& banner, float screenWidth,
                             float screenHeight, float dpi);
