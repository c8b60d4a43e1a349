/*
 * Works out a grade's price by compound growth and remembers the last answer per grade, so
 * repeated asks cost no multiplications.
 */
#include "features/shop/GradePrices.h"

engine::Decimal GradePrices::Price(int grade, double base, int bought) {
  if (grade < 0 || grade >= kKeptGrades) return engine::Decimal::FromDouble(Grown(base, bought));
  if (grade >= static_cast<int>(_kept.size())) _kept.resize(grade + 1);
  Kept& kept = _kept[grade];
  if (kept.base == base && kept.bought == bought) return kept.decimal;
  // With base 100 and growth 1.5, going from 2 purchases to 3 takes 225 to 337.5 in one step.
  const bool oneMore = kept.base == base && kept.bought >= 0 && bought == kept.bought + 1;
  kept = {base, bought, oneMore ? kept.price * _growth : Grown(base, bought), {}};
  kept.decimal = engine::Decimal::FromDouble(kept.price);
  return kept.decimal;
}

double GradePrices::Grown(double base, int bought) const {
  for (; bought > 0; --bought) base *= _growth;
  return base;
}
