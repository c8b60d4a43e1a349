/*
 * Converts the list of place texts to and from one JSON document. FromJson tries the exact written
 * form first and falls back to a general parse of the same text.
 */
#include "core/SaveContaier.h"

#include "persistence/JsonCursor.h"
#include "persistence/JsonFields.h"

namespace {

// The document as the game writes it; nothing for one written otherwise.
std::optional<SaveContaier> FromWritten(std::string_view json) {
  JsonCursor cursor(json);
  if (!cursor.Skip("{\"data\":[")) return std::nullopt;
  SaveContaier container;
  // An empty list ends before the first pass. With two entries, the comma after the first keeps
  // the loop going and the bracket after the second ends it.
  for (bool more = !cursor.Skip("]"); more;) {
    std::optional<std::string> entry = cursor.String();
    if (!entry) return std::nullopt;
    container.data.push_back(std::move(*entry));
    more = cursor.Skip(",");
    if (!more && !cursor.Skip("]")) return std::nullopt;
  }
  return cursor.Skip("}") && cursor.AtEnd() ? std::optional(std::move(container)) : std::nullopt;
}

}  // namespace

std::string SaveContaier::ToJson() const {
  return nlohmann::ordered_json{{"data", data}}.dump();
}

std::optional<SaveContaier> SaveContaier::FromJson(std::string_view json) {
  if (std::optional<SaveContaier> written = FromWritten(json)) return written;
  const std::optional<nlohmann::json> object = ParseJsonObject(json);
  if (!object) return std::nullopt;
  const auto found = object->find("data");
  if (found == object->end() || !found->is_array()) return std::nullopt;
  SaveContaier container;
  for (const auto& entry : *found) {
    // One entry that is not a text rejects the whole document, so no entry is dropped and later
    // ones keep their positions.
    if (!entry.is_string()) return std::nullopt;
    container.data.push_back(entry.get<std::string>());
  }
  return container;
}
