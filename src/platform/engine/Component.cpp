/*
 * Holds a component's own settings and forwards the rest: transform and name come from its game
 * object, and a changed setting is stored first and then reported to the engine when one is
 * attached. Coroutines go to the current engine's routines with this component as their owner.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace engine {

// The game object link, the awake and start flags, the pass marks and the list membership keep
// their defaults, so a copy begins its life cycle afresh.
Component::Component(const Component& other)
    : Object(other),
      _cloner(other._cloner),
      _hooks(other._hooks),
      _updatePriority(other._updatePriority),
      _updateWhileInactive(other._updateWhileInactive),
      _enabled(other._enabled) {}

Component::~Component() {
  if (_listed) _gameObject->engine()->OnComponentDeleted(*this);
}

Transform& Component::transform() const {
  return _gameObject->transform();
}

const std::string& Component::name() const {
  return _gameObject->name;
}

bool Component::isActiveAndEnabled() const {
  return _enabled && !_destroying && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  // Setting the same value again stops here, so the engine is told of real changes only.
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (_gameObject && _gameObject->engine())
    _gameObject->engine()->OnComponentEnabled(*this, enabled);
}

void Component::SetUpdatePriority(int priority) {
  if (_updatePriority == priority) return;
  _updatePriority = priority;
  RefreshUpdates();
}

void Component::SetUpdateWhileInactive(bool updateWhileInactive) {
  if (_updateWhileInactive == updateWhileInactive) return;
  _updateWhileInactive = updateWhileInactive;
  RefreshUpdates();
}

void Component::RefreshUpdates() {
  if (_gameObject && _gameObject->engine()) _gameObject->engine()->OnUpdateSettingsChanged(*this);
}

CoroutineId Component::StartCoroutine(Routine routine) {
  Engine* e = Engine::Current();
  return e->routines().Start(this, std::move(routine), e->time());
}

void Component::StopCoroutine(CoroutineId id) {
  Engine::Current()->routines().Stop(id);
}

void Component::StopCoroutine(const Routine& routine) {
  Engine::Current()->routines().Stop(routine);
}

void Component::StopAllCoroutines() {
  Engine::Current()->routines().StopAll(this);
}

}  // namespace engine
