// One engine frame with N components that update; "per_update" is the frame's cost divided by N.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace {

class Ticker : public engine::Component {
 public:
  void Update() override { ++_ticks; }

 private:
  std::int64_t _ticks = 0;
};

void BM_FrameOfUpdatingComponents(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::Engine engine;
  for (int i = 0; i < count; ++i) engine.CreateGameObject("Ticker")->AddComponent<Ticker>();
  engine.Step(1.f / 60.f);  // runs the starts, so the loop measures updates only
  for (auto _ : state) engine.Step(1.f / 60.f);
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["per_update"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfUpdatingComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
