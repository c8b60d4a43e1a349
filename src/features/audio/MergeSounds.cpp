/*
 * Measures how closely the merges of one world follow each other and turns their count into an
 * index into the sound list.
 */
#include "features/audio/MergeSounds.h"

#include <algorithm>
#include <string>

#include "core/GameEvents.h"
#include "platform/engine/Time.h"

void MergeSounds::Awake() {
  engine::Ref<MergeSounds> self(this);
  _merged = GameEvents::onItemsMerged.Listen([self](const std::string& world, int) {
    if (self && world == self->world()) self->OnMerged();
  });
}

void MergeSounds::OnMerged() {
  const float now = engine::Time::time();
  mergeCounter = now - timeLastMerge < _mergeSoundCooldown ? mergeCounter + 1 : 0;
  timeLastMerge = now;
  if (_soundsMerge.empty()) return;
  const int last = static_cast<int>(_soundsMerge.size()) - 1;
  // With _changeSoundAfter at 2, counters 0 to 2 give index 0 and 3 gives 1. The empty list has
  // returned above, as last would be -1 and the range reversed.
  const int index = std::clamp(mergeCounter - _changeSoundAfter, 0, last);
  if (AudioController* audio = AudioController::instance()) audio->PlaySound(_soundsMerge[index]);
}
