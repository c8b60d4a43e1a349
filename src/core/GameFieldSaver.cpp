#include "core/GameFieldSaver.h"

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
  Rebuild(field, *saved);
  return true;
}

void GameFieldSaver::Rebuild(GameFieldController& field, const SaveContaier& saved) {
  field.IsLoading = true;
  for (const auto& place : field.Places)
    if (place) place->Dispose();
  field.Places.clear();
  field.Items.clear();
  field.SpawnPlaces(static_cast<int>(saved.data.size()));
  for (size_t i = 0; i < saved.data.size() && i < field.Places.size(); ++i)
    if (field.Places[i]) field.Places[i]->LoadFromJson(saved.data[i]);
  field.IsLoading = false;
  if (field.Aligner) field.Aligner->Align();
  field.SyncPlacesCount(false);
}
