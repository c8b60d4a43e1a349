/*
 * Keeps integers and booleans in two process-wide maps in front of PlayerPrefsManager. Setters
 * write to the store and then to the map; getters ask the store only when the map has no entry.
 * HasKey and Save bypass the maps, so a key whose default was cached can still count as missing.
 */
#include "persistence/PlayerPrefsManagerCached.h"

#include "persistence/PlayerPrefsManager.h"

namespace {

// The cached value of a key, reading it once on the first call.
template <typename T, typename Read>
T& CachedRead(std::map<std::string, T, std::less<>>& cache, std::string_view key, Read read) {
  auto found = cache.find(key);
  // A default is cached like a stored value: after GetInt("a", 3) on a missing key, GetInt("a", 5)
  // also returns 3.
  if (found == cache.end()) found = cache.emplace(std::string(key), read()).first;
  return found->second;
}

}  // namespace

void PlayerPrefsManagerCached::SetInt(std::string_view key, int value) {
  PlayerPrefsManager::SetInt(key, value);
  _cacheInts.insert_or_assign(std::string(key), value);
}

int PlayerPrefsManagerCached::GetInt(std::string_view key, int defaultValue) {
  return CachedRead(_cacheInts, key, [&] { return PlayerPrefsManager::GetInt(key, defaultValue); });
}

void PlayerPrefsManagerCached::SetBool(std::string_view key, bool value) {
  PlayerPrefsManager::SetBool(key, value);
  // Assigns in place when the key is cached, so references from BoolCell stay valid and show the
  // new value.
  _cacheBools.insert_or_assign(std::string(key), value);
}

bool PlayerPrefsManagerCached::GetBool(std::string_view key, bool defaultValue) {
  return BoolCell(key, defaultValue);
}

const bool& PlayerPrefsManagerCached::BoolCell(std::string_view key, bool defaultValue) {
  return CachedRead(_cacheBools, key,
                    [&] { return PlayerPrefsManager::GetBool(key, defaultValue); });
}

bool PlayerPrefsManagerCached::HasKey(std::string_view key) {
  return PlayerPrefsManager::HasKey(key);
}

void PlayerPrefsManagerCached::Save() {
  PlayerPrefsManager::Save();
}
