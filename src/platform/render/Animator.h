#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render/AnimationClip.h"

namespace engine {

// Keeps animation parameters (triggers, flags, numbers) and plays procedural clips on a visual.
// A trigger named like a clip starts that clip at the animator's next update and is used up;
// other triggers stay set until reset. Clips move the visual away from its rest pose and put it
// back at their end, or when the animator is disabled. Clips run on scaled time.
class Animator : public Component {
 public:
  static constexpr size_t kTriggerHistory = 32;

  // The object the clips move: a path of child names below this object, or this object if empty.
  // It is looked up below the animator's own object, so a copy animates its own visual; a child
  // found by a one-name path is kept until this object's children change.
  std::string visualPath;

  // Adds a clip, replacing one of the same name.
  void AddClip(AnimationClip clip);

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  // The trigger is set and not yet used up.
  bool IsTriggerSet(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  // False for a flag never set.
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;

  // Enters the named state, starting its clip from the beginning when there is one (and the
  // animator is active and enabled).
  void Play(const std::string& state);
  // The state last entered by Play or by a trigger.
  const std::string& currentState() const { return _state; }
  // A clip is running.
  bool isPlaying() const { return _playing >= 0; }
  // The triggers set lately, oldest first.
  const std::deque<std::string>& triggerHistory() const { return _triggerHistory; }

  void Update() override;
  void OnDisable() override;

 private:
  int FindClip(const std::string& name) const;
  GameObject* FindVisual() const;
  void StartClip(int index);
  void Apply(const AnimationPose& pose);
  void StopClip();

  std::string _state;
  std::vector<AnimationClip> _clips;
  std::vector<std::string> _pendingTriggers;
  std::deque<std::string> _triggerHistory;
  std::map<std::string, bool, std::less<>> _bools;
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, int, std::less<>> _ints;
  // The visual last found: for which object, at which version of its children, by which path.
  struct FoundVisual {
    const GameObject* owner = nullptr;
    uint64_t childrenVersion = 0;
    std::string path;
    Ref<GameObject> visual;
  };
  mutable FoundVisual _found;
  int _playing = -1;
  float _time = 0;
  Vec3 _restPosition{};
  Vec3 _restScale{1, 1, 1};
  float _restRotation = 0;
};

}  // namespace engine
