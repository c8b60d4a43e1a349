#pragma once

#include "features/boosters/BoosterPopupBase.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

// The faster-crates booster's popup: its button draws a chance (three in four) to activate the
// booster, without a video.
class FasterCratesPopup : public BoosterPopupBase {
 public:
  // The share of draws that activate the booster.
  static constexpr float kRewardChance = 0.75f;

  engine::Ref<engine::Button> _boosterButton;
  engine::Ref<engine::Button> _closeButton;

  PopupKind kind() const override { return PopupKind::FasterCrates; }
  void ClosePopup();
  void OnBoosterClick();
  // A draw that won activates the booster and closes the popup.
  void OnRewarded(bool isRewarded);

  void Awake() override;
  void Start() override;
};
