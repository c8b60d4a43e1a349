#pragma once

#include "platform/engine/Component.h"

namespace engine {

// Stands in for a particle effect: it knows whether it plays and counts its plays. Without
// `loop` it stops by itself `duration` scaled seconds after Play. With `playOnAwake` it plays
// each time its object becomes active; deactivating the object stops it.
class ParticleSystem : public Component {
 public:
  float duration = 1;
  bool loop = false;
  bool playOnAwake = true;

  // Starts from the beginning unless already playing.
  void Play();
  void Stop();
  bool isPlaying() const { return _playing; }
  // Scaled seconds since the current play began.
  float time() const { return _time; }
  // How many times a play began.
  int playCount() const { return _playCount; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool _playing = false;
  float _time = 0;
  int _playCount = 0;
};

}  // namespace engine
