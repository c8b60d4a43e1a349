/*
 * Tests the queue that lets one native dialog show at a time: a request made while a dialog is up,
 * or too soon after one closed, waits until more than TIME_DELAY has passed since the close. The
 * tests play the user by answering or dismissing the current dialog through NativeDialogs, then
 * step frames and measure the game time until the next title appears. Callbacks note their names
 * in `ran`. Dialogs and the busy indicator are static state, so each test has to leave them
 * cleared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/NativeDialogs.h"
#include "services/MobileNativePopupsController.h"
#include "support/TestEngine.h"

using engine::NativeDialog;
using engine::NativeDialogs;

namespace {

// Frames of 1/64 s: sums are exact and no wait of TIME_DELAY ends exactly on a frame.
constexpr float kDt = 1.f / 64.f;
constexpr float kDelay = MobileNativePopupsController::TIME_DELAY;

class MobileNativePopupsControllerTest : public testing_support::EngineTest {
 protected:
  MobileNativePopupsControllerTest() : popups(MobileNativePopupsController::instance()) {}
  void TearDown() override {
    while (NativeDialogs::Current()) NativeDialogs::Dismiss();
    // Showing a dialog turns the indicator on for three seconds, and a test may end before that,
    // so it would carry over into the next one.
    NativeDialogs::HideBusyIndicator();
  }

  double Now() const { return engine.time().time; }
  // Gives an empty title when nothing is shown, so a missing dialog fails the comparison instead
  // of reading through null.
  std::string ShownTitle() const {
    const NativeDialog* d = NativeDialogs::Current();
    return d ? d->title : "";
  }
  // Steps frames until a dialog is shown (at most `limit` seconds); the game time it took.
  double SecondsUntilShown(double limit = 3) {
    // The result is 0 if a dialog is already up and about `limit` if none comes, so the time alone
    // proves nothing and callers check the title too.
    double start = Now();
    while (!NativeDialogs::Current() && Now() - start < limit) Frame(kDt);
    return Now() - start;
  }
  // The name is copied into the callback, which may run long after this call.
  std::function<void()> Record(std::string name) {
    return [this, name] { ran.push_back(name); };
  }

  MobileNativePopupsController* popups;
  std::vector<std::string> ran;
};

TEST_F(MobileNativePopupsControllerTest, SecondMessageOfAFrameWaitsForTheFirstToClose) {
  popups->ShowMessage("Error", "Please watch entire video to get reward.", "Ok", {}, {});
  popups->ShowMessage("Not ready", "Video is not ready. Please wait and try again.", "Ok", {}, {});
  EXPECT_EQ(ShownTitle(), "Error");
  EXPECT_TRUE(MobileNativePopupsController::isShowingNow());
  // Time alone does not let the second message through while the first is open.
  Advance(2, kDt);
  EXPECT_EQ(ShownTitle(), "Error");

  ASSERT_TRUE(NativeDialogs::Answer(0));
  double wait = SecondsUntilShown();
  const NativeDialog* d = NativeDialogs::Current();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->title, "Not ready");
  EXPECT_EQ(d->message, "Video is not ready. Please wait and try again.");
  EXPECT_EQ(d->buttons, (std::vector<std::string>{"Ok"}));
  // The gap must exceed the delay, so equality is not enough. The upper bound adds up the first
  // wait, one re-check after the delay plus 0.1 s, and one frame, since checks happen only on
  // frames.
  EXPECT_GT(wait, kDelay);
  EXPECT_LE(wait, kDelay + (kDelay + 0.1) + kDt);  // at most one re-check
}

TEST_F(MobileNativePopupsControllerTest, RequestJustAfterACloseIsShownAboutTheDelayAfterIt) {
  popups->ShowMessage("First", "", "Ok", {}, {});
  ASSERT_TRUE(NativeDialogs::Answer(0));
  double closedAt = Now();
  // The request now finds no open dialog but falls inside the delay, so it still has to be queued.
  Advance(0.2f, kDt);
  popups->ShowMessage("Second", "", "Ok", {}, {});
  EXPECT_EQ(NativeDialogs::Current(), nullptr);
  SecondsUntilShown();
  EXPECT_EQ(ShownTitle(), "Second");
  EXPECT_GT(Now() - closedAt, kDelay);
  // The wait runs from the close and not from the request. Counted from the request it would end
  // 0.2 s later, well past the two frames (2/64 s, about 0.03 s) allowed here.
  EXPECT_LE(Now() - closedAt, kDelay + 2 * kDt);
}

TEST_F(MobileNativePopupsControllerTest, CheckLandingExactlyOnTheDelayChecksOnceMore) {
  popups->ShowMessage("First", "", "Ok", {}, {});
  popups->ShowMessage("Second", "", "Ok", {}, {});
  ASSERT_TRUE(NativeDialogs::Answer(0));
  Frame(kDelay);  // the close step's wait ends with exactly TIME_DELAY passed: not more
  EXPECT_EQ(NativeDialogs::Current(), nullptr);
  double wait = SecondsUntilShown();
  EXPECT_EQ(ShownTitle(), "Second");
  // The re-check can run only on a frame, hence one frame of tolerance to either side.
  EXPECT_GE(wait, kDelay + 0.1 - kDt);  // re-checked after the time since the close + 0.1 s
  EXPECT_LE(wait, kDelay + 0.1 + kDt);
}

TEST_F(MobileNativePopupsControllerTest, DialogTakenFromTheQueueCountsAsShowing) {
  popups->ShowMessage("A", "", "Ok", {}, {});
  popups->ShowMessage("B", "", "Ok", {}, {});
  ASSERT_TRUE(NativeDialogs::Answer(0));
  SecondsUntilShown();
  ASSERT_EQ(ShownTitle(), "B");

  // B came out of the queue and not straight from its request. If that path did not mark it as
  // showing, C would go to the package at once while B is still open.
  popups->ShowMessage("C", "", "Ok", {}, {});
  EXPECT_TRUE(MobileNativePopupsController::isShowingNow());
  Advance(2, kDt);
  EXPECT_EQ(ShownTitle(), "B");
  ASSERT_TRUE(NativeDialogs::Dismiss());
  SecondsUntilShown();
  EXPECT_EQ(ShownTitle(), "C");
}

TEST_F(MobileNativePopupsControllerTest, DismissedRateDialogLetsTheNextThrough) {
  engine::LogCapture log;
  // The three callbacks belong to the three buttons. There is none for a dismissal, so `ran` stays
  // empty below and only the log tells of it.
  popups->ShowRate("Rate us", "Like it?", "Rate", "No", "Later", Record("rate"),
                   Record("cancelled"), Record("later"));
  popups->ShowMessage("Next", "", "Ok", {}, {});
  const NativeDialog* d = NativeDialogs::Current();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->kind, NativeDialog::Kind::Rate);
  EXPECT_EQ(d->storeLink, popups->appLink());

  ASSERT_TRUE(NativeDialogs::Dismiss());
  EXPECT_TRUE(log.Contains("rate us dialog dismissed!"));
  EXPECT_TRUE(ran.empty());
  SecondsUntilShown();
  EXPECT_EQ(ShownTitle(), "Next");
}

// One row of the table: which dialog to open, how to close it and which recorded name must follow.
// An empty `callback` means that nothing may run.
struct CloseCase {
  std::string name;
  int kind;    // 1 message, 2 dialog, 3 custom, 4 rate
  int answer;  // button index, or -1 to dismiss
  std::string callback;
};

// GoogleTest finds this function by its name and the type's namespace and uses it to print the
// parameter; without it a failure would show the struct as raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os) {
  *os << c.name;
}

class ClosingTest : public MobileNativePopupsControllerTest,
                    public testing::WithParamInterface<CloseCase> {
 protected:
  // Button callbacks are named by position, so a case that answers with index 2 expects "b2". The
  // rate dialog takes no callback for a dismissal.
  void ShowKind(int kind) {
    switch (kind) {
      case 1:
        popups->ShowMessage("T", "", "Ok", Record("b0"), Record("dismiss"));
        break;
      case 2:
        popups->ShowDialog("T", "", "Yes", "No", Record("b0"), Record("b1"), Record("dismiss"));
        break;
      case 3:
        popups->ShowCustom("T", "",
                           {{"One", Record("b0")}, {"Two", Record("b1")}, {"Three", Record("b2")}},
                           Record("dismiss"));
        break;
      default:
        popups->ShowRate("T", "", "Rate", "No", "Later", Record("b0"), Record("b1"), Record("b2"));
    }
  }
};

TEST_P(ClosingTest, RunsItsCallbackOnceAndReleasesTheQueue) {
  const CloseCase& c = GetParam();
  ShowKind(c.kind);
  popups->ShowMessage("Next", "", "Ok", {}, {});
  ASSERT_EQ(ShownTitle(), "T");

  // A negative index only marks a dismissal and must not reach Answer().
  ASSERT_TRUE(c.answer < 0 ? NativeDialogs::Dismiss() : NativeDialogs::Answer(c.answer));
  std::vector<std::string> expected;
  if (!c.callback.empty()) expected.push_back(c.callback);
  EXPECT_EQ(ran, expected);
  SecondsUntilShown();
  EXPECT_EQ(ShownTitle(), "Next");
  // Compared again once the next dialog is up: releasing the queue must not run the callback a
  // second time.
  EXPECT_EQ(ran, expected);
}

// The last argument names each test after its case, so case names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryWay, ClosingTest,
    testing::Values(CloseCase{"MessageButton", 1, 0, "b0"},
                    CloseCase{"MessageDismiss", 1, -1, "dismiss"},
                    CloseCase{"DialogFirst", 2, 0, "b0"}, CloseCase{"DialogSecond", 2, 1, "b1"},
                    CloseCase{"DialogDismiss", 2, -1, "dismiss"},
                    CloseCase{"CustomThird", 3, 2, "b2"},
                    CloseCase{"CustomDismiss", 3, -1, "dismiss"}, CloseCase{"RateRate", 4, 0, "b0"},
                    CloseCase{"RateDecline", 4, 1, "b1"}, CloseCase{"RateLater", 4, 2, "b2"},
                    CloseCase{"RateDismiss", 4, -1, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(MobileNativePopupsControllerTest, ACallbackThatAsksForADialogGetsItAfterTheDelay) {
  popups->ShowMessage("Warning", "", "Try Again",
                      [this] { popups->ShowMessage("Again", "", "Ok", {}, {}); }, {});
  ASSERT_TRUE(NativeDialogs::Answer(0));
  // The callback's request comes while the first dialog is being closed, so it is queued like one
  // made just after a close.
  EXPECT_EQ(NativeDialogs::Current(), nullptr);
  EXPECT_GT(SecondsUntilShown(), kDelay);
  EXPECT_EQ(ShownTitle(), "Again");
}

TEST_F(MobileNativePopupsControllerTest, DialogThePackageRefusesDoesNotBlockTheQueue) {
  engine::LogCapture log;
  // Opened without the controller, which therefore takes the screen for free and passes its own
  // message on, only to have it refused.
  NativeDialogs::ShowDialog("Other", "", {{"Ok", {}}}, {});
  popups->ShowMessage("Refused", "", "Ok", {}, {});
  EXPECT_TRUE(log.Contains("could not be shown"));
  ASSERT_TRUE(NativeDialogs::Dismiss());
  // After a refusal no button will ever be pressed to release the queue, so the controller has to
  // become free by itself within this time.
  Advance(2 * kDelay, kDt);
  EXPECT_FALSE(MobileNativePopupsController::isShowingNow());
  popups->ShowMessage("Mine", "", "Ok", {}, {});
  EXPECT_EQ(ShownTitle(), "Mine");
}

TEST_F(MobileNativePopupsControllerTest, BusyIndicatorGoesThreeSecondsAfterADialogIsShown) {
  popups->ShowMessage("T", "", "Ok", {}, {});
  EXPECT_TRUE(NativeDialogs::busyIndicatorShown());
  // 2.9 s and then 3.1 s in total enclose the three-second mark.
  Advance(2.9f, kDt);
  EXPECT_TRUE(NativeDialogs::busyIndicatorShown());
  Advance(0.2f, kDt);
  EXPECT_FALSE(NativeDialogs::busyIndicatorShown());
}

TEST_F(MobileNativePopupsControllerTest, WaitExecuteCountsGameTime) {
  bool done = false;
  // At scale 0 game time stands still, so a second of frames brings the 0.1 s action no nearer.
  // The scale is global and has to go back to 1 for the action to run.
  engine::Time::SetTimeScale(0);
  popups->WaitExecute([&] { done = true; }, 0.1f);
  Advance(1, kDt);
  EXPECT_FALSE(done);
  engine::Time::SetTimeScale(1);
  Advance(0.2f, kDt);
  EXPECT_TRUE(done);
}

TEST_F(MobileNativePopupsControllerTest, AppLinkSetsTheIdOfTheStorePage) {
  EXPECT_EQ(popups->appLink(),
            "https://play.google.com/store/apps/details?id=com.example.mergeidle");
  // This address already has a query, so the id must be joined with `&`.
  popups->SetSettings({"https://store.example/app?hl=en", "org.game"});
  EXPECT_EQ(popups->appLink(), "https://store.example/app?hl=en&id=org.game");
}

TEST_F(MobileNativePopupsControllerTest, SampleDialogsCoverEachKind) {
  struct Sample {
    int cnt;
    NativeDialog::Kind kind;
    size_t buttons;
  };
  for (Sample s :
       {Sample{1, NativeDialog::Kind::Alert, 1}, Sample{2, NativeDialog::Kind::Alert, 2},
        Sample{3, NativeDialog::Kind::Alert, 3}, Sample{4, NativeDialog::Kind::Rate, 3}}) {
    popups->Test(s.cnt);
    // From the second sample on, the dismissal at the end of the previous round is still inside
    // the delay, so the dialog does not come at once.
    SecondsUntilShown();
    const NativeDialog* d = NativeDialogs::Current();
    ASSERT_NE(d, nullptr) << s.cnt;
    EXPECT_EQ(d->kind, s.kind) << s.cnt;
    EXPECT_EQ(d->buttons.size(), s.buttons) << s.cnt;
    NativeDialogs::Dismiss();
  }
}

}  // namespace
