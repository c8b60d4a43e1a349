#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "RequestLog.h"
#include "platform/sdk/remote/DocumentFetch.h"
#include "support/net/ServerProcess.h"
#include "support/net/TestCertificate.h"
#include "support/net/TestFolder.h"

namespace {

namespace fs = std::filesystem;

class ReportServerTest : public ::testing::Test {
 protected:
  std::string folder() const { return _folder.string(); }
  // Exists only once a server that makes its own pair has started, so use it as an authority after
  // the ServerProcess is up.
  std::string ownCertificate() const { return folder() + "/server-cert.pem"; }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(_folder / name) << text;
  }
  // A log that does not exist gives an empty list, while a line that is not JSON throws and so
  // fails the test.
  std::vector<nlohmann::json> RecordedLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(_folder / "requests.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  static engine::FetchResult Get(const std::string& url, const std::string& caFile) {
    engine::FetchRequest request;
    request.source = url;
    request.extraCaFile = caFile;
    return engine::FetchDocument(request);
  }

 private:
  // Owns the folder that the reference below points into, so it must be declared first.
  TestFolder _test{"report-server"};
  const fs::path& _folder = _test.path();
};

TEST_F(ReportServerTest, RecordsAProgressReportExactly) {
  ServerProcess server({"--folder", folder()});
  ASSERT_GT(server.port(), 0);
  // The escaped space has to be decoded in the log: a-b%20c is recorded as "a-b c". The pairs keep
  // the order in which they were sent, and the score stays a text.
  const auto result =
      Get(server.Url("games/progress?game_id=mi&gaid=a-b%20c&score=1&is_new_record=True"),
          ownCertificate());
  ASSERT_EQ(result.outcome, engine::FetchResult::Outcome::Ok) << result.error;
  EXPECT_EQ(result.body, "ok");
  const auto lines = RecordedLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["path"], "/games/progress");
  EXPECT_EQ(lines[0]["query"],
            nlohmann::json::parse(R"([["game_id","mi"],["gaid","a-b c"],["score","1"],)"
                                  R"(["is_new_record","True"]])"));
  EXPECT_TRUE(std::regex_match(lines[0]["time"].get<std::string>(),
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
  EXPECT_EQ(server.Stop(), 0);
}

TEST_F(ReportServerTest, AnswersTheUserCheckFromTheAllowList) {
  const auto pair = testing_support::MakeLoopbackCertificate(folder());
  // The blanks around allowed-id check that an entry matches without its surrounding spaces.
  Write("allowed-gaids.txt", "first-id\n  allowed-id \n");
  ServerProcess server(
      {"--folder", folder(), "--cert", pair.certificatePath, "--key", pair.keyPath});
  struct Case {
    const char* gaid;
    const char* answer;
  };
  for (const Case& c :
       {Case{"allowed-id", R"({"isValidUser":true})"},
        Case{"refused-id", R"({"isValidUser":false})"}, Case{"", R"({"isValidUser":false})"}}) {
    const auto result = Get(server.Url(std::string("c/s?package=com.vpn.app&gaid=") + c.gaid),
                            pair.certificatePath);
    ASSERT_EQ(result.outcome, engine::FetchResult::Outcome::Ok) << result.error;
    EXPECT_EQ(result.body, c.answer) << c.gaid;
  }
  // User checks are logged as well, including the two that were answered with false.
  EXPECT_EQ(RecordedLines().size(), 3u);
}

TEST_F(ReportServerTest, FaultSwitchesReachTheClient) {
  struct Case {
    std::vector<std::string> options;
    engine::FetchResult::Outcome outcome;
    std::string error;
  };
  // The middle row sets both switches: the status decides, so the garbage body does not turn a 503
  // into a success. Garbage alone is a successful fetch, since fetching does not judge the
  // content.
  const Case cases[] = {
      {{"--status", "500"}, engine::FetchResult::Outcome::Failed, "HTTP status 500"},
      {{"--status", "503", "--garbage"}, engine::FetchResult::Outcome::Failed, "HTTP status 503"},
      {{"--garbage"}, engine::FetchResult::Outcome::Ok, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> options{"--folder", folder()};
    options.insert(options.end(), c.options.begin(), c.options.end());
    ServerProcess server(options);
    const auto result = Get(server.Url("c/s?package=p&gaid=g"), ownCertificate());
    EXPECT_EQ(result.outcome, c.outcome) << c.options[0];
    EXPECT_EQ(result.error, c.error);
    if (c.outcome == engine::FetchResult::Outcome::Ok) {
      // With exceptions turned off, parse returns a discarded value for bad JSON instead of
      // throwing.
      EXPECT_TRUE(nlohmann::json::parse(result.body, nullptr, false).is_discarded());
    }
  }
}

TEST_F(ReportServerTest, DelayHoldsTheAnswerPastTheClientsTimeout) {
  ServerProcess server({"--folder", folder(), "--delay-ms", "1000"});
  engine::FetchRequest request;
  request.source = server.Url("games/progress?game_id=g&gaid=x");
  request.extraCaFile = ownCertificate();
  // The answer is held for 1000 ms, so a limit of 200 ms must run out first.
  request.limits.requestTimeoutMs = 200;
  EXPECT_EQ(engine::FetchDocument(request).outcome, engine::FetchResult::Outcome::Failed);
}

TEST_F(ReportServerTest, ACertificateThatDoesNotVerifyIsRefused) {
  // The comma expression creates the folder before the pair is written into it.
  const auto other = testing_support::MakeLoopbackCertificate(
      (fs::create_directories(folder() + "/other"), folder() + "/other"));
  ServerProcess server({"--folder", folder()});
  // The second file is a proper certificate of the same kind but not the one this server presents,
  // so a well-formed authority alone must not be enough.
  for (const std::string& ca : {std::string(), other.certificatePath}) {
    const auto result = Get(server.Url("games/progress?game_id=g&gaid=x"), ca);
    EXPECT_EQ(result.outcome, engine::FetchResult::Outcome::Failed) << ca;
  }
  // The client breaks off during the TLS handshake, before it sends the request, so there is
  // nothing to log.
  EXPECT_TRUE(RecordedLines().empty());
}

TEST_F(ReportServerTest, MakesItsOwnPairOnceWithAPrivateKey) {
  std::string first;
  // The first start creates the pair and the second must reuse it; otherwise clients that trust
  // the earlier certificate would be refused after a restart.
  for (int start = 0; start < 2; ++start) {
    ServerProcess server({"--folder", folder()});
    ASSERT_GT(server.port(), 0);
    std::stringstream text;
    text << std::ifstream(ownCertificate()).rdbuf();
    if (start == 0) first = text.str();
    EXPECT_EQ(text.str(), first);
  }
  struct stat info {};
  ASSERT_EQ(::stat((folder() + "/server-key.pem").c_str(), &info), 0);
  // st_mode also holds the file type, which the mask removes. 0600 lets the owner read and write
  // and gives nobody else access.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ReportServerTest, ServesTheRemoteConfigurationOverPlainHttp) {
  ServerProcess server({"--folder", folder(), "--http"});
  // Asked once before the file exists and again after it is written, with no restart between, so
  // the server cannot settle the answer when it starts.
  EXPECT_EQ(Get(server.Url("remote-config.json"), "").error, "HTTP status 404");
  Write("remote-config.json", R"({"inter_delay":"30"})");
  const auto result = Get(server.Url("remote-config.json"), "");
  EXPECT_EQ(result.outcome, engine::FetchResult::Outcome::Ok) << result.error;
  EXPECT_EQ(result.body, R"({"inter_delay":"30"})");
  // Plain HTTP needs no certificate, so none may appear in the folder.
  EXPECT_FALSE(fs::exists(ownCertificate()));
}

TEST(OrderedQueryTest, KeepsTheOrderAndDecodes) {
  struct Case {
    const char* target;
    report_server::QueryPairs pairs;
  };
  // Repeated keys stay separate pairs, which a map would lose. In the last row %41 becomes A and +
  // a space, flag without an equals sign gets an empty value, and the empty part between the two
  // ampersands is skipped.
  const Case cases[] = {
      {"/p", {}},
      {"/p?", {}},
      {"/p?b=2&a=1", {{"b", "2"}, {"a", "1"}}},
      {"/p?a=1&a=2", {{"a", "1"}, {"a", "2"}}},
      {"/p?x=%41+b&flag&&y=", {{"x", "A b"}, {"flag", ""}, {"y", ""}}},
  };
  for (const Case& c : cases) EXPECT_EQ(report_server::OrderedQuery(c.target), c.pairs) << c.target;
}

}  // namespace
