#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The drawing order of the named sorting layers, back to front. "Default" is always one of them;
// a renderer naming an unknown layer is drawn with "Default".
class SortingLayers {
 public:
  // Sets the layers back to front; "Default" is put first when the list lacks it.
  static void SetLayers(std::vector<std::string> names);
  static const std::vector<std::string>& layers();
  // Position of the layer in the drawing order.
  static int IndexOf(std::string_view name);
};

}  // namespace engine
