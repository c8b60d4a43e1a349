/*
 * Runs one read-only query on the store of a data folder and prints the result. The words are
 * checked before the store is opened, so a usage mistake returns 2 without touching the folder. A
 * single key is matched exactly as stored, while a listing prints all entries, passing each
 * through the decrypting helpers first when asked. Messages about failures go to a separate
 * stream, which keeps the output itself plain.
 */
#include "persistence/PrefsInspector.h"

#include <optional>

#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/UnreadablePrefs.h"
#include "platform/store/PrefsStore.h"

namespace {

constexpr const char* kUsage = "usage: merge-idle prefs list | get KEY | dump [--decrypt]";

enum class Command { List, Get, Dump, DumpDecrypted };

// The word count must match too, so "list extra" or "dump --other" gives nothing and leads to the
// usage text.
std::optional<Command> ParseCommand(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "list") return Command::List;
  if (args.size() == 2 && args[0] == "get") return Command::Get;
  if (args.size() == 1 && args[0] == "dump") return Command::Dump;
  if (args.size() == 2 && args[0] == "dump" && args[1] == "--decrypt")
    return Command::DumpDecrypted;
  return std::nullopt;
}

// An encrypted counter key, or a facade key whose external key is encrypted, shown decrypted;
// so is the copy of an unreadable value kept under such a key + "_unreadable".
std::string DecryptedKey(const std::string& key) {
  // The suffix is plain text behind the encrypted key, so it comes off before decrypting and is
  // put back afterwards. Each recursion shortens the key, so repeated suffixes end as well.
  if (key.ends_with(UnreadablePrefs::kSuffix)) {
    const std::string kept = key.substr(0, key.size() - UnreadablePrefs::kSuffix.size());
    return UnreadablePrefs::BackupKey(DecryptedKey(kept));
  }
  // The whole key is tried first because counter keys have no prefix; only then is the part behind
  // "__" tried.
  if (auto plain = CryptorgraphyCreditsHelper::Decrypt(key)) return *plain;
  const std::string prefix = PlayerPrefsManager::StoredKey("");
  if (key.starts_with(prefix)) {
    if (auto plain = CryptorgraphyCreditsHelper::Decrypt(key.substr(prefix.size())))
      return prefix + *plain;
  }
  return key;
}

engine::PrefsEntry Decrypted(engine::PrefsEntry entry) {
  entry.key = DecryptedKey(entry.key);
  // Only text can hold an encrypted value; text that does not decrypt is shown unchanged.
  if (entry.kind == "string")
    entry.value = CryptorgraphyCreditsHelper::Decrypt(entry.value).value_or(entry.value);
  return entry;
}

void PrintEntries(const engine::PrefsStore& store, bool decrypt, std::ostream& out) {
  for (engine::PrefsEntry entry : store.Entries()) {
    if (decrypt) entry = Decrypted(std::move(entry));
    out << entry.key << '\t' << entry.kind << '\t' << entry.value << '\n';
  }
}

// The key is compared in its stored form: "__tutorial_step" is found, "tutorial_step" is not.
int PrintValue(const engine::PrefsStore& store, const std::string& key, std::ostream& out,
               std::ostream& err) {
  for (const engine::PrefsEntry& entry : store.Entries()) {
    if (entry.key != key) continue;
    out << entry.value << '\n';
    return 0;
  }
  err << "no preference is stored under the key \"" << key << "\"\n";
  return 1;
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args, const std::string& dataDir,
                    std::ostream& out, std::ostream& err) {
  const std::optional<Command> command = ParseCommand(args);
  if (!command) {
    err << kUsage << '\n';
    return 2;
  }
  std::string error;
  const std::unique_ptr<engine::PrefsStore> store =
      engine::PrefsStore::OpenReadOnly(dataDir, &error);
  if (!store) {
    err << error << '\n';
    return 1;
  }
  // ParseCommand returns Get only for exactly two words, so args[1] exists.
  if (*command == Command::Get) return PrintValue(*store, args[1], out, err);
  PrintEntries(*store, *command == Command::DumpDecrypted, out);
  return 0;
}
