/*
 * Converts an item's saved text to a one-field JSON object and back, trying a cursor over the
 * exact written layout first and parsing the whole text only when that does not match.
 */
#include "core/ItemSaveData.h"

#include "persistence/JsonCursor.h"
#include "persistence/JsonFields.h"

std::string ItemSaveData::ToJson() const {
  return nlohmann::ordered_json{{"jsonData", jsonData}}.dump();
}

std::optional<ItemSaveData> ItemSaveData::FromJson(std::string_view json) {
  JsonCursor written(json);
  if (written.Skip("{"))
    if (auto data = written.StringField("jsonData"); data && written.Skip("}") && written.AtEnd())
      return ItemSaveData{std::move(*data)};
  const std::optional<nlohmann::json> object = ParseJsonObject(json);
  if (!object) return std::nullopt;
  return ItemSaveData{JsonFieldOr<std::string>(*object, "jsonData", "")};
}
