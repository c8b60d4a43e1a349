#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TimeSpan.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The free-gift button of a world's HUD, drawn green while the gift is available and grey while
// it is locked: a press asks the world's shop for a gift crate and, when
// one dropped, locks the button for the remote cooldown, shown as a countdown. The end of the
// cooldown is stored per world (FreeGiftEndTime), read once and then cached.
class FreeGiftButton : public engine::Component {
 public:
  // The remote key of the cooldown in minutes.
  static constexpr const char* timeGiftKey = "free_gift_cooldown";

  // Shown while the gift is available.
  engine::Ref<engine::Text> _freeText;
  engine::Ref<engine::Text> _timerText;
  // Holds the countdown; shown while locked.
  engine::Ref<engine::GameObject> _timerTransform;
  // The cooldown while the remote configuration has none.
  int _giftTimeoutMinute = 120;
  engine::Ref<engine::Button> _getButton;
  engine::Ref<engine::Image> _image;
  engine::Color _colorAvailable{0.35f, 0.85f, 0.45f, 1};
  engine::Color _colorLocked{0.5f, 0.5f, 0.5f, 1};
  bool isCounting = false;

  // The world of the HUD the button is on.
  std::string world() const;
  // The remote cooldown, never negative.
  engine::TimeSpan Cooldown() const;
  // How long the button stays locked; zero when the gift is available.
  engine::TimeSpan TimeLeft();
  bool isTimerActive() { return TimeLeft() > engine::TimeSpan::Zero(); }
  // Whole hours (days included), minutes and seconds: "HH:MM:SS".
  static std::string CountdownText(engine::TimeSpan left);

  void FreeGiftClick();

  void Awake() override;
  void OnEnable() override;

 private:
  engine::DateTime EndTime();
  void SetDisplay(bool isLocked);
  void StartCounting();
  engine::Routine Countdown();

  bool _isDtCached = false;
  engine::DateTime _dtCached;
};
