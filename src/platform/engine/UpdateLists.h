#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/TreeOrder.h"

namespace engine {

// The components that get per-frame calls: one list for Update and one for LateUpdate, each holding
// only components that have that call, in the order of the calls (lower priority first, then tree
// order). A component joins when it starts, or when it wakes if it updates while inactive, and
// leaves when it is disabled, deactivated or destroyed. A pass over a list runs the components
// that join ahead of the one running and skips those that leave; it keeps the tree order it began
// with (a branch moved during a pass takes its new place from the next pass), and a component that
// wakes during a pass joins after it.
class UpdateLists {
 public:
  explicit UpdateLists(const SceneRoots& roots) : _roots(roots) {}
  UpdateLists(const UpdateLists&) = delete;
  UpdateLists& operator=(const UpdateLists&) = delete;

  // Makes the component's membership follow its state.
  void Refresh(Component& component);
  // The component is going away.
  void Remove(Component& component);
  // A branch of the tree is about to move.
  void WillReorder();
  void RunUpdates() { Run(_updates, &Component::Update); }
  void RunLateUpdates() { Run(_lateUpdates, &Component::LateUpdate); }

  // The pass running now, 0 between passes.
  uint64_t runningPass() const { return _running ? _pass : 0; }
  size_t updateCount() const { return _updates.entries.size(); }
  size_t lateUpdateCount() const { return _lateUpdates.entries.size(); }
  bool Contains(const Component& component) const { return component._listed; }

 private:
  struct List {
    std::vector<Component*> entries;
    size_t next = 0;  // during a pass: the entry to run next
  };
  using Hook = void (Component::*)();

  static bool Wants(const Component& component);
  bool Before(const Component* a, const Component* b) const;
  void Join(Component& component);
  void Insert(List& list, Component& component);
  void Erase(List& list, Component& component);
  void Run(List& list, Hook hook);
  void JoinDeferred();
  void EnsureOrdered();
  void FreezeOrder();

  const SceneRoots& _roots;
  List _updates;
  List _lateUpdates;
  std::vector<Ref<Component>> _joinAfterPass;
  uint64_t _pass = 0;
  bool _running = false;
  bool _frozen = false;    // tree order compares the keys taken when a pass first saw a move
  bool _unsorted = false;  // a branch moved since the lists were last put in tree order
};

}  // namespace engine
