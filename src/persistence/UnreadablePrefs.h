#pragma once

#include <string>
#include <string_view>

#include "platform/store/PrefsStore.h"

// A stored value that its reader cannot use is never lost: before anything can overwrite it,
// it is copied unchanged (same kind, same text) under its store key + "_unreadable", and one
// line names it. The first damage is the one kept: a later one leaves an existing copy alone.
class UnreadablePrefs {
 public:
  static constexpr std::string_view kSuffix = "_unreadable";

  // Where the copy of a key is kept (the suffix is added to store and external keys alike).
  static std::string BackupKey(std::string_view key);
  // Copies the value under storedKey aside; `name` is the key as its reader names it and
  // `reason` says what is wrong with the value ("cannot be decrypted").
  static void Keep(engine::PrefsStore& store, std::string_view storedKey, std::string_view name,
                   std::string_view reason);
  // The reason for a value of another kind than the reader's ("is stored as int, not as string").
  static std::string WrongKind(const engine::PrefsValue& stored, std::string_view expectedKind);
};
