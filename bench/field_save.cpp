// Saving and loading World1's full field at its highest level (40 places: items of every grade
// and some crates) through the whole path: JSON, encryption, the store in a data folder; and the
// offline accounting of that field for a minute and for a week, which must cost the same.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Place.h"
#include "game/GameSession.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/SaveableInt.h"
#include "platform/store/PrefsStore.h"

namespace {

// The game on a store in a fresh data folder, World1 at its highest level with a full field.
class FullField {
 public:
  FullField() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "merge-idle-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) _dir = pattern;
    _store = engine::PrefsStore::Open(_dir, &error);
    if (!_store) return;
    engine::PrefsStore::SetCurrent(_store.get());
    GameOptions options;
    options.headless = true;
    _session = std::make_unique<GameSession>(options);
    if (!_session->Build(&error)) return;
    _session->Run({.name = "set", .number = 15});
    _session->Advance(0.2, 60);
    field = GameFieldController::GetInstance("World1");
    Fill();
  }
  ~FullField() {
    _session.reset();
    engine::PrefsStore::SetCurrent(nullptr);
    _store.reset();
    if (!_dir.empty()) std::filesystem::remove_all(_dir);
  }
  // Runs the frame that ends the destruction of replaced places.
  void Settle() { _session->Frame(0); }

  std::string error;
  GameFieldController* field = nullptr;

 private:
  void Fill() {
    GameplayController* gameplay = field->gameplayController();
    int total = 0;
    for (int level = 0; level < gameplay->MaxLevel - 1; ++level)
      total += gameplay->GetExpForLeveling(level);
    gameplay->exp().SetCount(total);
    field->SyncPlacesCount(false);
    int grade = 0;
    for (const auto& place : field->Places) {
      if (grade % 8 == 7)
        field->SpawnBox(BoxView::BoxType::BetterBox, grade % 20, place.get());
      else
        field->SpawnItemAtPlace(place->transform(), grade % 20);
      ++grade;
    }
    _session->Advance(1, 60);
  }

  std::string _dir;
  std::unique_ptr<engine::PrefsStore> _store;
  std::unique_ptr<GameSession> _session;
};

void BM_FieldSave(benchmark::State& state) {
  FullField game;
  if (!game.field) return state.SkipWithError(game.error.c_str());
  for (auto _ : state) game.field->Save();
  state.counters["places"] = static_cast<double>(game.field->Places.size());
}
BENCHMARK(BM_FieldSave)->Unit(benchmark::kMicrosecond);

void BM_FieldSaveAndCommit(benchmark::State& state) {
  FullField game;
  if (!game.field) return state.SkipWithError(game.error.c_str());
  for (auto _ : state) {
    game.field->Save();
    PlayerPrefsManager::Save();
  }
}
BENCHMARK(BM_FieldSaveAndCommit)->Unit(benchmark::kMicrosecond);

void BM_FieldLoad(benchmark::State& state) {
  FullField game;
  if (!game.field) return state.SkipWithError(game.error.c_str());
  game.field->Save();
  for (auto _ : state) {
    benchmark::DoNotOptimize(game.field->Load());
    state.PauseTiming();
    game.Settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FieldLoad)->Unit(benchmark::kMicrosecond);

// The load with the frame after it, which ends the replaced places and starts the new ones.
void BM_FieldLoadAndItsFrame(benchmark::State& state) {
  FullField game;
  if (!game.field) return state.SkipWithError(game.error.c_str());
  game.field->Save();
  for (auto _ : state) {
    benchmark::DoNotOptimize(game.field->Load());
    game.Settle();
  }
}
BENCHMARK(BM_FieldLoadAndItsFrame)->Unit(benchmark::kMicrosecond);

void BM_SimulateTimeOffline(benchmark::State& state) {
  FullField game;
  if (!game.field) return state.SkipWithError(game.error.c_str());
  const auto span = engine::TimeSpan::FromSeconds(static_cast<double>(state.range(0)));
  for (auto _ : state) game.field->SimulateTimeOffline(span);
}
BENCHMARK(BM_SimulateTimeOffline)
    ->ArgName("seconds")
    ->Arg(60)
    ->Arg(7 * 24 * 3600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
