#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

// Notes when the remote services are ready; the crash reporter then runs by itself.
class FirebaseCrashlytics : public engine::Component {
 public:
  bool _isFirebaseReady = false;

  FirebaseCrashlytics() = default;
  FirebaseCrashlytics(const FirebaseCrashlytics& other)
      : engine::Component(other), _isFirebaseReady(other._isFirebaseReady) {}

  void Start() override;

 private:
  engine::Subscription _ready;
};
