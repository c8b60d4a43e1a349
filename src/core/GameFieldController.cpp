/*
 * Runs one world's field from loading to saving. Start rebuilds the saved field or spawns the
 * starting places, then sets isLoaded, without which saves and world-state changes are ignored.
 * Update watches the gameplay controller's crate timer and drops a crate once it is full and a
 * place is free, while merges and level-ups work on the same Places and Items lists. Listeners
 * hear of changes through OnFieldChanged; what spawning raises during a load is held back and
 * raised once at its end. Hiding the world starts a stopwatch and saves; showing it hands the
 * elapsed time to OfflineProgress.
 */
#include "core/GameFieldController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "core/CameraController.h"
#include "core/CrateOdds.h"
#include "core/CrateOffer.h"
#include "core/DropRules.h"
#include "core/GameEvents.h"
#include "core/GameFieldSaver.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/ItemsController.h"
#include "core/OfflineProgress.h"
#include "core/Place.h"
#include "kit/Coroutines.h"
#include "persistence/PlayerPrefsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace {

// A reference can still resolve while its object is already marked destroyed, so both are checked
// before an item is used.
bool IsGone(const engine::Ref<Item>& item) {
  return !item || item->gameObject()->isDestroyed();
}

// Crates created while the field loads appear, at rest, on the next frame.
void ActivateNextFrame(engine::GameObject* object) {
  engine::Ref<engine::GameObject> ref(object);
  Coroutines::ActionDelayed([ref] {
    if (ref) ref->SetActive(true);
  });
}

// Destroyed children may still be in the list, so they are skipped.
int LiveChildCount(const engine::GameObject& object) {
  return static_cast<int>(std::count_if(object.children().begin(), object.children().end(),
                                        [](const auto& c) { return !c->isDestroyed(); }));
}

}  // namespace

std::string GameFieldController::MaxGradeKey() const {
  return "max_grade_" + world();
}

// Defaults to 0, so the first merge, two grade-0 items into grade 1, already counts as a new best.
int GameFieldController::MaxItemGradeMerged() const {
  return PlayerPrefsManager::GetInt(MaxGradeKey(), 0);
}

void GameFieldController::SetMaxItemGradeMerged(int grade) {
  PlayerPrefsManager::SetInt(MaxGradeKey(), grade);
}

// With 6 default places and level 2 the target is 8; without a gameplay controller it stays at the
// default.
int GameFieldController::PlacesTarget() const {
  const GameplayController* gameplay = gameplayController();
  return defaultPlacesCount + (gameplay ? gameplay->levelCurrent() : 0);
}

// Subtracts the taken places from the list size, so a null entry counts as free, as it does in
// HasFreeSpace.
int GameFieldController::FreeSpaceCount() const {
  const auto taken = std::count_if(Places.begin(), Places.end(),
                                   [](const engine::Ref<Place>& p) { return p && !p->IsEmpty(); });
  return static_cast<int>(Places.size() - taken);
}

bool GameFieldController::HasFreeSpace() const {
  return std::any_of(Places.begin(), Places.end(),
                     [](const engine::Ref<Place>& p) { return !p || p->IsEmpty(); });
}

// Returns 0 both for an empty field and for one that holds only grade-0 items.
int GameFieldController::MaxItemGradeOnField() const {
  int best = 0;
  for (const auto& item : Items)
    if (!IsGone(item)) best = std::max(best, item->Grade());
  return best;
}

// The coin factor and the items controller are looked up once for the whole sum. An item that
// yields 10 coins per tick with a tickDelay of 2 adds 5.
double GameFieldController::CoinsPerSecond() const {
  const double coinFactor = CrateOdds::For(world()).CoinFactor();
  const ItemsController* items = itemsController();
  double sum = 0;
  for (const auto& item : Items)
    if (!IsGone(item)) sum += item->CoinsPerTickWith(coinFactor, items) / item->tickDelay;
  return sum;
}

GameFieldController::MinMaxPositions GameFieldController::GetMinMaxPositions() const {
  engine::Vec2 low{}, high{};
  bool first = true;
  for (const auto& place : Places) {
    if (!place) continue;
    const engine::Vec3 p = place->transform().position();
    low = first ? p.xy() : engine::Vec2{std::min(low.x, p.x), std::min(low.y, p.y)};
    high = first ? p.xy() : engine::Vec2{std::max(high.x, p.x), std::max(high.y, p.y)};
    first = false;
  }
  // Positions are the centres of places, so half a spacing is added around them: centres from x =
  // -1 to 1 with spacing 1 give -1.5 to 1.5. Without places the result is one cell around the
  // origin.
  const engine::Vec2 half = (Aligner ? Aligner->Spacing() : engine::Vec2{}) * 0.5f;
  return {low - half, high + half};
}

// Aligns once after the whole batch instead of after each place.
void GameFieldController::SpawnPlaces(int count) {
  for (int i = 0; i < count; ++i) AddPlace(false);
  if (Aligner) Aligner->Align();
}

Place* GameFieldController::AddPlace(bool isAlignAfter) {
  if (!_placeTemplate) {
    engine::Log::Error("Can't spawn place. No place template in world " + world());
    return nullptr;
  }
  // The children are counted before the copy is made, so with three live children the new place
  // gets the suffix 3.
  const std::string name = "Place_" + world() + "_" + std::to_string(LiveChildCount(*gameObject()));
  engine::GameObject* copy =
      gameObject()->engine()->Instantiate(*_placeTemplate->gameObject(), gameObject());
  copy->name = name;
  copy->SetActive(true);
  Place* place = copy->GetComponent<Place>();
  Places.emplace_back(place);
  if (isAlignAfter && Aligner) Aligner->Align();
  RaiseFieldChanged();
  return place;
}

Item* GameFieldController::SpawnItemAtPlace(engine::Transform& place, int grade) {
  if (!_itemTemplate) {
    engine::Log::Error("Can't spawn item. No item template in world " + world());
    return nullptr;
  }
  engine::GameObject* placeObject = place.gameObject();
  engine::GameObject* copy =
      gameObject()->engine()->Instantiate(*_itemTemplate->gameObject(), placeObject);
  copy->transform().SetPosition(place.position());
  copy->SetActive(true);
  Item* item = copy->GetComponent<Item>();
  item->SetParent(placeObject);
  // The grade is set before the change is raised, so listeners see the final one unless the caller
  // passed a negative grade.
  if (grade >= 0) item->SetGrade(grade);
  Items.emplace_back(item);
  RaiseFieldChanged();
  // The stuck check waits so that a caller who passed a negative grade can set it first, and so
  // that a field being rebuilt is complete when it is judged. The reference guards against the
  // controller being gone by then.
  engine::Ref<GameFieldController> self(this);
  Coroutines::ActionDelayed([self] {
    if (self) self->CheckStuck();
  });
  return item;
}

Place* GameFieldController::GetRandomFreePlace() const {
  const int n = static_cast<int>(Places.size());
  if (n == 0) return nullptr;
  const int start = engine::Random::Range(0, n);
  // Starting at 4 of 6 places, the walk goes 4, 5, 0, 1 and so on. The choice is not uniform: a
  // free place that follows a run of taken ones is picked more often.
  for (int step = 0; step <= n; ++step) {
    Place* place = Places[(start + step) % n].get();
    if (place && place->IsEmpty()) return place;
  }
  return nullptr;
}

// The first template of the type wins if the list holds several.
const BoxView* GameFieldController::BoxTemplate(BoxView::BoxType boxType) const {
  for (const auto& box : _boxTemplates)
    if (box && box->boxType() == boxType) return box.get();
  return nullptr;
}

BoxView* GameFieldController::SpawnBox(BoxView::BoxType boxType, int grade, Place* place) {
  if (!place) place = GetRandomFreePlace();
  // A better crate is a timer crate too: the tutorial holds it with the plain ones.
  const bool isHeld = DropRules::Current().AreTimerCratesHeld() && !IsLoading &&
                      (boxType == BoxView::BoxType::Box || boxType == BoxView::BoxType::BetterBox ||
                       boxType == BoxView::BoxType::BoxMystery);
  // Gift, shop and video crates are not held back, nor is any crate of a saved field being
  // rebuilt. Callers must expect null.
  if (isHeld || !place) return nullptr;
  const BoxView* boxTemplate = BoxTemplate(boxType);
  if (!boxTemplate) {
    engine::Log::Info("Can't spawn box. No type " + BoxView::TypeName(boxType));
    return nullptr;
  }
  engine::GameObject* copy =
      gameObject()->engine()->Instantiate(*boxTemplate->gameObject(), place->gameObject());
  BoxView* box = copy->GetComponent<BoxView>();
  box->SetItemInside(grade);
  // Activation comes before DropTo because an active crate falls while an inactive one rests at
  // once. During a load the copy therefore stays inactive here and appears on the next frame.
  copy->SetActive(!IsLoading);
  if (IsLoading) ActivateNextFrame(copy);
  box->DropTo(place);
  if (!IsLoading) GameEvents::onCrateDropped.Raise(world(), *box);
  return box;
}

Place* GameFieldController::ScriptedDropPlace() const {
  // Indices count from 0, so these are the second and third places; the size check covers a
  // shorter field.
  for (size_t index : {1u, 2u})
    if (index < Places.size() && Places[index] && Places[index]->IsEmpty())
      return Places[index].get();
  return GetRandomFreePlace();
}

bool GameFieldController::IsMysteryDrop() const {
  if (!CrateOffer::For(world()).IsRandomBoxesAvailable()) return false;
  const float chance = CrateOdds::For(world()).MysteryChance(boxMysteryDropChance);
  return engine::Random::Value() < chance;
}

BoxView* GameFieldController::SpawnBoxRandom() {
  if (DropRules::Current().IsDropScripted())
    return SpawnBox(BoxView::BoxType::Box, 0, ScriptedDropPlace());
  // The 0 is only a placeholder for a mystery crate, whose grade is rolled when it opens.
  if (IsMysteryDrop()) return SpawnBox(BoxView::BoxType::BoxMystery, 0, nullptr);
  // One or more extra grades turn the plain crate into a BetterBox holding that grade; with none
  // it stays a Box of grade 0.
  const int grade = CrateOdds::For(world()).ExtraGrades();
  const auto type = grade > 0 ? BoxView::BoxType::BetterBox : BoxView::BoxType::Box;
  return SpawnBox(type, grade, nullptr);
}

int GameFieldController::GetGradeRandomBox() const {
  const int maxGrade = CrateOffer::For(world()).MaxAvailableGrade();
  const float a = std::clamp(boxMysteryChanceCurve.Evaluate(engine::Random::Value()), 0.f, 1.f);
  // Maps the curve value from [0, 1] onto 1 to maxGrade and rounds to nearest, halves to even by
  // default. With maxGrade 6 and a = 0.5, 1 + 5 * 0.5 = 3.5 becomes 4.
  const int grade = static_cast<int>(std::nearbyint(1 + (maxGrade - 1) * static_cast<double>(a)));
  const ItemsController* items = itemsController();
  // The shop's best grade may exceed the grades that exist, so the result is capped at the last
  // one.
  return items ? std::clamp(grade, 0, std::max(items->GradesCount() - 1, 0)) : grade;
}

void GameFieldController::MergeItems(Item* dropped, Item* dropTo) {
  if (!dropped || !dropTo) {
    engine::Log::Info("Can't merge - one item is null");
    return;
  }
  const ItemsController* items = itemsController();
  // Grades count from 0, so the last one is GradesCount() - 1 and has no next grade to merge into.
  if (!items || dropped->Grade() >= items->GradesCount() - 1) {
    engine::Log::Info("Can't merge - MAX GRADE!");
    return;
  }
  dropTo->Upgrade();
  // The merged item leaves the list before AddExp runs, because the experience can raise the level
  // and OnLevelUp then saves the field.
  std::erase_if(Items, [dropped](const engine::Ref<Item>& i) { return i == dropped; });
  dropped->Dispose();
  const int grade = dropTo->Grade();
  if (GameplayController* gameplay = gameplayController()) gameplay->AddExp(grade);
  // The new record is stored before its listeners run, so they read the updated value.
  if (grade > MaxItemGradeMerged()) {
    SetMaxItemGradeMerged(grade);
    OnNewItemUnlocked.Raise();
    GameEvents::onNewHighestGrade.Raise(world(), grade);
  }
  OnFieldChanged.Raise();
  GameEvents::onItemsMerged.Raise(world(), grade);
}

void GameFieldController::OnItemMoved() {
  OnFieldChanged.Raise();
}

void GameFieldController::RaiseFieldChanged() {
  if (IsLoading)
    _isFieldChangeHeld = true;
  else
    OnFieldChanged.Raise();
}

void GameFieldController::BeginLoading() {
  IsLoading = true;
}

void GameFieldController::EndLoading() {
  IsLoading = false;
  // Reads and clears the note in one step; a load that changed nothing raises nothing.
  if (!std::exchange(_isFieldChangeHeld, false)) return;
  OnFieldChanged.Raise();
  // The new places hear their boosts only once they start: their items look now.
  for (const auto& item : Items)
    if (!IsGone(item)) item->OnChanged();
}

bool GameFieldController::CheckStuck() {
  std::map<int, int> gradeCounts;
  for (const auto& place : Places) {
    if (!place) continue;
    // One empty place, one crate or one pair of equal grades means the player can still act, so
    // the field is not stuck.
    if (place->IsEmpty() || place->HasBox()) return false;
    if (const Item* item = place->GetItem(); item && ++gradeCounts[item->Grade()] > 1) return false;
  }
  if (gradeCounts.empty()) return false;
  // The map is ordered by grade, so its first key is the lowest.
  const int lowest = gradeCounts.begin()->first;
  const ItemsController* items = itemsController();
  if (items && lowest >= items->GradesCount() - 1) return false;
  // Takes a single step per call: grades 2, 3, 5 become 3, 3, 5 and can merge, while 3, 5, 7
  // become 4, 5, 7 and remain without a pair.
  for (const auto& item : Items)
    if (!IsGone(item) && item->Grade() == lowest) item->Upgrade();
  return true;
}

void GameFieldController::CacheItemResync() {
  // Walks backwards so that erasing an entry does not skip the next one to check.
  for (auto it = Items.end(); it != Items.begin();) {
    --it;
    if (!IsGone(*it)) continue;
    engine::Log::Info("ItemCache: Remove wrong item");
    it = Items.erase(it);
  }
  // Runs after the removal and adds items that sit on a place but are absent from the list.
  for (const auto& place : Places) {
    Item* item = place ? place->GetItem() : nullptr;
    if (!item || std::find(Items.begin(), Items.end(), item) != Items.end()) continue;
    Items.emplace_back(item);
    engine::Log::Info("ItemCache: Add missing item");
  }
}

void GameFieldController::SyncPlacesCount(bool isShowPopup) {
  // Each round adds or removes one place and reads the target afresh. Going from 6 to 8 takes two
  // rounds, and the third returns. The limit keeps a target that is never met from looping
  // forever.
  for (int round = 0; round < kMaxSyncRounds; ++round) {
    const int count = static_cast<int>(Places.size());
    const int target = PlacesTarget();
    if (count == target) return;
    if (count > target) {
      if (Places.back()) gameObject()->engine()->Destroy(Places.back()->gameObject());
      Places.pop_back();
      engine::Log::Info("Remove 1 place");
      continue;
    }
    engine::Log::Info("Spawn additional place");
    const size_t before = Places.size();
    SpawnPlaces(1);
    // AddPlace adds nothing without a template, so further rounds would not help; the error below
    // is logged.
    if (Places.size() == before) break;
    if (isShowPopup) GameEvents::onLevelPlaceAdded.Raise(world());
  }
  engine::Log::Error("Error in places generation");
}

void GameFieldController::OnLevelUp() {
  engine::Log::Info("OnLevelUp. Needed places: " + std::to_string(PlacesTarget()) + "   " +
                    std::to_string(Places.size()));
  SyncPlacesCount(true);
  // Saved after the sync so that the stored field includes the new places.
  Save();
  if (Aligner) Aligner->Align();
  if (CameraController* camera = CameraController::instance()) camera->AlignAtNextFrame(true);
}

void GameFieldController::Awake() {
  WorldControllerBase::Awake();
  _timeCounter.emplace("tc_" + world());
  Aligner = GetComponent<GameFieldAligner>();
}

void GameFieldController::Start() {
  engine::Ref<GameFieldController> self(this);
  if (GameplayController* gameplay = gameplayController())
    _newLevel = gameplay->OnNewLevel.Listen([self] {
      if (self) self->OnLevelUp();
    });
  _pauseForAds = GameEvents::onPauseForAds.Listen([self] {
    if (self) self->isPauseForAds = true;
  });
  if (!Load()) SpawnPlaces(defaultPlacesCount);
  // Must precede SetWorldState, which ignores calls until the field is loaded.
  isLoaded = true;
  SetWorldState(true);
}

void GameFieldController::OnEnable() {
  // Start has not run yet on the first activation and will make the field active itself.
  if (!isLoaded) return;
  SetWorldState(true);
  if (engine::Time::unscaledTime() > kResyncAfterStart) CacheItemResync();
}

void GameFieldController::OnDisable() {
  // Being destroyed is not the world being hidden.
  if (!gameObject()->isDestroyed()) SetWorldState(false);
}

void GameFieldController::Update() {
  GameplayController* gameplay = gameplayController();
  if (!gameplay) return;
  const float timeForBox = gameplay->TimeForBoxCurrent();
  // A full field leaves the timer as it is, so the waiting crate can drop once a place is free.
  // The check for a positive time also keeps the division valid.
  if (timeForBox <= 0 || gameplay->TimerBox() / timeForBox < 1 || !HasFreeSpace()) return;
  SpawnBoxRandom();
  // Restarts even when SpawnBoxRandom returned null, for example while timer crates are held.
  gameplay->SetTimerBox(0);
}

void GameFieldController::OnApplicationFocus(bool focus) {
  // Set before SetWorldState, because a return runs the offline simulation inside that call.
  isShowReturningPopup = true;
  SetWorldState(focus);
}

void GameFieldController::OnApplicationPause(bool pause) {
  isShowReturningPopup = true;
  SetWorldState(!pause);
}

void GameFieldController::OnApplicationQuit() {
  WorldControllerBase::OnApplicationQuit();
  Save();
}

std::string GameFieldController::SaveDataKey() const {
  return "save_gamefield_" + world();
}

void GameFieldController::Save() {
  // A field that was never loaded must not overwrite the saved one.
  if (isLoaded && !IsLoading) GameFieldSaver::Save(*this);
}

bool GameFieldController::Load() {
  return GameFieldSaver::Load(*this);
}

void GameFieldController::SetWorldState(bool isActive) {
  if (!isLoaded || !_timeCounter) return;
  // Affects logging only; other worlds take the same steps silently.
  const bool isLogged = world() == "World2";
  if (!isActive) {
    if (isLogged) engine::Log::Info("START TIMER");
    _timeCounter->StartTimer();
    Save();
    return;
  }
  if (isLogged) engine::Log::Info("STOP TIMER AND SIM");
  SimulateTimeOffline(_timeCounter->StopTimer());
}

void GameFieldController::SimulateTimeOffline(engine::TimeSpan span) {
  OfflineProgress::Simulate(*this, span);
}

void GameFieldController::_OfflineSpawnBoxes(engine::TimeSpan span) {
  OfflineProgress::SpawnBoxes(*this, span);
}

engine::Decimal GameFieldController::_OfflineAddCoins(engine::TimeSpan span) {
  return OfflineProgress::AddCoins(*this, span);
}

engine::Decimal GameFieldController::_AddCoins(engine::TimeSpan span) const {
  return OfflineProgress::ItemsIncome(*this, span);
}

void GameFieldController::OnDestroy() {
  WorldControllerBase::OnDestroy();
  _newLevel.Reset();
}
