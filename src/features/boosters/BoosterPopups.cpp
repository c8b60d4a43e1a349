/*
 * Maps a booster's type to a popup and opens it for that booster. A null booster, a type without a
 * popup or a missing registry ends the call quietly.
 */
#include "features/boosters/BoosterPopups.h"

#include <optional>

#include "core/PopupController.h"
#include "features/boosters/Booster.h"
#include "features/boosters/BoosterPopupBase.h"

namespace {

std::optional<PopupKind> PopupKindOf(BoosterType type) {
  if (type == BoosterType::FasterCrates) return PopupKind::FasterCrates;
  if (type == BoosterType::CoinsPerSecond) return PopupKind::Booster;
  return std::nullopt;
}

}  // namespace

void BoosterPopups::ShowBoosterPopup(const Booster* booster) {
  PopupController* popups = PopupController::instance();
  const std::optional<PopupKind> kind = booster ? PopupKindOf(booster->Type()) : std::nullopt;
  if (!kind || !popups) return;
  // When Find gives null or a popup of another class, the kind is opened without being told the
  // booster.
  if (auto* popup = dynamic_cast<BoosterPopupBase*>(popups->Find(*kind)))
    popup->OpenPopup(*booster);
  else
    popups->Open(*kind);
}
