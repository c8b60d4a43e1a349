#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class GameFieldController;
class JsonCursor;
class Place;

// The saved content of a place: its PlaceableType (0 empty, 1 item, 2 crate) and, for an item,
// the text of an ItemSaveData, for a crate the text of a BoxSaveData.
struct PlaceableSaveData {
  int type = 0;
  std::string jsonData;

  // The content standing on the place now.
  static PlaceableSaveData Of(const Place& place);
  // {"type":N,"jsonData":"..."} as an object, for nesting in its place's record.
  nlohmann::ordered_json ToObject() const;
  // Missing or mistyped fields read as an empty place.
  static PlaceableSaveData FromObject(const nlohmann::json& object);
  // The object as the game writes it, read at the cursor; nothing for one written otherwise. A
  // crate's record has the same form.
  static std::optional<PlaceableSaveData> FromWritten(JsonCursor& cursor);

  // Rebuilds the content on the place; what cannot be restored is logged and left out, and the
  // answer is false.
  bool Load(Place& place, GameFieldController& gfc) const;

 private:
  bool LoadItem(Place& place, GameFieldController& gfc) const;
  bool LoadBox(Place& place, GameFieldController& gfc) const;
};
