/*
 * Keeps the update lists sorted while components join, leave and move, even in the middle of a
 * pass. Refresh compares what a component's state asks for with its listed flag and then joins,
 * defers or removes it. A tree move only marks the lists unsorted, and they are rebuilt before the
 * next pass or the next join outside one. WillReorder has to be called before the branch moves,
 * since the keys it takes must record the old order.
 */
#include "platform/engine/UpdateLists.h"

#include <algorithm>

namespace engine {

bool UpdateLists::Wants(const Component& c) {
  if (!c._hooks.update && !c._hooks.lateUpdate) return false;
  if (c._updateWhileInactive) return c._awoken;
  return c._started && c.isActiveAndEnabled();
}

void UpdateLists::Refresh(Component& c) {
  bool wants = Wants(c);
  if (wants == c._listed) return;
  if (!wants) return Remove(c);
  // The handle reads as null if the component is destroyed before the pass ends, and JoinDeferred
  // then passes over it.
  if (_running && c._wokeInPass == _pass)
    _joinAfterPass.emplace_back(&c);
  else
    Join(c);
}

void UpdateLists::Remove(Component& c) {
  if (!c._listed) return;
  if (c._hooks.update) Erase(_updates, c);
  if (c._hooks.lateUpdate) Erase(_lateUpdates, c);
  c._listed = false;
}

void UpdateLists::WillReorder() {
  if (_running && !_frozen) FreezeOrder();
  _unsorted = true;
}

bool UpdateLists::Before(const Component* a, const Component* b) const {
  if (a->_updatePriority != b->_updatePriority) return a->_updatePriority < b->_updatePriority;
  return _frozen ? a->_treeKey < b->_treeKey : TreeOrderLess(*a, *b);
}

void UpdateLists::Join(Component& c) {
  // A rebuild during a pass would upset the position that Run is reading from, so it waits.
  if (!_running) EnsureOrdered();
  if (c._hooks.update) Insert(_updates, c);
  if (c._hooks.lateUpdate) Insert(_lateUpdates, c);
  c._listed = true;
}

void UpdateLists::Insert(List& list, Component& c) {
  auto at =
      std::lower_bound(list.entries.begin(), list.entries.end(), &c,
                       [this](const Component* a, const Component* b) { return Before(a, b); });
  size_t index = static_cast<size_t>(at - list.entries.begin());
  list.entries.insert(at, &c);
  // Keeps the pass on its place. With next at 3, an insert at 1 shifts the running entry from 2 to
  // 3 and next becomes 4. An insert at 3 leaves next alone, so the newcomer runs next.
  if (index < list.next) ++list.next;
}

void UpdateLists::Erase(List& list, Component& c) {
  auto at = std::find(list.entries.begin(), list.entries.end(), &c);
  if (at == list.entries.end()) return;
  size_t index = static_cast<size_t>(at - list.entries.begin());
  list.entries.erase(at);
  // With next at 3, erasing the running entry at 2 moves its follower into slot 2, so next has to
  // drop to 2 or that follower would be skipped.
  if (index < list.next) --list.next;
}

void UpdateLists::Run(List& list, Hook hook) {
  EnsureOrdered();
  ++_pass;
  _running = true;
  for (list.next = 0; list.next < list.entries.size();) {
    Component* c = list.entries[list.next++];
    if (c->_ranInPass == _pass) continue;  // it ran, then moved further on
    c->_ranInPass = _pass;
    (c->*hook)();
  }
  list.next = 0;
  _running = false;
  _frozen = false;
  // Runs after the running flag is cleared; otherwise Refresh would defer the same components
  // again.
  JoinDeferred();
}

void UpdateLists::JoinDeferred() {
  std::vector<Ref<Component>> waiting;
  waiting.swap(_joinAfterPass);
  for (auto& ref : waiting)
    if (Component* c = ref.get()) Refresh(*c);
}

void UpdateLists::EnsureOrdered() {
  if (!_unsorted) return;
  _updates.entries.clear();
  _lateUpdates.entries.clear();
  ForEachInTreeOrder(_roots, [this](Component& c) {
    if (!c._listed) return;
    if (c._hooks.update) _updates.entries.push_back(&c);
    if (c._hooks.lateUpdate) _lateUpdates.entries.push_back(&c);
  });
  auto byPriority = [](const Component* a, const Component* b) {
    return a->_updatePriority < b->_updatePriority;
  };
  // The entries were collected in tree order, and a stable sort keeps that order among equal
  // priorities.
  std::stable_sort(_updates.entries.begin(), _updates.entries.end(), byPriority);
  std::stable_sort(_lateUpdates.entries.begin(), _lateUpdates.entries.end(), byPriority);
  _unsorted = false;
}

void UpdateLists::FreezeOrder() {
  uint32_t key = 0;
  ForEachInTreeOrder(_roots, [&key](Component& c) { c._treeKey = key++; });
  _frozen = true;
}

}  // namespace engine
