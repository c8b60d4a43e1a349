/*
 * Turns work queued from any thread into routines started on the main thread. Both Enqueue
 * overloads wrap their work in an item that Push appends to the queue, and Update takes items off
 * the front until the queue is empty or one reports failure. The queue and the registered instance
 * are static, so whichever dispatcher updates first drains what was enqueued through another.
 */
#include "kit/TessalyMainThreadDispatcher.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace AdNetworks {

void TessalyMainThreadDispatcher::Enqueue(engine::Routine routine) {
  engine::Ref<TessalyMainThreadDispatcher> owner(this);
  Push([owner, routine = std::move(routine)](TessalyMainThreadDispatcher& drainer) {
    Host(owner, drainer).StartCoroutine(routine);
    return true;
  });
}

void TessalyMainThreadDispatcher::Enqueue(Action action) {
  engine::Ref<TessalyMainThreadDispatcher> owner(this);
  Push([owner, action = std::move(action)](TessalyMainThreadDispatcher& drainer) {
    // Shared with the routine, whose frame can outlive this call. It is read as soon as
    // StartCoroutine returns, so it reports what the action did in the routine's first step.
    auto failed = std::make_shared<bool>(false);
    Host(owner, drainer).StartCoroutine(ActionWrapper(action, failed));
    return !*failed;
  });
}

bool TessalyMainThreadDispatcher::Exists() {
  return static_cast<bool>(_instance);
}

TessalyMainThreadDispatcher* TessalyMainThreadDispatcher::Instance() {
  if (Exists()) return _instance.get();
  engine::Log::Error(
      "The main-thread dispatcher object was not found: add the dispatcher's object to the scene");
  return nullptr;
}

void TessalyMainThreadDispatcher::Awake() {
  if (_instance) return;
  _instance = this;
  engine::Engine::Current()->DontDestroyOnLoad(gameObject());
}

void TessalyMainThreadDispatcher::Update() {
  // Held for the whole drain: Push calls from other threads wait until it ends, while an action
  // that enqueues from this thread gets in because the mutex is recursive.
  std::lock_guard lock(_queueLock);
  while (!_executionQueue.empty()) {
    // The item leaves the queue before it runs, so a failing one is not tried again.
    Item item = std::move(_executionQueue.front());
    _executionQueue.pop_front();
    if (!item(*this)) return;
  }
}

void TessalyMainThreadDispatcher::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

engine::Routine TessalyMainThreadDispatcher::ActionWrapper(Action action,
                                                           std::shared_ptr<bool> failed) {
  try {
    action();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("A queued main-thread action failed: ") + e.what());
    *failed = true;
  } catch (...) {
    engine::Log::Error("A queued main-thread action failed");
    *failed = true;
  }
  if (*failed) co_return;
  co_yield engine::NextFrame{};
}

void TessalyMainThreadDispatcher::Push(Item item) {
  std::lock_guard lock(_queueLock);
  _executionQueue.push_back(std::move(item));
}

TessalyMainThreadDispatcher& TessalyMainThreadDispatcher::Host(
    const engine::Ref<TessalyMainThreadDispatcher>& owner, TessalyMainThreadDispatcher& drainer) {
  TessalyMainThreadDispatcher* self = owner.get();
  return self && self->isActiveAndEnabled() ? *self : drainer;
}

}  // namespace AdNetworks
