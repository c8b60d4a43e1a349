#pragma once

#include <string>

#include "platform/engine/Component.h"

// The state of a world's autoplay booster, asked by the tutorial. The neutral answer, for a world
// without boosters: neither ready nor active.
class AutoplayState {
 public:
  virtual ~AutoplayState() = default;

  // The booster's cooldown is over: it can be started.
  virtual bool IsAutoplayReady() const { return false; }
  // The booster is running.
  virtual bool IsAutoplayActive() const { return false; }

  // The answer for `world`: the one set for it while its owner lives, else the neutral one.
  static const AutoplayState& For(const std::string& world);
  // Makes `state` the answer for `world` for as long as `owner` lives.
  static void Set(const std::string& world, engine::Component* owner, const AutoplayState* state);
};
