/*
 * Runs a RemoteConfigService against a loopback server, or files in a temporary folder, and checks
 * how a fetch ends and what it leaves readable. Tests build settings with SettingsFor and mostly
 * fetch through FetchOnce, which turns the asynchronous continuation into a blocking wait; they
 * then look at Info, Activate and GetValue. The order matters, because fetched values stay
 * invisible until Activate. Tests that depend on time hand the service their own clock, so fetch
 * times and throttle windows are exact.
 */
#include "platform/sdk/remote/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/engine/Log.h"
#include "support/TestEngine.h"
#include "support/net/LoopbackServer.h"
#include "support/net/TestCertificate.h"

using namespace engine;
using testing_support::LoopbackServer;
using testing_support::TempDir;

namespace {

// Limit for each wait on a continuation, so one that never comes fails the test and does not hang
// it. It has to stay above the longest request timeout set below, 15 seconds.
constexpr std::chrono::seconds kBound{20};
const DateTime kStart = DateTime::FromCivil(2024, 1, 1, 12);

// The fetch's end, once its continuation has run on the worker; nullopt when it never came.
std::optional<TaskEnd> FetchOnce(RemoteConfigService& service) {
  // Shared with the continuation, because this function can give up and return while the
  // continuation is still to come; a promise on the stack would then be set after its end.
  auto done = std::make_shared<std::promise<TaskEnd>>();
  std::future<TaskEnd> end = done->get_future();
  service.FetchAsync(TimeSpan(), [done](TaskEnd e) { done->set_value(e); });
  if (end.wait_for(kBound) != std::future_status::ready) return std::nullopt;
  return end.get();
}

RemoteConfigServiceSettings SettingsFor(std::string source) {
  RemoteConfigServiceSettings settings;
  settings.source = std::move(source);
  settings.limits.requestTimeoutMs = 500;  // the slow answer is given up soon
  return settings;
}

void WriteFile(const std::string& path, const std::string& text) {
  // The temporary stream ends with this statement, so the text is flushed and the file closed
  // before the caller goes on to read it.
  std::ofstream(path, std::ios::binary) << text;
}

// Where a failing fetch reads from, given a running server and a fresh folder.
struct FaultCase {
  const char* name;
  // Called inside the test body, since the server's port and the folder exist only then. It may
  // also change the server, as ServerDown does.
  std::function<std::string(LoopbackServer&, const std::string& folder)> source;
};
// GoogleTest finds this by argument-dependent lookup and shows the name in its messages; without
// it the parameter would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

class FailedFetch : public testing::TestWithParam<FaultCase> {};

// The default for "a" is the witness that a failed fetch changes nothing: there is nothing to
// activate, so Activate returns false and the default still reads back. The log is captured from
// before the service exists, and the exact count catches a repeated message as well as a missing
// one.
TEST_P(FailedFetch, FaultsWithReasonErrorLoggedOnceAndChangesNoValue) {
  LoopbackServer server;
  TempDir folder;
  LogCapture log;
  RemoteConfigService service(SettingsFor(GetParam().source(server, folder.path())));
  service.SetDefaults({{"a", RemoteConfigValue(std::string("default"))}});
  EXPECT_EQ(FetchOnce(service), TaskEnd::Faulted);
  const ConfigInfo info = service.Info();
  EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Error);
  EXPECT_EQ(log.Count("the fetch failed"), 1);
  EXPECT_FALSE(service.Activate());
  EXPECT_EQ(service.GetValue("a")->StringValue(), "default");
}

// Every case has to end in the same way, as Faulted with reason Error, whether the cause is the
// server's answer, the content of the document, the time limit, the connection or the source text
// itself.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailedFetch,
    testing::Values(FaultCase{"ServerError", [](auto& s, auto&) { return s.Url("error"); }},
                    FaultCase{"NotFound", [](auto& s, auto&) { return s.Url("missing"); }},
                    FaultCase{"NotJson", [](auto& s, auto&) { return s.Url("garbage"); }},
                    FaultCase{"NotAnObject", [](auto& s, auto&) { return s.Url("array"); }},
                    FaultCase{"ANumberValue", [](auto& s, auto&) { return s.Url("number"); }},
                    FaultCase{"OverOneMebibyte", [](auto& s, auto&) { return s.Url("big"); }},
                    FaultCase{"SlowerThanTheTimeout", [](auto& s, auto&) { return s.Url("slow"); }},
                    FaultCase{"ServerDown",
                              [](auto& s, auto&) {
                                // Stopped while the address is being made, before the service is
                                // built, so the fetch finds no listener at an address that was
                                // good until then.
                                s.Stop();
                                return s.Url("good");
                              }},
                    FaultCase{"NoSource", [](auto&, auto&) { return std::string("none"); }},
                    FaultCase{"MissingFile", [](auto&, auto& dir) { return dir + "/absent.json"; }},
                    FaultCase{"OtherScheme",
                              [](auto& s, auto&) {
                                // Uses the port of the running server, so the refusal comes from
                                // the scheme and not from a port where nothing listens.
                                return "ftp://127.0.0.1:" + std::to_string(s.port()) + "/";
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// Four keys cover the combinations: "a" has a default and a remote value, "b" only a default,
// "flag" only a remote value and "c" neither. Before activation the defaults alone are seen;
// afterwards the remote value wins for "a" and "b" falls back to its default.
TEST(RemoteConfigService, AFetchedDocumentIsReadOnlyOnceActivatedAndOverridesTheDefaults) {
  LoopbackServer server;
  server.SetDocument(R"({"a": "remote", "flag": true})");
  RemoteConfigService service(SettingsFor(server.Url("good")), [] { return kStart; });
  service.SetDefaults({{"a", RemoteConfigValue(std::string("default"))},
                       {"b", RemoteConfigValue(std::string("kept"))}});
  EXPECT_EQ(FetchOnce(service), TaskEnd::Completed);
  EXPECT_EQ(service.Info().lastFetchStatus, LastFetchStatus::Success);
  // The fetch time comes from the clock passed to the constructor, which is why it can be compared
  // for equality.
  EXPECT_EQ(service.Info().fetchTime, kStart);
  EXPECT_EQ(service.GetValue("a")->StringValue(), "default");
  EXPECT_FALSE(service.HasKey("flag"));
  EXPECT_TRUE(service.Activate());
  EXPECT_EQ(service.GetValue("a")->StringValue(), "remote");
  EXPECT_EQ(service.GetValue("b")->StringValue(), "kept");
  EXPECT_TRUE(service.GetValue("flag")->BooleanValue());
  EXPECT_FALSE(service.GetValue("c"));
}

TEST(RemoteConfigService, ReadsAFileByPathOrByAddress) {
  TempDir folder;
  // A space is legal in a path but has to be escaped in an address, so the two forms of the source
  // differ and must still lead to the same file.
  const std::string dir = folder.path() + "/with space";
  std::filesystem::create_directory(dir);
  WriteFile(dir + "/remote.json", R"({"a": "from file"})");
  for (const std::string& source : {dir + "/remote.json", SourceUrl(dir + "/remote.json")}) {
    SCOPED_TRACE(source);
    RemoteConfigService service(SettingsFor(source));
    EXPECT_EQ(FetchOnce(service), TaskEnd::Completed);
    service.Activate();
    EXPECT_EQ(service.GetValue("a")->StringValue(), "from file");
  }
}

// The window is counted from the first fetch. With 60 seconds set, a try at 10 seconds is refused
// and the reported end stays at 60, not 70, so a refused try does not extend the wait; at 61
// seconds a fetch completes again.
TEST(RemoteConfigService, ASecondFetchInsideTheWindowIsThrottledUntilItsEnd) {
  LoopbackServer server;
  // Captured by reference in the clock, so it is declared before the service and outlives it. It
  // is atomic because the clock may be read on another thread while the test moves it.
  std::atomic<double> seconds{0};
  RemoteConfigServiceSettings settings = SettingsFor(server.Url("good"));
  settings.throttleSeconds = 60;
  RemoteConfigService service(settings,
                              [&] { return kStart + TimeSpan::FromSeconds(seconds.load()); });
  EXPECT_EQ(FetchOnce(service), TaskEnd::Completed);
  seconds = 10;
  EXPECT_EQ(FetchOnce(service), TaskEnd::Faulted);
  EXPECT_EQ(service.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
  EXPECT_EQ(service.Info().throttledEndTime, kStart + TimeSpan::FromSeconds(60));
  seconds = 61;
  EXPECT_EQ(FetchOnce(service), TaskEnd::Completed);
}

// The same server is fetched from twice. The first service knows nothing of the certificate and
// must refuse it; the second gets the server's own certificate as its extra CA file and must
// accept it.
TEST(RemoteConfigService, HttpsTrustsAServerOfItsOwnCertificateOnlyWithTheExtraCaFile) {
  TempDir folder;
  const auto certificate = testing_support::MakeLoopbackCertificate(folder.path());
  LoopbackServer server(certificate.certificatePath, certificate.keyPath);
  server.SetDocument(R"({"a": "secure"})");
  LogCapture log;
  RemoteConfigService refusing(SettingsFor(server.Url("good")));
  EXPECT_EQ(FetchOnce(refusing), TaskEnd::Faulted);
  // Ties the failure to certificate checking; a refused connection would also end as Faulted.
  EXPECT_TRUE(log.Contains("certificate")) << testing::PrintToString(log.Lines());

  RemoteConfigServiceSettings settings = SettingsFor(server.Url("good"));
  settings.extraCaFile = certificate.certificatePath;
  RemoteConfigService trusting(settings);
  EXPECT_EQ(FetchOnce(trusting), TaskEnd::Completed);
  trusting.Activate();
  EXPECT_EQ(trusting.GetValue("a")->StringValue(), "secure");
}

// The server is up and uses no certificate, so the CA file is the only thing wrong. The fetch has
// to fail all the same and not go on without the file.
TEST(RemoteConfigService, AnUnreadableExtraCaFileFailsTheFetch) {
  LoopbackServer server;
  RemoteConfigServiceSettings settings = SettingsFor(server.Url("good"));
  settings.extraCaFile = "/nonexistent/ca.pem";
  RemoteConfigService service(settings);
  EXPECT_EQ(FetchOnce(service), TaskEnd::Faulted);
  EXPECT_EQ(service.Info().lastFetchFailureReason, FetchFailureReason::Error);
}

// Calls FetchAsync directly, because FetchOnce would block until the fetch ended with the service
// still alive. Leaving the inner scope destroys the service in the middle of the download, and the
// continuation must still run, with Canceled.
TEST(RemoteConfigService, EndingTheServiceStopsADownloadUnderWay) {
  LoopbackServer server;
  auto done = std::make_shared<std::promise<TaskEnd>>();
  std::future<TaskEnd> end = done->get_future();
  {
    RemoteConfigServiceSettings settings = SettingsFor(server.Url("slow"));
    // Longer than the 500 ms of SettingsFor, so the timeout cannot end the fetch before the
    // destructor does, yet shorter than kBound, so a download that was not stopped would have time
    // to report a different end.
    settings.limits.requestTimeoutMs = 15000;
    RemoteConfigService service(settings);
    service.FetchAsync(TimeSpan(), [done](TaskEnd e) { done->set_value(e); });
  }
  ASSERT_EQ(end.wait_for(kBound), std::future_status::ready);
  EXPECT_EQ(end.get(), TaskEnd::Canceled);
}

TEST(RemoteConfigService, TheDependencyCheckFailsTheSetNumberOfTimesThenPasses) {
  RemoteConfigServiceSettings settings;
  settings.failingDependencyChecks = 2;
  RemoteConfigService service(settings);
  std::vector<DependencyStatus> statuses;
  // Each check is waited for before the next starts, so the statuses are gathered in call order.
  // With two failures set, the third call is the first to report Available.
  for (int i = 0; i < 3; ++i) {
    auto done = std::make_shared<std::promise<DependencyStatus>>();
    auto status = done->get_future();
    service.CheckAndFixDependencies([done](DependencyStatus s) { done->set_value(s); });
    ASSERT_EQ(status.wait_for(kBound), std::future_status::ready);
    statuses.push_back(status.get());
  }
  EXPECT_EQ(statuses, (std::vector<DependencyStatus>{DependencyStatus::UnavailableOther,
                                                     DependencyStatus::UnavailableOther,
                                                     DependencyStatus::Available}));
  EXPECT_STREQ(DependencyStatusName(statuses[0]), "UnavailableOther");
}

}  // namespace
