/*
 * Gathers one world's autoplay state from three places: the booster for the state name, the HUD
 * panel for text and fill, and the shared auto-merge controller for sliding.
 */
#include "game/AutoplayStateDump.h"

#include "core/GameFieldController.h"
#include "features/boosters/AutoMergeContoller.h"
#include "features/boosters/Booster.h"
#include "features/boosters/BoostersController.h"
#include "game/BoosterStateDump.h"
#include "platform/engine/GameObject.h"
#include "ui/AutoplayButtonPanel.h"
#include "ui/UIController.h"

namespace {

const AutoplayButtonPanel* PanelOf(const std::string& world) {
  // The panel is found even while hidden.
  const UIController* hud = UIController::GetInstance(world);
  return hud ? hud->gameObject()->GetComponentInChildren<AutoplayButtonPanel>(true) : nullptr;
}

bool IsSliding(const std::string& world) {
  const AutoMergeContoller* autoMerge = AutoMergeContoller::TryInstance();
  // The controller is shared between worlds, so a running merge counts only if its field is this
  // world's.
  return autoMerge && autoMerge->isAuoMergingItemsNow &&
         autoMerge->field() == GameFieldController::GetInstance(world);
}

}  // namespace

nlohmann::ordered_json DumpAutoplay(const std::string& world) {
  const BoostersController* boosters = BoostersController::GetInstance(world);
  const Booster* booster = boosters ? boosters->GetBooster(BoosterType::Autoplay) : nullptr;
  if (!booster) return nullptr;
  // Only the booster is required; with no panel the text is empty and the fill 0.
  const AutoplayButtonPanel* panel = PanelOf(world);
  return nlohmann::ordered_json{
      {"state", BoosterStateName(*booster)},
      {"text", panel ? panel->ShownText() : ""},
      {"fill", panel && panel->_imgFill ? panel->_imgFill->fillAmount() : 0.f},
      {"sliding", IsSliding(world)}};
}
