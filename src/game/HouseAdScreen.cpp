/*
 * Switches a tap-catching veil on and off with the SDK's front ad and turns a click on it into an
 * answer to that ad.
 */
#include "game/HouseAdScreen.h"

#include "game/HouseAdLayout.h"
#include "game/TapVeil.h"
#include "platform/input/Input.h"

namespace {

// Ahead of the UI's event system, so the frame an ad comes in front already blocks.
constexpr int kUpdatePriority = -500;

}  // namespace

HouseAdScreen* HouseAdScreen::Create(engine::Engine& engine) {
  engine::GameObject* veil = CreateTapVeil(engine, "HouseAdScreen", kSortingOrder);
  veil->SetActive(adsdk::AdSdk::Instance().AdInFront() != nullptr);
  // The component sits on the veil's parent, so switching the veil off does not stop the Update
  // that must switch it on again.
  auto* screen = veil->parent()->AddComponent<HouseAdScreen>();
  screen->_veil = veil;
  screen->SetUpdatePriority(kUpdatePriority);
  return screen;
}

void HouseAdScreen::Update() {
  const bool inFront = adsdk::AdSdk::Instance().AdInFront() != nullptr;
  if (_veil->activeSelf() != inFront) _veil->SetActive(inFront);
}

void HouseAdScreen::OnPointerUp(engine::Vec2 position, bool isClick) {
  const adsdk::FullscreenAd* ad = adsdk::AdSdk::Instance().AdInFront();
  // A drag's release is ignored, and the ad may already be gone.
  if (!isClick || !ad) return;
  const HouseAdLayout layout = LayoutHouseAd(static_cast<float>(engine::Input::screenWidth()),
                                             static_cast<float>(engine::Input::screenHeight()));
  AnswerHouseAdTap(TapOnHouseAd(layout, *ad, position));
}
