#pragma once

#include <string>

class GameFieldController;
struct SaveContaier;

// Writes a world's field to its saved document (encrypted under the field's SaveDataKey) and
// rebuilds the field from it.
class GameFieldSaver {
 public:
  // The field as a SaveContaier text: one PlaceSaveData text per place, in place order.
  static std::string SaveText(const GameFieldController& field);
  // Stores the encrypted text; the store reaches the disk on its own schedule.
  static void Save(const GameFieldController& field);
  // Replaces the field's places by the saved ones; false when nothing usable is saved (an
  // unreadable document is kept aside and logged).
  static bool Load(GameFieldController& field);

 private:
  static void Rebuild(GameFieldController& field, const SaveContaier& saved);
};
