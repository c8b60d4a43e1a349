/*
 * Reads and writes one end time per world and limits what it reads to one cooldown from now, so
 * that a changed clock cannot lock the gift for longer.
 */
#include "ui/FreeGiftEndTime.h"

#include "persistence/PlayerPrefsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

std::string FreeGiftEndTime::Key(const std::string& world) {
  return world + kKeySuffix;
}

engine::DateTime FreeGiftEndTime::Now() {
  return engine::Engine::Current()->clock().UtcNow();
}

engine::DateTime FreeGiftEndTime::Read(const std::string& world, engine::TimeSpan cooldown) {
  const engine::DateTime now = Now();
  const engine::DateTime end = PlayerPrefsManager::GetDateTime(Key(world), now);
  const engine::DateTime latest = now + cooldown;
  // With a cooldown of 120 minutes at 10:00, a stored 11:30 is returned as it is, while 15:00
  // becomes 12:00.
  if (end <= latest) return end;
  engine::Log::Warning("Free gift of " + world + ": the stored end of its cooldown, " +
                       end.ToIso8601() + ", lies more than the cooldown ahead (the clock was " +
                       "set back); it ends at " + latest.ToIso8601() + " instead");
  // Without storing the new end, a later read would measure from a later now and push the end
  // further away.
  Store(world, latest);
  return latest;
}

void FreeGiftEndTime::Store(const std::string& world, engine::DateTime end) {
  PlayerPrefsManager::SetDateTime(Key(world), end);
}
