#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/render/Animator.h"

class World;

// A button that shows its world; its animator's "isEnabled" flag says whether that world is the
// one shown.
class ButtonWorld : public engine::Component {
 public:
  static constexpr const char* kEnabledFlag = "isEnabled";
  // Seconds after enabling before the flag is brought up to date.
  static constexpr float kAnimDelay = 0.3f;

  engine::Ref<World> _world;
  engine::Ref<engine::Animator> _anim;

  void OnClick();
  // Brings the flag up to date with the world shown now.
  void SetAnim();
  void OnWorldEnabled(World* w);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Subscription _worldEnabled;
};
