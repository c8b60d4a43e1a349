/*
 * Shows each world button according to its dependent world's level. A delayed pass after Start
 * subscribes to every world's level event and syncs the buttons once; each later level syncs them
 * all again.
 */
#include "ui/UIMainController.h"

#include "core/GameplayController.h"
#include "features/worlds/World.h"
#include "kit/Coroutines.h"
#include "platform/engine/Log.h"

bool UIMainController::IsWorldUnlocked(const std::string& w) const {
  for (const WorldButtonObj& button : _buttons)
    if (button.worldName == w) return button.IsReached();
  return true;
}

void UIMainController::SetButtons() {
  for (const WorldButtonObj& button : _buttons) button.Sync();
}

void UIMainController::Start() {
  engine::Ref<UIMainController> self(this);
  Coroutines::ActionDelayed(
      [self] {
        if (self) self->Set();
      },
      kSetDelay);
}

void UIMainController::Set() {
  engine::Ref<UIMainController> self(this);
  for (World* w : World::worlds()) {
    GameplayController* g = w->gameplayController();
    if (!g) {
      engine::Log::Info("###NO GPC " + w->gameObject()->name);
      // A world without a gameplay controller is logged and skipped, so its levels refresh
      // nothing.
      continue;
    }
    _levelSubscriptions.push_back(g->OnNewLevel.Listen([self] {
      if (self) self->SetButtons();
    }));
  }
  SetButtons();
}
