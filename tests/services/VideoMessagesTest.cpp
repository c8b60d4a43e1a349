/*
 * Checks each video message by what the player would see: the show function runs, and the dialog
 * it leaves current is compared with the expected texts and then answered. A row of the table
 * pairs one static function with its title and message, so covering another message takes one more
 * row. Dialogs are held behind static calls and would outlast a test, so the fixture dismisses any
 * left over.
 */
#include "services/VideoMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sdk/NativeDialogs.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

struct MessageCase {
  const char* name;
  std::function<void()> show;
  const char* title;
  const char* message;
};

// PrintedName builds the test name from this text, so it must differ between rows.
void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << c.name;
}

class VideoMessagesTest : public testing_support::EngineTest,
                          public testing::WithParamInterface<MessageCase> {
 protected:
  void TearDown() override {
    while (engine::NativeDialogs::Current()) engine::NativeDialogs::Dismiss();
  }
};

TEST_P(VideoMessagesTest, ShowsItsTextWithOneOkButton) {
  GetParam().show();
  const engine::NativeDialog* dialog = engine::NativeDialogs::Current();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title, GetParam().title);
  EXPECT_EQ(dialog->message, GetParam().message);
  EXPECT_EQ(dialog->buttons, std::vector<std::string>{"Ok"});
  EXPECT_TRUE(engine::NativeDialogs::Answer(0));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, VideoMessagesTest,
    testing::Values(MessageCase{"NotWatched", &VideoMessages::ShowMessageVideoNotWatched, "Error",
                                "Please watch entire video to get reward."},
                    MessageCase{"NotReady", &VideoMessages::ShowMessageVideoNotReady, "Not ready",
                                "Video is not ready. Please wait and try again."}),
    testing_support::PrintedName());

}  // namespace
