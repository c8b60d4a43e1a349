#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

// Readers for the game's saved records: they never throw. A record's text is parsed without
// exceptions, and a field that is missing or holds another type reads as the caller's fallback,
// as a plain-record serializer leaves a field it cannot fill at its default.

// The JSON object the text spells; nothing for any other text (including other JSON values).
inline std::optional<nlohmann::json> ParseJsonObject(std::string_view text) {
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

// An integer of a record as T, or the fallback when T cannot hold it.
template <class T, class V>
T IntegerOr(V value, T fallback) {
  return std::in_range<T>(value) ? static_cast<T>(value) : fallback;
}

// The named field of an object as T (an integer type or std::string); nothing when it is
// missing, holds another type, or is a number that T cannot hold.
template <class T>
std::optional<T> JsonField(const nlohmann::json& object, std::string_view name) {
  const auto found = object.find(name);
  if (found == object.end()) return std::nullopt;
  if constexpr (std::is_same_v<T, std::string>) {
    if (!found->is_string()) return std::nullopt;
    return found->template get<std::string>();
  } else {
    static_assert(std::is_integral_v<T>, "integer or string fields only");
    if (found->is_number_unsigned()) {
      const auto value = found->template get<uint64_t>();
      return std::in_range<T>(value) ? std::optional(static_cast<T>(value)) : std::nullopt;
    }
    if (!found->is_number_integer()) return std::nullopt;
    const auto value = found->template get<int64_t>();
    return std::in_range<T>(value) ? std::optional(static_cast<T>(value)) : std::nullopt;
  }
}

// The named field of an object as T, or the fallback where JsonField gives nothing.
template <class T>
T JsonFieldOr(const nlohmann::json& object, std::string_view name, T fallback) {
  return JsonField<T>(object, name).value_or(std::move(fallback));
}
