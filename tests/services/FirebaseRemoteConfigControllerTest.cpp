/*
 * Checks how FirebaseRemoteConfigController chooses and converts values, and what it runs once a
 * fetch has finished. Reads move through three stages: the caller's default until the services are
 * ready, then the registered default, then the fetched text. Tests register defaults and listeners
 * around Build, step enough frames for the check and the fetch, and then read. Failed, throttled
 * and real HTTPS fetches go the same way.
 */
#include "services/FirebaseRemoteConfigController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "services/RemoteConfigFixture.h"
#include "support/net/LoopbackServer.h"
#include "support/net/TestCertificate.h"

using testing_support::RemoteConfigFixture;

namespace {

// Frames enough for the check two frames after start, the fetch and the frame that sees it.
constexpr int kLoadFrames = 5;

class FirebaseRemoteConfigControllerTest : public RemoteConfigFixture {};

// One remote text, the type it is read as and the result. A double holds all three kinds: 0 or 1
// for a bool, and the ints and floats used here exactly or closely enough.
struct ReadCase {
  const char* text;  // the remote text of key "k"
  enum class As { Bool, Int, Float } as;
  double expected;
};

TEST_F(FirebaseRemoteConfigControllerTest, ReadsConvertTheRemoteTextByTheRequestedType) {
  using As = ReadCase::As;
  // Text that does not convert gives 0 or false, not the caller's default. A comma works as the
  // decimal point, so "1,5" is 1.5 while "1,000" is no int. Values out of range give 0 too: 1e39
  // is above the largest float, and 2147483648 is one above the largest int.
  const ReadCase cases[] = {
      {"1,5", As::Float, 1.5},    {" -2.25e1 ", As::Float, -22.5},
      {".5", As::Float, 0.5},     {"abc", As::Float, 0},
      {"1,000.5", As::Float, 0},  {"1e39", As::Float, 0},
      {"Infinity", As::Float, 0}, {"2.5", As::Int, 0},
      {" +42 ", As::Int, 42},     {"-7", As::Int, -7},
      {"+-7", As::Int, 0},        {"1,000", As::Int, 0},
      {"2147483648", As::Int, 0}, {"abc", As::Int, 0},
      {"on", As::Bool, 1},        {"Yes", As::Bool, 1},
      {"1", As::Bool, 1},         {"off", As::Bool, 0},
      {"", As::Bool, 0},          {"maybe", As::Bool, 0},
  };
  nlohmann::json document = nlohmann::json::object();
  // Each case gets a key from its index, so one fetch serves the whole table.
  for (size_t i = 0; i < std::size(cases); ++i) document["k" + std::to_string(i)] = cases[i].text;
  Build(Document(document.dump()));
  Frames(kLoadFrames);
  // Stops here if the load failed, because every read below would then return the caller's default
  // and hide the cause.
  ASSERT_TRUE(controller->isUpdated());
  for (size_t i = 0; i < std::size(cases); ++i) {
    const ReadCase& c = cases[i];
    const std::string key = "k" + std::to_string(i);
    SCOPED_TRACE("remote text \"" + std::string(c.text) + "\"");
    switch (c.as) {
      case As::Bool:
        // The default is the opposite of the expected value, so falling back to it would fail the
        // test. The 99 below does the same for numbers.
        EXPECT_EQ(controller->GetValue<bool>(key, c.expected == 0), c.expected != 0);
        break;
      case As::Int:
        EXPECT_EQ(controller->GetValue<int>(key, 99), static_cast<int>(c.expected));
        break;
      case As::Float:
        EXPECT_FLOAT_EQ(controller->GetValue<float>(key, 99), static_cast<float>(c.expected));
        break;
    }
  }
}

TEST_F(FirebaseRemoteConfigControllerTest, TextsAndWideNumbersAreTheServicesReadings) {
  // The blanks in the string must survive, 9000000000 does not fit in 32 bits, and the JSON true
  // can be read both as a bool and as the text "true".
  Build(Document(R"({"s": " as is ", "big": "9000000000", "d": "0.125", "flag": true})"));
  Frames(kLoadFrames);
  EXPECT_EQ(controller->GetValue("s", "default"), " as is ");
  EXPECT_EQ(controller->GetValue<int64_t>("big", 0), 9000000000);
  EXPECT_DOUBLE_EQ(controller->GetValue<double>("d", 0), 0.125);
  EXPECT_TRUE(controller->GetValue<bool>("flag", false));
  EXPECT_EQ(controller->GetValue("flag", ""), "true");
  // A key that is neither fetched nor registered gives the caller's default even after the load.
  EXPECT_EQ(controller->GetValue<int>("absent", 17), 17);
  EXPECT_EQ(controller->GetValue("absent", "none"), "none");
}

TEST_F(FirebaseRemoteConfigControllerTest, ARegisteredDefaultIsReadOnceTheServicesAreReady) {
  Build({});  // no source: the fetch fails, the defaults stay
  EXPECT_EQ(controller->GetValue<int>(FirebaseRemoteConfigController::KEY_REWARDED_COUNT, 7), 7);
  // Two frames are not enough for the check, so the caller's 7 still wins; the third makes the
  // registered 2 readable.
  Frames(2);
  EXPECT_EQ(controller->GetValue<int>("rewarded_count_1", 7), 7);
  Frames(1);
  EXPECT_TRUE(initializer->isFirebaseInitialized());
  EXPECT_EQ(controller->GetValue<int>("rewarded_count_1", 7), 2);
  EXPECT_EQ(controller->GetValue<int>("sessionLenghtToInvokeBonusMessage", 0), 10);
  EXPECT_EQ(controller->GetValue("isPartOfBonusExperiment", ""), "false");
}

TEST_F(FirebaseRemoteConfigControllerTest, TheFirstRegistrationOfAKeyWins) {
  FirebaseRemoteConfigSettings scene;
  // The scene's 5 beats the built-in default of 2, so scene data is registered first. Within the
  // list the first "delay" wins as well.
  scene.defaultData = {{"rewarded_count_1", "5"}, {"delay", "1"}, {"delay", "2"}};
  Build({}, scene);
  // These two are added before the services are ready and the "late" pair after; the first one
  // must win at both times.
  controller->AddDefault("early", "first");
  controller->AddDefault("early", "second");
  Frames(kLoadFrames);
  controller->AddDefault("late", "first");
  controller->AddDefault("late", "second");
  controller->AddDefault("delay", "3");
  EXPECT_EQ(controller->GetValue<int>("rewarded_count_1", 0), 5);
  EXPECT_EQ(controller->GetValue("delay", ""), "1");
  EXPECT_EQ(controller->GetValue("early", ""), "first");
  EXPECT_EQ(controller->GetValue("late", ""), "first");
}

// A way for the fetch to bring nothing, with the log text that must appear exactly once for it.
struct NotLoadedCase {
  const char* name;
  bool throttled;
  const char* line;
};
void PrintTo(const NotLoadedCase& c, std::ostream* os) {
  *os << c.name;
}

class NotLoaded : public RemoteConfigFixture, public testing::WithParamInterface<NotLoadedCase> {};

TEST_P(NotLoaded, KeepsTheDefaultsAndNeverRunsWhatWaits) {
  engine::LogCapture log;
  // The remote 9 differs from the registered 2, so the last check shows that nothing was taken
  // over.
  engine::RemoteConfigServiceSettings settings = Document(R"({"rewarded_count_1": "9"})");
  if (!GetParam().throttled) settings.source = "none";
  Build(settings);
  if (GetParam().throttled) {  // an earlier fetch of this launch took the window
    // Runs after Build but before the first frame, so the controller's own fetch comes second and
    // is refused. Step has to finish this one first.
    service->FetchAsync(engine::TimeSpan(), [](engine::TaskEnd) {});
    ASSERT_TRUE(service->Step(kBound));
  }
  int waited = 0, updated = 0;
  controller->ExecuteWhenInited([&] { ++waited; });
  auto subscription = controller->onUpdated.Listen([&] { ++updated; });
  Frames(10);
  // Twenty more frames of one second each give a late retry time to show up; the single log line
  // below proves that none came.
  Frames(20, 1);
  EXPECT_FALSE(controller->isUpdated());
  EXPECT_EQ(waited, 0);
  EXPECT_EQ(updated, 0);
  EXPECT_EQ(log.Count(GetParam().line), 1);
  EXPECT_EQ(controller->GetValue<int>("rewarded_count_1", 0), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Fetches, NotLoaded,
    testing::Values(NotLoadedCase{"Failed", false, "Fetch failed for unknown reason"},
                    NotLoadedCase{"Throttled", true, "Fetch throttled until "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirebaseRemoteConfigControllerTest, AfterTheFetchTriggersThenOnUpdatedThenWaitingActions) {
  Build(Document(R"({"mode": "a"})"));
  std::vector<std::string> order;
  controller->onUpdatedAct.resize(3);
  // Only index 1 equals the remote "a". The "A" must not fire, so the comparison respects case.
  const char* checks[] = {"b", "a", "A"};
  for (int i = 0; i < 3; ++i) {
    controller->onUpdatedAct[i].key = "mode";
    controller->onUpdatedAct[i].valueCheck = checks[i];
    // The index is captured by value because the loop variable is gone by the time the action
    // runs.
    controller->onUpdatedAct[i].action.Subscribe(
        [&order, i] { order.push_back("trigger " + std::to_string(i)); });
  }
  auto subscription = controller->onUpdated.Listen([&] { order.push_back("updated"); });
  controller->ExecuteWhenInited([&] { order.push_back("waited"); });
  // An empty action is accepted and leaves no trace in the order.
  controller->ExecuteWhenInited(nullptr);
  // The five extra frames would reveal a trigger or a waiting action that ran twice.
  Frames(kLoadFrames + 5);
  // After the load the action runs inside the call, as no frame follows before the order is
  // compared.
  controller->ExecuteWhenInited([&] { order.push_back("at once"); });
  EXPECT_EQ(order, (std::vector<std::string>{"trigger 1", "updated", "waited", "at once"}));
}

TEST_F(FirebaseRemoteConfigControllerTest, HttpsEndToEndWithTheExtraCaFile) {
  // The files must exist before the server starts with them. The client gets the same certificate
  // as its extra CA file, since no system authority has signed it.
  const auto certificate = testing_support::MakeLoopbackCertificate(folder.path());
  testing_support::LoopbackServer server(certificate.certificatePath, certificate.keyPath);
  server.SetDocument(R"({"free_gift_cooldown": "45"})");
  engine::RemoteConfigServiceSettings settings;
  settings.source = server.Url("good");
  settings.extraCaFile = certificate.certificatePath;
  Build(settings);
  Frames(kLoadFrames);
  ASSERT_TRUE(controller->isUpdated());
  // The caller's 120 differs from the served 45, so a fallback to it would be noticed.
  EXPECT_EQ(controller->GetValue<int>("free_gift_cooldown", 120), 45);
}

}  // namespace
