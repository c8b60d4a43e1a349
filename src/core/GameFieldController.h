#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/BoxView.h"
#include "core/GameFieldAligner.h"
#include "core/WorldControllerBase.h"
#include "persistence/TimeCounter.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Decimal.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/TimeSpan.h"

class GameplayController;
class Item;
class Place;

// What the scene sets on a world's field: how many places it starts with, and the odds of a
// mystery crate and of its grade.
struct GameFieldControllerSettings {
  int defaultPlacesCount = 6;
  float boxMysteryDropChance = 0.1f;
  // Shapes the grade drawn for a mystery crate: [0, 1] to [0, 1].
  engine::AnimationCurve boxMysteryChanceCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

// The world's field: its places (a grid that grows with the level), the items on them, the
// crates the timer drops, the merging of two items of one grade into one of the next, and the
// rescue of a full field with nothing left to merge. Places, items and crates are copies of the
// templates below, made children of this object (places) and of the places (the rest).
class GameFieldController : public WorldControllerBase<GameFieldController>,
                            public GameFieldControllerSettings {
 public:
  struct MinMaxPositions {
    engine::Vec2 min;
    engine::Vec2 max;
  };

  static constexpr int kMaxSyncRounds = 1001;
  // The item cache is repaired on re-activation only this long after the app started.
  static constexpr float kResyncAfterStart = 5;

  // Scene settings.
  engine::Ref<Place> _placeTemplate;
  engine::Ref<Item> _itemTemplate;
  // One crate template per crate type.
  std::vector<engine::Ref<BoxView>> _boxTemplates;

  engine::Ref<GameFieldAligner> Aligner;
  // Raised when places or items change.
  engine::Event<> OnFieldChanged;
  // Raised when a merge produces a grade above every grade merged before.
  engine::Event<> OnNewItemUnlocked;
  std::vector<engine::Ref<Place>> Places;
  std::vector<engine::Ref<Item>> Items;
  bool isLoaded = false;

  // The highest grade ever produced by a merge in this world (stored).
  int MaxItemGradeMerged() const;
  void SetMaxItemGradeMerged(int grade);
  // Places wanted at the current level: defaultPlacesCount + the level.
  int PlacesTarget() const;
  int FreeSpaceCount() const;
  // FreeSpaceCount() > 0, stopping at the first free place.
  bool HasFreeSpace() const;
  int MaxItemGradeOnField() const;
  // The field's income now: the sum of its items' coins per second.
  double CoinsPerSecond() const;
  // The field's extent, widened by half the spacing on each side.
  MinMaxPositions GetMinMaxPositions() const;

  void SpawnPlaces(int count);
  Place* AddPlace(bool isAlignAfter);
  // A new item on the place; a grade below 0 leaves the grade to the caller.
  Item* SpawnItemAtPlace(engine::Transform& place, int grade);
  // A crate of the type holding `grade`, on `place` or a random free place; null when none.
  BoxView* SpawnBox(BoxView::BoxType boxType, int grade, Place* place);
  // The crate the timer drops.
  BoxView* SpawnBoxRandom();
  // The grade of a mystery crate's item.
  int GetGradeRandomBox() const;
  // Merges `dropped` into `dropTo`; the callers check that the grades are equal.
  void MergeItems(Item* dropped, Item* dropTo);
  void OnItemMoved();
  // Upgrades the lowest items of a full field on which nothing can merge; true when it did.
  bool CheckStuck();
  // Repairs Items against the places.
  void CacheItemResync();
  // Adds or removes places until there are PlacesTarget of them; with isShowPopup each place
  // added is announced as a new level's (GameEvents::onLevelPlaceAdded: the level-up popup).
  void SyncPlacesCount(bool isShowPopup);
  // Walks the places from a random one, wrapping, and returns the first empty one, or null.
  Place* GetRandomFreePlace() const;

  // Saving, loading and offline progress of the field.

  // The shortest absence, in seconds, that shows the returning popup.
  float secondsToShowReturnPopupMin = 3;
  // The next offline coin grant may show the returning popup.
  bool isShowReturningPopup = true;
  // The next absence is a full-screen advertisement: it grants crates but no coins. Set by the
  // ads' pause notice (GameEvents::onPauseForAds).
  bool isPauseForAds = false;
  // A saved field is being rebuilt (between BeginLoading and EndLoading).
  bool IsLoading = false;
  // The amounts of the returning popups this field asked for, in order (the automation dump).
  std::vector<engine::Decimal> offlineEarningsRequested;

  // Where the field is saved: "save_gamefield_" + world.
  std::string SaveDataKey() const;
  // Stores the field (not before it has been loaded or created).
  void Save();
  // Rebuilds the saved field; false when nothing usable was saved.
  bool Load();
  // Around the rebuilding of a saved field: the places and items it adds raise OnFieldChanged
  // once, at EndLoading, after which every item shows the boost of its place.
  void BeginLoading();
  void EndLoading();
  // Inactive: the stopwatch starts and the field is saved. Active: the time since the stopwatch
  // started is turned into crates and coins. Ignored until the field is loaded.
  void SetWorldState(bool isActive);
  void SimulateTimeOffline(engine::TimeSpan span);
  void _OfflineSpawnBoxes(engine::TimeSpan span);
  engine::Decimal _OfflineAddCoins(engine::TimeSpan span);
  engine::Decimal _AddCoins(engine::TimeSpan span) const;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;

 private:
  void OnLevelUp();
  // The place of a scripted drop: place 1 or 2 while empty, else a random free one.
  Place* ScriptedDropPlace() const;
  bool IsMysteryDrop() const;
  const BoxView* BoxTemplate(BoxView::BoxType boxType) const;
  std::string MaxGradeKey() const;
  // OnFieldChanged, or while loading a note to raise it at the end.
  void RaiseFieldChanged();

  // The stopwatch of the time the world is inactive: "tc_" + world.
  std::optional<TimeCounter> _timeCounter;
  engine::Subscription _newLevel;
  engine::Subscription _pauseForAds;
  bool _isFieldChangeHeld = false;
};
