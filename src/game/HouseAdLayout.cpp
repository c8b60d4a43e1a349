/*
 * Works out the house ad's geometry and what it says and does from a screen size and the ad's
 * state. The drawing code and the tap code both call LayoutHouseAd, so the rectangles a player
 * sees are the ones that are hit. A tap is first turned into a HouseAdTap and only then handed to
 * the SDK by AnswerHouseAdTap.
 */
#include "game/HouseAdLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kBannerHeightDp = 50;
constexpr float kDpPerInch = 160;

}  // namespace

HouseAdLayout LayoutHouseAd(float w, float h) {
  HouseAdLayout l;
  l.card = {w * 0.15f, h * 0.1f, w * 0.7f, h * 0.8f};
  // The line height is 4% of the screen height but at least 18 pixels, and the button and track
  // follow from it. For h = 1000 it is 40: the button is 80 high from y = 140 to 220, and the
  // track starts at 260.
  l.lineHeight = std::max(18.f, h * 0.04f);
  const float buttonHeight = l.lineHeight * 2;
  l.button = {l.card.x + l.card.width * 0.3f, l.card.y + buttonHeight * 0.5f, l.card.width * 0.4f,
              buttonHeight};
  l.progressTrack = {l.card.x + l.card.width * 0.1f, l.button.y + buttonHeight * 1.5f,
                     l.card.width * 0.8f, l.lineHeight * 0.5f};
  return l;
}

bool HouseAdAtItsEnd(const adsdk::FullscreenAd& ad) {
  return ad.secondsShown >= ad.durationSeconds;
}

std::string HouseAdKind(const adsdk::FullscreenAd& ad) {
  return ad.format == adsdk::AdFormat::Rewarded ? "Rewarded video" : "Ad";
}

std::string HouseAdButtonText(const adsdk::FullscreenAd& ad) {
  return ad.format == adsdk::AdFormat::Rewarded && HouseAdAtItsEnd(ad) ? "Collect" : "Close";
}

int HouseAdSecondsLeft(const adsdk::FullscreenAd& ad) {
  // An ad that ran past its length counts as 0 left, and 4.2 seconds show as 5.
  return static_cast<int>(std::ceil(std::max(0.0, ad.durationSeconds - ad.secondsShown)));
}

HouseAdTap TapOnHouseAd(const HouseAdLayout& layout, const adsdk::FullscreenAd& ad,
                        engine::Vec2 screen) {
  // The button lies inside the card, so it must be tested first or its taps would count as clicks.
  if (layout.button.Contains(screen))
    return HouseAdAtItsEnd(ad) ? HouseAdTap::WatchToEnd : HouseAdTap::CloseEarly;
  return layout.card.Contains(screen) ? HouseAdTap::Click : HouseAdTap::Nothing;
}

bool AnswerHouseAdTap(HouseAdTap tap) {
  adsdk::AdSdk& sdk = adsdk::AdSdk::Instance();
  switch (tap) {
    case HouseAdTap::Click:
      return sdk.Click();
    case HouseAdTap::CloseEarly:
      return sdk.CloseEarly();
    case HouseAdTap::WatchToEnd:
      return sdk.WatchToEnd();
    case HouseAdTap::Nothing:
      break;
  }
  return false;
}

engine::Rect BannerStripRect(const adsdk::BannerState& banner, float w, float h, float dpi) {
  // Without a usable dpi one dp is one pixel; at 320 dpi the strip is 100 pixels high.
  const float pixelsPerDp = (dpi > 0 ? dpi : kDpPerInch) / kDpPerInch;
  const float height = kBannerHeightDp * pixelsPerDp;
  const float width =
      banner.width > 0 ? std::min(w, static_cast<float>(banner.width) * pixelsPerDp) : w;
  // The origin is at the bottom, so a top banner starts one strip height below h.
  const float y = banner.position == adsdk::BannerPosition::TopCenter ? h - height : 0;
  return {(w - width) / 2, y, width, height};
}
