/*
 * Draws the banner's backing strip and tells the panels how much room to leave. Install wires up
 * both; the component then waits in Update for an initialised manager, builds its canvas through
 * Create, and polls the manager to switch it on or off. The strip and the reserved space share
 * BannerHeight, so they agree.
 */
#include "ads/BannerOverlay.h"

#include "ads/AdNetworksManager.h"
#include "ads/AdPrefs.h"
#include "ads/MaxAdsBannerUnit.h"
#include "core/BannerSpace.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace AdNetworks {

namespace {
constexpr float kDotsPerBannerPixel = 3.2026143f;

// The panels above the banner keep clear of it while advertising is enabled.
class BannerOverlaySpace : public BannerSpace {
 public:
  float BannerHeight() const override {
    return AdPrefs::AdsEnabled() ? BannerOverlay::BannerHeight() : 0;
  }
};
}  // namespace

float BannerOverlay::BannerHeight() {
  // At 320 dpi this gives about 99.9 pixels.
  return engine::Input::dpi() / kDotsPerBannerPixel;
}

void BannerOverlay::Install() {
  // Static, because BannerSpace is handed a pointer that must outlive this call.
  static const BannerOverlaySpace space;
  BannerSpace::Set(&space);
  AdNetworksManager::SetOverlayBuilder(
      [](engine::GameObject& overlay) { overlay.AddComponent<BannerOverlay>(); });
}

void BannerOverlay::Update() {
  if (!_panel) {
    const AdNetworksManager* manager = AdNetworksManager::TryInstance();
    // The count rises before the other tests, so updates without a manager count too; with a limit
    // of 2, the third update is the earliest to create.
    if (++_framesWaited > kFramesBeforeCreate && manager && manager->IsInitialized()) Create();
    return;
  }
  timer += engine::Time::deltaTime();
  if (timer < kCheckInterval) return;
  timer = 0;
  FollowBanner();
}

void BannerOverlay::FollowBanner() {
  const AdNetworksManager* manager = AdNetworksManager::TryInstance();
  if (!manager) return;
  const bool show = manager->IsShowBannerOverlayAlways() || manager->IsBannerShowing();
  if (_panel->activeSelf() != show) _panel->SetActive(show);
}

void BannerOverlay::Create() {
  const AdNetworksManager* manager = AdNetworksManager::TryInstance();
  const MaxAdsBannerUnit* banner = manager ? manager->banner() : nullptr;
  const float edge = banner && banner->adPosition == Position::Top ? 1.f : 0.f;
  gameObject()->name = kObjectName;

  engine::GameObject* canvas =
      engine::Engine::Current()->CreateGameObject("BannerOverlayCanvas", gameObject());
  const engine::Rect screen = engine::Canvas::pixelRect();
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 1;
  scaler->referenceResolution = {screen.width, screen.height};
  canvas->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  // Once set, this moves Update from waiting to polling.
  _panel = canvas;

  engine::GameObject* strip =
      engine::Engine::Current()->CreateGameObject("ImageBannerOverlay", canvas);
  auto* rect = strip->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, edge};
  rect->anchorMax = {1, edge};
  rect->pivot = {0.5f, edge};
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, BannerHeight()});
  // Must follow the offsets: at the top edge they alone would place the strip above the screen,
  // and zeroing the position brings its pivot back onto the edge.
  rect->anchoredPosition = {0, 0};
  strip->AddComponent<engine::Image>()->color = {0, 0, 0, kAlpha};
}

}  // namespace AdNetworks
