#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// The preference facade for integers and booleans read every frame: each key is read from the
// store once per process and then served from memory. Keys are stored as PlayerPrefsManager
// stores them; a key is used through one facade only, since the cache never sees the other's
// writes.
class PlayerPrefsManagerCached {
 public:
  static void SetInt(std::string_view key, int value);
  // The cached value; the first read of a key caches the stored value or the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key, bool defaultValue = false);
  // The cache's own cell of the key, read as GetBool reads it on the first ask: it stays put for
  // the process and follows every SetBool of the key, so a caller asking every frame keeps it.
  static const bool& BoolCell(std::string_view key, bool defaultValue = false);
  static bool HasKey(std::string_view key);
  static void Save();

 private:
  static inline std::map<std::string, int, std::less<>> _cacheInts;
  static inline std::map<std::string, bool, std::less<>> _cacheBools;
};
