/*
 * Writes and reads a place's record, trying the exact written form first and general JSON parsing
 * second. A record without content is written with type 0.
 */
#include "core/PlaceSaveData.h"

#include "persistence/JsonCursor.h"
#include "persistence/JsonFields.h"

std::string PlaceSaveData::ToJson() const {
  return nlohmann::ordered_json{{"placeable", placeable.value_or(PlaceableSaveData{}).ToObject()}}
      .dump();
}

PlaceSaveData PlaceSaveData::FromJson(std::string_view json) {
  JsonCursor written(json);
  if (written.Skip("{\"placeable\":"))
    if (auto placeable = PlaceableSaveData::FromWritten(written);
        placeable && written.Skip("}") && written.AtEnd())
      return {std::move(placeable)};
  // Parses the whole text afresh, since the cursor may have stopped partway through it.
  const std::optional<nlohmann::json> object = ParseJsonObject(json);
  if (!object) return {};
  const auto found = object->find("placeable");
  if (found == object->end() || !found->is_object()) return {};
  return {PlaceableSaveData::FromObject(*found)};
}
