/*
 * Lists a world's boosters under their type names, with state, time left and current multiplier.
 */
#include "game/BoosterStateDump.h"

#include <algorithm>

#include "features/boosters/BoostersController.h"

const char* BoosterStateName(const Booster& booster) {
  // Active is tested first, so it wins over ready.
  if (booster.IsActive()) return "active";
  return booster.IsReady() ? "ready" : "cooldown";
}

nlohmann::ordered_json DumpBoosters(const std::string& world) {
  nlohmann::ordered_json boosters = nlohmann::ordered_json::object();
  const BoostersController* controller = BoostersController::GetInstance(world);
  if (!controller) return boosters;
  // Negative remaining time is clamped: -0.4 is written as 0. A second booster of one type would
  // overwrite the first.
  for (const Booster& booster : controller->_boosters)
    boosters[BoosterTypeName(booster.Type())] = {
        {"state", BoosterStateName(booster)},
        {"secondsLeft", std::max(0.0, booster.SecondsRemaining())},
        {"multiplier", controller->GetMultiplierCurrent(booster.Type())}};
  return boosters;
}
