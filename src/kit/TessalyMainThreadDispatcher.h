#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace AdNetworks {

// Brings work from any thread onto the main thread. Producers enqueue routines or actions into one
// queue shared by every dispatcher; each dispatcher drains it in its per-frame call, and what the
// drained work queues meanwhile runs in the same frame. An action that fails ends that frame's
// drain: it is logged and the items behind it run in the next frame.
class TessalyMainThreadDispatcher : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Callable from any thread. The routine starts on this dispatcher when its turn comes (on the
  // draining one if this one is gone by then).
  void Enqueue(engine::Routine routine);
  // Callable from any thread. The action runs as the first step of a routine that ends one frame
  // later.
  void Enqueue(Action action);

  // Main thread only: whether a registered dispatcher lives.
  static bool Exists();
  // Main thread only: the registered dispatcher, or null (logged: the scene needs one).
  static TessalyMainThreadDispatcher* Instance();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Runs one queued item on the draining dispatcher; false when the item failed.
  using Item = std::function<bool(TessalyMainThreadDispatcher& drainer)>;

  // The first step invokes the action (noting a failure instead of throwing), the second ends.
  static engine::Routine ActionWrapper(Action action, std::shared_ptr<bool> failed);
  static void Push(Item item);
  // The dispatcher a queued item starts its routine on.
  static TessalyMainThreadDispatcher& Host(const engine::Ref<TessalyMainThreadDispatcher>& owner,
                                           TessalyMainThreadDispatcher& drainer);

  static inline std::recursive_mutex _queueLock;
  static inline std::deque<Item> _executionQueue;
  static inline engine::Ref<TessalyMainThreadDispatcher> _instance;
};

}  // namespace AdNetworks
