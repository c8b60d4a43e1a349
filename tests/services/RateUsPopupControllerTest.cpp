/*
 * Checks when the rate-us controller asks for a store review. Each test starts the remote
 * configuration and the controller, runs enough frames for the values to load, and then calls
 * ShowReviewCheck as the game does for a new grade. The answer depends on the time since the
 * start, the number of grades counted, the player's percent against the remote share, and whether
 * the review was asked for before. The count and the percent go through the controller to an
 * in-memory store, which outlives a controller destroyed within a test.
 */
#include "services/RateUsPopupController.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sdk/review/StoreReview.h"
#include "services/RateUsFixture.h"
#include "support/ParamName.h"

using testing_support::RateUsFixture;

namespace {

constexpr const char* kPrefix = "### [RateUsPopup]: ";

// One row of remote values, stored state and grades, with the decision expected from them.
struct DecisionCase {
  const char* name;
  int share;                   // remote "rate_review_show_percentage"
  int delay;                   // remote "rate_review_delay"
  int required;                // remote "rate_review_matches_required"
  int events;                  // new grades counted
  int secondsAfterStart;       // when they are counted
  std::optional<int> percent;  // the player's stored percent (debug on: 0 when none)
  bool alreadyAsked;           // "rateReview_alreadyRated" is 1
  bool asks;
};

void PrintTo(const DecisionCase& c, std::ostream* os) {
  *os << c.name;
}

class RateUsDecisionTest : public RateUsFixture,
                           public testing::WithParamInterface<DecisionCase> {};

TEST_P(RateUsDecisionTest, TheReviewIsAskedForOnlyWhenEveryConditionHolds) {
  const DecisionCase& c = GetParam();
  // Stored before Start, so the controller finds them as if left by an earlier launch.
  if (c.percent) store->SetInt(RateUsPopupController::USER_RATEUS_POPUP_PERCENT_KEY, *c.percent);
  if (c.alreadyAsked) store->SetInt(RateUsPopupController::kAlreadyRatedKey, 1);
  Start(nlohmann::json{{"rate_review_show_percentage", std::to_string(c.share)},
                       {"rate_review_delay", std::to_string(c.delay)},
                       {"rate_review_matches_required", std::to_string(c.required)}}
            .dump());
  Frames(kLoadFrames);
  ASSERT_TRUE(controller->isUpdated());
  clock->Advance(engine::TimeSpan::FromSeconds(c.secondsAfterStart));
  // Each call with true counts one grade and checks again, so the decision may fall on any of
  // them.
  for (int i = 0; i < c.events; ++i) rateUs->ShowReviewCheck(true, 0);

  EXPECT_EQ(ReviewRequested(), c.asks);
  EXPECT_EQ(log.Contains(std::string(kPrefix) + "Already rated"), c.alreadyAsked);
  // Grades are counted even when the review was asked for before.
  EXPECT_EQ(rateUs->EventsCounter(), c.events);
  // Asking marks the player as rated, whatever the player then does with the panel.
  EXPECT_EQ(RateUsPopupController::isAlreadyRated(), c.asks || c.alreadyAsked);
}

// The rows sit on both sides of each limit: 91 and 89 seconds around a delay of 90, 3 and 2 grades
// around a requirement of 3, and percents 50 and 51 around a share of 50. The limits for grades
// and percent are inclusive, so percent 0 passes even a share of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateUsDecisionTest,
    testing::Values(DecisionCase{"AfterTheDelay", 100, 90, 0, 1, 91, std::nullopt, false, true},
                    DecisionCase{"BeforeTheDelay", 100, 90, 0, 1, 89, std::nullopt, false, false},
                    DecisionCase{"TooFewEvents", 100, 0, 3, 2, 1, std::nullopt, false, false},
                    DecisionCase{"EnoughEvents", 100, 0, 3, 3, 1, std::nullopt, false, true},
                    DecisionCase{"ShareZeroStillTakesTheDebugPercentZero", 0, 0, 0, 1, 1,
                                 std::nullopt, false, true},
                    DecisionCase{"PercentWithinTheShare", 50, 0, 0, 1, 1, 50, false, true},
                    DecisionCase{"PercentAboveTheShare", 50, 0, 0, 1, 1, 51, false, false},
                    DecisionCase{"AlreadyAsked", 100, 0, 0, 1, 1, std::nullopt, true, false}),
    testing_support::PrintedName());

class RateUsPopupControllerTest : public RateUsFixture {};

TEST_F(RateUsPopupControllerTest, WithTheRegisteredDefaultsTheFirstGradeAfterNinetySecondsAsks) {
  Start("{}");
  Frames(kLoadFrames);
  // Too early to ask, but the grade is counted all the same, which is why the log below reads 2
  // counted of 0 required.
  rateUs->ShowReviewCheck(true, 0);
  EXPECT_FALSE(ReviewRequested());
  clock->Advance(engine::TimeSpan::FromSeconds(91));
  int shown = 0;
  auto subscription = rateUs->onDialogShow.Listen([&] { ++shown; });
  rateUs->ShowReviewCheck(true, 0);
  EXPECT_TRUE(ReviewRequested());
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "firebase percent is 100"));
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "Dialog ready! (2/0"));
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "True True"));
  // The flag stored by the first request stops this check before the dialog event, so the listener
  // still counts one.
  rateUs->ShowReviewCheck(true, 0);
  EXPECT_EQ(log.Count(std::string(kPrefix) + "Already rated"), 1);
  EXPECT_EQ(shown, 1);
}

TEST_F(RateUsPopupControllerTest, WithoutAFetchTheDelayReadsZeroAndTheFirstGradeAsks) {
  // With no document fetched, the delay reads as 0 and not as the registered 90 seconds.
  Start("");
  Frames(kLoadFrames);
  ASSERT_FALSE(controller->isUpdated());
  Frames(1);
  rateUs->ShowReviewCheck(true, 0);
  EXPECT_TRUE(ReviewRequested());
}

TEST_F(RateUsPopupControllerTest, ARemoteDelayArrivingLateCountsFromTheStart) {
  const engine::DateTime before = clock->UtcNow();
  Start(R"({"rate_review_delay": "600"})");
  // Five frames of two seconds each, so the values come well after the controller has started.
  Frames(kLoadFrames, 2.f);  // the values arrive seconds after the start
  ASSERT_TRUE(controller->isUpdated());
  const double fromStart = (rateUs->nextTimeShow - before).TotalSeconds();
  EXPECT_GE(fromStart, 600);
  // Leaves room for one two-second frame before the controller starts. A delay counted from the
  // arrival of the values would end later than this.
  EXPECT_LE(fromStart, 602.01);
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "Set NextTimeShow " +
                           rateUs->nextTimeShow.ToIso8601() + " |  delay 600"));
}

TEST_F(RateUsPopupControllerTest, NotReadyLogsTheTimeGateAndTheCount) {
  // The two required counts differ on purpose: the log must show 1/2, so the 2 from the settings
  // wins over the remote 4. The document names no delay, so the registered 90 seconds hold.
  Start(R"({"rate_review_matches_required": "4"})", {._showAfterEventCounted = 2});
  Frames(kLoadFrames);
  rateUs->ShowReviewCheck(true, 0);
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "Dialog not ready. Time: False (now: "));
  EXPECT_TRUE(log.Contains("delay 90  events: 1/2"));
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "True False"));
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "counted 1 events"));
}

TEST_F(RateUsPopupControllerTest, WithDebugOffThePercentIsDrawnOnceAndKept) {
  Start(R"({"rate_review_delay": "0"})", {._isDebug = false});
  Frames(kLoadFrames);
  rateUs->ShowReviewCheck(false, 0);
  // The fallback of -1 lies outside the drawn range of 1 to 99, so a percent that was never stored
  // fails the check.
  const int percent = store->GetInt(RateUsPopupController::USER_RATEUS_POPUP_PERCENT_KEY, -1);
  EXPECT_GE(percent, 1);
  EXPECT_LE(percent, 99);
  EXPECT_TRUE(
      log.Contains(std::string(kPrefix) + "User RateUs percent is " + std::to_string(percent)));
  EXPECT_EQ(rateUs->_userRateUsPercent(), percent);
  // Reading the percent again returns the stored number without a second draw or a second log
  // line.
  EXPECT_EQ(log.Count("User RateUs percent is " + std::to_string(percent)), 1);
}

TEST_F(RateUsPopupControllerTest, AKeptCountAddsUpOverLaunches) {
  const RateUsPopupSettings kept{._isSaveEventCountingBetweenSessions = true};
  Start(R"({"rate_review_matches_required": "5", "rate_review_delay": "0"})", kept);
  Frames(kLoadFrames);
  for (int i = 0; i < 3; ++i) rateUs->ShowReviewCheck(true, 0);
  // Destroying the controller and adding another stands for a new launch; the store stays. Three
  // grades before and one after make 4 of the 5 required, and the next one asks.
  engine::Destroy(rateUs->gameObject());
  Frames(1);
  AddRateUs(kept);
  Frames(2);
  rateUs->ShowReviewCheck(true, 0);
  EXPECT_FALSE(ReviewRequested());
  rateUs->ShowReviewCheck(true, 0);
  EXPECT_TRUE(ReviewRequested());
  EXPECT_EQ(store->GetInt(RateUsPopupController::kEventsCounterKey, 0), 5);
}

TEST_F(RateUsPopupControllerTest, ADelayedRequestWaitsForItsGameTime) {
  Start(R"({"rate_review_delay": "0"})");
  Frames(kLoadFrames);
  rateUs->ShowReviewCheck(true, 2);
  // With the delay at 0 only the two seconds passed to the call hold the request back: not yet
  // after 1.9 seconds, done after 2.1.
  Advance(1.9f);
  EXPECT_FALSE(ReviewRequested());
  Advance(0.2f);
  EXPECT_TRUE(ReviewRequested());
}

TEST_F(RateUsPopupControllerTest, TheStartTriggerChecksOnceThreeSecondsAfterTheStart) {
  Start(R"({"rate_review_delay": "0"})", {._isTriggerOnStart = true});
  Frames(kLoadFrames);
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "Trigger OnStart after 3s..."));
  // The load frames are too short to use up the three seconds, so the trigger is announced but has
  // not yet checked.
  EXPECT_FALSE(ReviewRequested());
  Advance(3.f);
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "Trigger OnStart now."));
  EXPECT_TRUE(ReviewRequested());
}

TEST_F(RateUsPopupControllerTest, WritingTheCountAndThePercentLogsAndKeepsThem) {
  Start(R"({"rate_review_delay": "0", "rate_review_show_percentage": "20"})");
  Frames(kLoadFrames);
  rateUs->SetEventsCounter(4);
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "Set 4 events"));
  EXPECT_EQ(rateUs->EventsCounter(), 4);
  // Above the share of 20, so the check below must refuse although the count and the delay are
  // both met.
  rateUs->SetUserRateUsPercent(30);
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "User RateUs percent is changed"));
  EXPECT_EQ(store->GetInt(RateUsPopupController::USER_RATEUS_POPUP_PERCENT_KEY, 0), 30);
  rateUs->ShowReviewCheck(false, 0);
  EXPECT_FALSE(ReviewRequested());
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "False True"));
}

TEST_F(RateUsPopupControllerTest, AStoredValueOfAnotherKindIsKeptAsideAndReadsAsMissing) {
  // Text where the controller expects a number. It must not count as already rated, and the old
  // text moves to a key with the suffix _unreadable, so the 1 written after asking does not
  // destroy it.
  store->SetString(RateUsPopupController::kAlreadyRatedKey, "yes");
  Start(R"({"rate_review_delay": "0"})");
  Frames(kLoadFrames);
  rateUs->ShowReviewCheck(true, 0);
  EXPECT_TRUE(ReviewRequested());
  EXPECT_EQ(store->GetString("rateReview_alreadyRated_unreadable", ""), "yes");
  EXPECT_EQ(store->GetInt(RateUsPopupController::kAlreadyRatedKey, 0), 1);
}

}  // namespace
