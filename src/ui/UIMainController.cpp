#include "ui/UIMainController.h"

#include "core/GameplayController.h"
#include "core/World.h"
#include "kit/Coroutines.h"
#include "platform/engine/Log.h"

bool UIMainController::IsReached(const WorldButtonObj& button) {
  const GameplayController* g = GameplayController::GetInstance(button.dependentWorld);
  return g && g->levelCurrent() >= button.availableFromLevel;
}

bool UIMainController::IsWorldUnlocked(const std::string& w) const {
  for (const WorldButtonObj& button : _buttons)
    if (button.worldName == w) return IsReached(button);
  return true;
}

void UIMainController::SetButtons() {
  for (const WorldButtonObj& button : _buttons)
    if (button._button) button._button->SetActive(IsReached(button));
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
      continue;
    }
    _levelSubscriptions.push_back(g->OnNewLevel.Listen([self] {
      if (self) self->SetButtons();
    }));
  }
  SetButtons();
}
