#include "core/SaveContaier.h"

#include "persistence/JsonFields.h"

std::string SaveContaier::ToJson() const {
  return nlohmann::ordered_json{{"data", data}}.dump();
}

std::optional<SaveContaier> SaveContaier::FromJson(std::string_view json) {
  const std::optional<nlohmann::json> object = ParseJsonObject(json);
  if (!object) return std::nullopt;
  const auto found = object->find("data");
  if (found == object->end() || !found->is_array()) return std::nullopt;
  SaveContaier container;
  for (const auto& entry : *found) {
    if (!entry.is_string()) return std::nullopt;
    container.data.push_back(entry.get<std::string>());
  }
  return container;
}
