#pragma once

#include "kit/SingletonBase.h"
#include "platform/engine/Event.h"

// Relays the engine's life-cycle calls as static events, so that plain objects and inactive
// components get them too. Subscribing needs no instance; events are raised while one lives.
class BehaviourEvents : public SingletonMono<BehaviourEvents> {
 public:
  static inline engine::Event<> OnStartEvent;
  static inline engine::Event<> OnUpdateEvent;
  static inline engine::Event<bool> OnAppFocusEvent;
  static inline engine::Event<bool> OnAppPauseEvent;
  static inline engine::Event<> OnAppQuitEvent;

  void Start() override { OnStartEvent.Raise(); }
  void Update() override { OnUpdateEvent.Raise(); }
  void OnApplicationFocus(bool focus) override { OnAppFocusEvent.Raise(focus); }
  void OnApplicationPause(bool pause) override { OnAppPauseEvent.Raise(pause); }
  void OnApplicationQuit() override { OnAppQuitEvent.Raise(); }
};
