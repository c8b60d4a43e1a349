/*
 * Passes a world's crate and income odds, both lookup and registration, to WorldAnswers.
 */
#include "core/CrateOdds.h"

#include "core/WorldAnswers.h"

const CrateOdds& CrateOdds::For(const std::string& world) {
  return WorldAnswers<CrateOdds>::For(world);
}

void CrateOdds::Set(const std::string& world, engine::Component* owner, const CrateOdds* odds) {
  WorldAnswers<CrateOdds>::Set(world, owner, odds);
}
