#pragma once

#include <string>
#include <vector>

#include "core/WorldControllerBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/FillEase.h"
#include "ui/RollingCounter.h"

class Booster;
class GameFieldController;
class GameplayController;

// What the scene sets on a world's heads-up display.
struct UIControllerSettings {
  // Idle seconds before the hint hand shows.
  float _handTime = 10;
  // The coin labels' colour while the coins booster is active, and otherwise.
  engine::Color _colorOnBoost{0.35f, 0.95f, 0.45f, 1};
  engine::Color _colorNormal{1, 1, 1, 1};
  // The booster button in the coins booster's cooldown, when it is ready and while it is active
  // (then its caption counts down the time left).
  engine::Color _colorBoosterCooldown{0.42f, 0.45f, 0.55f, 1};
  engine::Color _colorBoosterReady{0.35f, 0.85f, 0.45f, 1};
  engine::Color _colorBoosterActive{0.98f, 0.8f, 0.25f, 1};
  std::string _boosterCaption = "x2 Boost";
};

// The heads-up display of one world: coins, coins per second, experience, level and the crate
// timer, refreshed at fixed rates (crate timer and hint hand every kFastRefresh seconds, the rest
// every kSlowRefresh), the hint hand over the crate button after an idle while, and the coins
// booster's button in the colour of the booster's state. It only reads
// the world's state; it changes it only through the crate button.
class UIController : public WorldControllerBase<UIController>, public UIControllerSettings {
 public:
  static constexpr float kFastRefresh = 0.05f;
  static constexpr float kSlowRefresh = 0.25f;
  // The hint hand waits for this tutorial step.
  static constexpr int kHandTutorialStep = 10;
  static constexpr const char* kStarTrigger = "scale";

  engine::Ref<engine::Image> _boxFillProgressImage;
  // When set (a window run), the crate fill eases and the coins roll through them.
  engine::Ref<FillEase> _boxFillEase;
  engine::Ref<RollingCounter> _coinsCounter;
  engine::Ref<engine::Text> _textBoxCounter;
  // Shown while no place is free.
  engine::Ref<engine::GameObject> _objBoxFullText;
  engine::Ref<engine::Text> _earnedCoinsText;
  engine::Ref<engine::Text> _earnedCoinsSpeedText;
  engine::Ref<engine::Text> _experienceText;
  // The level shown to the player, counted from 1.
  engine::Ref<engine::Text> _levelText;
  engine::Ref<engine::Slider> _experienceSlider;
  engine::Ref<engine::Button> _boosterButton;
  // The booster button's picture and caption, coloured and captioned by the booster's state.
  engine::Ref<engine::Image> _boosterButtonImage;
  engine::Ref<engine::Text> _boosterButtonText;
  engine::Ref<engine::Animator> _star;
  std::string _textMaxExp = "MAX";
  engine::Ref<engine::GameObject> _handObj;
  float _timerHand = 0;
  // Labels drawn in _colorOnBoost while the coins booster is active.
  std::vector<engine::Ref<engine::Text>> _textGreenOnBooster;
  bool isStarted = false;
  float timer = 0;
  float timerFast = 0;

  // Where the level label is, in world space: the experience trail flies there. Worked out once
  // a frame, since every trail in flight asks in each of its frames.
  engine::Vec2 ExpWorldPos() const;
  void PlayAnimStarScale();
  // The crate button: taps the world's crate timer and restarts the hand's idle time.
  void ClickBox();
  void UpdateUI();
  void OnLevelUp();
  void OnNewItemUnlocked();
  void SetColorBoosterCPS();
  // The booster button's colour and caption for the coins booster's state now.
  void RefreshBoosterButton();

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  // The world's gameplay controller, looked up at most once per frame.
  GameplayController* gameplay();
  Booster* boosterCps();
  void RefreshFast();
  void RefreshSlow();
  void UpdateHand(const GameFieldController* field);
  void Subscribe();
  void SubscribeBooster();
  void OnBoosterStateChanged();
  void SetExpText(const GameplayController& gameplay);

  engine::Ref<GameplayController> _gameplayControllerCache;
  bool _isGameplayControllerCached = false;
  engine::Subscription _levelSubscription;
  engine::Subscription _itemSubscription;
  engine::Subscription _boosterSubscription;
  struct FramePoint {
    int64_t frame = -1;
    engine::Vec2 point;
  };
  mutable FramePoint _expWorldPos;
};
