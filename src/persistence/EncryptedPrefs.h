#pragma once

#include <optional>
#include <string>
#include <string_view>

// Store entries whose key and value are both encrypted, without the facades' prefix: the saved
// counters. An entry is found again by encrypting its plain name.
class EncryptedPrefs {
 public:
  // Stores Encrypt(text) under Encrypt(name).
  static void Write(std::string_view name, std::string_view text);
  // The plain text stored for the name, defaultText when there is none; nothing, with a
  // warning, when the stored value does not decrypt. The unreadable entry is left as it is.
  static std::optional<std::string> Read(std::string_view name, std::string_view defaultText);
};
