/*
 * Runs the tutorial as one stored step number. Start moves it back to a point where play can
 * resume, then Update regularly checks whether the current step's condition holds, while two steps
 * wait for an event instead. Both ways end in NextStep, which stores the next number, tells the
 * listeners and shows the tip mapped to it. Questions about the field go to the world shown at the
 * moment of asking, and their counts are 0 when there is none.
 */
#include "features/tutorial/TutorialController.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "core/AdsShow.h"
#include "core/AutoplayState.h"
#include "core/CrateOffer.h"
#include "core/GameEvents.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "core/ShownWorld.h"
#include "core/UIPopup.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/PlayerPrefsManagerCached.h"
#include "persistence/SaveableDecimal.h"
#include "persistence/UnreadablePrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

int TutorialController::Step() {
  const int step = PlayerPrefsManagerCached::GetInt(kStepKey, 0);
  // Reading can also write: a value outside 0..kStepStoredMax is kept aside and replaced by 0, so
  // callers get a step within the range.
  return step >= 0 && step <= kStepStoredMax ? step : StartOver();
}

int TutorialController::StartOver() {
  if (engine::PrefsStore* store = PlayerPrefsManager::Store())
    UnreadablePrefs::Keep(*store, PlayerPrefsManager::StoredKey(kStepKey), kStepKey,
                          "is not a step from 0 to " + std::to_string(kStepStoredMax));
  // Comes after the value was kept aside, because it overwrites it.
  SetStep(0);
  return 0;
}

void TutorialController::SetStep(int step) {
  PlayerPrefsManagerCached::SetInt(kStepKey, step);
}

bool TutorialController::IsOfflinePopupAllowed() {
  const int step = Step();
  // From GameOpen on, the popup is held back only in the steps that wait for the shop popup, for a
  // purchase with coins and for autoplay to run.
  return step >= TutorialStep::GameOpen && step != TutorialStep::ShopOpened &&
         step != TutorialStep::CrateBought && step != TutorialStep::Autoplay;
}

bool TutorialController::IsPopupActive(PopupKind kind) {
  const engine::Engine* e = engine::Engine::Current();
  if (!e) return false;
  // Looks through the scene's objects on each call rather than keeping a flag, so there is no
  // state to update when a popup opens or closes.
  for (const auto& root : e->roots())
    for (const UIPopup* popup : root->GetComponentsInChildren<UIPopup>())
      if (popup->kind() == kind) return true;
  return false;
}

GameFieldController* TutorialController::Field() {
  const std::string shown = ShownWorld::Current().Name();
  return shown.empty() ? nullptr : GameFieldController::GetInstance(shown);
}

int TutorialController::CountPlaces(const std::function<bool(const Place&)>& holds) {
  const GameFieldController* field = Field();
  if (!field) return 0;
  return static_cast<int>(
      std::count_if(field->Places.begin(), field->Places.end(),
                    [&](const engine::Ref<Place>& p) { return p && holds(*p); }));
}

int TutorialController::CountItemsGrade(int g) {
  return CountPlaces([g](const Place& p) { return p.GetItem() && p.GetItem()->Grade() == g; });
}

int TutorialController::CountBoxes() {
  return CountPlaces([](const Place& p) { return p.HasBox(); });
}

int TutorialController::CountItems() {
  return CountPlaces([](const Place& p) { return p.HasItem(); });
}

int TutorialController::ResumeStep(int stored) const {
  int step = stored;
  // Walks down to the nearest listed resume point. With points 1, 4 and 9, a stored 7 resumes at 4
  // and a stored 9 stays; below the lowest point it ends at 0.
  while (step > 0 && std::find(_stepPoints.begin(), _stepPoints.end(), step) == _stepPoints.end())
    --step;
  return std::max(step, 0);
}

void TutorialController::Start() {
  const int stored = Step();
  const int resumed = ResumeStep(stored);
  if (resumed != stored) {
    engine::Log::Info("Tutorial: the stored step " + std::to_string(stored) + " resumes at step " +
                      std::to_string(resumed));
    SetStep(resumed);
  }
  HideAll();
  // NotStarted has no condition to wait for, so it is left at once. NextStep shows its tip after
  // HideAll has cleared the scene's initial state; in the opposite order the new tip would be
  // hidden again.
  if (resumed == TutorialStep::NotStarted) NextStep();
}

void TutorialController::Update() {
  _timerUpdate += engine::Time::deltaTime();
  if (_timerUpdate < kCheckInterval) return;
  // Reset to 0 rather than reduced by the interval, so a long frame leads to one check, not
  // several in a row.
  _timerUpdate = 0;
  Upd();
}

void TutorialController::NextStep() {
  const int step = Step();
  if (step >= kStepFinished) return;
  // Leaving either of these steps drops a random crate, giving the steps that count boxes one to
  // find. Without a shown field no crate drops, but the step still advances.
  if (step == TutorialStep::Welcome || step == TutorialStep::FirstCrateOpened)
    if (GameFieldController* field = Field()) field->SpawnBoxRandom();
  // Stored before the event is raised, so a listener that calls Step() already sees the new
  // number.
  SetStep(step + 1);
  onStepReached.Raise(step + 1);
  ShowTipMapped();
}

void TutorialController::HideAll() {
  for (const auto& tip : _steps)
    if (tip) tip->SetActive(false);
}

void TutorialController::ShowTipMapped() {
  HideAll();
  // The position of a step in _map is the index of its tip in _steps: with _map holding 2 and 5,
  // step 5 shows _steps[1]. A step that is not in _map leaves all tips hidden.
  const auto mapped = std::find(_map.begin(), _map.end(), Step());
  const size_t index = static_cast<size_t>(mapped - _map.begin());
  if (mapped != _map.end() && index < _steps.size() && _steps[index])
    _steps[index]->SetActive(true);
}

void TutorialController::Upd() {
  const int step = Step();
  // Steps outside this range are not polled and advance only through a direct call of NextStep.
  if (step < TutorialStep::FirstCrateLands || step > TutorialStep::Autoplay) return;
  if (IsStepDone(step)) NextStep();
}

bool TutorialController::IsStepDone(int step) {
  switch (step) {
    case TutorialStep::FirstCrateLands:
    case TutorialStep::SecondCrateLands:
      return CountBoxes() >= 1;
    case TutorialStep::FirstCrateOpened:
      return CountItems() >= 1;
    case TutorialStep::SecondCrateOpened:
      // Asks for two items of grade 0, the pair that a merge needs; FirstMerge then looks for an
      // item of grade 1.
      return CountItemsGrade(0) > 1;
    case TutorialStep::FirstMerge:
      return CountItemsGrade(1) >= 1;
    case TutorialStep::NewItemPopupOpens:
      return IsPopupActive(PopupKind::NewItemUnlocked);
    case TutorialStep::NewItemPopupCloses:
      // Also true when the popup was never opened, so this step relies on NewItemPopupOpens having
      // been passed first.
      return !IsPopupActive(PopupKind::NewItemUnlocked);
    case TutorialStep::CrateButtonTapped:
      // Returns false because the click handler advances the step itself. The flag keeps repeated
      // checks from subscribing again; if no gameplay controller was found it stays false, and the
      // next check tries anew.
      if (!isBoxclickSub) SubscribeBoxClick();
      return false;
    case TutorialStep::GameOpen:
      return IsReadyToShop();
    case TutorialStep::ShopOpened:
      return IsPopupActive(PopupKind::Shop);
    case TutorialStep::CrateBought:
      // Works like the box click: the purchase handler calls NextStep, so polling must not report
      // the step as done as well.
      if (!isPurchaseItemSub) SubscribePurchase();
      return false;
    case TutorialStep::ShopClosed:
      return IsAutoplayOffered();
    case TutorialStep::Autoplay:
      return AutoplayState::For(ShownWorld::Current().Name()).IsAutoplayActive();
    default:
      return false;
  }
}

bool TutorialController::IsReadyToShop() {
  const std::string shown = ShownWorld::Current().Name();
  const GameFieldController* field = Field();
  const GameplayController* gameplay =
      shown.empty() ? nullptr : GameplayController::GetInstance(shown);
  if (!field || !gameplay) return false;
  const CrateOffer& shop = CrateOffer::For(shown);
  const std::optional<engine::Decimal> price = shop.CurrentPrice(1);
  // The test of `price` has to precede `*price`, since reading an empty optional is undefined. The
  // comparison is strict: coins equal to the price do not count as ready, although the shop itself
  // would sell at that amount.
  return shop.MaxAvailableGrade() > 0 && !IsPopupActive(PopupKind::NewItemUnlocked) && price &&
         *price < gameplay->coins().count() && field->FreeSpaceCount() >= 2 &&
         !IsPopupActive(PopupKind::LevelUp);
}

bool TutorialController::IsAutoplayOffered() {
  return AutoplayState::For(ShownWorld::Current().Name()).IsAutoplayReady() &&
         !IsPopupActive(PopupKind::Shop) && !IsPopupActive(PopupKind::OfflineEarning) &&
         AdsShow::Current().RewardedVideoLoaded();
}

void TutorialController::SubscribeBoxClick() {
  const std::string shown = ShownWorld::Current().Name();
  GameplayController* gameplay = shown.empty() ? nullptr : GameplayController::GetInstance(shown);
  if (!gameplay) return;
  engine::Ref<TutorialController> self(this);
  _boxClick = gameplay->OnBoxClicked.Listen([self] {
    if (self) self->OnBoxClick();
  });
  isBoxclickSub = true;
}

void TutorialController::UnsubscribeBoxClick() {
  _boxClick.Reset();
  isBoxclickSub = false;
}

void TutorialController::OnBoxClick() {
  // Unsubscribing first keeps a second click from advancing the tutorial twice.
  UnsubscribeBoxClick();
  NextStep();
}

void TutorialController::SubscribePurchase() {
  const std::string shown = ShownWorld::Current().Name();
  if (shown.empty()) return;
  engine::Ref<TutorialController> self(this);
  // The world's name is captured by value, so the purchase must happen in the world shown at
  // subscription, even if another is shown later. Free crates raise the same event and are ignored
  // here.
  _purchase =
      GameEvents::onItemBuyed.Listen([self, shown](const std::string& world, int, bool isFree) {
        if (self && world == shown && !isFree) self->OnPurchaseItem();
      });
  isPurchaseItemSub = true;
}

void TutorialController::UnsubscribePurchase() {
  _purchase.Reset();
  isPurchaseItemSub = false;
}

void TutorialController::OnPurchaseItem() {
  // Ends the subscription before advancing, so one purchase moves one step and the flag is clear
  // for a later subscription.
  UnsubscribePurchase();
  NextStep();
}

void TutorialController::OnDestroySingleton() {
  // Drops both subscriptions along with the singleton, so neither event keeps a listener for it.
  UnsubscribeBoxClick();
  UnsubscribePurchase();
}
