/*
 * Runs routines for code without a component of its own by starting them on the HelperMono
 * singleton, which is made when missing. ActionDelayed turns an action into a Waiting routine.
 * CoroutineExtended puts a routine and a running flag into shared state, which the wrapper routine
 * updates and the object reads.
 */
#include "kit/Coroutines.h"

#include "kit/HelperMono.h"
#include "platform/engine/Log.h"

void Coroutines::CheckHelperMono() {
  // instance() normally finds or creates the helper itself. The line below is for when it gives
  // null, as in the frame in which a helper was destroyed, and needs a current engine.
  if (HelperMono::instance()) return;
  engine::Engine::Current()->CreateGameObject("MonoHelper")->AddComponent<HelperMono>();
}

engine::GameObject* Coroutines::Helper() {
  CheckHelperMono();
  HelperMono* host = HelperMono::instance();
  return host ? host->gameObject() : nullptr;
}

void Coroutines::ActionDelayed(std::function<void()> action, float delay) {
  StartCoroutine(Waiting(std::move(action), delay));
}

engine::CoroutineId Coroutines::StartCoroutine(engine::Routine routine) {
  CheckHelperMono();
  HelperMono* host = HelperMono::instance();
  if (!host) {
    engine::Log::Error("No routine host: the routine was not started");
    // Here 0 means that nothing was started; the routine is dropped.
    return 0;
  }
  return host->StartCoroutine(std::move(routine));
}

void Coroutines::StopCoroutine(const engine::Routine& routine) {
  CheckHelperMono();
  if (HelperMono* host = HelperMono::instance()) host->StopCoroutine(routine);
}

// The action is taken by value, so the coroutine owns it throughout the wait; a reference could
// dangle by then.
engine::Routine Coroutines::Waiting(std::function<void()> action, float delay) {
  if (delay != 0)
    co_yield engine::WaitForSeconds{delay};
  else
    co_yield engine::NextFrame{};
  action();
}

Coroutines::CoroutineExtended::CoroutineExtended(engine::Routine enumerator, bool isRun)
    : _state(std::make_shared<State>(State{false, std::move(enumerator)})) {
  if (isRun) Start();
}

void Coroutines::CoroutineExtended::Start() {
  if (_state->isRunning) {
    engine::Log::Info("Coroutine is running now! Can't start!");
    return;
  }
  Coroutines::StartCoroutine(Running());
}

void Coroutines::CoroutineExtended::Stop() {
  if (!_state->isRunning) {
    engine::Log::Info("Coroutine is not running! Can't stop!");
    return;
  }
  Coroutines::StopCoroutine(_state->enumerator);
  // Cleared here rather than left to the end of Run, so that a Start right after Stop is not
  // refused.
  _state->isRunning = false;
  engine::Log::Info("Coroutine stopped!");
}

engine::Routine Coroutines::CoroutineExtended::Running() {
  return Run(_state);
}

// Static, with the state passed by shared pointer, so that a routine under way keeps its state
// alive after the CoroutineExtended is gone.
engine::Routine Coroutines::CoroutineExtended::Run(std::shared_ptr<State> state) {
  // Checked again because Running() hands out routines without looking at the flag; a second one
  // ends at once while the first runs.
  if (state->isRunning) co_return;
  state->isRunning = true;
  co_yield state->enumerator;
  state->isRunning = false;
}
