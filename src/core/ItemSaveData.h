#pragma once

#include <optional>
#include <string>
#include <string_view>

// The saved item of a place: the item's own save text.
struct ItemSaveData {
  std::string jsonData;

  // {"jsonData":"..."}, compact.
  std::string ToJson() const;
  // Nothing when the text is not a JSON object.
  static std::optional<ItemSaveData> FromJson(std::string_view json);
};
