#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ads/AdBreakScreen.h"
#include "ads/AdsLoadingScreenTimings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace AdNetworks {

struct LoadingScreenPopupSettings {
  AdsLoadingScreenTimings _timings;
  bool isSetLegacy = true;             // the two numbers below instead of the timings
  float _timeAdsBreakCounting = 2.5f;  // countdown length, seconds
  int _adsBreakCountingTicks = 3;      // the countdown starts from this + 2
  bool _isTimeStop = false;            // the game's time stands still while the panel is on
};

// The ad-break screen: a full-screen panel put up before a full-screen ad. It may count down,
// then waits a bounded real time for the unit to be loaded and runs either the show or the
// failure action. A watchdog takes it down after a fixed time whatever happens. While it lives
// it is the installed AdBreakScreen (the first one created wins).
class LoadingScreenPopup : public engine::Component,
                           public AdBreakScreen,
                           public LoadingScreenPopupSettings {
 public:
  using Action = std::function<void()>;
  static constexpr float _timeToShow = 4.0f;  // longest wait for the unit, real seconds
  static constexpr float kWatchdogMargin = 0.2f;

  LoadingScreenPopup() = default;
  LoadingScreenPopup(const LoadingScreenPopup& other);

  // The installed screen; else the first active one in the scene, which is then installed.
  static LoadingScreenPopup* instance();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Show(AdUnit& unit, Action onShow, Action onFail) override;
  void Hide() override;
  void SetAdsBreak(bool isAdsBreak) override { _isAdsBreak = isAdsBreak; }
  void SetTimings(std::optional<AdsLoadingScreenTimings> timings) override {
    _timingsCurrent = std::move(timings);
  }

  bool isAdsBreak() const { return _isAdsBreak; }
  bool isShowing() const { return _isShowing; }
  const AdsLoadingScreenTimings& timings() const {
    return _timingsCurrent ? *_timingsCurrent : _timings;
  }
  float timeAdsBreakCounting() const;
  int _startingCount() const;
  bool State() const;
  void SetState(bool state);
  float TimeSinceShowed() const;

  engine::Ref<engine::GameObject> _panel;
  engine::Ref<engine::Text> _textCountdown;
  engine::Ref<engine::GameObject> _counterPanel;  // holds the countdown

 private:
  engine::Routine Showing(float pre, bool isAdsBreak, uint64_t request);
  bool IsCurrent(uint64_t request) const { return _isShowing && request == _request; }
  void AddFrameTime(uint64_t request);
  static void Run(const Action& action);
  void ShowCount(float pre);
  bool IsUnitLoaded() const;
  void _Hide();
  void _SetTime(bool isTime);

  std::optional<AdsLoadingScreenTimings> _timingsCurrent;
  std::weak_ptr<AdUnit> _adUnit;
  Action _actionOnShow;
  Action _onFail;
  bool _isAdsBreak = false;
  bool _isShowing = false;
  uint64_t _request = 0;  // counts the requests, so a routine outlived by its own ends
  float timer = 0;
  float timeEnabled = 0;
  bool _isTimeStopped = false;
  float _timescale = 1.0f;
};

}  // namespace AdNetworks
