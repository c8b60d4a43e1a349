#pragma once

#include <string>
#include <string_view>

#include "persistence/EncryptedPrefs.h"

// A JSON document kept encrypted under a facade key: the saved field of a world, the shop's data.
// A stored document that cannot be used (it does not decrypt, or its text is not what the reader
// expects) is never lost: its stored text is copied under the key + "_unreadable" before the
// caller can overwrite the key, and one error says so.
class EncryptedJsonPrefs {
 public:
  using Status = EncryptedPrefs::Status;

  // Stores Encrypt(jsonText) under the key (PlayerPrefsManager string).
  static void Write(std::string_view key, std::string_view jsonText);
  // Decrypts the document under the key and hands its text to `read`, which returns false when
  // the text is not a document it can use.
  static Status Read(std::string_view key, const EncryptedPrefs::Reader& read);
  // Keeps the stored document of the key aside, as Read does with an unreadable one, for a
  // document that was read but holds what its reader cannot use; `reason` says what.
  static void KeepAside(std::string_view key, std::string_view reason);
  // Where an unreadable document of the key is kept.
  static std::string UnreadableKey(std::string_view key);
};
