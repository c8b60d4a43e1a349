#pragma once

#include <string>

#include "platform/engine/Component.h"

// What a world's shop offers its random crates, asked by the field when a crate drops. The
// neutral answer, for a world without a shop: no mystery crates, and grade 1 as the best grade
// of a mystery crate.
class CrateOffer {
 public:
  virtual ~CrateOffer() = default;

  // The best grade a mystery crate may hold.
  virtual int MaxAvailableGrade() const { return 1; }
  // Whether the field's random crates may roll mystery crates.
  virtual bool IsRandomBoxesAvailable() const { return false; }

  // The answer for `world`: the one set for it while its owner lives, else the neutral one.
  static const CrateOffer& For(const std::string& world);
  // Makes `offer` the answer for `world` for as long as `owner` lives.
  static void Set(const std::string& world, engine::Component* owner, const CrateOffer* offer);
};
