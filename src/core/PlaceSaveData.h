#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/PlaceableSaveData.h"

// The saved record of one place: its content as a nested object.
struct PlaceSaveData {
  std::optional<PlaceableSaveData> placeable;

  // {"placeable":{...}}, compact; an absent content is written as an empty place.
  std::string ToJson() const;
  // No content when the text is not a JSON object or has no `placeable` object.
  static PlaceSaveData FromJson(std::string_view json);
};
