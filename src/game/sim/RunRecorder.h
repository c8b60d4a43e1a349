#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/sim/RunRecord.h"
#include "platform/engine/Event.h"

// Writes down what happens in the game while the bots play: the events the game announces
// (levels, new best grades, purchases) as they come, booster activations and world unlocks seen
// once a second, and one timeline row per world each simulated minute. What it must remember
// from one launch to the next it keeps in the record's memory.
class RunRecorder {
 public:
  explicit RunRecorder(RunRecord& record);
  // Called after every frame with the game time reached.
  void Observe(double now);
  // The game time of what the game announces before the next Observe (a launch's first frames).
  void SetTime(double now) { _now = now; }

 private:
  void Listen();
  void Note(const std::string& world, const char* kind, int value, std::string detail = {});
  void LookAtBoostersAndWorlds();
  void WriteRows(double minute);
  TimelineRow RowOf(const std::string& world, double minute) const;

  RunRecord& _record;
  double _now = 0;
  double _nextRow = 0;
  double _nextLook = 0;
  std::string _firstShown;
  std::vector<engine::Subscription> _subscriptions;
};
