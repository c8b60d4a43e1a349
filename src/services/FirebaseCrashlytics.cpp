/*
 * Sets a flag when the initializer, if there is one, reports the services ready.
 */
#include "services/FirebaseCrashlytics.h"

#include "services/FirebaseInitializer.h"

void FirebaseCrashlytics::Start() {
  if (FirebaseInitializer* initializer = FirebaseInitializer::TryInstance())
    _ready = initializer->onFirebaseInitialized.Listen([this] { _isFirebaseReady = true; });
}
