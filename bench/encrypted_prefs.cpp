// Saving a coins-like counter as the game does on every frame it changed: its encrypted name and
// value into the current store (one without a file: any store keeps changes in memory until it
// saves); and the encryption and decryption of such a value alone.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/EncryptedPrefs.h"
#include "platform/store/PrefsStore.h"

namespace {

const char* const kAmounts[] = {"0", "1234.5", "987654321.25", "123456789012345678.75"};

void BM_WriteCoins(benchmark::State& state) {
  const std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
  engine::PrefsStore::SetCurrent(store.get());
  size_t i = 0;
  for (auto _ : state) {
    EncryptedPrefs::Write("World1_coins", kAmounts[i]);
    i = (i + 1) % std::size(kAmounts);
  }
  engine::PrefsStore::SetCurrent(nullptr);
}
BENCHMARK(BM_WriteCoins);

void BM_EncryptCoins(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CryptorgraphyCreditsHelper::Encrypt(kAmounts[i]));
    i = (i + 1) % std::size(kAmounts);
  }
}
BENCHMARK(BM_EncryptCoins);

void BM_DecryptCoins(benchmark::State& state) {
  const std::string cipher = CryptorgraphyCreditsHelper::Encrypt(kAmounts[2]);
  for (auto _ : state) benchmark::DoNotOptimize(CryptorgraphyCreditsHelper::Decrypt(cipher));
}
BENCHMARK(BM_DecryptCoins);

}  // namespace

BENCHMARK_MAIN();
