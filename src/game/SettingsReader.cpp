/*
 * Builds errors that tell where in the JSON they arose and refuses keys that nobody asked for. A
 * reader notes each key as it is asked for, so Done() must come after the last field. An error
 * starts at the innermost level, and each level above wraps it through Within(), which puts its
 * own key or index in front.
 */
#include "game/SettingsReader.h"

#include <algorithm>
#include <utility>

namespace scene_json {
namespace {

constexpr const char* kNotes = "notes";

std::string Joined(const std::string& outer, const std::string& inner) {
  if (inner.empty()) return outer;
  // An index follows directly and a key after a dot: "worlds" with "[1].field" gives
  // "worlds[1].field".
  return inner.front() == '[' ? outer + inner : outer + "." + inner;
}

}  // namespace

// The base class is initialised before the members, so Describe reads the three values before they
// are moved from.
SettingsError::SettingsError(std::string path, std::string problem, std::vector<std::string> known)
    : std::runtime_error(Describe(path, problem, known)),
      _path(std::move(path)),
      _problem(std::move(problem)),
      _known(std::move(known)) {}

SettingsError SettingsError::Within(const std::string& key) const {
  return SettingsError(Joined(key, _path), _problem, _known);
}

SettingsError SettingsError::Within(size_t index) const {
  return SettingsError(Joined("[" + std::to_string(index) + "]", _path), _problem, _known);
}

std::string SettingsError::Describe(const std::string& path, const std::string& problem,
                                    const std::vector<std::string>& known) {
  if (known.empty()) return path.empty() ? problem : path + ": " + problem;
  std::string list;
  for (const std::string& key : known) list += (list.empty() ? "" : ", ") + key;
  return "unknown key " + path + " (known here: " + list + ")";
}

SettingsReader::SettingsReader(const Json& object) : _object(object) {
  if (!object.is_object()) throw SettingsError("", "an object is expected");
}

void SettingsReader::Done() const {
  for (const auto& [key, value] : _object.items()) {
    if (key == kNotes || std::find(_known.begin(), _known.end(), key) != _known.end()) continue;
    throw SettingsError(key, "unknown key", _known);
  }
}

}  // namespace scene_json
