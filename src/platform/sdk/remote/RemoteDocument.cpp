/*
 * Turns the text of a document into a map of values, building it locally so that one value of a
 * wrong type rejects the whole document. An empty object gives an empty map, not nullopt.
 */
#include "platform/sdk/remote/RemoteDocument.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<RemoteConfigValues> ParseRemoteDocument(const std::string& text, std::string* error) {
  // With exceptions off, malformed text comes back as a discarded value.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    *error = "the document is not JSON";
    return std::nullopt;
  }
  if (!document.is_object()) {
    *error = "the document is not a JSON object";
    return std::nullopt;
  }
  RemoteConfigValues values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values.emplace(key, RemoteConfigValue(value.get<std::string>()));
    } else if (value.is_boolean()) {
      values.emplace(key, RemoteConfigValue(value.get<bool>()));
    } else {
      *error = "the value of \"" + key + "\" is neither a text nor a boolean";
      return std::nullopt;
    }
  }
  return values;
}

}  // namespace engine
