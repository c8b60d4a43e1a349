/*
 * Ties a button to one world: a tap asks World to switch, and the switch comes back through
 * onWorldEnabled, which sets the animator flag. A tap on a locked world raises no such event, so
 * the flag stays as it was.
 */
#include "features/worlds/ButtonWorld.h"

#include "features/worlds/World.h"
#include "kit/Coroutines.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

void ButtonWorld::OnClick() {
  World::EnableWorld(_world.get());
}

void ButtonWorld::SetAnim() {
  OnWorldEnabled(World::CurrentWorld());
}

void ButtonWorld::OnWorldEnabled(World* w) {
  if (_anim) _anim->SetBool(kEnabledFlag, w && w == _world.get());
}

void ButtonWorld::Awake() {
  if (!_anim) _anim = GetComponent<engine::Animator>();
  engine::Ref<ButtonWorld> self(this);
  _worldEnabled = World::onWorldEnabled.Listen([self](World* w) {
    if (self) self->OnWorldEnabled(w);
  });
  engine::Button* button = GetComponent<engine::Button>();
  // The button may sit on a child, even an inactive one.
  if (!button) button = gameObject()->GetComponentInChildren<engine::Button>(true);
  if (button)
    button->onClick.Subscribe([self] {
      if (self) self->OnClick();
    });
}

void ButtonWorld::OnEnable() {
  engine::Ref<ButtonWorld> self(this);
  // The object may be destroyed before the delay ends, so the reference is checked again.
  Coroutines::ActionDelayed(
      [self] {
        if (self) self->SetAnim();
      },
      kAnimDelay);
}

void ButtonWorld::OnDestroy() {
  _worldEnabled.Reset();
}
