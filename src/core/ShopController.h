#pragma once

#include "core/WorldControllerBase.h"

// The world's crate shop. It offers grades up to a fixed distance behind the best grade merged.
class ShopController : public WorldControllerBase<ShopController> {
 public:
  // How many grades the shop stays behind the best grade merged.
  int _itemAvailableToBuyOffset = 4;

  // The highest grade on offer: the best grade merged minus the offset, not below 0.
  int MaxAvailableGrade() const;
  // Whether the field's random crates may roll mystery crates.
  bool IsRandomBoxesAvailable() const { return MaxAvailableGrade() > 1; }
};
