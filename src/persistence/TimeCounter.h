#pragma once

#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

// A persisted stopwatch in wall-clock UTC time: it keeps counting while the game is closed.
// Its whole state lives in the preference store under the counter's name. The first stopwatch
// made on a data folder also records when the game first ran there ("first_run_time"), by the
// game's clock: no stopwatch of the folder can have started before that. A clock set back
// before it moves it back, since a stopwatch started then is right by that clock.
class TimeCounter {
 public:
  static constexpr const char* kFirstRunKey = "first_run_time";

  explicit TimeCounter(std::string name);

  bool isTimerCounting() const;
  void SetIsTimerCounting(bool counting);

  // Starts counting from now (moving the first run back to now if the clock stands before it,
  // unless at the start of the calendar, where it only gets to by being off).
  void StartTimer();
  // The span since the start, restarting from now; zero when not counting. Negative when the
  // clock was set back meanwhile. Zero, with one line in the log, when the stored start cannot
  // be right (before the first run; it is kept aside under its key + "_unreadable") or when the
  // clock stands at the end of the calendar, where it only gets to by being off.
  engine::TimeSpan StopTimer();

  // When the game first ran on this data folder. A folder that ran before this was recorded
  // gives the earliest time any of its stopwatches can believably have started instead.
  static engine::DateTime FirstRun();
  static engine::DateTime UnknownFirstRun();

 private:
  // Records now as the first run unless one is recorded, or a stopwatch of an earlier run
  // already stands in the store (the first run is then unknown).
  static void RecordFirstRun();
  static bool IsFirstRunKnown();
  static bool IsAnyStopwatchStored();

  // The start time; the current time when none is stored.
  engine::DateTime timeStarts() const;
  void SetTimeStarts(engine::DateTime value);
  // The time from the stored start to now; zero for a start or a clock that cannot be right.
  engine::TimeSpan ElapsedTo(engine::DateTime now) const;
  // Copies a start that cannot be right under its key + "_unreadable", with one line.
  void KeepStartAside(engine::DateTime start, engine::DateTime firstRun) const;
  std::string CountingKey() const { return "timeCounter_" + _name + "_counting"; }
  std::string StartKey() const { return "timeCounter_" + _name; }

  std::string _name;
};
