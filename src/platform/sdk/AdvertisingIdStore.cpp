/*
 * Reads and writes the identifier's file, with an empty string meaning that none is kept. Load
 * accepts only text that passes the UUID check and moves other files aside, so the caller can make
 * and save a new identifier at the same path.
 */
#include "platform/sdk/AdvertisingIdStore.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/engine/Log.h"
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
  // The error-code overload does not throw for a file system error; a path that cannot be queried
  // counts as having no file.
  if (path.empty() || !std::filesystem::exists(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string identifier = text.str();
  // Removes the one newline that Save appends; further trailing characters make the check below
  // fail.
  if (!identifier.empty() && identifier.back() == '\n') identifier.pop_back();
  // A file that could not be opened leaves `in` false and is handled like one with the wrong
  // content.
  if (in && IsUuidV4(identifier)) return identifier;
  KeepUnreadable(path);
  return {};
}

bool AdvertisingIdStore::Save(const std::string& path, const std::string& identifier) {
  const std::string temporary = path + ".tmp";
  {
    // The enclosing block closes the stream before the rename, which some platforms refuse for an
    // open file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << identifier << '\n';
    // Flushing brings a buffered write error to light here, while the old file is still in place.
    if (!out.flush()) {
      Log::Warning("Advertising id: cannot write " + temporary + "; the identifier is not kept");
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (!ec) return true;
  Log::Warning("Advertising id: cannot keep the identifier as " + path + " (" + ec.message() + ")");
  std::filesystem::remove(temporary, ec);
  return false;
}

}  // namespace engine
