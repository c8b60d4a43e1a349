#pragma once

#include <string>

#include "core/GameAnswer.h"

// Which world the player sees, asked by what acts on the world in front of the player (the
// tutorial's conditions). One answer for the whole game; without one, no world is shown.
class ShownWorld {
 public:
  virtual ~ShownWorld() = default;

  // The name of the world shown; empty when none is.
  virtual std::string Name() const { return {}; }

  // The answer in force: the one set, or the neutral one.
  static const ShownWorld& Current() { return GameAnswer<ShownWorld>::Current(); }
  // Null brings back the neutral answer.
  static void Set(const ShownWorld* answer) { GameAnswer<ShownWorld>::Set(answer); }
};
