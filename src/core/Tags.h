#pragma once

#include <string_view>

// The scene tags that tell places, items and crates apart.
struct Tags {
  static constexpr std::string_view Item = "Item";
  static constexpr std::string_view Place = "Place";
  static constexpr std::string_view Box = "Box";
};
