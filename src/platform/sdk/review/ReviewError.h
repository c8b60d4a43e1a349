#pragma once

#include <optional>
#include <string_view>

namespace review {

// What the store's review service answers when a step of the review flow fails.
enum class ReviewError {
  None,
  ApiNotAvailable,  // the store on the device has no in-app review
  StoreNotFound,    // no store app on the device
  InvalidRequest,   // a launch without a valid review handle
  NetworkError,
  InternalError,
};

// "API_NOT_AVAILABLE", "STORE_NOT_FOUND", "INVALID_REQUEST", "NETWORK_ERROR", "INTERNAL_ERROR"
// ("NO_ERROR" for None).
std::string_view ReviewErrorName(ReviewError error);
// The error of that name (either case); nullopt for any other text.
std::optional<ReviewError> ParseReviewError(std::string_view name);

}  // namespace review
