/*
 * Runs coroutines as stacks of frames, with the innermost on top. Start runs a routine to its
 * first wait and lists it if it is still alive; Step resumes the listed ones whose wait is over.
 * An entry being advanced is outside the list and reached through _advancing, so a routine can
 * stop itself, and _depth holds back erasing from the list meanwhile.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

namespace engine {

using Kind = detail::Instruction::Kind;

// Returning normally takes the coroutine to its final suspension, so Advance sees it as done and
// resumes the routine that yielded it, if there is one.
void detail::RoutinePromise::unhandled_exception() {
  Log::Error("A routine failed with an exception and was ended");
}

RoutineScheduler::Id RoutineScheduler::Start(Component* owner, Routine routine,
                                             const FrameTime& time) {
  Entry entry{++_lastId, owner ? owner->lifeToken() : nullptr, owner, {}, Kind::NextFrame, 0, 0};
  Id id = entry.id;
  if (routine.done()) return id;
  entry.stack.push_back(routine.frame());
  ++_depth;
  _advancing.push_back(&entry);
  bool alive = Advance(entry, time);
  _advancing.pop_back();
  --_depth;
  // A routine that stops itself and then yields a wait still comes back alive, so the flag is
  // checked too.
  if (alive && !entry.stopped) _entries.push_back(std::move(entry));
  return id;
}

bool RoutineScheduler::Advance(Entry& entry, const FrameTime& time) {
  while (!entry.stack.empty() && !entry.stopped) {
    auto frame = entry.stack.back();
    if (frame->done()) {
      entry.stack.pop_back();
      continue;
    }
    frame->handle.resume();
    if (frame->done()) {
      entry.stack.pop_back();
      continue;
    }
    const detail::Instruction& in = frame->handle.promise().instruction;
    if (in.kind == Kind::Nested) {
      // A nested routine starts in this same call, and when it ends its parent goes on without
      // losing a frame; an empty or finished one is skipped.
      if (in.nested && !in.nested->done()) entry.stack.push_back(in.nested);
      continue;
    }
    entry.waitKind = in.kind;
    // Even a wait of 0 seconds lasts until the next frame. Yielding 0.5 scaled seconds at frame 10
    // and time 2.0 sets frame 11 and time 2.5, and Ready asks for both.
    entry.resumeFrame = time.frameCount + 1;
    double now = in.kind == Kind::Realtime ? time.unscaledTime : time.time;
    entry.resumeAt = now + in.seconds;
    return true;
  }
  return false;
}

bool RoutineScheduler::Ready(const Entry& entry, const FrameTime& time) const {
  if (time.frameCount < entry.resumeFrame) return false;
  switch (entry.waitKind) {
    case Kind::Scaled:
      return time.time >= entry.resumeAt;
    case Kind::Realtime:
      return time.unscaledTime >= entry.resumeAt;
    default:
      return true;
  }
}

void RoutineScheduler::Step(const FrameTime& time) {
  ++_depth;
  for (size_t i = 0; i < _entries.size(); ++i) {
    Entry& e = _entries[i];
    if (e.stopped) continue;
    if (e.owner && !e.owner->object) {
      e.stopped = true;
      continue;
    }
    if (!Ready(e, time)) continue;
    // Advancing may start routines, which appends to the list: work on a moved-out copy.
    Entry current = std::move(e);
    e.stopped = true;
    _advancing.push_back(&current);
    bool alive = Advance(current, time);
    _advancing.pop_back();
    current.stopped = current.stopped || !alive;
    // Indexed anew because an append during Advance may have moved the list and left e dangling.
    _entries[i] = std::move(current);
  }
  --_depth;
  Compact();
}

void RoutineScheduler::Compact() {
  if (_depth > 0) return;
  _entries.erase(
      std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.stopped; }),
      _entries.end());
}

template <class Pred>
void RoutineScheduler::MarkStopped(Pred pred) {
  for (auto& e : _entries)
    if (pred(e)) e.stopped = true;
  for (Entry* e : _advancing)
    if (pred(*e)) e->stopped = true;
  Compact();
}

void RoutineScheduler::Stop(Id id) {
  MarkStopped([&](const Entry& e) { return e.id == id; });
}

void RoutineScheduler::Stop(const Routine& routine) {
  MarkStopped([&](const Entry& e) {
    return std::find(e.stack.begin(), e.stack.end(), routine.frame()) != e.stack.end();
  });
}

void RoutineScheduler::StopAll(const Component* owner) {
  MarkStopped([&](const Entry& e) { return e.ownerPtr == owner; });
}

bool RoutineScheduler::IsRunning(Id id) const {
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const Entry& e) { return e.id == id && !e.stopped; });
}

}  // namespace engine
