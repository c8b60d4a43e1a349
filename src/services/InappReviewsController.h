#pragma once

#include <optional>

#include "platform/engine/Routine.h"
#include "platform/sdk/review/StoreReview.h"

// Runs the store's in-app review flow: a request for the flow, then its launch with the handle
// the request gave. Each step's error is logged and ends the flow. Main thread only.
class InappReviewsController {
 public:
  static void Show();

 private:
  static engine::Routine Flow();

  static inline review::StoreReview* _reviewManager = nullptr;
  static inline std::optional<review::ReviewHandle> _playReviewInfo;
};
