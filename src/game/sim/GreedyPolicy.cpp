/*
 * Plays by fixed priority: switch world, open a crate, merge the highest pair, start a booster,
 * take the gift, buy the best crate. Decide makes one pass of Play per call and compares the
 * gesture count around it: after a pass that tried something the next call plays again, otherwise
 * the bot pauses for kReactionSeconds. Switches, the gift and failed booster requests have
 * deadlines of their own, so they are not repeated at every look.
 */
#include "game/sim/GreedyPolicy.h"

#include "game/sim/BotHands.h"
#include "game/sim/FieldMoves.h"
#include "game/sim/GameLook.h"
#include "game/sim/PlayerMoves.h"

namespace {

// Seconds between tries of the free gift, and between world switches.
constexpr double kGiftRetry = 60;
// A booster whose video could not be asked for (none loaded) is tried again after this.
constexpr double kBoosterRetry = 5;
constexpr double kWorldSwitch = 15 * 60;

}  // namespace

bool GreedyPolicy::UseBoosters(const BotMoment& moment, BotHands& hands) {
  if (moment.now < _nextBoosterTry) return false;
  const bool coins = game_look::IsCoinsBoosterOffered(moment.world);
  const bool autoplay = game_look::IsAutoplayReady(moment.world);
  // With nothing on offer the retry deadline is left alone, so a booster that becomes ready is
  // tried at the next look.
  if (!coins && !autoplay) return false;
  // One video at most is asked for per call; autoplay gets its turn when the coins booster is not
  // offered or its request fails.
  if (coins && player_moves::AskCoinsBoosterVideo(hands, moment.now)) return true;
  if (autoplay && player_moves::AskAutoplayVideo(hands, moment.now)) return true;
  _nextBoosterTry = moment.now + kBoosterRetry;
  return false;
}

void GreedyPolicy::Decide(const BotMoment& moment, BotHands& hands) {
  if (moment.now < _nextLook) return;
  const int64_t gestures = hands.Gestures();
  Play(moment, hands);
  // A refused gesture counts as well, so only a pass that tried none leads to the pause.
  if (hands.Gestures() == gestures) _nextLook = moment.now + kReactionSeconds;
}

void GreedyPolicy::Play(const BotMoment& moment, BotHands& hands) {
  if (moment.now >= _nextSwitch) {
    _nextSwitch = moment.now + kWorldSwitch;
    if (player_moves::SwitchWorld(hands, moment.world)) return;
  }
  const std::vector<int> places = game_look::PlaceContents(moment.world);
  if (auto crate = field_moves::FirstCrate(places)) {
    hands.Tap(*crate);
    // The pass ends here even if the tap was refused; the same goes for the drag below.
    return;
  }
  if (auto pair = field_moves::MergePair(places, game_look::TopGrade(moment.world), true)) {
    hands.Drag(pair->first, pair->second);
    return;
  }
  if (UseBoosters(moment, hands)) return;
  const bool hasRoom = field_moves::FreePlaces(places) > 0;
  // On a full field the gift is not tried and its deadline does not move, so a gift already due is
  // taken once a place is free.
  if (hasRoom && moment.now >= _nextGift) {
    _nextGift = moment.now + kGiftRetry;
    if (hands.Press("gift")) return;
  }
  if (!hasRoom) return;
  if (auto grade = game_look::AffordableGrade(moment.world, true))
    player_moves::BuyCrate(hands, *grade);
}
