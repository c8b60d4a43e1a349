#pragma once

#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

// A persisted stopwatch in wall-clock UTC time: it keeps counting while the game is closed.
// Its whole state lives in the preference store under the counter's name.
class TimeCounter {
 public:
  explicit TimeCounter(std::string name);

  bool isTimerCounting() const;
  void SetIsTimerCounting(bool counting);

  // Starts counting from now.
  void StartTimer();
  // The span since the start, restarting from now; zero when not counting. Negative when the
  // clock was set back meanwhile.
  engine::TimeSpan StopTimer();

 private:
  // The start time; the current time when none is stored.
  engine::DateTime timeStarts() const;
  void SetTimeStarts(engine::DateTime value);
  std::string CountingKey() const { return "timeCounter_" + _name + "_counting"; }
  std::string StartKey() const { return "timeCounter_" + _name; }

  std::string _name;
};
