#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One worker thread that runs posted tasks in order. Stepped, it holds the posted tasks until
// Step, so that a frame's work starts when the frame is over (a scripted run replays alike).
// Ending it asks the tasks to stop (through stopping()): the one under way and those still queued
// then end at once, each telling its continuation, and it waits for them.
class ServiceWorker {
 public:
  ServiceWorker();
  ~ServiceWorker();
  ServiceWorker(const ServiceWorker&) = delete;
  ServiceWorker& operator=(const ServiceWorker&) = delete;

  // Callable from any thread, the worker's own included; nothing is taken once it is ending.
  void Post(std::function<void()> task);
  // True once the worker is ending: a long task should give up.
  const std::atomic<bool>& stopping() const { return _stopping; }
  void SetStepped(bool stepped);
  // Lets the held tasks run, and those they post, and waits until none is left, at most
  // `timeout`; false when it ran out. Not from a task.
  bool Step(std::chrono::milliseconds timeout);

 private:
  void Run();
  static void RunTask(const std::function<void()>& task);

  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _idle;
  bool _busy = false;
  bool _stepped = false;
  bool _released = false;
  std::deque<std::function<void()>> _tasks;
  std::atomic<bool> _stopping{false};
  std::thread _thread;
};

}  // namespace engine
