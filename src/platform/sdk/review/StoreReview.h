#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/review/ReviewAnswerStore.h"
#include "platform/sdk/review/ReviewError.h"

namespace review {

// What the review service hands out for one launch of the review flow.
struct ReviewHandle {
  int id = 0;
};

// A request for the review flow: done on the frame after it was made, with a handle or an error.
struct ReviewRequestOperation {
  bool isDone = false;
  ReviewError error = ReviewError::None;
  std::optional<ReviewHandle> handle;
};

// A launch of the review flow: done when the player has answered the panel (or at once, with an
// error).
struct ReviewLaunchOperation {
  bool isDone = false;
  bool isSuccessful = false;
  ReviewError error = ReviewError::None;
};

// Stand-in for the store's in-app review service. A request yields a handle on the next frame of
// the running engine; a launch with that handle opens the "Rate this game" panel (the window draws
// it, the automation answers it) and is done once the player gives stars or closes it: the answer
// is kept in the data folder. Either step can be told to fail with an error code (tests, the
// command line, the automation). Main thread only.
class StoreReview {
 public:
  static StoreReview& Instance();

  // Starts afresh: answers are kept in `answerPath` (empty: nowhere); nothing fails.
  void Configure(const std::string& answerPath);
  // From now on the request or the launch step fails with `error` (None: it works again).
  void FailRequestsWith(ReviewError error) { _requestError = error; }
  void FailLaunchesWith(ReviewError error) { _launchError = error; }
  ReviewError requestError() const { return _requestError; }
  ReviewError launchError() const { return _launchError; }

  std::shared_ptr<const ReviewRequestOperation> RequestReviewFlow();
  // A handle serves one launch; an unknown or used one fails with InvalidRequest, as does a
  // launch while the panel is open.
  std::shared_ptr<const ReviewLaunchOperation> LaunchReviewFlow(const ReviewHandle& handle);

  bool IsPanelOpen() const { return _launch != nullptr; }
  // The player's answer in the open panel; false when no panel is open or the stars are not 1-5.
  bool GiveStars(int stars);
  bool ClosePanel();
  // The last answer given, also in an earlier launch of the game.
  const std::optional<ReviewAnswer>& lastAnswer() const { return _lastAnswer; }

 private:
  bool Finish(const ReviewAnswer& answer);

  std::string _answerPath;
  ReviewError _requestError = ReviewError::None;
  ReviewError _launchError = ReviewError::None;
  int _nextHandle = 1;
  std::optional<int> _issuedHandle;
  std::shared_ptr<ReviewLaunchOperation> _launch;
  std::optional<ReviewAnswer> _lastAnswer;
};

}  // namespace review
