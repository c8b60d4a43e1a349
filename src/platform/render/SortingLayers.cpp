/*
 * Keeps one program-wide list of layer names, in which a name's position is its drawing rank.
 * Lookups fall back to the default layer, which both the initial list and SetLayers guarantee to
 * be present.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kDefault = "Default";

std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{std::string(kDefault)};
  return layers;
}

int Find(std::string_view name) {
  const auto& layers = Layers();
  auto it = std::find(layers.begin(), layers.end(), name);
  return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

}  // namespace

void SortingLayers::SetLayers(std::vector<std::string> names) {
  // {"Back", "Front"} becomes {"Default", "Back", "Front"}; a list that already names the default
  // keeps it where it stands.
  if (std::find(names.begin(), names.end(), kDefault) == names.end())
    names.insert(names.begin(), std::string(kDefault));
  Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayers::layers() {
  return Layers();
}

int SortingLayers::IndexOf(std::string_view name) {
  int index = Find(name);
  return index >= 0 ? index : Find(kDefault);
}

}  // namespace engine
