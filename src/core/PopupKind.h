#pragma once

#include <cstddef>
#include <string_view>

// Which slot of the popup registry a popup fills.
enum class PopupKind {
  Settings,
  LevelUp,
  NotEnough,
  OfflineEarning,
  Shop,
  FreeGift,
  NewItemUnlocked,
  MysteryBox,
  Booster,
  Achievements,
  FasterCrates,
};

inline constexpr std::size_t kPopupKindCount =
    static_cast<std::size_t>(PopupKind::FasterCrates) + 1;

// The popup's name in the log ("level-up", "free gift", ...).
std::string_view PopupKindName(PopupKind kind);
