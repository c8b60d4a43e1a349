/*
 * Answers grade lookups and the price and income formulas from the scene's grade table, which
 * Awake completes with qualifiers and derived prices.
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
  double value = cpsBase;
  double addend = cpsAddBase;
  for (int g = 0; g < grade; ++g) {
    // With the default settings grades 0 to 3 earn 2, 5, 12 and 27.
    value = addend + value * cpsMultiplier;
    addend += cpsAddAddition;
  }
  return value;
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
    // Ascending order means an anchor is rounded before the grades above it are derived, so they
    // build on its rounded cost but not on each other's rounding.
    data.cost = std::nearbyint(GetPriceBase(g));
  }
}
