/*
 * Checks the host of native alerts, rate prompts and the busy indicator, which holds at most one
 * dialog at a time. A dialog is shown together with its callbacks, read through Current, and ended
 * either by Answer with a button index or by Dismiss. Either way one matching callback runs, if
 * there is one, and the dialog closes. The fixture's helpers supply callbacks that append a word
 * to ran, so a test can tell which of them ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/sdk/NativeDialogs.h"

using engine::NativeDialog;
using engine::NativeDialogs;

namespace {

// The host is process-wide: every test starts and ends without a dialog.
class NativeDialogsTest : public ::testing::Test {
 protected:
  // A failed assertion here makes gtest skip the test body, so a leftover dialog is reported at
  // once instead of upsetting later checks.
  void SetUp() override { ASSERT_EQ(NativeDialogs::Current(), nullptr); }
  // Dismissing can run callbacks that write to ran, so it happens here, while the fixture object
  // still exists. The loop also covers a dismissal callback that shows another dialog.
  void TearDown() override {
    while (NativeDialogs::Current()) NativeDialogs::Dismiss();
    // The loop above clears dialogs only; the indicator is separate state and needs its own reset.
    NativeDialogs::HideBusyIndicator();
  }

  // Shows an alert whose buttons and dismissal append their names to `ran`.
  bool ShowRecorded(const std::string& title, int buttons) {
    // Each callback appends the same text as its button's label, b0, b1 and so on. The index is
    // captured by value, so every button keeps its own number after the loop.
    std::vector<NativeDialogs::Button> list;
    for (int i = 0; i < buttons; ++i)
      list.push_back(
          {"b" + std::to_string(i), [this, i] { ran.push_back("b" + std::to_string(i)); }});
    return NativeDialogs::ShowDialog(title, "text", list, [this] { ran.push_back("dismiss"); });
  }

  NativeDialogs::RateRequest RecordedRate() {
    // Filled by position: the texts and the store link first, then the callbacks in the order of
    // the three button labels, with the dismissal last.
    return {"Rate",
            "Like it?",
            "Rate",
            "No",
            "Later",
            "https://store/app?id=x",
            [this] { ran.push_back("rate"); },
            [this] { ran.push_back("decline"); },
            [this] { ran.push_back("later"); },
            [this] { ran.push_back("dismiss"); }};
  }

  // Names of the callbacks in the order they ran; loops clear it before each round.
  std::vector<std::string> ran;
};

TEST_F(NativeDialogsTest, ShownAlertIsReadable) {
  ASSERT_TRUE(ShowRecorded("Warning", 2));
  const NativeDialog* d = NativeDialogs::Current();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->kind, NativeDialog::Kind::Alert);
  EXPECT_EQ(d->title, "Warning");
  EXPECT_EQ(d->message, "text");
  EXPECT_EQ(d->buttons, (std::vector<std::string>{"b0", "b1"}));
  // The link belongs to the rate dialog; an alert leaves the field empty.
  EXPECT_TRUE(d->storeLink.empty());
}

TEST_F(NativeDialogsTest, EachButtonRunsOnlyItsOwnCallbackAndCloses) {
  for (int index = 0; index < 3; ++index) {
    ran.clear();
    ASSERT_TRUE(ShowRecorded("Three", 3));
    EXPECT_TRUE(NativeDialogs::Answer(index));
    // Comparing the whole list also shows that closing by a button does not run the dismissal
    // callback.
    EXPECT_EQ(ran, (std::vector<std::string>{"b" + std::to_string(index)})) << index;
    EXPECT_EQ(NativeDialogs::Current(), nullptr);
  }
}

TEST_F(NativeDialogsTest, DismissRunsTheDismissalCallbackAndCloses) {
  ASSERT_TRUE(ShowRecorded("One", 1));
  EXPECT_TRUE(NativeDialogs::Dismiss());
  EXPECT_EQ(ran, (std::vector<std::string>{"dismiss"}));
  EXPECT_EQ(NativeDialogs::Current(), nullptr);
}

TEST_F(NativeDialogsTest, BadButtonIndexIsRefusedAndKeepsTheDialog) {
  ASSERT_TRUE(ShowRecorded("Two", 2));
  // With two buttons the valid indexes are 0 and 1, so -1 and 2 lie just outside. A refused index
  // runs nothing and leaves the dialog open for a proper answer.
  for (int index : {-1, 2, 100}) EXPECT_FALSE(NativeDialogs::Answer(index)) << index;
  EXPECT_TRUE(ran.empty());
  EXPECT_NE(NativeDialogs::Current(), nullptr);
}

TEST_F(NativeDialogsTest, NothingToAnswerOrDismissWithoutADialog) {
  EXPECT_FALSE(NativeDialogs::Answer(0));
  EXPECT_FALSE(NativeDialogs::Dismiss());
}

TEST_F(NativeDialogsTest, ButtonsPastTheThirdAreDropped) {
  engine::LogCapture log;
  ASSERT_TRUE(ShowRecorded("Many", 5));
  EXPECT_EQ(NativeDialogs::Current()->buttons.size(), 3u);
  // Only indexes 0 to 2 remain, so 3 is out of range although the caller did supply a b3.
  EXPECT_FALSE(NativeDialogs::Answer(3));
  EXPECT_TRUE(log.Contains("only the first three"));
}

TEST_F(NativeDialogsTest, ASecondDialogIsRefusedWhileOneIsShown) {
  ASSERT_TRUE(ShowRecorded("First", 1));
  // Refusal shows only in the returned false, whichever kind the new dialog is; the one already up
  // stays as it was.
  EXPECT_FALSE(ShowRecorded("Second", 1));
  EXPECT_FALSE(NativeDialogs::ShowRateDialog(RecordedRate()));
  EXPECT_EQ(NativeDialogs::Current()->title, "First");
}

TEST_F(NativeDialogsTest, RateDialogButtonsAreRateDeclineLater) {
  const std::vector<std::string> expected{"rate", "decline", "later"};
  for (int index = 0; index < 3; ++index) {
    ran.clear();
    ASSERT_TRUE(NativeDialogs::ShowRateDialog(RecordedRate()));
    const NativeDialog* d = NativeDialogs::Current();
    EXPECT_EQ(d->kind, NativeDialog::Kind::Rate);
    EXPECT_EQ(d->buttons, (std::vector<std::string>{"Rate", "No", "Later"}));
    EXPECT_EQ(d->storeLink, "https://store/app?id=x");
    EXPECT_TRUE(NativeDialogs::Answer(index));
    EXPECT_EQ(ran, (std::vector<std::string>{expected[index]}));
  }
  ASSERT_TRUE(NativeDialogs::ShowRateDialog(RecordedRate()));
  EXPECT_TRUE(NativeDialogs::Dismiss());
  // ran still holds "later" from the last round, so only its last entry is compared.
  EXPECT_EQ(ran.back(), "dismiss");
}

TEST_F(NativeDialogsTest, ACallbackCanShowTheNextDialog) {
  // For this to work, Answer has to take First down before it runs the callback. If First were
  // still up, Second would be refused; if closing came afterwards, it would take Second away.
  NativeDialogs::ShowDialog("First", "", {{"Next", [this] { ShowRecorded("Second", 1); }}}, {});
  EXPECT_TRUE(NativeDialogs::Answer(0));
  ASSERT_NE(NativeDialogs::Current(), nullptr);
  EXPECT_EQ(NativeDialogs::Current()->title, "Second");
}

TEST_F(NativeDialogsTest, EmptyCallbacksStillClose) {
  // Neither the button nor the dismissal has anything to call, yet both ways of ending must still
  // report true and close the dialog.
  ASSERT_TRUE(NativeDialogs::ShowDialog("Ok", "", {{"Ok", {}}}, {}));
  EXPECT_TRUE(NativeDialogs::Answer(0));
  ASSERT_TRUE(NativeDialogs::ShowDialog("Ok", "", {{"Ok", {}}}, {}));
  EXPECT_TRUE(NativeDialogs::Dismiss());
  EXPECT_EQ(NativeDialogs::Current(), nullptr);
}

TEST_F(NativeDialogsTest, BusyIndicatorShowsAndHidesApartFromDialogs) {
  EXPECT_FALSE(NativeDialogs::busyIndicatorShown());
  NativeDialogs::ShowBusyIndicator("Title", "Message");
  EXPECT_TRUE(NativeDialogs::busyIndicatorShown());
  EXPECT_EQ(NativeDialogs::Current(), nullptr);
  NativeDialogs::HideBusyIndicator();
  EXPECT_FALSE(NativeDialogs::busyIndicatorShown());
}

}  // namespace
