// A stand-in for a running game in the counter crash test: an engine steps frames in which a
// component sets a SaveableInt to the monotonic clock, until it is killed.

#include "persistence/SaveableInt.h"
#include "platform/engine/Engine.h"
#include "support/CrashChild.h"

namespace {

// Sets the counter to the milliseconds since the test's base time, every frame.
class ClockCounter : public engine::Component {
 public:
  explicit ClockCounter(std::int64_t base) : _base(base), _counter("crash_counter") {}
  void Update() override { _counter.SetCount(static_cast<int>(engine::MonotonicMs() - _base)); }

 private:
  std::int64_t _base;
  SaveableInt _counter;
};

}  // namespace

int main(int argc, char** argv) {
  std::int64_t base = 0;
  auto store = crash_child::OpenStore(argc, argv, &base);
  if (!store) return 1;
  engine::PrefsStore::SetCurrent(store.get());
  engine::Engine engine;
  engine.CreateGameObject("Counter")->AddComponent<ClockCounter>(base);
  return crash_child::RunUntilKilled([&] { engine.Step(0.001f); });
}
