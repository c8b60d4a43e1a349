/*
 * Runs queued tasks one at a time on a single thread, outside the mutex so that a task can post
 * more. One condition wakes the thread and the other tells Step that the queue is empty and
 * nothing runs.
 */
#include "platform/sdk/remote/ServiceWorker.h"

#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace engine {

// The thread member is declared last, so everything Run uses exists before it starts.
ServiceWorker::ServiceWorker() : _thread([this] { Run(); }) {}

ServiceWorker::~ServiceWorker() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  _idle.notify_all();
  _thread.join();
}

void ServiceWorker::Post(std::function<void()> task) {
  {
    std::lock_guard lock(_mutex);
    if (_stopping) return;
    _tasks.push_back(std::move(task));
  }
  _wake.notify_one();
}

void ServiceWorker::SetStepped(bool stepped) {
  {
    std::lock_guard lock(_mutex);
    _stepped = stepped;
  }
  _wake.notify_all();
}

bool ServiceWorker::Step(std::chrono::milliseconds timeout) {
  std::unique_lock lock(_mutex);
  if (_tasks.empty() && !_busy) return true;
  _released = true;
  _wake.notify_all();
  const bool idle =
      _idle.wait_for(lock, timeout, [&] { return _stopping || (_tasks.empty() && !_busy); });
  // After a timeout, tasks not yet started are held again if the worker is stepped.
  _released = false;
  return idle;
}

void ServiceWorker::Run() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(_mutex);
      _busy = false;
      if (_tasks.empty()) _idle.notify_all();
      _wake.wait(lock, [&] { return _stopping || (!_tasks.empty() && (!_stepped || _released)); });
      // Stopping alone does not end the loop: queued tasks still run first.
      if (_tasks.empty()) return;
      task = std::move(_tasks.front());
      _tasks.pop_front();
      _busy = true;
    }
    RunTask(task);
  }
}

// An exception that left the thread would terminate the process.
void ServiceWorker::RunTask(const std::function<void()>& task) {
  try {
    task();
  } catch (const std::exception& e) {
    Log::Error(std::string("A remote-service task failed: ") + e.what());
  } catch (...) {
    Log::Error("A remote-service task failed");
  }
}

}  // namespace engine
