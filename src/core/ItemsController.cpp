/*
 * Derives the economy of the item grades. At start-up qualifiers are filled in and each cost is
 * replaced by its rounded derived price, while coins per tick are computed on demand and extended
 * grade by grade.
 */
#include "core/ItemsController.h"

#include <algorithm>
#include <cmath>

const ItemGradeData& ItemsController::GetGradeData(int grade) const {
  static const ItemGradeData kNone;
  if (grades.empty()) return kNone;
  return grades[std::clamp(grade, 0, GradesCount() - 1)];
}

double ItemsController::GetPriceBase(int grade) const {
  int anchor = std::max(grade, 0);
  while (anchor > 0 && !(anchor < GradesCount() && grades[anchor].isOverridePrice)) --anchor;
  double price = grades.empty() ? 0 : grades[anchor].cost;
  for (int g = anchor; g < grade; ++g) price *= pricesGrowMultiplier;
  return price;
}

double ItemsController::GetCoinsPerTick(int grade) const {
  if (grade < 0) return cpsBase;
  std::vector<double>& values = _coinsPerTick.byGrade;
  const CoinsPerTickTerms terms = coinsPerTickTerms();
  // With the default settings the kept values run 2, then 1 + 2 * 2 = 5, then 2 + 5 * 2 = 12; a
  // changed setting restarts them from grade 0.
  if (values.empty() || _coinsPerTick.terms != terms) {
    _coinsPerTick.terms = terms;
    values.assign(1, cpsBase);
    _coinsPerTick.nextAddend = cpsAddBase;
  }
  while (static_cast<int>(values.size()) <= grade) {
    values.push_back(_coinsPerTick.nextAddend + values.back() * cpsMultiplier);
    _coinsPerTick.nextAddend += cpsAddAddition;
  }
  return values[grade];
}

void ItemsController::Awake() {
  WorldControllerBase::Awake();
  SetupGrades();
}

void ItemsController::SetupGrades() {
  int position = 0;
  for (int g = 0; g < GradesCount(); ++g) {
    ItemGradeData& data = grades[g];
    position = g > 0 && data.name == grades[g - 1].name ? position + 1 : 0;
    if (data.nameSubset.empty() && position < static_cast<int>(subsets.size()))
      data.nameSubset = subsets[position];
    // Later prices start from an anchor's cost, not from this rounded one, so rounding does not
    // compound: 10 gives 27.5, stored as 28, then 75.625, stored as 76.
    data.cost = std::nearbyint(GetPriceBase(g));
  }
}
