#include "features/boosters/BoosterPopups.h"

#include "core/PopupController.h"
#include "features/boosters/Booster.h"

void BoosterPopups::ShowBoosterPopup(const Booster* booster) {
  PopupController* popups = PopupController::instance();
  if (!booster || !popups) return;
  if (booster->Type() == BoosterType::FasterCrates) popups->Open(PopupKind::FasterCrates);
  if (booster->Type() == BoosterType::CoinsPerSecond) popups->Open(PopupKind::Booster);
}
