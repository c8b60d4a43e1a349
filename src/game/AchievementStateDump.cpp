/*
 * Builds a JSON object keyed by type name, in the order of the world's list, as ordered_json keeps
 * insertion order. Should a type occur twice, the later entry replaces the values of the earlier.
 */
#include "game/AchievementStateDump.h"

#include "features/achievements/AchievementsController.h"

nlohmann::ordered_json DumpAchievements(const std::string& world) {
  const Achievements* achievements = AchievementsController::Of(world);
  // A null pointer converts to JSON null, which differs from the empty object given for an empty
  // list.
  if (!achievements) return nullptr;
  nlohmann::ordered_json dump = nlohmann::ordered_json::object();
  for (const Achievement& achievement : achievements->achievements)
    dump[AchievementTypeName(achievement.type())] = {{"count", achievement.count()},
                                                     {"level", achievement.Level()},
                                                     {"claimed", achievement.levelClaimed()},
                                                     {"claimable", achievement.IsCanClaim()},
                                                     {"reward", achievement.RewardInForce()}};
  return dump;
}
