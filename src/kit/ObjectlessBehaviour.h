#pragma once

#include <array>

#include "platform/engine/Event.h"

// A plain object that receives the life-cycle calls of BehaviourEvents as virtual operations
// until it is disposed.
class ObjectlessBehaviour {
 public:
  ObjectlessBehaviour() { Init(); }
  virtual ~ObjectlessBehaviour() = default;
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
  std::array<engine::Subscription, 5> _subscriptions;
};
