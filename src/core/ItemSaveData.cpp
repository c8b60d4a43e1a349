#include "core/ItemSaveData.h"

#include "persistence/JsonFields.h"

std::string ItemSaveData::ToJson() const {
  return nlohmann::ordered_json{{"jsonData", jsonData}}.dump();
}

std::optional<ItemSaveData> ItemSaveData::FromJson(std::string_view json) {
  const std::optional<nlohmann::json> object = ParseJsonObject(json);
  if (!object) return std::nullopt;
  return ItemSaveData{JsonFieldOr<std::string>(*object, "jsonData", "")};
}
