#pragma once

#include <map>
#include <string>
#include <vector>

// One row of the timeline: a world's economy at one simulated minute.
struct TimelineRow {
  double time = 0;  // game seconds since the start of the simulation
  std::string world;
  std::string coins;  // the decimal amount, exactly
  double coinsPerSecond = 0;
  int experience = 0;
  int level = 1;  // as the HUD counts, from 1
  int highestGrade = 0;
  int places = 0;
  int freePlaces = 0;
  int cratesBought = 0;
  int videosWatched = 0;
  int boostersActive = 0;
};

// Something that happened in a world: "level_up" (value: the level from 1), "highest_grade"
// (the grade), "world_unlock", "purchase" (the grade; detail "coins" or "video"), "booster"
// (detail: its type), "offline_earnings" (detail: the coins earned away, paid as the game
// shows its returning popup).
struct RunEvent {
  double time = 0;
  std::string world;
  std::string kind;
  int value = 0;
  std::string detail;
};

// What the recorder keeps from one launch of the game to the next.
struct RunMemory {
  std::map<std::string, int> cratesBought;        // by world, for coins
  std::map<std::string, bool> unlocked;           // by world
  std::map<std::string, int> boosterActivations;  // by world + "/" + booster: activations seen
};

// What a simulation leaves: its settings, the timeline and the events.
struct RunRecord {
  std::string policy;
  uint64_t seed = 0;
  int fps = 0;
  double hours = 0;
  std::string sessions;
  double realSeconds = 0;
  bool interrupted = false;
  std::vector<TimelineRow> timeline;
  std::vector<RunEvent> events;
  std::map<std::string, int> videosWatched;  // by world
  RunMemory memory;
};
