/*
 * Builds the preference keys of achievement values and moves the values between the store and
 * memory. Load must come before Set, because it fixes the key that Set writes to.
 */
#include "features/achievements/AchievementPrefs.h"

#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/UnreadablePrefs.h"

namespace {

int ReadStored(const std::string& key, int fallback) {
  return PlayerPrefsManager::GetInt(key, fallback);
}

double ReadStored(const std::string& key, double fallback) {
  return PlayerPrefsManager::GetDouble(key, fallback);
}

void WriteStored(const std::string& key, int value) {
  PlayerPrefsManager::SetInt(key, value);
}

void WriteStored(const std::string& key, double value) {
  PlayerPrefsManager::SetDouble(key, value);
}

}  // namespace

std::string AchievementPrefs::PlainName(const std::string& world, AchievementType type,
                                        const std::string& suffix) {
  return "ach_" + world + "_" + AchievementTypeName(type) + "_" + suffix;
}

std::string AchievementPrefs::Key(const std::string& world, AchievementType type,
                                  const std::string& suffix) {
  // The plain name decides the key, so a change to its format or to a type's name would leave
  // values stored earlier unfound.
  return CryptorgraphyCreditsHelper::Encrypt(PlainName(world, type, suffix));
}

std::string AchievementPrefs::PointsKey(const std::string& world) {
  return world + "_rewardPts";
}

template <class T>
void StoredAmount<T>::Load(std::string key, std::string name) {
  _key = std::move(key);
  // The type of the zero picks the int or the double reader.
  _value = ReadStored(_key, T{0});
  if (_value >= 0) return;
  if (engine::PrefsStore* store = PlayerPrefsManager::Store())
    UnreadablePrefs::Keep(*store, PlayerPrefsManager::StoredKey(_key), name, "is below 0");
  _value = 0;
}

template <class T>
void StoredAmount<T>::Set(T value) {
  // Takes the value unchecked, but Load turns a negative one into 0, so pass 0 or more.
  _value = value;
  WriteStored(_key, value);
}

// The template bodies live here, so another value type needs its own instantiation, ReadStored and
// WriteStored.
template class StoredAmount<int>;
template class StoredAmount<double>;
