#pragma once

#include <optional>
#include <string>
#include <string_view>

// The saved crate of a place: its BoxType and the crate's own save text.
struct BoxSaveData {
  int type = 0;
  std::string jsonData;

  // {"type":N,"jsonData":"..."}, compact.
  std::string ToJson() const;
  // Nothing when the text is not a JSON object.
  static std::optional<BoxSaveData> FromJson(std::string_view json);
};
