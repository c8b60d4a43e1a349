#include "platform/sdk/remote/HttpClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/net/ServerProcess.h"
#include "support/net/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kDrainBound = 20s;

// Linux keeps one entry per thread of the process in this folder, so threads started inside the
// client are counted as well.
size_t ThreadCount() {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/task")) ++count;
  return count;
}

// Polls, as the main thread does each frame, until every request has had its callback.
bool Drain(engine::HttpClient& client) {
  const auto until = std::chrono::steady_clock::now() + kDrainBound;
  while (client.pending() > 0 && std::chrono::steady_clock::now() < until) {
    client.Poll();
    std::this_thread::yield();
  }
  // Answers that came in just as the deadline passed still get their callback.
  client.Poll();
  return client.pending() == 0;
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { std::ofstream(_folder / "allowed-gaids.txt") << "allowed-id\n"; }

  std::vector<std::string> Options(std::vector<std::string> more = {}) const {
    more.insert(more.begin(), {"--folder", _folder.string()});
    return more;
  }
  engine::HttpClientSettings Trusting() const {
    return {(_folder / "server-cert.pem").string(), 64};
  }
  // The one result of a GET through a fresh client.
  static engine::HttpResult GetOnce(engine::HttpClientSettings settings, const std::string& url,
                                    bool offline = false) {
    engine::HttpClient client(std::move(settings));
    client.SetOffline(offline);
    engine::HttpResult seen;
    int calls = 0;
    client.Get(url, 3s, [&](const engine::HttpResult& r) {
      seen = r;
      ++calls;
    });
    EXPECT_TRUE(Drain(client));
    // A callback that ran twice would go unnoticed in the stored result alone.
    EXPECT_EQ(calls, 1);
    return seen;
  }

  // _folder refers into _test, so _test must stay declared first.
  TestFolder _test{"http-client"};
  const fs::path& _folder = _test.path();
};

TEST_F(HttpClientTest, AProgressReportIsRecordedExactly) {
  ServerProcess server(Options());
  const auto result =
      GetOnce(Trusting(), server.Url("games/progress?game_id=g1&gaid=id-1&score=6"));
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.body, "ok");
  std::ifstream in(_folder / "requests.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  const auto recorded = nlohmann::json::parse(line);
  EXPECT_EQ(recorded["path"], "/games/progress");
  EXPECT_EQ(recorded["query"],
            nlohmann::json::parse(R"([["game_id","g1"],["gaid","id-1"],["score","6"]])"));
  // A second line would mean that the one GET was sent or logged twice.
  EXPECT_FALSE(std::getline(in, line));
}

TEST_F(HttpClientTest, SeesTheUserCheckAndTheFaults) {
  struct Case {
    std::vector<std::string> options;
    std::string gaid;
    bool ok;
    std::string bodyOrError;
  };
  // A 200 whose body is not JSON still counts as ok: the client passes the body on as it came and
  // leaves the parsing to its caller. A 500 gives an error text instead.
  const Case cases[] = {
      {{}, "allowed-id", true, R"({"isValidUser":true})"},
      {{}, "other-id", true, R"({"isValidUser":false})"},
      {{"--status", "500"}, "allowed-id", false, "HTTP status 500"},
      {{"--garbage"}, "allowed-id", true, "<html>not json</html>"},
  };
  for (const Case& c : cases) {
    ServerProcess server(Options(c.options));
    const auto result = GetOnce(Trusting(), server.Url("c/s?package=vpn.app&gaid=" + c.gaid));
    EXPECT_EQ(result.ok, c.ok) << c.gaid;
    EXPECT_EQ(c.ok ? result.body : result.error, c.bodyOrError);
  }
}

TEST_F(HttpClientTest, RefusesAnUnverifiedCertificateAndFailsOffline) {
  ServerProcess server(Options());
  const std::string url = server.Url("games/progress?game_id=g&gaid=x");
  // These settings name no certificate file, so the server's self-signed certificate cannot be
  // verified.
  EXPECT_FALSE(GetOnce({}, url).ok);
  const auto offline = GetOnce(Trusting(), url, true);
  EXPECT_FALSE(offline.ok);
  EXPECT_EQ(offline.error, "no network");
  // The log may be absent or empty; either shows that no request got through.
  EXPECT_FALSE(fs::exists(_folder / "requests.jsonl") && fs::file_size(_folder / "requests.jsonl"));
}

TEST_F(HttpClientTest, ABoundedQueueRefusesTheSurplusWithoutNewThreads) {
  // The delay keeps the queue full while the loop submits its requests.
  ServerProcess server(Options({"--delay-ms", "100"}));
  constexpr size_t kCapacity = 8;
  constexpr int kRequests = 1000;
  engine::HttpClient client({(_folder / "server-cert.pem").string(), kCapacity});
  // Counted once the client exists, so threads it starts when built belong to the baseline.
  const size_t threads = ThreadCount();
  int refused = 0;
  int answered = 0;
  for (int i = 0; i < kRequests; ++i)
    client.Get(server.Url("games/progress?game_id=g&gaid=" + std::to_string(i)), 5s,
               [&](const engine::HttpResult& r) {
                 if (r.ok) ++answered;
                 if (r.error == "too many requests waiting") ++refused;
               });
  EXPECT_EQ(ThreadCount(), threads);
  client.Poll();
  // Eight requests can wait while one more is in progress, so at least 1000 - 8 - 1 = 991 are
  // refused. It is 992 if none is taken from the queue before the loop ends, hence the lower bound
  // instead of an exact number.
  EXPECT_GE(refused, kRequests - static_cast<int>(kCapacity) - 1);
  ASSERT_TRUE(Drain(client));
  // An accepted request that timed out or failed would be in neither count, so the sum catches it.
  EXPECT_EQ(refused + answered, kRequests);
  EXPECT_EQ(ThreadCount(), threads);
}

}  // namespace
