/*
 * Keeps one identifier in a one-line text file, with Load accepting only text that passes IsUuidV4
 * and sending anything else through KeepUnreadable, so an empty result means that nothing usable
 * was stored.
 */
#include "platform/sdk/AdvertisingIdStore.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/sdk/AtomicFile.h"
#include "platform/sdk/UnreadableFile.h"
#include "platform/sdk/UuidV4.h"

namespace engine {
namespace {

void KeepUnreadable(const std::string& path) {
  const std::string backup = path + "_unreadable";
  const std::error_code ec = MoveUnreadableAside(path);
  Log::Warning("Advertising id: the stored identifier " + path + " is unreadable" +
               (ec ? " and cannot be moved aside (" + ec.message() + ")" : "; kept as " + backup) +
               "; a new one is made");
}

}  // namespace

std::string AdvertisingIdStore::Load(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return {};
  // A file that exists but cannot be read becomes an empty string here, and so takes the same path
  // as a malformed one.
  std::string identifier = ReadWholeFile(path).value_or("");
  // Drops the one newline Save appends; any other extra character stays and reaches the check.
  if (!identifier.empty() && identifier.back() == '\n') identifier.pop_back();
  if (IsUuidV4(identifier)) return identifier;
  KeepUnreadable(path);
  return {};
}

bool AdvertisingIdStore::Save(const std::string& path, const std::string& identifier) {
  std::string error;
  if (WriteFileAtomically(path, identifier + "\n", &error)) return true;
  Log::Warning("Advertising id: " + error + "; the identifier is not kept");
  return false;
}

}  // namespace engine
