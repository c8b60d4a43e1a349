#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

// What the scene sets on the HUD's rolling coin counter.
struct RollingCounterSettings {
  // Seconds a change takes to roll to its new amount.
  float rollTime = 0.6f;
};

// Shows an amount on its label that rolls up (or down) to each new value rather than jumping,
// easing out, on scaled time; once there it shows the exact text it was given. The first value
// shows at once.
class RollingCounter : public engine::Component, public RollingCounterSettings {
 public:
  engine::Ref<engine::Text> _text;

  // The new amount and its exact text.
  void SetTarget(double value, std::string exact);
  double shown() const { return _shown; }
  bool rolling() const { return _time < rollTime; }

  void Update() override;

 private:
  void Write();

  double _from = 0;
  double _target = 0;
  double _shown = 0;
  std::string _exact;
  float _time = 0;
  bool _started = false;
};
