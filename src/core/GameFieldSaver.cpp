/*
 * Turns the field into one JSON text and back. Load reads and parses the document, Rebuild
 * recreates the places between BeginLoading and EndLoading, and Unused describes what could not be
 * used so that KeepAside can preserve the document. Loading follows the saved size first and the
 * level's size second.
 */
#include "core/GameFieldSaver.h"

#include <algorithm>
#include <optional>

#include "core/GameFieldController.h"
#include "core/Place.h"
#include "core/SaveContaier.h"
#include "persistence/EncryptedJsonPrefs.h"
#include "platform/engine/Log.h"

std::string GameFieldSaver::SaveText(const GameFieldController& field) {
  SaveContaier container;
  for (const auto& place : field.Places)
    if (place) container.data.push_back(place->GetSaveData());
  return container.ToJson();
}

void GameFieldSaver::Save(const GameFieldController& field) {
  EncryptedJsonPrefs::Write(field.SaveDataKey(), SaveText(field));
}

bool GameFieldSaver::Load(GameFieldController& field) {
  std::optional<SaveContaier> saved;
  const auto status = EncryptedJsonPrefs::Read(field.SaveDataKey(), [&](std::string_view text) {
    saved = SaveContaier::FromJson(text);
    return saved.has_value();
  });
  if (status == EncryptedJsonPrefs::Status::Missing)
    engine::Log::Info("No savedata for " + field.world());
  if (status != EncryptedJsonPrefs::Status::Read) return false;
  // Dereferencing relies on Read meaning that the callback accepted the text, which it does only
  // with `saved` filled.
  const std::string unused = Rebuild(field, *saved);
  if (!unused.empty()) KeepAside(field.SaveDataKey(), unused);
  return true;
}

std::string GameFieldSaver::Rebuild(GameFieldController& field, const SaveContaier& saved) {
  field.BeginLoading();
  for (const auto& place : field.Places)
    if (place) place->Dispose();
  field.Places.clear();
  field.Items.clear();
  // As many places as were saved come first, so that records match places by index;
  // SyncPlacesCount then adjusts to the level, without the popup. A save of 8 at a target of 9
  // gains one place.
  field.SpawnPlaces(static_cast<int>(saved.data.size()));
  std::vector<size_t> lost;
  for (size_t i = 0; i < saved.data.size() && i < field.Places.size(); ++i)
    if (field.Places[i] && !field.Places[i]->LoadFromJson(saved.data[i])) lost.push_back(i);
  field.EndLoading();
  if (field.Aligner) field.Aligner->Align();
  const int target = field.PlacesTarget();
  field.SyncPlacesCount(false);
  return Unused(lost, saved.data.size(), target);
}

std::string GameFieldSaver::Unused(const std::vector<size_t>& lostPlaces, size_t savedPlaces,
                                   int placesTarget) {
  std::string unused;
  // Places 2 and 5 lost from a save of 10 at a target of 9 give "place 2, 5; 10 places where the
  // level allows 9".
  for (size_t i : lostPlaces) unused += (unused.empty() ? "place " : ", ") + std::to_string(i);
  if (savedPlaces > static_cast<size_t>(std::max(placesTarget, 0)))
    unused += (unused.empty() ? "" : "; ") + std::to_string(savedPlaces) +
              " places where the level allows " + std::to_string(placesTarget);
  return unused;
}

void GameFieldSaver::KeepAside(const std::string& key, const std::string& unused) {
  EncryptedJsonPrefs::KeepAside(key, "holds what the field cannot use (" + unused + ")");
}
