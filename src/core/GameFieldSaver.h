#pragma once

#include <string>
#include <vector>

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
  // Replaces the field's places by the saved ones; false when nothing usable is saved. A stored
  // document that is unreadable, or that holds what the field cannot use (a place record that
  // cannot be restored, more places than the level allows), is kept aside unchanged, with one
  // line naming its key, before anything can overwrite it; the field goes on with the rest.
  static bool Load(GameFieldController& field);

 private:
  // Rebuilds the places; what of the saved field went unused, "" when nothing.
  static std::string Rebuild(GameFieldController& field, const SaveContaier& saved);
  static std::string Unused(const std::vector<size_t>& lostPlaces, size_t savedPlaces,
                            int placesTarget);
  static void KeepAside(const std::string& key, const std::string& unused);
};
