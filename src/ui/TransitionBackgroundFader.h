#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"

namespace engine {
class GameObject;
}

// What the scene sets on a transition: seconds fully shown, then seconds of fading out (game
// time).
struct TransitionBackgroundFaderSettings {
  float _timeShow = 1;
  float _timeFade = 1;
};

// A full-screen layer that hides what is behind it each time it is shown and then fades away:
// shown opaque and taking every tap for `_timeShow`, then fading out over `_timeFade` while its
// object stays active; at the end it is invisible and lets every tap through. It sits on a canvas
// with a canvas group (the fade) and a graphic raycaster (the blocking).
class TransitionBackgroundFader : public engine::Component,
                                  public TransitionBackgroundFaderSettings {
 public:
  // Activated when the layer shows and again when it has faded.
  engine::Ref<engine::GameObject> _panel;

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine Fade();
  void ActivatePanel();

  engine::Ref<engine::GraphicRaycaster> _rc;
  engine::Ref<engine::CanvasGroup> _cg;
};
