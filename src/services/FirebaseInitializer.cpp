/*
 * Drives the dependency check from a main-thread coroutine while results arrive on a worker
 * thread. The two sides meet only through atomic flags: the worker sets them, and StartUp polls
 * them each frame to schedule a retry or raise the main-thread event.
 */
#include "services/FirebaseInitializer.h"

#include <string>

#include "kit/Coroutines.h"
#include "platform/engine/Log.h"

const std::shared_ptr<engine::RemoteConfigService>& FirebaseInitializer::service() {
  if (!_service)
    _service = std::make_shared<engine::RemoteConfigService>(engine::RemoteConfigServiceSettings{});
  return _service;
}

void FirebaseInitializer::Start() {
  StartCoroutine(StartUp());
}

engine::Routine FirebaseInitializer::StartUp() {
  co_yield engine::NextFrame{};
  co_yield engine::NextFrame{};
  StartCheck();
  while (!_isFirebaseInitialized) {
    // exchange clears the request while reading it, so one failed check starts one delayed retry.
    if (_retryRequested.exchange(false))
      StartCoroutine(Coroutines::Waiting([this] { StartCheck(); }, kRetrySeconds));
    co_yield engine::NextFrame{};
  }
  onFirebaseInitialized.Raise();
}

void FirebaseInitializer::StartCheck() {
  // The callback holds the guard rather than this object, and OnDestroySingleton closes that
  // guard.
  service()->CheckAndFixDependencies([guard = _guard](engine::DependencyStatus status) {
    guard->Call([status](FirebaseInitializer& self) { self.OnCheckComplete(status); });
  });
}

void FirebaseInitializer::OnCheckComplete(engine::DependencyStatus status) {
  _dependencyStatus = status;
  if (status != engine::DependencyStatus::Available) {
    engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                       engine::DependencyStatusName(status));
    engine::Log::Info("Retry in 3 seconds...");
    _retryRequested = true;
    return;
  }
  // Set after _dependencyStatus, so whoever sees true also reads Available.
  _isFirebaseInitialized = true;
  onFirebaseInitializedFirebaseThread.Raise();
}
