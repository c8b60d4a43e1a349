/*
 * Turns what stands on a place into a type number and a text, and rebuilds it from them. Of
 * chooses the number by the placeable's class; Load switches on it, spawns the item or crate, and
 * then hands the new object its own nested text. Reading has a strict route, FromWritten, and a
 * tolerant one, FromObject.
 */
#include "core/PlaceableSaveData.h"

#include <optional>

#include "core/BoxSaveData.h"
#include "core/BoxView.h"
#include "core/GameFieldController.h"
#include "core/Item.h"
#include "core/ItemSaveData.h"
#include "core/Place.h"
#include "core/PlaceableType.h"
#include "persistence/JsonCursor.h"
#include "persistence/JsonFields.h"
#include "platform/engine/Log.h"

namespace {

// Logs what could not be restored; false, for the loader to answer.
bool LogCatched(const std::string& error) {
  engine::Log::Error("Catched Error: " + error);
  return false;
}

}  // namespace

PlaceableSaveData PlaceableSaveData::Of(const Place& place) {
  const Placeable* placeable = place.GetPlaceable();
  if (const auto* item = dynamic_cast<const Item*>(placeable))
    return {static_cast<int>(PlaceableType::Item), ItemSaveData{item->GetSaveData()}.ToJson()};
  if (const auto* box = dynamic_cast<const BoxView*>(placeable)) {
    // The box type is kept beside the crate's own text because LoadBox must spawn the right type
    // before that text can be loaded.
    const BoxSaveData saved{static_cast<int>(box->boxType()), box->GetSaveData()};
    return {static_cast<int>(PlaceableType::Box), saved.ToJson()};
  }
  // An empty place and a placeable of another class both save as type 0, which Load accepts
  // without spawning anything.
  return {};
}

nlohmann::ordered_json PlaceableSaveData::ToObject() const {
  return {{"type", type}, {"jsonData", jsonData}};
}

PlaceableSaveData PlaceableSaveData::FromObject(const nlohmann::json& object) {
  return {JsonFieldOr<int>(object, "type", 0), JsonFieldOr<std::string>(object, "jsonData", "")};
}

std::optional<PlaceableSaveData> PlaceableSaveData::FromWritten(JsonCursor& cursor) {
  // The fields must come in this order, type and then jsonData. After a failure the cursor may be
  // partway through the object.
  if (!cursor.Skip("{")) return std::nullopt;
  const std::optional<int64_t> type = cursor.IntegerField("type");
  if (!type || !cursor.Skip(",")) return std::nullopt;
  std::optional<std::string> data = cursor.StringField("jsonData");
  if (!data || !cursor.Skip("}")) return std::nullopt;
  return PlaceableSaveData{IntegerOr(*type, 0), std::move(*data)};
}

bool PlaceableSaveData::Load(Place& place, GameFieldController& gfc) const {
  switch (static_cast<PlaceableType>(type)) {
    case PlaceableType::NONE:
      return true;
    case PlaceableType::Item:
      return LoadItem(place, gfc);
    case PlaceableType::Box:
      return LoadBox(place, gfc);
    // Takes Other (99) as well as numbers that name no type.
    default:
      engine::Log::Error("Placeable load: UNKNOWN TYPE");
      return false;
  }
}

bool PlaceableSaveData::LoadItem(Place& place, GameFieldController& gfc) const {
  Item* item = gfc.SpawnItemAtPlace(place.transform(), -1);
  if (!item) return false;
  // This reason stands when the outer text cannot be parsed, because LoadFromJson is then not
  // called.
  std::string error = "the item record is not a JSON object";
  const std::optional<ItemSaveData> saved = ItemSaveData::FromJson(jsonData);
  if (saved && item->LoadFromJson(saved->jsonData, &error)) return true;
  // The item has already been spawned, so a failed load sets it to grade 0 and still answers
  // false.
  item->SetGrade(0);
  LogCatched(error);
  return false;
}

bool PlaceableSaveData::LoadBox(Place& place, GameFieldController& gfc) const {
  const std::optional<BoxSaveData> saved = BoxSaveData::FromJson(jsonData);
  if (!saved) return LogCatched("the crate record is not a JSON object");
  BoxView* box = gfc.SpawnBox(static_cast<BoxView::BoxType>(saved->type), 0, &place);
  if (!box)
    return LogCatched("no crate of type " + std::to_string(saved->type) + " on " +
                      place.gameObject()->name);
  std::string error;
  return box->LoadFromJson(saved->jsonData, &error) || LogCatched(error);
}
