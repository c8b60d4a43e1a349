/*
 * Times three decimal operations apart from one another: repeated addition, multiplication by a
 * freshly converted double, and formatting as text.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/Decimal.h"

namespace {

using engine::Decimal;

void BM_DecimalAdd(benchmark::State& state) {
  Decimal coins = Decimal::Parse("123456789012.25").value_or(Decimal());
  // Converted before the loop, so the loop times the addition alone.
  const Decimal income = Decimal::FromDouble(0.75);
  for (auto _ : state) {
    coins += income;
    benchmark::DoNotOptimize(coins);
  }
}
BENCHMARK(BM_DecimalAdd);

void BM_DecimalMultiplyByDouble(benchmark::State& state) {
  const Decimal coins = Decimal::Parse("123456789012.25").value_or(Decimal());
  double factor = 1.149999976158142;
  for (auto _ : state) {
    // Makes the compiler treat factor as changed, so the conversion from double is repeated and
    // timed with the multiplication.
    benchmark::DoNotOptimize(factor);
    benchmark::DoNotOptimize(coins * Decimal::FromDouble(factor));
  }
}
BENCHMARK(BM_DecimalMultiplyByDouble);

void BM_DecimalToString(benchmark::State& state) {
  const Decimal coins = Decimal::Parse("79228162514264337593.543950335").value_or(Decimal());
  for (auto _ : state) benchmark::DoNotOptimize(coins.ToString());
}
BENCHMARK(BM_DecimalToString);

}  // namespace

BENCHMARK_MAIN();
