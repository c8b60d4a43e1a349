/*
 * Derives the shop's top grade: with offset 4, best grade 7 gives 3 and 2 gives 0.
 */
#include "core/ShopController.h"

#include <algorithm>

#include "core/GameFieldController.h"

int ShopController::MaxAvailableGrade() const {
  const GameFieldController* field = gameFieldController();
  if (!field) return 0;
  return std::max(field->MaxItemGradeMerged() - _itemAvailableToBuyOffset, 0);
}
