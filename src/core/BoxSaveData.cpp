/*
 * Writes the crate record as compact JSON and reads it back, through a cursor first and a general
 * parse second.
 */
#include "core/BoxSaveData.h"

#include "core/PlaceableSaveData.h"
#include "persistence/JsonCursor.h"
#include "persistence/JsonFields.h"

std::string BoxSaveData::ToJson() const {
  return nlohmann::ordered_json{{"type", type}, {"jsonData", jsonData}}.dump();
}

std::optional<BoxSaveData> BoxSaveData::FromJson(std::string_view json) {
  JsonCursor written(json);
  // The cursor's record counts only if it used up the whole text; otherwise the general parse
  // decides.
  if (const auto record = PlaceableSaveData::FromWritten(written); record && written.AtEnd())
    return BoxSaveData{record->type, record->jsonData};
  const std::optional<nlohmann::json> object = ParseJsonObject(json);
  if (!object) return std::nullopt;
  return BoxSaveData{JsonFieldOr<int>(*object, "type", 0),
                     JsonFieldOr<std::string>(*object, "jsonData", "")};
}
