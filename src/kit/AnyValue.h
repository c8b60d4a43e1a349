#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "kit/LookupResult.h"

namespace any_value {

// A value as it is kept by name: texts as std::string, nullptr as no value.
template <class V>
std::any Keep(V&& value) {
  using D = std::decay_t<V>;
  if constexpr (std::is_same_v<D, std::any>)
    return std::forward<V>(value);
  else if constexpr (std::is_same_v<D, std::nullptr_t>)
    return {};
  else if constexpr (std::is_convertible_v<D, std::string_view> && !std::is_same_v<D, std::string>)
    return std::string(std::string_view(value));
  else
    return D(std::forward<V>(value));
}

// The kept value as T: no value gives T's empty value, a value of another type WrongType.
template <class T>
LookupResult<T> As(const std::any& kept) {
  static_assert(!std::is_same_v<T, const char*>, "texts are kept as std::string");
  if (!kept.has_value()) return {};
  if (const T* value = std::any_cast<T>(&kept)) return {*value, LookupFailure::None};
  return {T{}, LookupFailure::WrongType};
}

}  // namespace any_value
