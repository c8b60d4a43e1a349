/*
 * Drives a booster's HUD panel by polling. Update gathers frame time and, every _TMR_UPD seconds,
 * Refresh copies the booster's state into the _timer fields, from which the glow, look and texts
 * are then drawn. A tap runs the other way: OnClick checks the tutorial and the booster, a
 * rewarded video or a free grant leads to OnRewardedVideo, and Activate starts the booster and
 * asks for an early refresh.
 */
#include "ui/AutoplayButtonPanel.h"

#include <cmath>
#include <cstdio>

#include "core/RemoteValues.h"
#include "core/ShownWorld.h"
#include "features/boosters/AutoMergeContoller.h"
#include "features/boosters/Booster.h"
#include "features/boosters/BoostersController.h"
#include "features/tutorial/TutorialController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "services/VideoMessages.h"
#include "ui/RewardedVideoFor.h"

namespace {

// Back and forth over 0..1: 0 at even t, 1 at odd t.
float PingPong(float t) {
  const float wrapped = std::fmod(t, 2.f);
  return wrapped > 1 ? 2 - wrapped : wrapped;
}

void SetOpacity(const engine::Ref<engine::Image>& image, float opacity) {
  if (image) image->color.a = opacity;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

Booster* AutoplayButtonPanel::booster() const {
  BoostersController* boosters = BoostersController::GetInstance(ShownWorld::Current().Name());
  return boosters ? boosters->GetBooster(_type) : nullptr;
}

// Prefers the start label while it is visible; otherwise it returns the label that UpdateTexts
// fills with the countdown or the recharging text.
std::string AutoplayButtonPanel::ShownText() const {
  if (_objTextStart && _objTextStart->activeInHierarchy())
    if (const auto* start = _objTextStart->GetComponent<engine::Text>()) return start->text;
  return _textButton ? _textButton->text : std::string();
}

std::string AutoplayButtonPanel::ActiveText(engine::TimeSpan remaining) {
  // Fractions are dropped and negative times become zero, so 125.9 seconds reads "2:05". Minutes
  // aren't split into hours: 3600 seconds reads "60:00".
  const auto seconds = static_cast<long long>(std::max(0.0, std::floor(remaining.TotalSeconds())));
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
  return text;
}

void AutoplayButtonPanel::OnClick() {
  const int step = TutorialController::Step();
  if (_type == BoosterType::Autoplay && step <= kTutorialStepsClosed) {
    engine::Log::Info("Tutorial...");
    return;
  }
  const Booster* shown = booster();
  if (!shown || !shown->IsReady()) {
    engine::Log::Info("Not ready");
    return;
  }
  // The free start needs the remote flag to be false; with no value set, the default of true leads
  // to the video.
  if (_type == BoosterType::Autoplay && step == kTutorialStepFree &&
      !RemoteValues::Current().GetBool(kShowRewardedInTutorialKey, true)) {
    OnRewardedVideo(true);
    return;
  }
  ShowVideo();
}

void AutoplayButtonPanel::ShowVideo() {
  ShowRewardedVideoFor(this, &AutoplayButtonPanel::OnRewardedVideo,
                       &VideoMessages::ShowMessageAdsNotReady);
}

void AutoplayButtonPanel::OnRewardedVideo(bool isReward) {
  if (isReward)
    Activate();
  else
    engine::Log::Info("NOT REWARDED");
}

void AutoplayButtonPanel::Activate() {
  if (_type == BoosterType::Autoplay) {
    // Autoplay is started through the auto-merge controller, while other types activate their
    // booster directly.
    if (AutoMergeContoller* autoMerge = AutoMergeContoller::instance()) autoMerge->OnRewarded(true);
  } else if (Booster* shown = booster()) {
    shown->Activate();
  }
  OnState();
}

void AutoplayButtonPanel::OnState() {
  // Filling the timer makes the next Update pass its threshold at once, instead of waiting out the
  // interval.
  _tmr = _TMR_UPD;
}

void AutoplayButtonPanel::Start() {
  engine::Ref<AutoplayButtonPanel> self(this);
  if (Booster* shown = booster())
    _stateChanged = shown->OnStateChanged.Listen([self] {
      if (self) self->OnState();
    });
  // Zero elapsed time sets texts and visibility right away without advancing the glow or the fill.
  Refresh(0);
}

void AutoplayButtonPanel::Update() {
  _tmr += engine::Time::deltaTime();
  if (_tmr < _TMR_UPD) return;
  // The whole gathered time is passed on, not the nominal interval, so animations keep their pace
  // when frames are slow.
  const float elapsed = _tmr;
  _tmr = 0;
  Refresh(elapsed);
}

void AutoplayButtonPanel::Refresh(float elapsed) {
  const Booster* shown = booster();
  if (!shown) return;
  ReadBooster(*shown);
  UpdateGlow(elapsed);
  UpdateLook(*shown, elapsed);
  UpdateTexts();
}

void AutoplayButtonPanel::ReadBooster(const Booster& shown) {
  _timerIsReady = shown.IsReady();
  _timerIsActive = shown.IsActive();
  _timerProgress = shown.Progress();
  _timerTimeRemaining = shown.TimeRemaining();
}

void AutoplayButtonPanel::UpdateGlow(float elapsed) {
  // The phase runs from 0 to 1 in a second, and PingPong gets 1 to 3: opacity is 1 at phase 0, 0
  // at 0.5 and 1 again at 1. The jump back to 0 therefore doesn't show, nor does the change from a
  // fully lit ready state.
  if (_timerIsActive) {
    _timerActions += elapsed;
    if (_timerActions > 1) _timerActions = 0;
    SetOpacity(_imgGlow, PingPong(_timerActions * 2 + 1));
    return;
  }
  // Outside the active state the same field is the opacity itself, rising or falling over one
  // second.
  _timerActions = _timerIsReady ? std::min(_timerActions + elapsed, 1.f)
                                : std::max(_timerActions - elapsed, 0.f);
  SetOpacity(_imgGlow, _timerActions);
}

void AutoplayButtonPanel::UpdateLook(const Booster& shown, float elapsed) {
  for (const auto& bubbles : _bubblesPArticle) {
    if (!bubbles) continue;
    if (_timerIsActive || _timerIsReady)
      bubbles->Play();
    else
      bubbles->Stop();
  }
  // The fill eases towards the charge. With 0.05 seconds elapsed it covers a quarter of the
  // remaining distance, so from 0 towards 1 it goes to 0.25 and then about 0.44.
  if (_imgFill)
    _imgFill->SetFillAmount(engine::Lerp(_imgFill->fillAmount(), _timerProgress, elapsed * 5));
  SetOpacity(_imgColor, _timerIsActive ? 1 : _curveColor.Evaluate(_timerProgress));
  // An active booster turns the ring as if fully charged. With the default settings half a charge
  // gives -30 degrees per second, and full charge gives -60.
  if (_rotator)
    _rotator->speed =
        engine::Lerp(_rotMin, _rotMax, _rotation.Evaluate(_timerIsActive ? 1 : _timerProgress));
  if (_imgButtonGlow)
    _imgButtonGlow->SetEnabled(_timerIsReady || (_timerIsActive && shown.IsCanBuyMultipleTimes()));
}

void AutoplayButtonPanel::UpdateTexts() {
  // The two conditions are exact opposites, so just one of the objects is shown: the start label
  // when ready and not active, the other for both countdown and recharging.
  Show(_objTextRefill, _timerIsActive || !_timerIsReady);
  Show(_objTextStart, !_timerIsActive && _timerIsReady);
  if (_textButton)
    _textButton->text = _timerIsActive ? ActiveText(_timerTimeRemaining) : _txtRecharging;
}
