/*
 * Asks the ad SDK afresh on each call whether an ad is in front, and turns a tap into an answer
 * using the layout for the current screen size.
 */
#include "game/HouseAdScreen.h"

#include "game/HouseAdLayout.h"

HouseAdScreen* HouseAdScreen::Create(engine::Engine& engine) {
  return CreateOn<HouseAdScreen>(engine, "HouseAdScreen", kSortingOrder);
}

bool HouseAdScreen::Showing() const {
  return adsdk::AdSdk::Instance().AdInFront() != nullptr;
}

void HouseAdScreen::OnClick(engine::Vec2 position) {
  // Relies on an ad being in front, the condition Showing reports.
  const adsdk::FullscreenAd* ad = adsdk::AdSdk::Instance().AdInFront();
  AnswerHouseAdTap(TapOnHouseAd(LayoutHouseAd(ScreenWidth(), ScreenHeight()), *ad, position));
}
