/*
 * Passes a world's autoplay lookup and registration to WorldAnswers, which holds the answers of
 * this type per world.
 */
#include "core/AutoplayState.h"

#include "core/WorldAnswers.h"

const AutoplayState& AutoplayState::For(const std::string& world) {
  return WorldAnswers<AutoplayState>::For(world);
}

void AutoplayState::Set(const std::string& world, engine::Component* owner,
                        const AutoplayState* state) {
  WorldAnswers<AutoplayState>::Set(world, owner, state);
}
