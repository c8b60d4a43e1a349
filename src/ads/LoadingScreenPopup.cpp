/*
 * Covers the game while an ad unit loads, with a countdown first when it is an ad break. Show
 * stores the unit and its two actions and starts the Showing coroutine, which counts down, then
 * polls the unit and runs one action on success or the other on timeout. The coroutine does not
 * take the screen down itself: Hide or the time limit in Update does, through _Hide. Waiting is
 * measured in unscaled time because the screen may set the time scale to 0.
 */
#include "ads/LoadingScreenPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/AdUnit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

namespace AdNetworks {

namespace {
// Outside an ad break the first loop of Showing ends after about one frame.
constexpr float kNoCountdown = 0.001f;
}  // namespace

LoadingScreenPopup::LoadingScreenPopup(const LoadingScreenPopup& other)
    : engine::Component(other),
      AdBreakScreen(other),
      LoadingScreenPopupSettings(other),
      _panel(other._panel),
      _textCountdown(other._textCountdown),
      _counterPanel(other._counterPanel) {}

LoadingScreenPopup* LoadingScreenPopup::instance() {
  if (auto* current = dynamic_cast<LoadingScreenPopup*>(AdBreakScreen::Current())) return current;
  // A current screen of another type is left in place and gives null; the scene is searched only
  // when none is registered.
  if (AdBreakScreen::Current()) return nullptr;
  auto* found = engine::Engine::Current()->FindObjectOfType<LoadingScreenPopup>();
  if (found) AdBreakScreen::Set(found);
  return found;
}

void LoadingScreenPopup::Awake() {
  // A second popup, such as one from a newly loaded scene, leaves the first one registered.
  if (AdBreakScreen::Current()) return;
  AdBreakScreen::Set(this);
  // The topmost parent is kept, since losing a parent on a scene change would take this object
  // with it.
  engine::GameObject* root = gameObject();
  while (root->parent()) root = root->parent();
  engine::Engine::Current()->DontDestroyOnLoad(root);
}

void LoadingScreenPopup::OnDestroy() {
  if (_isShowing) _Hide();
  _SetTime(true);
  if (AdBreakScreen::Current() == this) AdBreakScreen::Set(nullptr);
}

void LoadingScreenPopup::Update() {
  const float limit = std::max(_timeToShow, timeAdsBreakCounting()) + kWatchdogMargin;
  if (State() && TimeSinceShowed() > limit) _Hide();
}

float LoadingScreenPopup::timeAdsBreakCounting() const {
  return isSetLegacy ? _timeAdsBreakCounting : timings().timeToShow();
}

int LoadingScreenPopup::_startingCount() const {
  return isSetLegacy ? _adsBreakCountingTicks + 1 : timings().startingCount();
}

bool LoadingScreenPopup::State() const {
  return _panel && _panel->activeSelf();
}

void LoadingScreenPopup::SetState(bool state) {
  if (_panel) _panel->SetActive(state);
  _SetTime(!state);
  if (state) timeEnabled = engine::Time::unscaledTime();
}

float LoadingScreenPopup::TimeSinceShowed() const {
  return engine::Time::unscaledTime() - timeEnabled;
}

void LoadingScreenPopup::Show(AdUnit& unit, Action onShow, Action onFail) {
  _adUnit = unit.weak_from_this();
  _actionOnShow = std::move(onShow);
  _onFail = std::move(onFail);
  // With the screen already up no second coroutine starts: a loop in progress sees the new unit
  // and actions, and its present phase counts from zero again.
  if (_isShowing) {
    timer = 0;
    return;
  }
  const float pre = _isAdsBreak ? timeAdsBreakCounting() : kNoCountdown;
  // The new number lets a coroutine left over from an earlier request notice that it is out of
  // date and stop.
  StartCoroutine(Showing(pre, _isAdsBreak, ++_request));
}

void LoadingScreenPopup::Hide() {
  if (_isShowing) _Hide();
}

engine::Routine LoadingScreenPopup::Showing(float pre, bool isAdsBreak, uint64_t request) {
  SetState(true);
  _isShowing = true;
  if (_counterPanel) _counterPanel->SetActive(isAdsBreak);
  co_yield engine::NextFrame{};

  for (timer = 0; IsCurrent(request) && timer < pre; AddFrameTime(request)) {
    if (isAdsBreak) ShowCount(pre);
    co_yield engine::NextFrame{};
  }
  if (!IsCurrent(request)) co_return;

  // The unit is checked before the frame is given up, so one that loaded during the countdown is
  // shown without a further wait.
  for (timer = 0; IsCurrent(request) && timer < _timeToShow; AddFrameTime(request)) {
    if (IsUnitLoaded()) {
      Run(_actionOnShow);
      co_return;
    }
    co_yield engine::NextFrame{};
  }
  engine::Log::Info("###Spinner: FAIL Action!");
  if (IsCurrent(request)) Run(_onFail);
}

// timer is shared by successive requests, so an outdated coroutine must not advance it.
void LoadingScreenPopup::AddFrameTime(uint64_t request) {
  if (IsCurrent(request)) timer += engine::Time::unscaledDeltaTime();
}

void LoadingScreenPopup::Run(const Action& action) {
  // A copy: the action may take the screen down, which clears the one it runs from.
  Action run = action;
  if (run) run();
}

void LoadingScreenPopup::ShowCount(float pre) {
  if (!_textCountdown) return;
  // Splits pre into _startingCount() + 1 equal steps. With a count of 2 and pre 2.5, timer 0 shows
  // 3, timer 1 gives 1.8 and shows 2, timer 2 gives 0.6 and shows 1. The loop's timer < pre keeps
  // 0 from appearing.
  const float left = static_cast<float>(_startingCount() + 1) * (pre - timer) / pre;
  _textCountdown->text = std::to_string(static_cast<int>(std::ceil(left)));
}

bool LoadingScreenPopup::IsUnitLoaded() const {
  std::shared_ptr<AdUnit> unit = _adUnit.lock();
  // A unit that has been destroyed counts as not loaded, so the wait runs on to the fail action.
  return unit && unit->loadStatus() == LoadStatus::loaded;
}

void LoadingScreenPopup::_Hide() {
  _adUnit.reset();
  _actionOnShow = nullptr;
  _onFail = nullptr;
  timer = 5;
  _isShowing = false;
  SetState(false);
}

// Stopping saves the current scale and resuming restores it, each at most once in a row. Without
// _isTimeStopped a second stop would save 0 over a scale of 1, and the game would stay frozen
// afterwards.
void LoadingScreenPopup::_SetTime(bool isTime) {
  if (isTime) {
    if (_isTimeStopped) engine::Time::SetTimeScale(_timescale);
    _isTimeStopped = false;
    return;
  }
  if (!_isTimeStop || _isTimeStopped) return;
  _timescale = engine::Time::timeScale();
  engine::Time::SetTimeScale(0);
  _isTimeStopped = true;
}

}  // namespace AdNetworks
