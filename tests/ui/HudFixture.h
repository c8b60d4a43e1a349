#pragma once

#include "core/GameplayController.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/WorldFixture.h"
#include "ui/HudBuilder.h"
#include "ui/MainUiBuilder.h"
#include "ui/UIController.h"

// One world with the HUD the game builds for it, on a 1280x720 screen with a mouse, the UI
// event system and its hook into the pointer service.
class HudFixture : public testing_support::WorldFixture {
 protected:
  HudFixture() {
    UseMouse();
    engine::Input::SetScreen(1280, 720, 96);
    MainUiBuilder(engine).Build({}, {"World1"});
    hud = HudBuilder(engine).Build(*world);
  }

  // Clicks the middle of the button with the mouse, one frame per step.
  void Click(const engine::Button& button) {
    engine::Input::SetMousePosition(
        button.gameObject()->GetComponent<engine::RectTransform>()->screenRect().center());
    Frame();
    MouseButton(true);
    MouseButton(false);
  }

  bool HandShown() const { return hud->_handObj->activeInHierarchy(); }

  UIController* hud = nullptr;
};
