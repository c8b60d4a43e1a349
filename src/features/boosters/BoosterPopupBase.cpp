/*
 * Remembers which booster the popup is about and looks it up again on each request.
 */
#include "features/boosters/BoosterPopupBase.h"

#include "features/boosters/Booster.h"
#include "features/boosters/BoostersController.h"

void BoosterPopupBase::OpenPopup(const Booster& booster) {
  // Set before Open, so booster() already answers while the popup opens.
  _boosterWorld = booster.world();
  _boosterType = booster.Type();
  Open();
}

Booster* BoosterPopupBase::booster() const {
  BoostersController* boosters = BoostersController::GetInstance(_boosterWorld);
  return boosters ? boosters->GetBooster(_boosterType) : nullptr;
}
