/*
 * Chains button presses into short moves and reports whether the deciding press went through; the
 * video moves also start the wait for the video.
 */
#include "game/sim/PlayerMoves.h"

#include "features/worlds/World.h"
#include "game/sim/BotHands.h"
#include "game/sim/GameLook.h"

namespace player_moves {

bool BuyCrate(BotHands& hands, int grade) {
  if (!hands.Press("shop")) return false;
  const bool bought = hands.Press("shop:buy:" + std::to_string(grade));
  // Pressed whether or not the purchase worked, so a failed buy still leaves the shop.
  hands.Escape();
  return bought;
}

bool AskCoinsBoosterVideo(BotHands& hands, double now) {
  if (!hands.Press("booster")) return false;
  if (!hands.Press("popup:video")) {
    hands.Press("popup:close");
    return false;
  }
  hands.AwaitVideo(now + kVideoPatience);
  return true;
}

bool AskAutoplayVideo(BotHands& hands, double now) {
  if (!hands.Press("autoplay")) return false;
  hands.AwaitVideo(now + kVideoPatience);
  return true;
}

bool SwitchWorld(BotHands& hands, const std::string& shown) {
  // Takes the first unlocked world in list order other than the shown one.
  for (const World* world : World::worlds())
    if (world->world() != shown && game_look::IsWorldUnlocked(world->world()))
      return hands.Press("world:" + world->world());
  return false;
}

}  // namespace player_moves
