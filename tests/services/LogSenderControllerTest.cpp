/*
 * Plays finger-count sequences into the engine's input and checks how far the log sender's step
 * counter gets. A completed sequence makes it save one copy of the log into a temporary folder and
 * raise a native dialog naming that copy. Input, the dialogs and the capture plug-in are shared by
 * the whole process, so the fixture sets them up before the sender is activated and clears them
 * afterwards.
 */
#include "services/LogSenderController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/sdk/AtomicFile.h"
#include "platform/sdk/NativeDialogs.h"
#include "platform/sdk/logcapture/LogCapturePlugin.h"
#include "support/TestEngine.h"

using logcapture::LogCapturePlugin;

namespace {

constexpr const char* kPrefix = "### [LogSender]: ";

class LogSenderTest : public testing_support::EngineTest {
 protected:
  LogSenderTest() {
    engine::Input::Reset();
    engine.SetInputPhase([] { engine::Input::BeginFrame(); });
    LogCapturePlugin::Instance().Configure(folder.path());
    engine::GameObject* object = engine.CreateGameObject("LogSenderController");
    // Kept inactive until _isLog is set, so that the sender's first active moments are already
    // logged.
    object->SetActive(false);
    sender = object->AddComponent<LogSenderController>();
    sender->_isLog = true;
    object->SetActive(true);
    Frame();
  }
  // Dialogs left open by a hand-over would still be current in the next test, so they are
  // dismissed until none remains.
  ~LogSenderTest() override {
    while (engine::NativeDialogs::Current()) engine::NativeDialogs::Dismiss();
    LogCapturePlugin::Instance().Configure("");
    engine::Input::Reset();
  }
  // Each count in turn: that many fingers down for two frames (lifted ones still count in the
  // frame they lift, as on a phone).
  void Fingers(std::initializer_list<int> counts) {
    for (int count : counts) {
      // Only the difference is sent: going from 4 to 2 ends touches 2 and 3 and leaves 0 and 1
      // down, while going from 2 to 4 begins 2 and 3.
      for (int f = count; f < _down; ++f)
        engine::Input::SetTouch(f, {10, 10}, engine::TouchPhase::Ended);
      for (int f = _down; f < count; ++f)
        engine::Input::SetTouch(f, {10, 10}, engine::TouchPhase::Began);
      _down = count;
      Frame();
      Frame();
      // A last frame for the case where the engine's count has not yet caught up with the
      // requested one.
      if (engine::Input::touchCount() != count) Frame();
    }
  }
  int Copies() const {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      n += entry.path().filename().string().starts_with(LogCapturePlugin::kFilePrefix);
    return n;
  }

  testing_support::TempDir folder;
  engine::LogCapture log;
  LogSenderController* sender = nullptr;
  int _down = 0;
};

TEST_F(LogSenderTest, TheServiceRunsFromCreationUntilQuit) {
  EXPECT_TRUE(LogCapturePlugin::Instance().IsRunning());
  EXPECT_EQ(LogCapturePlugin::Instance().notificationIcon(), "ic_launcher");
  engine.SendQuit();
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "StopNotify"));
  EXPECT_FALSE(LogCapturePlugin::Instance().IsRunning());
}

TEST_F(LogSenderTest, TheWholeSequenceHandsTheLogOverOnceAndStartsAgain) {
  // Each count moves the step on by one, lifts included: 4 gives 1, 0 gives 2, 2 gives 3, and so
  // on up to 8; the five fingers then finish the sequence and return the step to 0.
  Fingers({4, 0, 2, 0, 4, 0, 1, 0, 5});
  EXPECT_EQ(log.Count(std::string(kPrefix) + "###STEP DONE!"), 1);
  EXPECT_EQ(log.Count(std::string(kPrefix) + "interceptLogs"), 1);
  EXPECT_EQ(Copies(), 1);
  EXPECT_EQ(sender->step(), 0);
  // Lifting the five fingers must not count as the start of a new sequence.
  Fingers({0});
  EXPECT_EQ(sender->step(), 0);
  ASSERT_TRUE(engine::NativeDialogs::Current());
  EXPECT_EQ(engine::NativeDialogs::Current()->message,
            "The game's log was saved as " + LogCapturePlugin::Instance().lastCopy());
}

TEST_F(LogSenderTest, FourFingersStraightToTwoHoldTheStepUntilAllAreLifted) {
  Fingers({4});
  EXPECT_EQ(sender->step(), 1);
  // Two fingers are what the step after the lift waits for, but without a lift in between they
  // neither advance nor reset the sequence.
  Fingers({2});
  EXPECT_EQ(sender->step(), 1);
  Fingers({0});
  EXPECT_EQ(sender->step(), 2);
}

TEST_F(LogSenderTest, AFingerCountOutsideTheStepsRangeStartsOver) {
  Fingers({4, 0});
  EXPECT_EQ(sender->step(), 2);
  Fingers({3});
  EXPECT_EQ(sender->step(), 0);
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "###STEP RESET 0"));
  // The rest of the sequence without its opening four fingers, so nothing may be copied.
  Fingers({0, 2, 0, 4, 0, 1, 0, 5});
  EXPECT_EQ(Copies(), 0);
}

TEST_F(LogSenderTest, AnInterruptedSequenceCanStillBeCompletedLater) {
  Fingers({4, 0, 2, 0});
  EXPECT_EQ(sender->step(), 4);
  Advance(5);  // the player pauses with no finger down
  EXPECT_EQ(sender->step(), 4);
  Fingers({4, 0, 1, 0, 5});
  EXPECT_EQ(Copies(), 1);
}

TEST_F(LogSenderTest, TheTimedHandOverCopiesTheLinesSinceThen) {
  engine::Log::Info("an early line");
  // The largest 64-bit value must reach the log with all its digits. The early line was written
  // before this call, so the copy must not hold it.
  sender->InterceptLogs(INT64_MAX);
  EXPECT_TRUE(log.Contains(std::string(kPrefix) + "interceptLogs 9223372036854775807"));
  ASSERT_EQ(Copies(), 1);
  EXPECT_EQ(engine::ReadWholeFile(LogCapturePlugin::Instance().lastCopy())->find("an early line"),
            std::string::npos);
}

}  // namespace
