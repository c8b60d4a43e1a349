#pragma once

#include <string>

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Place.h"
#include "features/boosters/BoostersController.h"
#include "features/worlds/World.h"
#include "game/GameSession.h"
#include "persistence/SaveableInt.h"

// Shows the world, raises it to its last level and puts an item on every place (grades 0 to 19
// in turn).
inline void FillWorld(GameSession& session, const std::string& name) {
  World::EnableWorld(World::GetInstance(name));
  session.Advance(0.2, 60);
  GameplayController* gameplay = GameplayController::GetInstance(name);
  int total = 0;
  for (int level = 0; level < gameplay->MaxLevel - 1; ++level)
    total += gameplay->GetExpForLeveling(level);
  gameplay->exp().SetCount(total);
  GameFieldController* field = GameFieldController::GetInstance(name);
  field->SyncPlacesCount(false);
  session.Advance(0.2, 60);
  int grade = 0;
  for (const auto& place : field->Places)
    if (place && place->IsEmpty()) field->SpawnItemAtPlace(place->transform(), grade++ % 20);
  session.Advance(0.5, 60);
}

// Every booster of the world active for as long as its period may last; how many it has.
inline int ActivateBoosters(GameSession& session, const std::string& name) {
  BoostersController* boosters = BoostersController::GetInstance(name);
  if (!boosters) return 0;
  const engine::DateTime now = session.engine().clock().UtcNow();
  for (Booster& booster : boosters->_boosters) {
    booster.SetIsCooldown(false);
    booster.SetTimeNext(now + engine::TimeSpan::FromSeconds(booster.TimeMax()));
  }
  return static_cast<int>(boosters->_boosters.size());
}
