#pragma once

#include <string>

class BotHands;

// The few-button moves a player makes through the interface, for every policy.
namespace player_moves {

// Seconds a player waits for a video asked for to start before giving up on it.
inline constexpr double kVideoPatience = 10;

// Opens the shop, buys a crate of the grade and leaves the shop with the back key; true when it
// was bought.
bool BuyCrate(BotHands& hands, int grade);
// Opens the coins booster's popup and asks for its video.
bool AskCoinsBoosterVideo(BotHands& hands, double now);
// Presses the autoplay panel, which asks for its video.
bool AskAutoplayVideo(BotHands& hands, double now);
// Shows the other world once it is unlocked; true when it switched.
bool SwitchWorld(BotHands& hands, const std::string& shown);

}  // namespace player_moves
