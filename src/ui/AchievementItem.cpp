/*
 * Shows one achievement and lets the player claim its reward. InitItem gives the owner and type,
 * and each use looks the achievement up again through them. SetUi fills in the whole item at Start
 * and after a claim, while Update repeats just SetData, the claim button's part, at intervals.
 */
#include "ui/AchievementItem.h"

#include <algorithm>

#include "core/AudioController.h"
#include "features/achievements/AchievementsController.h"
#include "persistence/Extensions.h"
#include "platform/engine/Time.h"

void AchievementItem::InitItem(AchievementsController* owner, AchievementType type) {
  _owner = owner;
  _type = type;
}

Achievement* AchievementItem::achievement() const {
  return _owner ? _owner->_achievements.Find(_type) : nullptr;
}

void AchievementItem::SetData() {
  const Achievement* shown = achievement();
  // With no achievement found, the button is disabled and shows the reward text.
  isCanClaim = shown && shown->IsCanClaim();
  if (_claimButton) _claimButton->interactable = isCanClaim;
  if (_achClaimButtonText) _achClaimButtonText->text = isCanClaim ? textClaim : textReward;
}

void AchievementItem::SetUi() {
  Achievement* shown = achievement();
  if (!shown) return;
  ShowLevel(*shown);
  ShowClaimState(*shown);
  if (_achRewardText) _achRewardText->text = Extensions::ToStringShorten(shown->CountReward());
  SetData();
}

void AchievementItem::ShowLevel(const Achievement& shown) {
  const AchievementLevel level = shown.GetCurrentLevelData();
  if (_achProgressSlider) _achProgressSlider->SetValue(shown.progress());
  if (_achProgresText)
    _achProgresText->text =
        std::to_string(shown.count()) + "/" + std::to_string(level.requirements);
  if (_achNameText) _achNameText->text = level.name;
  if (_achDescriptionText) _achDescriptionText->text = Achievement::DescriptionOf(level);
}

void AchievementItem::ShowClaimState(const Achievement& shown) {
  const int claimed = shown.levelClaimed();
  // The last medal serves for higher levels: with 3 medals and 5 levels claimed, the index is 2.
  if (_medalImage && !_medals.empty())
    _medalImage->sprite = _medals[std::min<size_t>(claimed, _medals.size() - 1)];
  // With 2 levels claimed, stars 0 and 1 are on and the rest are off.
  for (size_t i = 0; i < _stars.size(); ++i)
    if (_stars[i]) _stars[i]->gameObject()->SetActive(static_cast<int>(i) < claimed);
  if (_panelMaxClaimed) _panelMaxClaimed->SetActive(shown.IsMaxClaimed());
  if (_claimButton) _claimButton->gameObject()->SetActive(!shown.IsMaxClaimed());
}

void AchievementItem::Claim() {
  Achievement* shown = achievement();
  if (!shown) return;
  // The sound plays only when the claim paid something; the item is redrawn either way.
  if (shown->ClaimReward() > 0.001 && !_clipClaimReward.name.empty())
    if (AudioController* audio = AudioController::instance())
      audio->PlaySound(_clipClaimReward, 1, 1);
  SetUi();
}

void AchievementItem::Start() {
  SetUi();
  if (!_claimButton) return;
  // The listener holds a reference it can test, so a click after the item is gone does nothing.
  engine::Ref<AchievementItem> self(this);
  _clicked = _claimButton->onClick.Listen([self] {
    if (self) self->Claim();
  });
}

void AchievementItem::Update() {
  // Frame times add up until kRefreshSeconds is reached, which spares a lookup in each frame.
  time += engine::Time::deltaTime();
  if (time < kRefreshSeconds) return;
  time = 0;
  SetData();
}
