/*
 * Takes the review service through its two steps: a request, answered with a handle on the next
 * frame, and a launch, which opens the panel and ends when stars are given or the panel is closed.
 * The answer goes to a small JSON file that Configure reads back. Failures arrive in the error
 * field of the request or launch. The service is a single shared instance, so the fixture points
 * it at a file in a temporary folder and detaches it afterwards.
 */
#include "platform/sdk/review/StoreReview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TestEngine.h"

using review::ReviewAnswer;
using review::ReviewAnswerStore;
using review::ReviewError;
using review::StoreReview;

namespace {

class StoreReviewTest : public testing_support::EngineTest {
 protected:
  StoreReviewTest() { service().Configure(path); }
  ~StoreReviewTest() override { service().Configure(""); }
  static StoreReview& service() { return StoreReview::Instance(); }
  // A request answered: its handle, or nullopt with the error.
  std::optional<review::ReviewHandle> Request(ReviewError* error = nullptr) {
    auto request = service().RequestReviewFlow();
    EXPECT_FALSE(request->isDone);
    Frame();
    EXPECT_TRUE(request->isDone);
    if (error) *error = request->error;
    return request->handle;
  }
  std::string FileText() const {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  }

  testing_support::TempDir folder;
  // Built from the folder's path, so it must stay declared after it: members are initialised in
  // the order of declaration.
  std::string path = folder.path() + "/" + ReviewAnswerStore::kFileName;
};

TEST_F(StoreReviewTest, ARequestIsAnsweredOnTheNextFrameAndItsHandleOpensThePanel) {
  const auto handle = Request();
  ASSERT_TRUE(handle);
  auto launch = service().LaunchReviewFlow(*handle);
  EXPECT_TRUE(service().IsPanelOpen());
  EXPECT_FALSE(launch->isDone);
  EXPECT_TRUE(service().GiveStars(4));
  EXPECT_TRUE(launch->isDone);
  EXPECT_TRUE(launch->isSuccessful);
  EXPECT_EQ(launch->error, ReviewError::None);
  EXPECT_FALSE(service().IsPanelOpen());
  EXPECT_EQ(FileText(), "{\"stars\":4}\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(StoreReviewTest, ClosingThePanelIsASuccessfulLaunchWithoutStars) {
  auto launch = service().LaunchReviewFlow(*Request());
  // Stars outside 1 to 5 are refused and leave the panel open, so the same launch can still be
  // finished.
  EXPECT_FALSE(service().GiveStars(0));
  EXPECT_FALSE(service().GiveStars(6));
  EXPECT_TRUE(service().IsPanelOpen());
  EXPECT_TRUE(service().ClosePanel());
  EXPECT_TRUE(launch->isSuccessful);
  // An answer without stars is still an answer, and differs from nullopt, which stands for no
  // known answer.
  EXPECT_EQ(service().lastAnswer(), ReviewAnswer{});
  EXPECT_EQ(FileText(), "{\"stars\":null}\n");
  EXPECT_FALSE(service().ClosePanel());
}

TEST_F(StoreReviewTest, AHandleServesOneLaunchAndALaunchDuringAnotherIsRefused) {
  const auto handle = Request();
  auto first = service().LaunchReviewFlow(*handle);
  auto again = service().LaunchReviewFlow(*handle);
  EXPECT_TRUE(again->isDone);
  EXPECT_EQ(again->error, ReviewError::InvalidRequest);
  // A fresh handle this time, so it is the launch still in progress that gets this one refused.
  auto during = service().LaunchReviewFlow(*Request());
  EXPECT_EQ(during->error, ReviewError::InvalidRequest);
  EXPECT_FALSE(first->isDone);
  EXPECT_FALSE(service().LaunchReviewFlow({12345})->isSuccessful);
}

TEST_F(StoreReviewTest, EachStepFailsWithTheErrorItWasGiven) {
  service().FailRequestsWith(ReviewError::StoreNotFound);
  ReviewError error = ReviewError::None;
  EXPECT_FALSE(Request(&error));
  EXPECT_EQ(error, ReviewError::StoreNotFound);

  // A set failure lasts until it is set back to None. Without this the request below would have no
  // handle to dereference.
  service().FailRequestsWith(ReviewError::None);
  service().FailLaunchesWith(ReviewError::NetworkError);
  // A launch that fails is done at once, with no frame in between and no panel.
  auto launch = service().LaunchReviewFlow(*Request());
  EXPECT_TRUE(launch->isDone);
  EXPECT_FALSE(launch->isSuccessful);
  EXPECT_EQ(launch->error, ReviewError::NetworkError);
  EXPECT_FALSE(service().IsPanelOpen());
}

TEST_F(StoreReviewTest, TheAnswerOfAnEarlierLaunchIsKnownAfterARestart) {
  service().LaunchReviewFlow(*Request());
  service().GiveStars(2);
  // Configuring again reads the file anew, which stands in for a restart of the process.
  service().Configure(path);
  EXPECT_EQ(service().lastAnswer(), ReviewAnswer{2});
}

TEST_F(StoreReviewTest, AnUnreadableAnswerIsMovedAsideOnceAndCountsAsNone) {
  for (const char* text : {"{\"stars\":9}", "not json", "{\"stars\":3,\"x\":1}"}) {
    SCOPED_TRACE(text);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // Configure reads it.
    std::ofstream(path) << text;
    service().Configure(path);
    EXPECT_EQ(service().lastAnswer(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  std::stringstream kept;
  kept << std::ifstream(path + "_unreadable").rdbuf();
  // The first text is the one kept: later unreadable files leave their place without overwriting
  // it.
  EXPECT_EQ(kept.str(), "{\"stars\":9}");
}

TEST(ReviewErrorTest, NamesReadBackInEitherCase) {
  for (ReviewError error :
       {ReviewError::ApiNotAvailable, ReviewError::StoreNotFound, ReviewError::InvalidRequest,
        ReviewError::NetworkError, ReviewError::InternalError}) {
    const std::string name(review::ReviewErrorName(error));
    EXPECT_EQ(review::ParseReviewError(name), error) << name;
  }
  // Lower case is accepted, but the beginning of a name alone is not.
  EXPECT_EQ(review::ParseReviewError("network_error"), ReviewError::NetworkError);
  EXPECT_EQ(review::ParseReviewError("NETWORK"), std::nullopt);
}

}  // namespace
