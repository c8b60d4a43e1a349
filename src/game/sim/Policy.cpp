/*
 * Maps an exact policy name to a new object owned by the caller; the seed reaches only the casual
 * policy.
 */
#include "game/sim/Policy.h"

#include "game/sim/CasualPolicy.h"
#include "game/sim/GreedyPolicy.h"
#include "game/sim/IdlePolicy.h"

std::unique_ptr<Policy> MakePolicy(const std::string& name, uint64_t seed) {
  if (name == "idle") return std::make_unique<IdlePolicy>();
  if (name == "casual") return std::make_unique<CasualPolicy>(seed);
  if (name == "greedy") return std::make_unique<GreedyPolicy>();
  return nullptr;
}
