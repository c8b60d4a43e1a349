#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace AdNetworks {

// A dark, translucent strip exactly where the banner shows, on a canvas of its own. Once the
// manager is initialised it builds the strip at the default banner's edge; then, four times a
// second of game time, it follows the banner's showing state, or stays on when the manager keeps
// the overlay on always.
class BannerOverlay : public engine::Component {
 public:
  static constexpr const char* kObjectName = "[_] BannerOverlay";
  static constexpr int kSortingOrder = 125;
  static constexpr float kAlpha = 0.7f;
  static constexpr float kCheckInterval = 0.25f;
  static constexpr int kFramesBeforeCreate = 2;

  BannerOverlay() = default;
  BannerOverlay(const BannerOverlay& other) : engine::Component(other) {}

  // The banner's height in pixels, from the screen's dots per inch.
  static float BannerHeight();
  // Makes every banner overlay the manager creates one of these, and answers BannerSpace with
  // BannerHeight while advertising is enabled.
  static void Install();

  void Update() override;
  void Create();

  engine::Ref<engine::GameObject> _panel;  // the overlay canvas
  float timer = 0;

 private:
  void FollowBanner();

  int _framesWaited = 0;
};

}  // namespace AdNetworks
