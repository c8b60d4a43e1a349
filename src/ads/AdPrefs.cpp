/*
 * Reads and writes typed values in whatever store is current at the moment of each call; nothing
 * is cached here. Without a store, reads give the fallback and writes are dropped silently. Each
 * setter runs its own getter first, because only the getters notice a value of another kind.
 */
#include "ads/AdPrefs.h"

#include <string>

#include "persistence/UnreadablePrefs.h"
#include "platform/store/PrefsStore.h"

namespace AdNetworks {

// Only a mismatch reaches Keep; a missing key returns the default quietly. If the ads flag were
// stored as the text "0", AdsEnabled would still read its default 1.
int AdPrefs::GetInt(std::string_view key, int defaultValue) {
  engine::PrefsStore* store = engine::PrefsStore::Current();
  if (!store) return defaultValue;
  const auto stored = store->GetValue(key);
  if (!stored) return defaultValue;
  if (const int* value = std::get_if<int>(&*stored)) return *value;
  UnreadablePrefs::Keep(*store, key, key, UnreadablePrefs::WrongKind(*stored, "int"));
  return defaultValue;
}

void AdPrefs::SetInt(std::string_view key, int value) {
  if (engine::PrefsStore* store = engine::PrefsStore::Current()) {
    GetInt(key, 0);  // a value of another kind is kept aside before it is replaced
    store->SetInt(key, value);
  }
}

std::optional<std::string> AdPrefs::GetString(std::string_view key) {
  engine::PrefsStore* store = engine::PrefsStore::Current();
  if (!store) return std::nullopt;
  const auto stored = store->GetValue(key);
  if (!stored) return std::nullopt;
  if (const std::string* value = std::get_if<std::string>(&*stored)) return *value;
  UnreadablePrefs::Keep(*store, key, key, UnreadablePrefs::WrongKind(*stored, "string"));
  return std::nullopt;
}

void AdPrefs::SetString(std::string_view key, std::string value) {
  if (engine::PrefsStore* store = engine::PrefsStore::Current()) {
    GetString(key);  // a value of another kind is kept aside before it is replaced
    store->SetString(key, std::move(value));
  }
}

}  // namespace AdNetworks
