#pragma once

#include <optional>
#include <string>
#include <string_view>

// The grade in a placeable's own save text ({"grade":N} of an item, {"itemMinGrade":N} of a
// crate): a missing field reads as grade 0; a text that is not a JSON object, or a grade the
// world's grade table does not have, is refused with the reason.
class SavedGrade {
 public:
  static std::optional<int> Read(std::string_view json, std::string_view field,
                                 const std::string& world, std::string* error);
};
