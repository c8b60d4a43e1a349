#include "kit/ObjectlessBehaviour.h"

#include "kit/BehaviourEvents.h"

void ObjectlessBehaviour::Init() {
  if (_subscribed) return;
  _subscribed = true;
  _start = BehaviourEvents::OnStartEvent.Subscribe([this] { OnStart(); });
  _update = BehaviourEvents::OnUpdateEvent.Subscribe([this] { OnUpdate(); });
  _focus = BehaviourEvents::OnAppFocusEvent.Subscribe([this](bool f) { OnFocus(f); });
  _pause = BehaviourEvents::OnAppPauseEvent.Subscribe([this](bool p) { OnPause(p); });
  _quit = BehaviourEvents::OnAppQuitEvent.Subscribe([this] { OnQuit(); });
}

void ObjectlessBehaviour::Dispose() {
  if (!_subscribed) return;
  _subscribed = false;
  BehaviourEvents::OnStartEvent.Unsubscribe(_start);
  BehaviourEvents::OnUpdateEvent.Unsubscribe(_update);
  BehaviourEvents::OnAppFocusEvent.Unsubscribe(_focus);
  BehaviourEvents::OnAppPauseEvent.Unsubscribe(_pause);
  BehaviourEvents::OnAppQuitEvent.Unsubscribe(_quit);
}
