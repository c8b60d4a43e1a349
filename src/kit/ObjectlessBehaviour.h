#pragma once

#include "platform/engine/Event.h"

// A plain object that receives the life-cycle calls of BehaviourEvents as virtual operations
// until it is disposed.
class ObjectlessBehaviour {
 public:
  ObjectlessBehaviour() { Init(); }
  virtual ~ObjectlessBehaviour() { Dispose(); }
  ObjectlessBehaviour(const ObjectlessBehaviour&) = delete;
  ObjectlessBehaviour& operator=(const ObjectlessBehaviour&) = delete;

  void Init();
  void Dispose();

 protected:
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnFocus(bool /*focus*/) {}
  virtual void OnPause(bool /*pause*/) {}
  virtual void OnQuit() {}

 private:
  bool _subscribed = false;
  engine::EventToken _start = 0, _update = 0, _focus = 0, _pause = 0, _quit = 0;
};
