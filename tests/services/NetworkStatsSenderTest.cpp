/*
 * Checks which progress reports the sender lets out, when, and with what parameters. Submitted
 * scores and amounts pass through the multiplier and the cooldown, wait for the advertising id if
 * it is missing, and then go to an HTTP client that the fixture owns. The tests read the requests
 * back from the sender's own log lines and use its counters where logging is off. Results of
 * finished requests arrive only when the client is polled, which Settle does before it runs a
 * frame.
 */
#include "services/NetworkStatsSender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AdvertisingIdProvider.h"
#include "services/GAIDGetter.h"
#include "support/TestEngine.h"
#include "support/net/SilentListener.h"

namespace {

constexpr char kSendRequest[] = "Analytics [NetworkStatsSender]: Send Request ";
constexpr char kRequestError[] = "Analytics [NetworkStatsSender]: = Request Error: ";
// The part common to the requests under the default identifier; the log shows (hidden) where the
// advertising id stands.
constexpr char kProgress[] =
    "http://127.0.0.1:9/games/progress?game_id=com.mergeidle.game&gaid=(hidden)";

// The progress reporter of a new launch, sending through an offline client (every request fails
// at once) unless a test gives it another; the advertising id arrives on the first frame.
class NetworkStatsSenderTest : public testing_support::EngineTest {
 protected:
  NetworkStatsSenderTest() {
    // The identifier is static and would carry over, so it is cleared before and after each test.
    GAIDGetter::Reset();
    engine::AdvertisingIdProvider::Instance().Configure("", false);
    client->SetOffline(true);
  }
  ~NetworkStatsSenderTest() override { GAIDGetter::Reset(); }

  NetworkStatsSender* Create(const NetworkStatsSettings& settings = {}, bool log = true) {
    engine::GameObject* object = engine.CreateGameObject("NetworkStatsSender");
    // Settings, log switch and server are put in place while the object is inactive, so the sender
    // never runs active with the defaults.
    object->SetActive(false);
    auto* sender = object->AddComponent<NetworkStatsSender>();
    // Assigns only the settings base of the component and leaves its other state alone.
    static_cast<NetworkStatsSettings&>(*sender) = settings;
    sender->_isLog = log;
    // The sender gets a plain pointer while the fixture keeps ownership, so a test that swaps the
    // client must do so before calling Create.
    sender->SetReportServer({client.get(), "http://127.0.0.1:9/"});
    object->SetActive(true);
    return sender;
  }
  void WithGaid() {
    engine.CreateGameObject("GAIDGetter")->AddComponent<GAIDGetter>();
    Frame();
  }
  // Runs a frame and hands the finished requests' results over, as the game's pump does.
  void Settle() {
    client->Poll();
    Frame();
  }
  // The parameter texts of the requests started so far, in order.
  std::vector<std::string> Requests() const {
    std::vector<std::string> sent;
    for (const std::string& line : log.Lines()) {
      const size_t at = line.find(kSendRequest);
      // The line that ends in SENDED holds the same prefix and would count a request twice.
      if (at == std::string::npos || line.ends_with("SENDED")) continue;
      // sizeof counts the terminating zero, hence the minus one here and below. An address ending
      // in "gaid=(hidden)&score=3&is_new_record=False" is cut down to
      // "&score=3&is_new_record=False"; one with another beginning is returned marked, so that the
      // comparison fails with the address in view.
      const std::string address = line.substr(at + sizeof kSendRequest - 1);
      sent.push_back(address.starts_with(kProgress) ? address.substr(sizeof kProgress - 1)
                                                    : "unexpected address " + address);
    }
    return sent;
  }

  std::unique_ptr<engine::HttpClient> client =
      std::make_unique<engine::HttpClient>(engine::HttpClientSettings{});
  engine::LogCapture log;
};

TEST_F(NetworkStatsSenderTest, EveryReportHasItsParameterTextInOrder) {
  WithGaid();
  NetworkStatsSender* sender = Create();
  sender->SubmitScore(3, false);
  sender->SubmitAmount(7, true);
  sender->SubmitScoreAmount(2, 5, false);
  // Custom pairs keep the order they are given in, the record flag comes last, and the logged text
  // shows the space in "x y" unescaped. With no pairs, only the flag remains.
  sender->SubmitCustomStats({{"type", "fb_login"}, {"b", "x y"}}, true);
  sender->SubmitCustomStats({}, false);
  EXPECT_EQ(Requests(), (std::vector<std::string>{
                            "&score=3&is_new_record=False", "&amount=7&is_new_record=True",
                            "&score=2&amount=5&is_new_record=False",
                            "&type=fb_login&b=x y&is_new_record=True", "&is_new_record=False"}));
}

// The same merges run under both cooldown policies. Kept adds the points of the blocked merges to
// the next report, and Dropped forgets them.
struct CooldownCase {
  const char* name;
  bool ignoreOnCooldown;
  std::vector<std::string> requests;
  const char* quickLine;  // the line of the last merge within the cooldown
};

// GoogleTest finds this overload by argument type and prints the name instead of the raw bytes of
// the case.
void PrintTo(const CooldownCase& c, std::ostream* os) {
  *os << c.name;
}

class NetworkStatsCooldownTest : public NetworkStatsSenderTest,
                                 public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(NetworkStatsCooldownTest, TheFirstMergeIsSentAndTheCooldownKeepsOrDropsTheRest) {
  WithGaid();
  NetworkStatsSender* sender = Create({._isIgnoreOnCooldown = GetParam().ignoreOnCooldown});
  // Nothing has been sent yet, so the first merge goes out at once and starts the cooldown.
  sender->SubmitScoreCooldown(1, true);
  for (int i = 0; i < 5; ++i) {
    Advance(1);
    sender->SubmitScoreCooldown(1, true);
  }
  EXPECT_TRUE(log.Contains(GetParam().quickLine)) << GetParam().quickLine;
  EXPECT_EQ(Requests().size(), 1u);
  // Brings the time since the first report to 11.1 seconds, past the cooldown. When kept, the five
  // blocked points and this one make 6; when dropped, only this one is sent.
  Advance(6.1f);
  sender->SubmitScoreCooldown(1, true);
  EXPECT_EQ(Requests(), GetParam().requests);
  EXPECT_EQ(sender->scoreDelayed(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkStatsCooldownTest,
    ::testing::Values(CooldownCase{"Kept",
                                   false,
                                   {"&score=1&is_new_record=True", "&score=6&is_new_record=True"},
                                   "Not submit - cooldown: 5 delayed: 5"},
                      CooldownCase{"Dropped",
                                   true,
                                   {"&score=1&is_new_record=True", "&score=1&is_new_record=True"},
                                   "Not submit - cooldown: 5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkStatsSenderTest, TheCooldownMustBeStrictlyExceeded) {
  WithGaid();
  NetworkStatsSender* sender = Create({._cooldown = 0.5f});
  sender->SubmitScoreCooldown(1, true);
  // Two frames of 0.25 add up to exactly 0.5, with no rounding in binary, so this tests equality
  // itself. The next frame makes 0.75, and the kept point goes out with the new one as a score of
  // 2.
  Advance(0.5f, 0.25f);
  sender->SubmitScoreCooldown(1, true);
  EXPECT_EQ(Requests().size(), 1u) << "exactly the cooldown has passed: kept";
  Frame(0.25f);
  sender->SubmitScoreCooldown(1, true);
  EXPECT_EQ(Requests().back(), "&score=2&is_new_record=True");
}

TEST_F(NetworkStatsSenderTest, AForcedFlushSendsOnlyGatheredPointsAndRestartsTheCooldown) {
  WithGaid();
  NetworkStatsSender* sender = Create();
  // With no points gathered there is no request, but the cooldown starts anew. That is why the
  // next merge is held although it is the first of the launch.
  sender->SubmitScoreCooldownForced(true);
  EXPECT_TRUE(log.Contains("Force SubmitScoreCooldown 0"));
  EXPECT_TRUE(Requests().empty());
  sender->SubmitScoreCooldown(1, true);
  sender->SubmitScoreCooldown(1, true);
  EXPECT_TRUE(Requests().empty()) << "the forced flush of nothing still restarted the cooldown";
  // The two held points go out as one score of 2 together with the amount; the record flag is the
  // one given here, not the one given with the merges.
  sender->SubmitScoreAmountCooldownForced(4, false);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"&score=2&amount=4&is_new_record=False"}));
  EXPECT_EQ(sender->scoreDelayed(), 0);
}

TEST_F(NetworkStatsSenderTest, ATimedMultiplierDoublesScoresUntilItsTimeHasPassed) {
  WithGaid();
  NetworkStatsSender* sender = Create();
  sender->SetScoreMultiplier(2, 60);
  sender->SubmitScore(3, true);
  // After exactly 60 seconds the multiplier still applies, so the score is again 6; one second
  // later it is back to 3. No frame is run in between, so the expiry must show at the next
  // submission.
  clock->Advance(engine::TimeSpan::FromSeconds(60));
  sender->SubmitScore(3, true);
  clock->Advance(engine::TimeSpan::FromSeconds(1));
  sender->SubmitScore(3, true);
  // Without a duration the multiplier does not run out: an hour later 1 is still sent as 5.
  sender->SetScoreMultiplier(5);
  clock->Advance(engine::TimeSpan::FromSeconds(3600));
  sender->SubmitScore(1, true);
  EXPECT_EQ(Requests(), (std::vector<std::string>{
                            "&score=6&is_new_record=True", "&score=6&is_new_record=True",
                            "&score=3&is_new_record=True", "&score=5&is_new_record=True"}));
  EXPECT_TRUE(log.Contains("SCORE 3 MULT 2"));
}

TEST_F(NetworkStatsSenderTest, ReportsBeforeTheIdentifierWaitAndCarryItWhenItComes) {
  NetworkStatsSender* sender = Create();
  sender->SubmitScore(1, true);
  sender->SubmitAmount(2, true);
  // Waiting reports count as pending but leave no send line. Once the identifier is there, they go
  // out in the order they were submitted.
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(sender->reportsPending(), 2u);
  WithGaid();
  Settle();
  EXPECT_EQ(Requests(), (std::vector<std::string>{"&score=1&is_new_record=True",
                                                  "&amount=2&is_new_record=True"}));
  // An empty identifier would be found at position 0 of every line, so the search below only means
  // something once a real one has arrived.
  ASSERT_FALSE(GAIDGetter::gaid().empty());
  for (const std::string& line : log.Lines())
    EXPECT_EQ(line.find(GAIDGetter::gaid()), std::string::npos) << line;
}

TEST_F(NetworkStatsSenderTest, ACustomIdentifierReplacesThePackageIdentifier) {
  WithGaid();
  NetworkStatsSender* sender = Create();
  EXPECT_EQ(sender->AppIdentifier(), "com.mergeidle.game");
  sender->SetAppIdentifier("org.partner.app");
  EXPECT_EQ(sender->AppIdentifier(), "org.partner.app");
  EXPECT_TRUE(log.Contains("Set custom identifier: org.partner.app"));
  sender->SubmitScore(1, true);
  EXPECT_TRUE(log.Contains("games/progress?game_id=org.partner.app&gaid=(hidden)&score=1"));
  // An empty identifier takes the custom one away and brings the package identifier back.
  sender->SetAppIdentifier("");
  EXPECT_EQ(sender->AppIdentifier(), "com.mergeidle.game");
  EXPECT_TRUE(log.Contains("Set default identifier: com.mergeidle.game"));
}

TEST_F(NetworkStatsSenderTest, AFailedRequestWritesTheErrorLineEvenWithLoggingOffAndIsLost) {
  WithGaid();
  NetworkStatsSender* sender = Create({}, false);
  sender->SubmitScore(1, true);
  EXPECT_EQ(sender->reportsPending(), 1u);
  // Two rounds, so that a retry would show as a second error line. Requests() is no help with
  // logging off, which is why the counters are checked.
  Settle();
  Settle();
  EXPECT_EQ(log.Count(std::string(kRequestError) + "no network"), 1);
  EXPECT_EQ(log.Count("Send Request"), 0) << "the other lines follow the log switch";
  EXPECT_EQ(sender->requestsFailed(), 1u);
  EXPECT_EQ(sender->requestsSent(), 0u);
  EXPECT_EQ(sender->reportsPending(), 0u);
}

TEST_F(NetworkStatsSenderTest, WithoutAReportingServerNothingIsSent) {
  WithGaid();
  NetworkStatsSender* sender = Create();
  // Without a server the report is dropped rather than held, so nothing is left pending.
  sender->SetReportServer({});
  sender->SubmitScore(1, true);
  Settle();
  EXPECT_EQ(log.Count("Send Request"), 0);
  EXPECT_EQ(sender->reportsPending(), 0u);
}

TEST_F(NetworkStatsSenderTest, AThousandMergesAgainstAServerThatNeverAnswersStayBounded) {
  testing_support::SilentListener silent;
  ASSERT_GT(silent.port(), 0);
  WithGaid();
  constexpr size_t kCapacity = 8;
  // Replaces the offline client before Create passes its pointer on. This client really connects,
  // and the listener leaves each request without an answer.
  client =
      std::make_unique<engine::HttpClient>(engine::HttpClientSettings{.queueCapacity = kCapacity});
  // With a cooldown of zero, the frame run by Settle between merges is enough for each merge to
  // become its own report.
  NetworkStatsSender* sender = Create({._cooldown = 0.f}, false);
  sender->SetReportServer(
      {client.get(), "http://127.0.0.1:" + std::to_string(silent.port()) + "/"});
  size_t mostPending = 0;
  for (int merge = 0; merge < 1000; ++merge) {
    sender->SubmitScoreCooldown(1, true);
    Settle();
    mostPending = std::max(mostPending, sender->reportsPending());
  }
  // Eight queued, one under way and one refused but not yet handed back make at most 10. The
  // client itself does not hold the refused one, so its limit is 9.
  EXPECT_LE(mostPending, kCapacity + 2) << "waiting, under way, or just refused";
  EXPECT_LE(client->pending(), kCapacity + 1);
  // Of the 1000 reports at most 10 can still be open, so at least 990 must have been refused.
  EXPECT_GE(sender->requestsFailed(), 1000u - kCapacity - 2);
  EXPECT_TRUE(log.Contains(std::string(kRequestError) + "too many requests waiting"));
  EXPECT_EQ(sender->requestsSent(), 0u);
  client.reset();  // stops the request under way; the sender is left with nothing to run
  Frame();
}

}  // namespace
