#include "game/HouseAdScreen.h"

#include "game/HouseAdLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// Ahead of the UI's event system, so the frame an ad comes in front already blocks.
constexpr int kUpdatePriority = -500;

}  // namespace

HouseAdScreen* HouseAdScreen::Create(engine::Engine& engine) {
  engine::GameObject* canvas = engine.CreateGameObject("HouseAdScreen");
  canvas->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  engine::GameObject* veil = engine.CreateGameObject("Veil", canvas);
  auto* rect = veil->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  veil->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
  veil->SetActive(adsdk::AdSdk::Instance().AdInFront() != nullptr);
  auto* screen = canvas->AddComponent<HouseAdScreen>();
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
  if (!isClick || !ad) return;
  const HouseAdLayout layout = LayoutHouseAd(static_cast<float>(engine::Input::screenWidth()),
                                             static_cast<float>(engine::Input::screenHeight()));
  AnswerHouseAdTap(TapOnHouseAd(layout, *ad, position));
}
