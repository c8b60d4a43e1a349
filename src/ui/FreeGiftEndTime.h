#pragma once

#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

// Where a world's free-gift cooldown ends, kept in the preference store under world +
// "_giftTimerEndDateTime" so that it survives restarts.
class FreeGiftEndTime {
 public:
  static constexpr const char* kKeySuffix = "_giftTimerEndDateTime";

  static std::string Key(const std::string& world);
  // The stored end; now when none is stored or it is unreadable (the gift is available). An end
  // more than `cooldown` ahead (the clock was set back) is brought back to now + cooldown, stored
  // so, with a warning.
  static engine::DateTime Read(const std::string& world, engine::TimeSpan cooldown);
  static void Store(const std::string& world, engine::DateTime end);
  // The engine's clock.
  static engine::DateTime Now();
};
