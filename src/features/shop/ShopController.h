#pragma once

#include "core/CrateOffer.h"
#include "core/WorldControllerBase.h"

// What the scene sets on a world's shop.
struct ShopControllerSettings {
  // How many grades the shop stays behind the best grade merged.
  int _itemAvailableToBuyOffset = 4;
};

// The world's crate shop. It offers grades up to a fixed distance behind the best grade merged,
// and answers its world's crate offer.
class ShopController : public WorldControllerBase<ShopController>,
                       public CrateOffer,
                       public ShopControllerSettings {
 public:
  // The highest grade on offer: the best grade merged minus the offset, not below 0.
  int MaxAvailableGrade() const override;
  // Whether the field's random crates may roll mystery crates.
  bool IsRandomBoxesAvailable() const override { return MaxAvailableGrade() > 1; }

  void InstanceSet() override;
};
