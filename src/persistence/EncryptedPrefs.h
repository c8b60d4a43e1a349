#pragma once

#include <functional>
#include <string>
#include <string_view>

// Store entries whose value is encrypted text: the saved counters, whose key is encrypted too
// and has no facade prefix (an entry is found again by encrypting its plain name), and the
// documents of EncryptedJsonPrefs. A stored value that cannot be used is kept aside under its
// key + "_unreadable" before anything can overwrite it.
class EncryptedPrefs {
 public:
  enum class Status {
    Missing,     // nothing is stored under the key
    Read,        // the reader took the text
    Unreadable,  // kept aside (UnreadablePrefs); the caller goes on with its default
  };
  // Takes the decrypted text; false when it is not a value the caller can use.
  using Reader = std::function<bool(std::string_view)>;

  // Stores Encrypt(text) under Encrypt(name).
  static void Write(std::string_view name, std::string_view text);
  // Hands the decrypted text stored for the name to `read`; `rejected` says in the log what is
  // wrong with a text the reader refuses ("is not a valid count").
  static Status Read(std::string_view name, std::string_view rejected, const Reader& read);
  // The same for any store key; `name` is the key as the caller names it, for the log.
  static Status ReadStored(std::string_view storedKey, std::string_view name,
                           std::string_view rejected, const Reader& read);
};
