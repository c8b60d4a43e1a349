#pragma once

#include <string>

#include "core/GameAnswer.h"

// The remotely tunable values, as core and the features read them: each read gives the remote
// value of `key`, or `fallback` while there is none. One answer for the whole game, given by the
// remote configuration; without one every read gives its fallback.
class RemoteValues {
 public:
  virtual ~RemoteValues() = default;

  virtual bool GetBool(const std::string& /*key*/, bool fallback) const { return fallback; }
  virtual int GetInt(const std::string& /*key*/, int fallback) const { return fallback; }
  virtual float GetFloat(const std::string& /*key*/, float fallback) const { return fallback; }
  // The remote values have arrived (or none ever will): a value read now may be kept for the run.
  virtual bool IsFetched() const { return true; }

  // The answer in force: the one set, or the neutral one.
  static const RemoteValues& Current() { return GameAnswer<RemoteValues>::Current(); }
  // Null brings back the neutral answer.
  static void Set(const RemoteValues* answer) { GameAnswer<RemoteValues>::Set(answer); }
};
