#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

// What a routine step yields: when the routine is stepped again.
struct NextFrame {};
struct WaitForSeconds {  // seconds of scaled game time
  float seconds;
};
struct WaitForSecondsRealtime {  // real seconds, whatever the time scale
  float seconds;
};

class Routine;

namespace detail {

struct RoutineFrame;

struct Instruction {
  enum class Kind { NextFrame, Scaled, Realtime, Nested } kind = Kind::NextFrame;
  float seconds = 0;
  std::shared_ptr<RoutineFrame> nested;
};

struct RoutinePromise {
  Instruction instruction;
  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();
  std::suspend_always yield_value(NextFrame) {
    instruction = {};
    return {};
  }
  std::suspend_always yield_value(std::nullptr_t) { return yield_value(NextFrame{}); }
  std::suspend_always yield_value(WaitForSeconds w) {
    instruction = {Instruction::Kind::Scaled, w.seconds, nullptr};
    return {};
  }
  std::suspend_always yield_value(WaitForSecondsRealtime w) {
    instruction = {Instruction::Kind::Realtime, w.seconds, nullptr};
    return {};
  }
  std::suspend_always yield_value(Routine nested);
};

// Owns the coroutine; shared by every copy of its Routine.
struct RoutineFrame {
  explicit RoutineFrame(std::coroutine_handle<RoutinePromise> h) : handle(h) {}
  RoutineFrame(const RoutineFrame&) = delete;
  RoutineFrame& operator=(const RoutineFrame&) = delete;
  ~RoutineFrame() {
    if (handle) handle.destroy();
  }
  bool done() const { return !handle || handle.done(); }
  std::coroutine_handle<RoutinePromise> handle;
};

}  // namespace detail

// A resumable task stepped once a frame by its owner's host. Write one as a coroutine returning
// Routine that `co_yield`s NextFrame{}, WaitForSeconds{s}, WaitForSecondsRealtime{s} or another
// Routine (which then runs to its end first). Copies name the same task.
class Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine() = default;
  explicit Routine(std::shared_ptr<detail::RoutineFrame> frame) : _frame(std::move(frame)) {}

  bool valid() const { return _frame != nullptr; }
  bool done() const { return !_frame || _frame->done(); }
  bool operator==(const Routine& other) const { return _frame == other._frame; }
  const std::shared_ptr<detail::RoutineFrame>& frame() const { return _frame; }

 private:
  std::shared_ptr<detail::RoutineFrame> _frame;
};

inline Routine detail::RoutinePromise::get_return_object() {
  return Routine(
      std::make_shared<RoutineFrame>(std::coroutine_handle<RoutinePromise>::from_promise(*this)));
}

inline std::suspend_always detail::RoutinePromise::yield_value(Routine nested) {
  instruction = {Instruction::Kind::Nested, 0, nested.frame()};
  return {};
}

}  // namespace engine
