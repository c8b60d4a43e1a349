#pragma once

#include <atomic>
#include <memory>

#include "kit/SingletonBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/remote/RemoteConfigService.h"
#include "services/WorkerCallGuard.h"

// Runs the remote services' dependency check two frames after start, again every 3 seconds of
// game time until it passes, and then tells its subscribers that the services are ready: at once
// on the worker thread that delivered the check, and on the main thread at the next frame.
class FirebaseInitializer : public SingletonMono<FirebaseInitializer> {
 public:
  static constexpr float kRetrySeconds = 3;

  // Raised once, on the main thread, after the services became ready.
  engine::Event<> onFirebaseInitialized;
  // Raised once, on the worker thread of the successful check.
  engine::Event<> onFirebaseInitializedFirebaseThread;

  bool isFirebaseInitialized() const { return _isFirebaseInitialized; }
  engine::DependencyStatus dependencyStatus() const { return _dependencyStatus; }

  // The service the checks and the remote configuration use; before Start. Without one, Start
  // makes one without a source.
  void SetService(std::shared_ptr<engine::RemoteConfigService> service) {
    _service = std::move(service);
  }
  const std::shared_ptr<engine::RemoteConfigService>& service();
  // The service if one was set or made; never makes one.
  const std::shared_ptr<engine::RemoteConfigService>& serviceIfAny() const { return _service; }

  void Start() override;

 protected:
  void OnDestroySingleton() override { _guard->Close(); }

 private:
  engine::Routine StartUp();
  void StartCheck();
  // On the worker thread.
  void OnCheckComplete(engine::DependencyStatus status);

  std::shared_ptr<engine::RemoteConfigService> _service;
  std::atomic<engine::DependencyStatus> _dependencyStatus{
      engine::DependencyStatus::UnavailableOther};
  std::atomic<bool> _isFirebaseInitialized{false};
  std::atomic<bool> _retryRequested{false};
  std::shared_ptr<WorkerCallGuard<FirebaseInitializer>> _guard =
      WorkerCallGuard<FirebaseInitializer>::For(this);
};
