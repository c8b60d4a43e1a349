/*
 * Ties five virtual hooks to the static life-cycle events through lambdas that hold `this`; Init
 * subscribes them and Dispose releases them.
 */
#include "kit/ObjectlessBehaviour.h"

#include "kit/BehaviourEvents.h"

void ObjectlessBehaviour::Init() {
  // Repeated calls do not subscribe twice, but Init after Dispose subscribes anew.
  if (_subscribed) return;
  _subscribed = true;
  _subscriptions = {
      BehaviourEvents::OnStartEvent.Listen([this] { OnStart(); }),
      BehaviourEvents::OnUpdateEvent.Listen([this] { OnUpdate(); }),
      BehaviourEvents::OnAppFocusEvent.Listen([this](bool f) { OnFocus(f); }),
      BehaviourEvents::OnAppPauseEvent.Listen([this](bool p) { OnPause(p); }),
      BehaviourEvents::OnAppQuitEvent.Listen([this] { OnQuit(); }),
  };
}

void ObjectlessBehaviour::Dispose() {
  if (!_subscribed) return;
  _subscribed = false;
  for (engine::Subscription& subscription : _subscriptions) subscription.Reset();
}
