#include "features/shop/ShopController.h"

#include <algorithm>

#include "core/GameFieldController.h"

int ShopController::MaxAvailableGrade() const {
  const GameFieldController* field = gameFieldController();
  if (!field) return 0;
  return std::max(field->MaxItemGradeMerged() - _itemAvailableToBuyOffset, 0);
}

void ShopController::InstanceSet() {
  WorldControllerBase::InstanceSet();
  if (GetInstance(world()) == this) CrateOffer::Set(world(), this, this);
}
