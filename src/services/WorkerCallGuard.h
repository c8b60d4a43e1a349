#pragma once

#include <memory>
#include <mutex>

// Lets worker threads call into a component only while it lives. A call holds the guard's lock,
// so the component's end (Close) waits for a call under way, and later calls do nothing. Shared
// with the continuations handed to the workers.
template <class T>
class WorkerCallGuard {
 public:
  explicit WorkerCallGuard(T* target) : _target(target) {}

  static std::shared_ptr<WorkerCallGuard> For(T* target) {
    return std::make_shared<WorkerCallGuard>(target);
  }

  template <class F>
  void Call(F&& call) {
    std::lock_guard lock(_mutex);
    if (_target) call(*_target);
  }
  void Close() {
    std::lock_guard lock(_mutex);
    _target = nullptr;
  }

 private:
  std::mutex _mutex;
  T* _target;
};
