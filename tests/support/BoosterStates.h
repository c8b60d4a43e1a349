#pragma once

#include "features/boosters/Booster.h"
#include "platform/engine/Clock.h"

namespace testing_support {

// Puts the booster in its active period with `seconds` left.
inline void SetActiveFor(Booster& booster, const engine::Clock& clock, double seconds) {
  booster.SetIsCooldown(false);
  booster.SetTimeNext(clock.UtcNow() + engine::TimeSpan::FromSeconds(seconds));
}

// Puts the booster in its cooldown with `seconds` left; at 0 or less it is ready.
inline void SetCoolingFor(Booster& booster, const engine::Clock& clock, double seconds) {
  booster.SetIsCooldown(true);
  booster.SetTimeNext(clock.UtcNow() + engine::TimeSpan::FromSeconds(seconds));
}

}  // namespace testing_support
