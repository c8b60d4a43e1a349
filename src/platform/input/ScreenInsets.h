#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How far, in screen pixels, the part of the screen the interface may use stays away from each
// edge: a notch, rounded corners, a system bar. A desktop window has none.
struct ScreenInsets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  constexpr bool operator==(const ScreenInsets&) const = default;
};

// "LEFT,TOP,RIGHT,BOTTOM", each a number of pixels from 0 up; nullopt for anything else.
std::optional<ScreenInsets> ParseScreenInsets(std::string_view text);

}  // namespace engine
