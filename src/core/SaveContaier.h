#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The saved field of a world: one PlaceSaveData text per place, in the order of the places.
struct SaveContaier {
  std::vector<std::string> data;

  // {"data":[...]}, compact.
  std::string ToJson() const;
  // Nothing when the text is not such a document (not JSON, or `data` is not a list of texts).
  static std::optional<SaveContaier> FromJson(std::string_view json);
};
