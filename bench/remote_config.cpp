// One typed read of the remote configuration, as a getter makes it every frame: of a key the
// fetched document holds and of a key it does not (the caller's default comes back). And what a
// headless frame adds when it waits for the service with nothing to do.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/engine/Engine.h"
#include "services/FirebaseInitializer.h"
#include "services/FirebaseRemoteConfigController.h"

namespace {

// The two components on a service that has fetched a small document from a file.
class LoadedRemoteConfig {
 public:
  LoadedRemoteConfig() {
    std::ofstream(_path) << R"({"inter_delay": "45.5", "free_gift_cooldown": "120"})";
    engine::RemoteConfigServiceSettings settings;
    settings.source = _path.string();
    service = std::make_shared<engine::RemoteConfigService>(settings);
    service->SetStepped(true);
    _engine.CreateGameObject("FirebaseInitializer")
        ->AddComponent<FirebaseInitializer>()
        ->SetService(service);
    controller = _engine.CreateGameObject("FirebaseRemoteConfigController")
                     ->AddComponent<FirebaseRemoteConfigController>();
    for (int i = 0; i < 10 && !controller->isUpdated(); ++i) {
      _engine.Step(1.f / 60.f);
      service->Step(std::chrono::seconds(20));
    }
  }
  ~LoadedRemoteConfig() { std::filesystem::remove(_path); }

  FirebaseRemoteConfigController* controller = nullptr;
  std::shared_ptr<engine::RemoteConfigService> service;

 private:
  std::filesystem::path _path =
      std::filesystem::temp_directory_path() / "merge-idle-bench-remote-config.json";
  engine::Engine _engine;
};

void BM_GetValuePresentKey(benchmark::State& state) {
  LoadedRemoteConfig remote;
  if (!remote.controller->isUpdated()) state.SkipWithError("the document did not load");
  for (auto _ : state)
    benchmark::DoNotOptimize(remote.controller->GetValue<float>("inter_delay", 30));
}
BENCHMARK(BM_GetValuePresentKey);

void BM_GetValueAbsentKey(benchmark::State& state) {
  LoadedRemoteConfig remote;
  for (auto _ : state)
    benchmark::DoNotOptimize(remote.controller->GetValue<float>("first_inter_delay", -1));
}
BENCHMARK(BM_GetValueAbsentKey);

void BM_StepOfAnIdleService(benchmark::State& state) {
  LoadedRemoteConfig remote;
  for (auto _ : state) benchmark::DoNotOptimize(remote.service->Step(std::chrono::seconds(20)));
}
BENCHMARK(BM_StepOfAnIdleService);

}  // namespace

BENCHMARK_MAIN();
