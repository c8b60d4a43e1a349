#pragma once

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
