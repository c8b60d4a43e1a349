/*
 * Fills a RunRecord, held by reference, while the game runs. Listeners add events as the game
 * announces them, and Observe polls for boosters and unlocks and writes the timeline rows. Both
 * stamp events with _now. What has to outlast one recorder is kept in the record's memory, so the
 * record must outlive the recorder.
 */
#include "game/sim/RunRecorder.h"

#include <algorithm>
#include <cmath>

#include "core/GameEvents.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "features/boosters/BoostersController.h"
#include "features/worlds/World.h"
#include "game/sim/GameLook.h"
#include "persistence/SaveableDecimal.h"
#include "persistence/SaveableInt.h"

namespace {

constexpr double kRowEvery = 60;
constexpr double kLookEvery = 1;

// Uses find because operator[] would add a zero entry and could not be called from the const
// RowOf.
int CountOf(const std::map<std::string, int>& counts, const std::string& world) {
  auto it = counts.find(world);
  return it == counts.end() ? 0 : it->second;
}

}  // namespace

RunRecorder::RunRecorder(RunRecord& record) : _record(record) {
  Listen();
}

void RunRecorder::Listen() {
  // The record counts levels from 1, hence the + 1, as in RowOf.
  _subscriptions.push_back(GameEvents::onLevelUp.Listen(
      [this](const std::string& world, int level) { Note(world, "level_up", level + 1); }));
  _subscriptions.push_back(GameEvents::onNewHighestGrade.Listen(
      [this](const std::string& world, int grade) { Note(world, "highest_grade", grade); }));
  _subscriptions.push_back(
      GameEvents::onItemBuyed.Listen([this](const std::string& world, int grade, bool isFree) {
        // Only crates paid with coins raise the counter, while both kinds are noted as a purchase.
        if (!isFree) ++_record.memory.cratesBought[world];
        Note(world, "purchase", grade, isFree ? "video" : "coins");
      }));
  _subscriptions.push_back(GameEvents::onOfflineEarningsReady.Listen(
      [this](const std::string& world, const engine::Decimal& coins) {
        Note(world, "offline_earnings", 0, coins.ToString());
      }));
}

void RunRecorder::Note(const std::string& world, const char* kind, int value, std::string detail) {
  // With Observe called after each frame, an event announced during a frame carries the time of
  // the Observe or SetTime before it.
  _record.events.push_back({_now, world, kind, value, std::move(detail)});
}

void RunRecorder::Observe(double now) {
  // Set first, because the look below may add events stamped with it.
  _now = now;
  if (now >= _nextLook) {
    _nextLook = now + kLookEvery;
    LookAtBoostersAndWorlds();
  }
  if (now >= _nextRow) {
    // Rows sit on whole minutes: at 185.3 the row is for 180 and the next is due at 240. A jump to
    // 11000 gives a single row at 10980, and the minutes passed over get none.
    const double minute = std::floor(now / kRowEvery) * kRowEvery;
    _nextRow = minute + kRowEvery;  // after time away, the next minute from now
    WriteRows(minute);
  }
}

// A booster counts once per activation: started, or extended while active.
void RunRecorder::LookAtBoostersAndWorlds() {
  if (_firstShown.empty()) _firstShown = game_look::ShownWorld();
  for (const World* world : World::worlds()) {
    const std::string& name = world->world();
    // The world shown at the start is open from the start, whatever its button shows.
    const bool unlocked = name == _firstShown || game_look::IsWorldUnlocked(name);
    // emplace leaves an existing entry alone, so the first sighting only stores the state. An
    // unlock is noted when the remembered state was false and is now true, even if the two looks
    // fall in different launches.
    auto [seen, first] = _record.memory.unlocked.emplace(name, unlocked);
    if (!first && unlocked && !seen->second) Note(name, "world_unlock", 0);
    seen->second = unlocked;
    const BoostersController* boosters = BoostersController::GetInstance(name);
    if (!boosters) continue;
    for (const Booster& booster : boosters->_boosters) {
      int& counted = _record.memory.boosterActivations[name + "/" + booster.key()];
      // An active booster counts as at least one activation. If 1 was counted and the counter now
      // reads 3, two events are added; once inactive, the count returns to 0 and the next
      // activation is noted again.
      const int now = booster.IsActive() ? std::max(1, booster.BuyCounter()) : 0;
      for (int i = counted; i < now; ++i) Note(name, "booster", 0, BoosterTypeName(booster.Type()));
      counted = now;
    }
  }
}

TimelineRow RunRecorder::RowOf(const std::string& world, double minute) const {
  // A world without a controller instance keeps the defaults for the fields that controller would
  // fill.
  TimelineRow row;
  row.time = minute;
  row.world = world;
  if (const GameplayController* gameplay = GameplayController::GetInstance(world)) {
    row.coins = gameplay->coins().count().ToString();
    row.experience = gameplay->expTotal();
    row.level = gameplay->levelCurrent() + 1;
  }
  if (const GameFieldController* field = GameFieldController::GetInstance(world)) {
    row.coinsPerSecond = field->CoinsPerSecond();
    row.highestGrade = field->MaxItemGradeMerged();
    row.places = static_cast<int>(field->Places.size());
    row.freePlaces = field->FreeSpaceCount();
  }
  row.cratesBought = CountOf(_record.memory.cratesBought, world);
  row.videosWatched = CountOf(_record.videosWatched, world);
  // IsActive adds 1 or 0, so the sum is the number of active boosters.
  if (const BoostersController* boosters = BoostersController::GetInstance(world))
    for (const Booster& booster : boosters->_boosters) row.boostersActive += booster.IsActive();
  return row;
}

void RunRecorder::WriteRows(double minute) {
  for (const World* world : World::worlds())
    _record.timeline.push_back(RowOf(world->world(), minute));
}
