// One frame of the whole game with both worlds at level 34 and every place holding an item
// (drawing excluded: the headless session has no window), without boosters and with every
// booster of both worlds active and autoplay merging the world shown.

#include <benchmark/benchmark.h>

#include <string>

#include "FullFields.h"
#include "core/GameFieldController.h"
#include "game/GameSession.h"
#include "platform/store/PrefsStore.h"

namespace {

void FrameOfTwoFullFields(benchmark::State& state, bool boosted) {
  auto store = engine::PrefsStore::OpenInMemory();
  engine::PrefsStore::SetCurrent(store.get());
  GameOptions options;
  options.headless = true;
  {
    GameSession session(options);
    std::string error;
    if (!session.Build(&error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    session.Run({.name = "set", .number = 15});
    FillWorld(session, "World2");
    FillWorld(session, "World1");
    if (boosted)
      state.counters["boosters"] =
          ActivateBoosters(session, "World1") + ActivateBoosters(session, "World2");
    state.counters["places"] =
        static_cast<double>(GameFieldController::GetInstance("World1")->Places.size());
    state.counters["updates"] = static_cast<double>(session.engine().updateLists().updateCount());
    // The clock goes back 10 s every 10 s of frames, so the boosters never run out.
    int frames = 0;
    for (auto _ : state) {
      session.Frame(1.f / 60.f);
      if (++frames % 600 == 0) session.MoveClock(-10);
    }
  }
  engine::PrefsStore::SetCurrent(nullptr);
}

void BM_FrameOfTwoFullFields(benchmark::State& state) {
  FrameOfTwoFullFields(state, false);
}
BENCHMARK(BM_FrameOfTwoFullFields)->Unit(benchmark::kMicrosecond);

void BM_FrameOfTwoFullFieldsBoostedWithAutoplay(benchmark::State& state) {
  FrameOfTwoFullFields(state, true);
}
BENCHMARK(BM_FrameOfTwoFullFieldsBoostedWithAutoplay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
