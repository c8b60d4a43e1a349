/*
 * Asks the popup registry for the achievements popup; without a registry nothing happens.
 */
#include "features/achievements/AchievementsPopups.h"

#include "core/PopupController.h"

void AchievementsPopups::ShowAchievementsPopup(const std::string& world) {
  if (PopupController* popups = PopupController::instance())
    popups->Open(PopupKind::Achievements, world);
}
