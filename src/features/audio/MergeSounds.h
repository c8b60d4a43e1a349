#pragma once

#include <vector>

#include "core/AudioController.h"
#include "core/WorldDependentItem.h"
#include "platform/engine/Event.h"

// What the scene sets on the merge sounds of a field.
struct MergeSoundsSettings {
  // Merge sounds, from plain to most excited.
  std::vector<AudioController::SoundData> _soundsMerge;
  // How many merges of a series keep the first sound, less one.
  int _changeSoundAfter = 2;
  // A merge sooner than this many seconds after the last one goes on with the series.
  float _mergeSoundCooldown = 3;
};

// Plays a sound for every merge on its world's field, climbing the sounds as merges follow each
// other quickly: the first three of a series play the first sound, the fourth the second, and so
// on up to the last, which repeats; a merge after a pause starts a new series. Lives on the
// field's object and hears the merges from GameEvents::onItemsMerged.
class MergeSounds : public WorldDependentItem, public MergeSoundsSettings {
 public:
  void Awake() override;

 private:
  void OnMerged();

  // The time of the last merge and the place of the latest one in its series.
  float timeLastMerge = 0;
  int mergeCounter = 0;
  engine::Subscription _merged;
};
