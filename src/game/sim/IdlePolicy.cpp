/*
 * Taps the first landed crate of the moment's world, one per call at most, and does nothing when
 * there is none.
 */
#include "game/sim/IdlePolicy.h"

#include "game/sim/BotHands.h"
#include "game/sim/FieldMoves.h"
#include "game/sim/GameLook.h"

void IdlePolicy::Decide(const BotMoment& moment, BotHands& hands) {
  if (auto crate = field_moves::FirstCrate(game_look::PlaceContents(moment.world)))
    hands.Tap(*crate);
}
