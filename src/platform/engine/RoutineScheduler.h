#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace engine {

class Component;

// Steps every running routine once a frame, after the updates.
class RoutineScheduler {
 public:
  using Id = uint64_t;

  // Runs the routine's first step at once; returns its id (also when it already ended).
  Id Start(Component* owner, Routine routine, const FrameTime& time);
  void Stop(Id id);
  // Stops every running routine that runs this one, directly or nested.
  void Stop(const Routine& routine);
  void StopAll(const Component* owner);
  bool IsRunning(Id id) const;
  size_t count() const { return _entries.size(); }

  void Step(const FrameTime& time);

 private:
  struct Entry {
    Id id;
    std::shared_ptr<LifeToken> owner;
    const Component* ownerPtr;
    std::vector<std::shared_ptr<detail::RoutineFrame>> stack;
    detail::Instruction::Kind waitKind = detail::Instruction::Kind::NextFrame;
    double resumeAt = 0;
    int64_t resumeFrame = 0;
    bool stopped = false;
  };

  // Resumes the innermost routine until one yields a wait; false when the entry has ended.
  bool Advance(Entry& entry, const FrameTime& time);
  bool Ready(const Entry& entry, const FrameTime& time) const;
  void Compact();
  template <class Pred>
  void MarkStopped(Pred pred);

  std::vector<Entry> _entries;
  Id _lastId = 0;
  int _depth = 0;
  std::vector<Entry*> _advancing;  // entries being stepped right now, out of the list
};

}  // namespace engine
