#pragma once

#include <cstdint>
#include <memory>
#include <string>

class BotHands;

// What a bot sees when it decides: the game time and the world on screen.
struct BotMoment {
  double now = 0;  // game seconds since the simulation started
  std::string world;
};

// Seconds a bot takes to notice what changed on the screen: a popup that opened, or, after a look
// that found nothing to do, whatever came since.
inline constexpr double kReactionSeconds = 0.25;

// A bot's way of playing: one decision per frame, made on the shown world through the hands.
// Deterministic from its seed.
class Policy {
 public:
  virtual ~Policy() = default;
  // Whether the bot watches the videos the game offers (boosters, doubled offline earnings).
  virtual bool WatchesVideos() const = 0;
  virtual void Decide(const BotMoment& moment, BotHands& hands) = 0;
};

// The policy of that name (idle, casual, greedy), null for another name.
std::unique_ptr<Policy> MakePolicy(const std::string& name, uint64_t seed);
