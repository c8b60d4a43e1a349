#pragma once

#include <string>
#include <vector>

#include "features/boosters/BoosterType.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/TimeSpan.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIRotate.h"

class Booster;

// What the scene sets on the panel: the ring's speed (degrees per second) from no charge to full
// charge, the curves that shape the charge into that speed and into the colour's opacity, and
// the label while recharging.
struct AutoplayButtonPanelSettings {
  float _rotMin = 0;
  float _rotMax = -60;
  engine::AnimationCurve _rotation = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve _curveColor{{{0, 0}, {0.9f, 0.35f}, {1, 1}}};
  std::string _txtRecharging = "RECHARGING";
};

// The HUD panel of a booster of the world shown (the Autoplay booster on the HUD): it shows the
// charge while the booster recharges, glows and offers a start for a rewarded video when it is
// ready, and counts the active time down. Tapping it starts the booster.
class AutoplayButtonPanel : public engine::Component, public AutoplayButtonPanelSettings {
 public:
  // Seconds between refreshes.
  static constexpr float _TMR_UPD = 0.05f;
  // Up to this tutorial step the Autoplay panel only says so.
  static constexpr int kTutorialStepsClosed = 11;
  // At this step the remote flag below may grant autoplay without a video.
  static constexpr int kTutorialStepFree = 14;
  static constexpr const char* kShowRewardedInTutorialKey = "is_show_rewarded_in_tutorial";

  std::vector<engine::Ref<engine::ParticleSystem>> _bubblesPArticle;
  engine::Ref<engine::Image> _imgGlow;
  engine::Ref<engine::Image> _imgFill;
  engine::Ref<engine::Image> _imgColor;
  engine::Ref<engine::Image> _imgButtonGlow;
  engine::Ref<engine::Text> _textButton;
  engine::Ref<UIRotate> _rotator;
  engine::Ref<engine::GameObject> _objTextRefill;
  engine::Ref<engine::GameObject> _objTextStart;
  BoosterType _type = BoosterType::Autoplay;

  // The glow's phase, and what the last refresh read of the booster.
  float _timerActions = 0;
  bool _timerIsReady = false;
  bool _timerIsActive = false;
  float _timerProgress = 0;
  engine::TimeSpan _timerTimeRemaining;
  float _tmr = 0;

  // The booster of _type of the world shown, or null.
  Booster* booster() const;
  // The text the player reads on the panel now.
  std::string ShownText() const;
  // "{0}:{1}": the whole minutes left and the seconds part in two digits.
  static std::string ActiveText(engine::TimeSpan remaining);

  void OnClick();
  void OnRewardedVideo(bool isReward);
  void Activate();
  // The booster changed its state: the panel refreshes at the next frame.
  void OnState();

  void Start() override;
  void Update() override;

 private:
  void Refresh(float elapsed);
  void ReadBooster(const Booster& booster);
  void UpdateGlow(float elapsed);
  void UpdateLook(const Booster& booster, float elapsed);
  void UpdateTexts();
  void ShowVideo();

  engine::Subscription _stateChanged;
};
