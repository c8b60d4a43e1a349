/*
 * Hands the world's name to the popup controller; without a controller nothing opens.
 */
#include "features/worlds/WorldsPopups.h"

#include "core/PopupController.h"

void WorldsPopups::ShowNewItemUnlockedPopup(const std::string& world) {
  if (PopupController* popups = PopupController::instance())
    popups->Open(PopupKind::NewItemUnlocked, world);
}
