#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

// Beside the ad networks manager: passes its pause for a full-screen ad on to the fields
// (GameEvents::onPauseForAds), so that the absence the ad causes earns no offline coins.
class AdsPauseRelay : public engine::Component {
 public:
  void Awake() override;

 private:
  engine::Subscription _relay;
};
