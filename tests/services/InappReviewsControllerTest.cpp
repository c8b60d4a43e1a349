/*
 * Runs the review flow against the process-wide StoreReview service, with the test playing the
 * player who answers the panel. Show starts the flow, and the frames run by Advance or Frame carry
 * it through the request, the launch and the wait for an answer. The outcome is read from the
 * captured log and from whether the panel is open. The parameterized cases plant an error in one
 * or both steps before the flow starts.
 */
#include "services/InappReviewsController.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/engine/Log.h"
#include "platform/sdk/review/StoreReview.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

using review::ReviewError;
using review::StoreReview;

namespace {

class InappReviewsTest : public testing_support::EngineTest {
 protected:
  // The service outlives each fixture, so it is configured anew on both sides of a test.
  InappReviewsTest() { StoreReview::Instance().Configure(""); }
  ~InappReviewsTest() override { StoreReview::Instance().Configure(""); }

  engine::LogCapture log;
};

TEST_F(InappReviewsTest, TheFlowRequestsLaunchesAndEndsWithThePlayersAnswer) {
  InappReviewsController::Show();
  EXPECT_TRUE(log.Contains("###inapprew SHOW..."));
  Advance(0.1f);
  ASSERT_TRUE(StoreReview::Instance().IsPanelOpen());
  // The panel is open but unanswered, so the flow must still be waiting here; only the answer
  // below may end it.
  EXPECT_FALSE(log.Contains("###inapprew Show DONE"));
  StoreReview::Instance().GiveStars(5);
  Frame();
  EXPECT_TRUE(log.Contains("###inapprew operation isDone:True isSuccessful:True"));
  EXPECT_TRUE(log.Contains("###inapprew Show DONE"));
  EXPECT_FALSE(log.Contains("###inapprew ERR"));
}

// One planted error per step; None lets that step succeed.
struct FailureCase {
  const char* name;
  ReviewError request;
  ReviewError launch;
  const char* line;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class InappReviewsFailureTest : public InappReviewsTest,
                                public testing::WithParamInterface<FailureCase> {};

TEST_P(InappReviewsFailureTest, AFailedStepIsLoggedAndEndsTheFlow) {
  const FailureCase& c = GetParam();
  StoreReview::Instance().FailRequestsWith(c.request);
  StoreReview::Instance().FailLaunchesWith(c.launch);
  InappReviewsController::Show();
  Advance(0.1f);
  EXPECT_TRUE(log.Contains(c.line)) << c.line;
  // One error line and no more: in RequestWithoutStore both steps are set to fail, and only
  // STORE_NOT_FOUND may appear because the flow ends before the launch.
  EXPECT_EQ(log.Count("###inapprew ERR"), 1);
  EXPECT_FALSE(log.Contains("###inapprew Show DONE"));
  EXPECT_FALSE(StoreReview::Instance().IsPanelOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InappReviewsFailureTest,
    testing::Values(FailureCase{"RequestUnavailable", ReviewError::ApiNotAvailable,
                                ReviewError::None, "###inapprew ERR API_NOT_AVAILABLE"},
                    FailureCase{"RequestWithoutStore", ReviewError::StoreNotFound,
                                ReviewError::NetworkError, "###inapprew ERR STORE_NOT_FOUND"},
                    FailureCase{"LaunchOffline", ReviewError::None, ReviewError::NetworkError,
                                "###inapprew ERR NETWORK_ERROR"},
                    FailureCase{"LaunchInternal", ReviewError::None, ReviewError::InternalError,
                                "###inapprew ERR INTERNAL_ERROR"}),
    testing_support::PrintedName());

TEST_F(InappReviewsTest, ASecondFlowWhileThePanelIsOpenFailsAndTheFirstGoesOn) {
  InappReviewsController::Show();
  Advance(0.1f);
  // This flow is refused while the first one's panel is up. Closing the panel without giving stars
  // still completes the first flow, so Done is counted once, not twice.
  InappReviewsController::Show();
  Advance(0.1f);
  EXPECT_TRUE(log.Contains("###inapprew ERR INVALID_REQUEST"));
  ASSERT_TRUE(StoreReview::Instance().IsPanelOpen());
  StoreReview::Instance().ClosePanel();
  Frame();
  EXPECT_EQ(log.Count("###inapprew Show DONE"), 1);
}

}  // namespace
