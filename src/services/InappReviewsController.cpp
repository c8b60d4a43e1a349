#include "services/InappReviewsController.h"

#include <memory>
#include <string>

#include "kit/Coroutines.h"
#include "platform/engine/Log.h"

namespace {

std::string ErrorLine(review::ReviewError error) {
  return "###inapprew ERR " + std::string(review::ReviewErrorName(error));
}

std::string Text(bool value) {
  return value ? "True" : "False";
}

}  // namespace

void InappReviewsController::Show() {
  engine::Log::Info("###inapprew SHOW...");
  if (!_reviewManager) _reviewManager = &review::StoreReview::Instance();
  Coroutines::StartCoroutine(Flow());
}

engine::Routine InappReviewsController::Flow() {
  const std::shared_ptr<const review::ReviewRequestOperation> request =
      _reviewManager->RequestReviewFlow();
  while (!request->isDone) co_yield engine::NextFrame{};
  if (request->error != review::ReviewError::None || !request->handle) {
    engine::Log::Error(ErrorLine(request->error));
    co_return;
  }
  _playReviewInfo = request->handle;
  const std::shared_ptr<const review::ReviewLaunchOperation> launch =
      _reviewManager->LaunchReviewFlow(*_playReviewInfo);
  while (!launch->isDone) co_yield engine::NextFrame{};
  _playReviewInfo.reset();
  if (launch->error != review::ReviewError::None) {
    engine::Log::Error(ErrorLine(launch->error));
    co_return;
  }
  engine::Log::Info("###inapprew operation isDone:" + Text(launch->isDone) +
                    " isSuccessful:" + Text(launch->isSuccessful));
  engine::Log::Info("###inapprew Show DONE");
}
