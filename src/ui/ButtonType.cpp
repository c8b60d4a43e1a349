/*
 * Maps a button type to its name; a value outside the enumeration gives its number as text.
 */
#include "ui/ButtonType.h"

std::string ButtonTypeName(ButtonType type) {
  switch (type) {
    case ButtonType::Settings:
      return "Settings";
    case ButtonType::Shop:
      return "Shop";
    case ButtonType::Achievements:
      return "Achievements";
  }
  return std::to_string(static_cast<int>(type));
}
