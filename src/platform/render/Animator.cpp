/*
 * Plays short clips on a visual by writing its local transform relative to a stored rest pose.
 * Play starts a clip at once, while SetTrigger queues a name that Update later matches to a clip.
 * StartClip records the rest pose, Update advances time and applies poses, and StopClip writes the
 * rest pose back. The playing clip is held as an index into _clips, which AddClip keeps valid by
 * replacing in place or appending.
 */
#include "platform/render/Animator.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

// Value is deduced from the fallback alone, so GetFloat must pass 0.f: a plain 0 would cut the
// result to an int.
template <class Map, class Value>
Value Lookup(const Map& map, const std::string& name, Value fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

void Animator::AddClip(AnimationClip clip) {
  int index = FindClip(clip.name);
  if (index >= 0)
    _clips[index] = std::move(clip);
  else
    _clips.push_back(std::move(clip));
}

void Animator::SetTrigger(const std::string& name) {
  _triggerHistory.push_back(name);
  if (_triggerHistory.size() > kTriggerHistory) _triggerHistory.pop_front();
  if (!IsTriggerSet(name)) _pendingTriggers.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
  std::erase(_pendingTriggers, name);
}

bool Animator::IsTriggerSet(const std::string& name) const {
  return std::find(_pendingTriggers.begin(), _pendingTriggers.end(), name) !=
         _pendingTriggers.end();
}

void Animator::SetBool(const std::string& name, bool value) {
  _bools[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
  return Lookup(_bools, name, false);
}

void Animator::SetFloat(const std::string& name, float value) {
  _floats[name] = value;
}

float Animator::GetFloat(const std::string& name) const {
  return Lookup(_floats, name, 0.f);
}

void Animator::SetInteger(const std::string& name, int value) {
  _ints[name] = value;
}

int Animator::GetInteger(const std::string& name) const {
  return Lookup(_ints, name, 0);
}

void Animator::Play(const std::string& state) {
  _state = state;
  int index = FindClip(state);
  if (index >= 0 && isActiveAndEnabled()) StartClip(index);
}

void Animator::Update() {
  if (isPlaying()) {
    _time += Time::deltaTime();
    const AnimationClip& clip = _clips[_playing];
    // A duration of 0 or less ends here, before the division below.
    if (_time >= clip.duration)
      StopClip();
    else
      Apply(clip.Evaluate(_time / clip.duration));
  }
  std::vector<std::string> pending;
  // Names without a clip go back into _pendingTriggers during the loop, so the loop walks a
  // separate list. They stay set until ResetTrigger or until a clip has that name. When several
  // match, each start stops the one before and the last keeps playing.
  pending.swap(_pendingTriggers);
  for (const std::string& trigger : pending) {
    int index = FindClip(trigger);
    if (index < 0) {
      _pendingTriggers.push_back(trigger);
      continue;
    }
    _state = trigger;
    StartClip(index);
  }
}

void Animator::OnDisable() {
  StopClip();
}

int Animator::FindClip(const std::string& name) const {
  auto it = std::find_if(_clips.begin(), _clips.end(),
                         [&](const AnimationClip& c) { return c.name == name; });
  return it == _clips.end() ? -1 : static_cast<int>(it - _clips.begin());
}

GameObject* Animator::FindVisual() const {
  GameObject* owner = gameObject();
  if (visualPath.empty()) return owner;
  if (_found.visual && _found.owner == owner &&
      _found.childrenVersion == owner->childrenVersion() && _found.path == visualPath)
    return _found.visual.get();
  GameObject* visual = owner->Find(visualPath);
  // Only a single-name lookup is cached: the version compared is the owner's own, and a longer
  // path also depends on objects further down.
  const bool oneName = visualPath.find('/') == std::string::npos;
  _found = {owner, owner->childrenVersion(), visualPath, oneName ? visual : nullptr};
  return visual;
}

void Animator::StartClip(int index) {
  // Must come before the rest pose is read; otherwise a clip cut short mid-fall would have its
  // displaced position saved as the new rest.
  StopClip();
  GameObject* visual = FindVisual();
  if (!visual) {
    Log::Warning("Animator on " + name() + ": no visual " + visualPath);
    return;
  }
  Transform& t = visual->transform();
  _restPosition = t.localPosition();
  _restRotation = t.localRotation();
  _restScale = t.localScale();
  _playing = index;
  _time = 0;
  Apply(_clips[index].Evaluate(0));
}

void Animator::Apply(const AnimationPose& pose) {
  GameObject* visual = FindVisual();
  if (!visual) return;
  Transform& t = visual->transform();
  t.SetLocalPosition(_restPosition + pose.offset);
  t.SetLocalRotation(_restRotation + pose.rotation);
  t.SetLocalScale(_restScale * pose.scale);
}

void Animator::StopClip() {
  if (!isPlaying()) return;
  // A default pose has no offset or rotation and scale 1, so this restores the rest values.
  Apply({});
  _playing = -1;
}

}  // namespace engine
