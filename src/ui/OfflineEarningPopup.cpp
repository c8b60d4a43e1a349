/*
 * Keeps two amounts for one report: the one shown and the one already paid. Each rewarded video
 * multiplies the first; Settle then pays the difference and makes them equal, so calling it again
 * pays nothing more. A report is held from SetData until Close, and _isActivated marks that span.
 */
#include "ui/OfflineEarningPopup.h"

#include "core/GameplayController.h"
#include "persistence/Extensions.h"
#include "persistence/SaveableDecimal.h"
#include "platform/engine/GameObject.h"
#include "services/VideoMessages.h"
#include "ui/RewardedVideoFor.h"

namespace {

constexpr const char* kCountPlaceholder = "%count%";

std::string Replaced(std::string text, const std::string& count) {
  const std::string placeholder = kCountPlaceholder;
  // The search resumes after the inserted count, so inserted text is not searched again.
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + count.size()))
    text.replace(at, placeholder.size(), count);
  return text;
}

}  // namespace

void OfflineEarningPopup::Awake() {
  engine::Ref<OfflineEarningPopup> self(this);
  if (_doubleButton)
    _doubleButton->onClick.Subscribe([self] {
      if (self) self->DoubleCoins();
    });
  WireToClose(_claimButton.get());
  WireToClose(_closeButton.get());
}

void OfflineEarningPopup::SetData(const engine::Decimal& coins, const std::string& world) {
  if (_isActivated) return;
  // Both start equal, so closing without a video adds nothing.
  _offlineEarnedCoins = _paid = coins;
  _world = world;
  adsWatched = 0;
  if (_title) _title->SetActive(true);
  if (_titleSecond) _titleSecond->SetActive(false);
  ShowAmount();
  _isActivated = true;
}

void OfflineEarningPopup::ShowAmount() {
  if (_offlineEarnedCoinsText)
    _offlineEarnedCoinsText->text =
        Replaced(_earnedString, Extensions::ToStringShorten(_offlineEarnedCoins));
  if (_doubleOfflineEarnedCoinsText)
    _doubleOfflineEarnedCoinsText->text =
        Extensions::ToStringShorten(_offlineEarnedCoins * engine::Decimal(_MULTIPLIER));
}

void OfflineEarningPopup::DoubleCoins() {
  ShowRewardedVideoFor(this, &OfflineEarningPopup::OnAdsRewarded,
                       &VideoMessages::ShowMessageVideoNotReady);
}

void OfflineEarningPopup::OnAdsRewarded(bool isRewarded) {
  if (!isRewarded) {
    VideoMessages::ShowMessageVideoNotWatched();
    return;
  }
  // A reward that arrives after Close has no report to double.
  if (!_isActivated) return;
  _offlineEarnedCoins *= engine::Decimal(_MULTIPLIER);
  ++adsWatched;
  // For a report of 100, the first video shows 200 and pays 100; the second shows 400 and pays
  // 200.
  Settle();
  if (adsWatched >= kMaxVideos) {
    Close();
    return;
  }
  if (_title) _title->SetActive(false);
  if (_titleSecond) _titleSecond->SetActive(true);
  ShowAmount();
}

void OfflineEarningPopup::Settle() {
  const engine::Decimal owed = _offlineEarnedCoins - _paid;
  _paid = _offlineEarnedCoins;
  if (owed <= engine::Decimal()) return;
  if (GameplayController* gameplay = GameplayController::GetInstance(_world))
    gameplay->coins().Add(owed);
}

void OfflineEarningPopup::Close() {
  // Must run before the flag is cleared; without a held report there is nothing to pay.
  if (_isActivated) Settle();
  adsWatched = 0;
  _isActivated = false;
  UIPopup::Close();
}
