#pragma once

#include "platform/engine/DateTime.h"

namespace engine {

// Where the game reads the wall-clock UTC time; injected so tests and scripts can move it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime UtcNow() const = 0;
  // Called once a frame with the real seconds that passed.
  virtual void OnFrame(double /*unscaledSeconds*/) {}
};

// The machine's clock.
class SystemClock : public Clock {
 public:
  DateTime UtcNow() const override { return DateTime::SystemUtcNow(); }
};

// A clock that moves only with the frames (when asked to) and when told.
class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime start, bool followFrames = true)
      : _now(start), _followFrames(followFrames) {}
  DateTime UtcNow() const override { return _now; }
  void OnFrame(double unscaledSeconds) override {
    if (_followFrames) _now = _now + TimeSpan::FromSeconds(unscaledSeconds);
  }
  void Advance(TimeSpan span) { _now = _now + span; }
  void Set(DateTime now) { _now = now; }

 private:
  DateTime _now;
  bool _followFrames;
};

}  // namespace engine
