/*
 * Times the shortening of amounts to text for doubles of mixed size, for one decimal amount and
 * for one negative double.
 */
#include <benchmark/benchmark.h>

#include "persistence/Extensions.h"

namespace {

// Amounts as the HUD sees them: one of each size from units to the decimal's ceiling.
void BM_ShortenDouble(benchmark::State& state) {
  const double amounts[] = {0, 999.5, 1234, 123456, 1.5e6, 2.675e9, 4.2e15, 2e27};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Extensions::ToStringShorten(amounts[i]));
    // Wraps from index 7 back to 0, so the reported time is an average over the eight sizes.
    i = (i + 1) % std::size(amounts);
  }
}
BENCHMARK(BM_ShortenDouble);

void BM_ShortenDecimalCoins(benchmark::State& state) {
  const engine::Decimal coins =
      engine::Decimal::Parse("123456789012.25").value_or(engine::Decimal());
  for (auto _ : state) benchmark::DoNotOptimize(Extensions::ToStringShorten(coins));
}
BENCHMARK(BM_ShortenDecimalCoins);

void BM_ShortenNegativeInFull(benchmark::State& state) {
  // Not const, so that DoNotOptimize below can make the compiler assume a new value in each
  // iteration.
  double debt = -123456789.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(debt);
    benchmark::DoNotOptimize(Extensions::ToStringShorten(debt));
  }
}
BENCHMARK(BM_ShortenNegativeInFull);

}  // namespace

BENCHMARK_MAIN();
