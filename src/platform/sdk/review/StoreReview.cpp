/*
 * Plays the store's review flow in two steps that callers follow by polling shared operation
 * objects. A request issues a numbered handle, and a launch spends it and opens the panel.
 * GiveStars or ClosePanel then ends the launch through Finish, which records the answer. A
 * non-null _launch is what marks the panel as open.
 */
#include "platform/sdk/review/StoreReview.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"

namespace review {
namespace {

// The service answers a request on the frame after it, as the store's would, asynchronously.
engine::Routine CompleteNextFrame(std::shared_ptr<ReviewRequestOperation> operation) {
  // The routine shares ownership of the operation, so it stays valid even if the caller has
  // dropped it by then.
  co_yield engine::NextFrame{};
  operation->isDone = true;
}

std::shared_ptr<const ReviewLaunchOperation> FailedLaunch(ReviewError error) {
  auto launch = std::make_shared<ReviewLaunchOperation>();
  launch->isDone = true;
  launch->error = error;
  engine::Log::Info("Store review: the launch fails with " + std::string(ReviewErrorName(error)));
  return launch;
}

}  // namespace

StoreReview& StoreReview::Instance() {
  static StoreReview service;
  return service;
}

void StoreReview::Configure(const std::string& answerPath) {
  *this = StoreReview{};
  _answerPath = answerPath;
  _lastAnswer = ReviewAnswerStore::Load(answerPath);
}

std::shared_ptr<const ReviewRequestOperation> StoreReview::RequestReviewFlow() {
  auto operation = std::make_shared<ReviewRequestOperation>();
  if (_requestError != ReviewError::None) {
    operation->error = _requestError;
    engine::Log::Info("Store review: the request fails with " +
                      std::string(ReviewErrorName(_requestError)));
  } else {
    operation->handle = ReviewHandle{_nextHandle++};
    // Only the newest handle is remembered: after requests 1 and 2, a launch with 1 fails. The
    // handle is filled in now, but isDone comes later, so callers wait for isDone.
    _issuedHandle = operation->handle->id;
  }
  engine::Engine* engine = engine::Engine::Current();
  // Without a running engine no frame would come to finish the operation, so it is done at once.
  if (!engine) {
    operation->isDone = true;
    return operation;
  }
  engine->routines().Start(nullptr, CompleteNextFrame(operation), engine->time());
  return operation;
}

std::shared_ptr<const ReviewLaunchOperation> StoreReview::LaunchReviewFlow(
    const ReviewHandle& handle) {
  if (_launchError != ReviewError::None) return FailedLaunch(_launchError);
  // An empty _issuedHandle differs from every id, so a spent handle fails here too. Failing leaves
  // an issued handle unspent.
  if (_launch || _issuedHandle != handle.id) return FailedLaunch(ReviewError::InvalidRequest);
  _issuedHandle.reset();
  _launch = std::make_shared<ReviewLaunchOperation>();
  engine::Log::Info("Store review: the review panel is open");
  return _launch;
}

bool StoreReview::GiveStars(int stars) {
  if (stars < 1 || stars > ReviewAnswerStore::kMaxStars) return false;
  return Finish({stars});
}

bool StoreReview::ClosePanel() {
  return Finish({});
}

bool StoreReview::Finish(const ReviewAnswer& answer) {
  if (!_launch) return false;
  _lastAnswer = answer;
  engine::Log::Info(answer.stars ? "Store review: the player gave " +
                                       std::to_string(*answer.stars) + " stars"
                                 : std::string("Store review: the player closed the panel"));
  if (!_answerPath.empty()) ReviewAnswerStore::Save(_answerPath, answer);
  // As the store's flow does, the launch succeeds whatever the player chose.
  const std::shared_ptr<ReviewLaunchOperation> launch = std::exchange(_launch, nullptr);
  // _launch is already cleared, so whoever sees isDone also finds the panel closed.
  launch->isDone = true;
  launch->isSuccessful = true;
  return true;
}

}  // namespace review
