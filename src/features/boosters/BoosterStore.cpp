/*
 * Vets a booster's stored end time and activation count, and keeps an unusable value aside under a
 * reason before anything replaces it. Both values live under keys derived from the booster's own
 * key. Each path to the side copy runs through one helper, which does nothing when there is no
 * preference store.
 */
#include "features/boosters/BoosterStore.h"

#include <algorithm>

#include "persistence/PlayerPrefsManager.h"
#include "persistence/UnreadablePrefs.h"
#include "platform/engine/Log.h"

namespace {

void KeepAside(const std::string& key, std::string_view reason) {
  if (engine::PrefsStore* store = PlayerPrefsManager::Store())
    UnreadablePrefs::Keep(*store, PlayerPrefsManager::StoredKey(key), key, reason);
}

}  // namespace

std::string BoosterStore::TimeKey(const std::string& key) {
  return key + "_time";
}

std::string BoosterStore::CountKey(const std::string& key) {
  return key + "_count";
}

std::optional<engine::DateTime> BoosterStore::ReadTimeNext(const std::string& key) {
  const std::string timeKey = TimeKey(key);
  // Testing for the key first separates "never stored", which gives nothing silently, from "stored
  // but unreadable", which comes back as the MinValue fallback and is logged.
  if (!PlayerPrefsManager::HasKey(PlayerPrefsManager::DateTimeKey(timeKey))) return std::nullopt;
  const engine::DateTime stored =
      PlayerPrefsManager::GetDateTime(timeKey, engine::DateTime::MinValue());
  if (stored != engine::DateTime::MinValue()) return stored;
  engine::Log::Warning("Booster " + key +
                       ": its stored end time cannot be read; a fresh cooldown "
                       "starts");
  return std::nullopt;
}

void BoosterStore::KeepTimeNextAside(const std::string& key, std::string_view reason) {
  KeepAside(PlayerPrefsManager::DateTimeKey(TimeKey(key)), reason);
}

void BoosterStore::CheckBuyCounter(const std::string& key, int maxBuyCount) {
  const std::string countKey = CountKey(key);
  const int count = PlayerPrefsManager::GetInt(countKey, 0);
  // A negative cap counts as 0. With a cap of 3, counts 0 to 3 pass, while 4 and -1 are reset.
  if (count >= 0 && count <= std::max(maxBuyCount, 0)) return;
  engine::Log::Warning("Booster " + key + ": its stored activation count " + std::to_string(count) +
                       " lies outside 0.." + std::to_string(maxBuyCount) + "; it starts from 0");
  // Must come before SetInt, which overwrites the value to be kept.
  KeepAside(countKey, "lies outside the activation cap");
  PlayerPrefsManager::SetInt(countKey, 0);
}
