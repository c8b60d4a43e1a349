/*
 * Makes at most one successful move per look, trying in a fixed order: switch world, buy, open a
 * crate, merge. The gaps between looks and purchases are drawn from the seeded generator. A
 * deadline is moved on before its move is tried, so a failed try waits for the next turn as well.
 */
#include "game/sim/CasualPolicy.h"

#include "game/sim/BotHands.h"
#include "game/sim/FieldMoves.h"
#include "game/sim/GameLook.h"
#include "game/sim/PlayerMoves.h"

namespace {

// Seconds between looks at the field, between purchases and between world switches.
constexpr double kLookMin = 2, kLookMax = 6;
constexpr double kPurchaseMin = 30, kPurchaseMax = 90;
constexpr double kWorldTurn = 20 * 60;

}  // namespace

double CasualPolicy::Draw(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(_random);
}

void CasualPolicy::Decide(const BotMoment& moment, BotHands& hands) {
  if (moment.now < _nextLook) return;
  _nextLook = moment.now + Draw(kLookMin, kLookMax);
  // The deadline starts at 0, so the first look already tries a switch.
  if (moment.now >= _nextSwitch) {
    _nextSwitch = moment.now + kWorldTurn;
    if (player_moves::SwitchWorld(hands, moment.world)) return;
  }
  const std::vector<int> places = game_look::PlaceContents(moment.world);
  // On a full field the purchase deadline stays as it is, so a purchase already due is tried at
  // the first look that finds a free place.
  if (moment.now >= _nextPurchase && field_moves::FreePlaces(places) > 0) {
    _nextPurchase = moment.now + Draw(kPurchaseMin, kPurchaseMax);
    const std::optional<int> grade = game_look::AffordableGrade(moment.world, false);
    // When no crate is affordable or the purchase fails, the look goes on to crates and merges.
    if (grade && player_moves::BuyCrate(hands, *grade)) return;
  }
  if (auto crate = field_moves::FirstCrate(places)) {
    hands.Tap(*crate);
    return;
  }
  if (auto pair = field_moves::MergePair(places, game_look::TopGrade(moment.world)))
    hands.Drag(pair->first, pair->second);
}
