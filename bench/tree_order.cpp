// A pooled effect switched off and on again among N updating siblings: it leaves the update list
// and joins it again at its place in the tree, found by comparing tree order.

#include <benchmark/benchmark.h>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace {

class Effect : public engine::Component {
 public:
  void Update() override { ++_frames; }

 private:
  long _frames = 0;
};

void BM_PooledEffectRejoinsAmongSiblings(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::Engine engine;
  engine.CreateGameObject("Field")->AddComponent<Effect>();
  engine::GameObject* pool = engine.CreateGameObject("Effects");
  engine::GameObject* middle = nullptr;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* effect = engine.CreateGameObject("Effect", pool);
    effect->AddComponent<Effect>();
    if (i == count / 2) middle = effect;
  }
  engine.CreateGameObject("Hud")->AddComponent<Effect>();
  engine.Step(1.f / 60.f);  // runs the starts: from here on, switching on joins at once
  for (auto _ : state) {
    middle->SetActive(false);
    middle->SetActive(true);
  }
}
BENCHMARK(BM_PooledEffectRejoinsAmongSiblings)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
