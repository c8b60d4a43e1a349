#pragma once

#include <functional>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

// Delayed actions and routines on the shared host, for any code, component or not.
class Coroutines {
 public:
  // Runs the action after `delay` seconds of scaled game time; with 0, on the next frame, never
  // inside this call. A negative delay is a wait that is already over.
  static void ActionDelayed(std::function<void()> action, float delay);
  static void ActionDelayed(std::function<void()> action) { ActionDelayed(std::move(action), 0); }
  static engine::CoroutineId StartCoroutine(engine::Routine routine);
  static void StopCoroutine(const engine::Routine& routine);
  static void CheckHelperMono();
  static engine::Routine Waiting(std::function<void()> action, float delay);
  static engine::GameObject* Helper();

  // A routine wrapper that knows whether it runs and refuses double starts and stops.
  class CoroutineExtended {
   public:
    CoroutineExtended(engine::Routine enumerator, bool isRun);
    void Start();
    void Stop();
    bool isRunning() const { return _state->isRunning; }
    engine::Routine Running();

   private:
    struct State {
      bool isRunning = false;
      engine::Routine enumerator;
    };
    static engine::Routine Run(std::shared_ptr<State> state);
    std::shared_ptr<State> _state;
  };
};
