#include "ads/AdPrefs.h"

#include <string>

#include "persistence/UnreadablePrefs.h"
#include "platform/store/PrefsStore.h"

namespace AdNetworks {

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

}  // namespace AdNetworks
