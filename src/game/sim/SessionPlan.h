#pragma once

#include <optional>
#include <string>
#include <vector>

// One stretch of a simulated player's day: playing, or away from the game.
struct SessionPeriod {
  bool play = true;
  double seconds = 0;
};

// Reads "play 20m, away 3h": periods separated by commas, each "play" or "away" and a duration
// (a positive number with s, m, h or d). The list repeats until the simulated time is over.
// Nullopt with the fault in *error.
std::optional<std::vector<SessionPeriod>> ParseSessionPlan(const std::string& text,
                                                           std::string* error);
// A positive number with a unit (s, m, h, d) in seconds; nullopt when it is not one.
std::optional<double> ParseDuration(const std::string& word);
