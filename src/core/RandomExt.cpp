/*
 * Draws 0 or 1 for a coin flip, and three separate values for a colour.
 */
#include "core/RandomExt.h"

#include "platform/engine/Random.h"

bool RandomExt::Random() {
  return engine::Random::Range(0, 2) == 1;
}

engine::Color RandomExt::RandomColor() {
  const float r = engine::Random::Value();
  const float g = engine::Random::Value();
  const float b = engine::Random::Value();
  return {r, g, b, 1};
}
