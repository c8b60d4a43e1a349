#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

// What the scene sets on a panel above the banner.
struct PositionSetterSettings {
  // The panel's height (its side when square), in its parent's units.
  float _panelExpectedHeight = 0;
  bool _isSquare = false;
  // Its distance above the banner, in its parent's units.
  float _offset = 30;
  // Only lift the panel (its anchored y), leaving its size and anchors as built.
  bool isSetOnyRectPos = false;
};

// Keeps a panel at the bottom of its parent just above the banner (BannerSpace): the next frame
// after it is shown and every half second after that, so it follows the banner's height.
class PositionSetter : public engine::Component, public PositionSetterSettings {
 public:
  static constexpr float kInterval = 0.5f;

  // Seconds since the last placing.
  float time = 0;

  void SetPosition();
  // The banner's height in the units of the panel's parent.
  float BannerHeight() const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::RectTransform> _rt;
};
