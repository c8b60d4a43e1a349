/*
 * Maps review errors to their names and back through one table, so both directions agree.
 */
#include "platform/sdk/review/ReviewError.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace review {
namespace {

constexpr std::pair<ReviewError, std::string_view> kNames[] = {
    {ReviewError::None, "NO_ERROR"},
    {ReviewError::ApiNotAvailable, "API_NOT_AVAILABLE"},
    {ReviewError::StoreNotFound, "STORE_NOT_FOUND"},
    {ReviewError::InvalidRequest, "INVALID_REQUEST"},
    {ReviewError::NetworkError, "NETWORK_ERROR"},
    {ReviewError::InternalError, "INTERNAL_ERROR"},
};

}  // namespace

std::string_view ReviewErrorName(ReviewError error) {
  for (const auto& [code, name] : kNames)
    if (code == error) return name;
  // Reached only by a value that has no row in the table.
  return "UNKNOWN_ERROR";
}

std::optional<ReviewError> ParseReviewError(std::string_view name) {
  std::string upper(name);
  // The table is in upper case, so "network_error" matches after this. The lambda takes unsigned
  // char because toupper is undefined for negative values other than EOF.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  for (const auto& [code, known] : kNames)
    if (known == upper) return code;
  return std::nullopt;
}

}  // namespace review
