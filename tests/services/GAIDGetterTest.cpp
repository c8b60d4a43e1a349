/*
 * Checks that one request to the plug-in serves everyone: the component asks as it is created, the
 * answer comes with the next frame, and actions queued in between then run in order. The state
 * under test is static, so the fixture clears it before and after each test. Requests are counted
 * by their log line, and `ran` collects the names of the actions that fired.
 */
#include "services/GAIDGetter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AdvertisingIdProvider.h"
#include "platform/sdk/UuidV4.h"
#include "support/TestEngine.h"

namespace {

using engine::AdvertisingIdProvider;

// A new launch: the plug-in keeps its identifier in memory, nothing is known or queued.
class GAIDGetterTest : public testing_support::EngineTest {
 protected:
  GAIDGetterTest() { Launch(false); }
  ~GAIDGetterTest() override { GAIDGetter::Reset(); }

  // The reset comes first, so a test can call this again to switch the plug-in to errors before it
  // creates the component.
  static void Launch(bool answerWithError) {
    GAIDGetter::Reset();
    AdvertisingIdProvider::Instance().Configure("", answerWithError);
  }
  GAIDGetter* Create() { return engine.CreateGameObject("GAIDGetter")->AddComponent<GAIDGetter>(); }
  int Asks() const { return log.Count("GAIDGetter: asking the plug-in"); }
  // Queues an action that notes `name` when it runs.
  void Note(const char* name) {
    // The action keeps the bare pointer, so `name` must outlive the queue; the tests pass
    // literals.
    GAIDGetter::ExecuteOnGaid([this, name] { ran.emplace_back(name); });
  }

  engine::LogCapture log;
  std::vector<std::string> ran;
};

TEST_F(GAIDGetterTest, TheComponentAsksAsItWakesAndHoldsTheAnswerFromTheNextFrame) {
  GAIDGetter* getter = Create();
  EXPECT_EQ(getter->gameObject()->name.rfind("GAIDGetter_", 0), 0u) << getter->gameObject()->name;
  EXPECT_EQ(Asks(), 1);
  EXPECT_TRUE(GAIDGetter::isGaidRetrieving());
  EXPECT_FALSE(GAIDGetter::isGaidSet());
  Frame();
  EXPECT_TRUE(GAIDGetter::isGaidSet());
  EXPECT_FALSE(GAIDGetter::isGaidRetrieving());
  EXPECT_TRUE(engine::IsUuidV4(GAIDGetter::gaid())) << GAIDGetter::gaid();
}

TEST_F(GAIDGetterTest, QueuedActionsRunOnceInOrderWhenTheIdArrivesAndLaterOnesAtOnce) {
  Note("first");
  // An empty action is accepted and leaves no trace: `ran` holds three names after the frame.
  GAIDGetter::ExecuteOnGaid(GAIDGetter::Action{});
  std::string received;
  GAIDGetter::ExecuteOnGaid([&](const std::string& id) {
    received = id;
    ran.emplace_back("with id");
  });
  Note("third");
  EXPECT_EQ(Asks(), 1) << "the first call asks through a new instance; the others wait for it";
  EXPECT_TRUE(ran.empty());
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "with id", "third"}));
  EXPECT_EQ(received, GAIDGetter::gaid());
  Frame();
  Note("after");
  EXPECT_EQ(ran.back(), "after");
  EXPECT_EQ(ran.size(), 4u) << "nothing runs twice";
  EXPECT_EQ(Asks(), 1);
}

TEST_F(GAIDGetterTest, AnErrorAsksAgainFiveSecondsLaterAndTheQueueWaits) {
  Launch(true);
  Create();
  Note("waiting");
  Frame();
  EXPECT_TRUE(log.Contains("GAIDGetter: the advertising id cannot be read"));
  EXPECT_FALSE(GAIDGetter::isGaidSet());
  EXPECT_FALSE(GAIDGetter::isGaidRetrieving());
  // 4.9 s stay short of the retry and the next 0.2 s pass the five-second mark; the plug-in is
  // switched in between, so the second request succeeds.
  Advance(4.9f);
  EXPECT_EQ(Asks(), 1);
  AdvertisingIdProvider::Instance().Configure("", false);
  Advance(0.2f);
  EXPECT_EQ(Asks(), 2);
  Frame();
  EXPECT_TRUE(GAIDGetter::isGaidSet());
  EXPECT_EQ(ran, std::vector<std::string>{"waiting"});
}

TEST_F(GAIDGetterTest, ErrorsAreRetriedWithoutEnd) {
  Launch(true);
  Create();
  // Requests fall at about 0, 5, 10, 15 and 20 s, which makes five.
  Advance(21);
  EXPECT_EQ(Asks(), 5);
  EXPECT_FALSE(GAIDGetter::isGaidSet());
}

TEST_F(GAIDGetterTest, AnEmptyAnswerCountsAsTheIdentifier) {
  GAIDGetter* getter = Create();
  Note("ran");
  // Hands the answer over directly, without a frame, so the queue has to run inside this call.
  getter->SubmitGaid("");
  EXPECT_TRUE(GAIDGetter::isGaidSet());
  EXPECT_EQ(GAIDGetter::gaid(), "");
  EXPECT_EQ(ran, std::vector<std::string>{"ran"});
}

TEST_F(GAIDGetterTest, TheIdentifierIsNeverLogged) {
  Create();
  Frame();
  // The search needs a real identifier, because find() with an empty text succeeds on every line.
  ASSERT_TRUE(GAIDGetter::isGaidSet());
  for (const std::string& line : log.Lines())
    EXPECT_EQ(line.find(GAIDGetter::gaid()), std::string::npos) << line;
}

}  // namespace
