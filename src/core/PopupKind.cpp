/*
 * Maps each popup kind to the words used for it in log lines.
 */
#include "core/PopupKind.h"

std::string_view PopupKindName(PopupKind kind) {
  // With no default case, compilers that check enum switches can warn when a new kind has no name
  // here.
  switch (kind) {
    case PopupKind::Settings:
      return "settings";
    case PopupKind::LevelUp:
      return "level-up";
    case PopupKind::NotEnough:
      return "not-enough-space";
    case PopupKind::OfflineEarning:
      return "offline earnings";
    case PopupKind::Shop:
      return "shop";
    case PopupKind::FreeGift:
      return "free gift";
    case PopupKind::NewItemUnlocked:
      return "new-item";
    case PopupKind::MysteryBox:
      return "mystery box";
    case PopupKind::Booster:
      return "booster";
    case PopupKind::Achievements:
      return "achievements";
    case PopupKind::FasterCrates:
      return "faster crates";
  }
  // Reached only by a value outside the listed kinds.
  return "unknown";
}
