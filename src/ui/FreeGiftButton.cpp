/*
 * Switches a button between an available and a locked look, driven by one cached end time.
 * OnEnable derives the look from that time, and a successful click moves the time forward and
 * stores it. While time is left, a routine refreshes the text about once a second and unlocks the
 * button at the end. The lock follows from the clock alone, so nothing has to run while the object
 * is disabled.
 */
#include "ui/FreeGiftButton.h"

#include <algorithm>
#include <cstdio>

#include "core/RemoteValues.h"
#include "features/shop/ShopController.h"
#include "platform/engine/GameObject.h"
#include "ui/FreeGiftEndTime.h"
#include "ui/UIController.h"

std::string FreeGiftButton::world() const {
  const UIController* hud = gameObject()->GetComponentInParent<UIController>();
  return hud ? hud->world() : std::string();
}

engine::TimeSpan FreeGiftButton::Cooldown() const {
  const int minutes = RemoteValues::Current().GetInt(timeGiftKey, _giftTimeoutMinute);
  // A negative remote value counts as 0. The default of 120 minutes gives 7200 seconds.
  return engine::TimeSpan::FromSeconds(std::max(minutes, 0) * 60.0);
}

engine::DateTime FreeGiftButton::EndTime() {
  if (!_isDtCached) {
    _dtCached = FreeGiftEndTime::Read(world(), Cooldown());
    _isDtCached = true;
  }
  return _dtCached;
}

engine::TimeSpan FreeGiftButton::TimeLeft() {
  // An end in the past gives zero rather than a negative span, which isTimerActive reads as
  // available.
  return std::max(EndTime() - FreeGiftEndTime::Now(), engine::TimeSpan::Zero());
}

std::string FreeGiftButton::CountdownText(engine::TimeSpan left) {
  const auto seconds = static_cast<long long>(std::max(left.TotalSeconds(), 0.0));
  char text[32];
  // Fractions of a second are dropped, and hours are not wrapped at 24: 90061 seconds become
  // "25:01:01".
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

void FreeGiftButton::Awake() {
  if (!_getButton) _getButton = GetComponent<engine::Button>();
  if (!_image) _image = GetComponent<engine::Image>();
  engine::Ref<FreeGiftButton> self(this);
  if (_getButton)
    _getButton->onClick.Subscribe([self] {
      if (self) self->FreeGiftClick();
    });
}

void FreeGiftButton::OnEnable() {
  // StartCounting does nothing while this flag is set, so it is cleared before the countdown is
  // started anew.
  isCounting = false;
  const bool isLocked = isTimerActive();
  SetDisplay(isLocked);
  if (isLocked) StartCounting();
}

void FreeGiftButton::FreeGiftClick() {
  ShopController* shop = ShopController::GetInstance(world());
  // When the shop gives no gift, nothing is locked or stored and the player can press again.
  if (!shop || !shop->GetFreeGift()) return;
  // The cache has to change along with the store, because EndTime does not read the store again
  // once it has a value.
  _dtCached = FreeGiftEndTime::Now() + Cooldown();
  _isDtCached = true;
  FreeGiftEndTime::Store(world(), _dtCached);
  // With a cooldown of zero the end is already reached here, so the button stays available and no
  // countdown starts.
  SetDisplay(isTimerActive());
  if (isTimerActive()) StartCounting();
}

void FreeGiftButton::SetDisplay(bool isLocked) {
  if (_timerTransform) _timerTransform->SetActive(isLocked);
  if (_freeText) _freeText->gameObject()->SetActive(!isLocked);
  if (_getButton) _getButton->interactable = !isLocked;
  if (_image) _image->color = isLocked ? _colorLocked : _colorAvailable;
  if (isLocked && _timerText) _timerText->text = CountdownText(TimeLeft());
}

void FreeGiftButton::StartCounting() {
  // The flag keeps a second routine from running beside the first.
  if (isCounting || !gameObject()->activeInHierarchy()) return;
  isCounting = true;
  StartCoroutine(Countdown());
}

engine::Routine FreeGiftButton::Countdown() {
  while (isTimerActive()) {
    if (_timerText) _timerText->text = CountdownText(TimeLeft());
    // The wait only sets how often the text is refreshed. The time left is computed from the clock
    // on each pass, so late wake-ups do not add up.
    co_yield engine::WaitForSecondsRealtime{1};
  }
  SetDisplay(false);
  isCounting = false;
}
