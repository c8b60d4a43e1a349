#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Decimal.h"

// What a world's shop offers its random crates, asked by the field when a crate drops. The
// neutral answer, for a world without a shop: no mystery crates, grade 1 as the best grade of a
// mystery crate, and no price for any grade.
class CrateOffer {
 public:
  virtual ~CrateOffer() = default;

  // The best grade a mystery crate may hold.
  virtual int MaxAvailableGrade() const { return 1; }
  // Whether the field's random crates may roll mystery crates.
  virtual bool IsRandomBoxesAvailable() const { return false; }
  // What a crate of `grade` costs in the shop now; none without a shop.
  virtual std::optional<engine::Decimal> CurrentPrice(int /*grade*/) const { return std::nullopt; }

  // The answer for `world`: the one set for it while its owner lives, else the neutral one.
  static const CrateOffer& For(const std::string& world);
  // Makes `offer` the answer for `world` for as long as `owner` lives.
  static void Set(const std::string& world, engine::Component* owner, const CrateOffer* offer);
};
