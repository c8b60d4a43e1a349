#pragma once

#include <string>

// What a HUD menu button opens; the names are part of preference keys.
enum class ButtonType : int {
  Settings = 0,
  Shop = 1,
  Achievements = 2,
};

// The enumeration name, as used inside preference keys ("Shop").
std::string ButtonTypeName(ButtonType type);
