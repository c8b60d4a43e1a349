/*
 * Runs a crate through repeated rounds of spin and reveal. ShowBox stores the world, the callback
 * and the grade, then starts a coroutine that swaps the item picture for the strip, waits out the
 * duration and reveals randomGrade. A rewarded video may raise randomGrade and starts the same
 * coroutine again; Close hands the final grade to the stored callback. The grade is settled before
 * a spin begins, so the animation decides nothing, and the callback doubles as the sign that a
 * crate is held.
 */
#include "ui/MysteryBoxPopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/AdsShow.h"
#include "core/AudioController.h"
#include "core/CrateOffer.h"
#include "core/GameFieldController.h"
#include "core/ItemsController.h"
#include "core/RemoteValues.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "services/VideoMessages.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

float MysteryBoxPopup::SpinningTime() const {
  // An infinite length would keep the loop in Spin running for good, so it falls back to the
  // default too. Zero is accepted and still spins for a frame.
  const float seconds = RemoteValues::Current().GetFloat(keySpinningTime, spinningTime);
  return std::isfinite(seconds) && seconds >= 0 ? seconds : spinningTime;
}

int MysteryBoxPopup::MaxGrade() const {
  return CrateOffer::For(_world).MaxAvailableGrade();
}

bool MysteryBoxPopup::isMaxLvl() const {
  // A field may yield a grade above the shop's best: with a best of 4, grade 5 counts as the
  // maximum and is not raised.
  return randomGrade >= MaxGrade();
}

void MysteryBoxPopup::Awake() {
  engine::Ref<MysteryBoxPopup> self(this);
  if (_upgradeButton)
    _upgradeButton->onClick.Subscribe([self] {
      if (self) self->Upgrade();
    });
  WireToClose(_buttonClose.get());
}

void MysteryBoxPopup::OnEnable() {
  // Reveal leaves the last item's sprite in the image, so it is replaced here.
  if (_itemImage) _itemImage->sprite = _unknown;
}

void MysteryBoxPopup::ShowBox(BoxView* box, std::function<void(int)> onOpen) {
  if (!box) return;
  _world = box->world();
  _boxType = box->boxType();
  _openCallback = std::move(onOpen);
  SetShown(_imgTitleGiftbox, _boxType == BoxView::BoxType::BoxGift);
  SetShown(_imgTitleMysterybox, _boxType == BoxView::BoxType::BoxMystery);
  const GameFieldController* field = GameFieldController::GetInstance(_world);
  randomGrade = field ? field->GetGradeRandomBox() : box->itemGradeInside();
  // Comes last, because the spin reads the world and grade set above.
  StartSpin();
}

void MysteryBoxPopup::StartSpin() {
  // On an inactive object nothing spins, but the grade and callback are already stored, so Close
  // still opens the crate.
  if (!gameObject()->activeInHierarchy()) return;
  // Two coroutines at once would both tick and reveal.
  if (_spin) StopCoroutine(_spin);
  _isSpinning = true;
  _spin = StartCoroutine(Spin());
}

engine::Routine MysteryBoxPopup::Spin() {
  co_yield engine::NextFrame{};
  const float duration = SpinningTime();
  ShowSpinning(duration);
  float ticks = 0;
  // With a delay of 0.15 and frames of 0.1 s, ticks reaches 0.1, then 0.2, so a sound plays every
  // second frame; the excess is dropped by the reset.
  for (float elapsed = 0; elapsed <= duration;) {
    co_yield engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
    if (!isSoundTicking) continue;
    ticks += engine::Time::deltaTime();
    if (ticks <= _soundTickDelay) continue;
    ticks = 0;
    PlaySound(_clipTick);
  }
  Reveal();
}

void MysteryBoxPopup::ShowSpinning(float duration) {
  // Locked until Reveal unlocks it at the end of the spin.
  if (_buttonClose) _buttonClose->interactable = false;
  SetOfferShown(false);
  FillStrip();
  SetShown(_spinObj, true);
  if (_itemImage) _itemImage->gameObject()->SetActive(false);
  if (_itemName) _itemName->text = kSpinningText;
  if (isSoundTicking) return;
  if (AudioController* audio = AudioController::instance()) audio->PlayItemReveal(duration);
}

// The strip shows the grades a crate may hold, from the lowest, round and round; its last
// picture repeats its first, so that the wrap from its end to its start is not seen.
void MysteryBoxPopup::FillStrip() {
  // With a single picture the cycle below would be 0, and the modulo would divide by zero.
  if (_spinPictures.size() < 2) return;
  const ItemsController* items = ItemsController::GetInstance(_world);
  // The smaller of the best grade and the last index in the table, plus one to make it a count. A
  // best grade of 4 with 10 grades gives 5, so seven pictures show 0, 1, 2, 3, 4, 0 and again 0.
  const int grades = items ? std::min(MaxGrade(), items->GradesCount() - 1) + 1 : 1;
  const size_t cycle = _spinPictures.size() - 1;
  for (size_t i = 0; i < _spinPictures.size(); ++i)
    if (const ItemGradeData* data = GradeData(static_cast<int>(i % cycle) % std::max(grades, 1));
        data && _spinPictures[i])
      _spinPictures[i]->sprite = data->sprite;
}

void MysteryBoxPopup::Reveal() {
  _isSpinning = false;
  // The coroutine is ending by itself, so StartSpin and Close have nothing left to stop.
  _spin = 0;
  SetShown(_spinObj, false);
  if (const ItemGradeData* data = GradeData(randomGrade)) {
    if (_itemImage) _itemImage->sprite = data->sprite;
    if (_itemName) _itemName->text = data->name;
  }
  if (_itemImage) _itemImage->gameObject()->SetActive(true);
  SetShown(_maxUpgrade, isMaxLvl());
  if (_upgradeButton) _upgradeButton->gameObject()->SetActive(!isMaxLvl());
  PlaySound(_clipReveal);
  SetOfferShown(true);
  if (_buttonClose) _buttonClose->interactable = true;
}

void MysteryBoxPopup::SetOfferShown(bool shown) {
  if (!_cgUpgradePanel) return;
  _cgUpgradePanel->alpha = shown ? 1.f : 0.f;
  // Zero alpha only hides the panel; its button must be locked separately.
  _cgUpgradePanel->interactable = shown;
}

void MysteryBoxPopup::Upgrade() {
  engine::Ref<MysteryBoxPopup> self(this);
  AdsShow::Current().ShowRewardedVideo([self](bool isRewarded) {
    if (self) self->OnAdsRewarded(isRewarded);
  });
}

void MysteryBoxPopup::OnAdsRewarded(bool isRewarded) {
  if (!isRewarded) {
    VideoMessages::ShowMessageVideoNotWatched();
    engine::Log::Info("mystery Not reawrded!");
    return;
  }
  // Close empties the callback, so a reward that arrives after closing changes nothing.
  if (!HoldsBox()) return;
  if (!isMaxLvl()) ++randomGrade;
  StartSpin();
}

void MysteryBoxPopup::Close() {
  // The callback is emptied before it runs, so a second Close, even from inside it, cannot open
  // the crate twice.
  if (std::function<void(int)> open = std::exchange(_openCallback, nullptr)) open(randomGrade);
  if (_spin) StopCoroutine(_spin);
  _spin = 0;
  _isSpinning = false;
  UIPopup::Close();
}

const ItemGradeData* MysteryBoxPopup::GradeData(int grade) const {
  const ItemsController* items = ItemsController::GetInstance(_world);
  // An empty table gives null, and the callers then keep the picture and text they have.
  return items && items->GradesCount() > 0 ? &items->GetGradeData(grade) : nullptr;
}

void MysteryBoxPopup::PlaySound(const engine::AudioClip& clip) const {
  if (clip.name.empty()) return;
  if (AudioController* audio = AudioController::instance()) audio->PlaySound(clip, 1, 1);
}
