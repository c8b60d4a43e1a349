/*
 * Passes the lookup and registration of a world's crate offer to WorldAnswers, keyed by world.
 */
#include "core/CrateOffer.h"

#include "core/WorldAnswers.h"

const CrateOffer& CrateOffer::For(const std::string& world) {
  return WorldAnswers<CrateOffer>::For(world);
}

void CrateOffer::Set(const std::string& world, engine::Component* owner, const CrateOffer* offer) {
  WorldAnswers<CrateOffer>::Set(world, owner, offer);
}
