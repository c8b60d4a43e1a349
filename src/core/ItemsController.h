#pragma once

#include <string>
#include <vector>

#include "core/ItemGradeData.h"
#include "core/WorldControllerBase.h"

// What the scene sets on a world's economy.
struct ItemsControllerSettings {
  // Qualifiers of the 1st, 2nd and 3rd grade of a run of grades with the same name.
  std::vector<std::string> subsets{"", "Rare", "Epic"};
  // Price factor from one grade to the next.
  float pricesGrowMultiplier = 2.75f;
  // Coins per tick of grade 0.
  int cpsBase = 2;
  // Factor applied to the previous grade's coins per tick.
  float cpsMultiplier = 2;
  // First addend of the coins-per-tick recurrence, and its growth per grade.
  float cpsAddBase = 1;
  float cpsAddAddition = 1;
};

// The world's table of item grades and the two economy formulas: the base price of a grade and
// the coins an item of a grade earns per production tick.
class ItemsController : public WorldControllerBase<ItemsController>,
                        public ItemsControllerSettings {
 public:
  std::vector<ItemGradeData> grades;

  int GradesCount() const { return static_cast<int>(grades.size()); }
  // The record of a grade; a grade past the table yields the last record.
  const ItemGradeData& GetGradeData(int grade) const;
  // The cost of the nearest anchor at or below the grade (grade 0 or an override grade),
  // times pricesGrowMultiplier once per grade above it.
  double GetPriceBase(int grade) const;
  // Coins per tick of an item of that grade, before boosters and modifiers (every item asks on
  // each tick and each refresh of the HUD: the recurrence is kept per grade while the settings
  // stay).
  double GetCoinsPerTick(int grade) const;

  void Awake() override;

 private:
  // Gives runs of equal names their qualifiers and stores the rounded derived prices.
  void SetupGrades();

  // The settings the coins-per-tick recurrence runs on.
  struct CoinsPerTickTerms {
    int base = 0;
    float multiplier = 0, addBase = 0, addAddition = 0;
    bool operator==(const CoinsPerTickTerms&) const = default;
  };
  CoinsPerTickTerms coinsPerTickTerms() const {
    return {cpsBase, cpsMultiplier, cpsAddBase, cpsAddAddition};
  }
  struct CoinsPerTickTable {
    CoinsPerTickTerms terms;
    std::vector<double> byGrade;
    double nextAddend = 0;  // the recurrence's addend for the grade after the last one kept
  };
  mutable CoinsPerTickTable _coinsPerTick;
};
