// How long the game's sounds take to synthesise: each is made when it first plays in a window.
#include <benchmark/benchmark.h>

#include <string>

#include "game/GameSounds.h"
#include "platform/audio/WavFile.h"

namespace {

void BM_RenderSound(benchmark::State& state, const std::string& name) {
  for (auto _ : state) {
    auto sound = game_sounds::Render(name);
    benchmark::DoNotOptimize(engine::EncodeWav(*sound));
  }
}

BENCHMARK_CAPTURE(BM_RenderSound, merge, std::string("merge_1"));
BENCHMARK_CAPTURE(BM_RenderSound, music, std::string("music_world1"));

void BM_RenderAllSounds(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& name : game_sounds::Names())
      benchmark::DoNotOptimize(game_sounds::Render(name));
}
BENCHMARK(BM_RenderAllSounds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
