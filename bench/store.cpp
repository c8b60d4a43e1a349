// Save() of 100 changed keys on a store in a temp data folder.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/PrefsStore.h"

namespace {

constexpr int kChangedKeys = 100;

// mkdtemp replaces the X's inside the string itself, so pattern holds the real path on success. A
// failure gives an empty string.
std::string MakeTempDir() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "merge-idle-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

void BM_SaveOfChangedKeys(benchmark::State& state) {
  const std::string dir = MakeTempDir();
  std::string error;
  auto store = engine::PrefsStore::Open(dir, &error);
  if (!store) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<std::string> keys;
  for (int i = 0; i < kChangedKeys; ++i) keys.push_back("bench_key_" + std::to_string(i));
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new number each round gives every key a value different from the last one saved; writing
    // them is kept out of the timing.
    ++round;
    for (const std::string& key : keys) store->SetInt(key, round);
    state.ResumeTiming();
    benchmark::DoNotOptimize(store->Save());
  }
  // Counts keys, not saves: 10 iterations report 1000 items.
  state.SetItemsProcessed(state.iterations() * kChangedKeys);
  // The store goes before its folder is deleted.
  store.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveOfChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
