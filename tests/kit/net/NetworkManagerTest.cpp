#include "kit/net/NetworkManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/net/KitServer.h"
#include "kit/net/TextDecoding.h"
#include "platform/engine/Log.h"
#include "support/net/LoopbackServer.h"

namespace {

using RVKit::NetOptions;
using RVKit::NetworkManager;
using testing::ElementsAre;

struct TextCase {
  const char* name;
  std::string body;
  const char* text;
};

class DecodeText : public testing::TestWithParam<TextCase> {};

TEST_P(DecodeText, GivesUtf8) {
  const auto decoded = RVKit::DecodeText(GetParam().body);
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  EXPECT_EQ(decoded.value, GetParam().text);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    ByteOrderMarks, DecodeText,
    testing::Values(TextCase{"None", "h\xC3\xA9llo", "h\xC3\xA9llo"},
                    TextCase{"Utf8", "\xEF\xBB\xBFh\xC3\xA9llo", "h\xC3\xA9llo"},
                    TextCase{"Utf16LE", "\xFF\xFEh\0\xE9\0l\0l\0o\0"s, "h\xC3\xA9llo"},
                    TextCase{"Utf16BE", "\xFE\xFF\0h\0\xE9\0l\0l\0o"s, "h\xC3\xA9llo"},
                    TextCase{"Utf32LE", "\xFF\xFE\0\0h\0\0\0\xE9\0\0\0"s, "h\xC3\xA9"},
                    TextCase{"Utf32BE", "\0\0\xFE\xFF\0\0\0h\0\0\0\xE9"s, "h\xC3\xA9"},
                    TextCase{"Utf16Surrogates", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
                    TextCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(DecodeTextFailure, AHalfCharacterIsAnError) {
  EXPECT_FALSE(RVKit::DecodeText("\xFF\xFEh"s).ok());
}

class NetworkManagerTest : public testing::Test {
 protected:
  TestFolder target{"network-manager"};
  engine::LogCapture log;
};

TEST_F(NetworkManagerTest, TextComesDecoded) {
  KitServer server("\xFF\xFEo\0k\0"s);
  const auto www = NetworkManager::GetWWW(server.Url());
  ASSERT_TRUE(www.ok()) << www.error;
  EXPECT_EQ(www.value, "ok");
  const auto text = NetworkManager::DownloadString(server.Url());
  ASSERT_TRUE(text.ok()) << text.error;
  EXPECT_EQ(text.value, "ok");
}

TEST_F(NetworkManagerTest, BytesComeUnchanged) {
  const std::string body = "\0\xFF\xFE\x01 raw"s;
  KitServer server(body);
  const auto bytes = NetworkManager::DownloadBytes(server.Url());
  ASSERT_TRUE(bytes.ok()) << bytes.error;
  EXPECT_EQ(std::string(bytes.value.begin(), bytes.value.end()), body);
}

TEST_F(NetworkManagerTest, DownloadGivesTheResponse) {
  KitServer server("{}");
  const auto response = NetworkManager::Download(server.Url());
  ASSERT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.value.status, 200);
  EXPECT_EQ(response.value.contentType, "application/json");
  EXPECT_EQ(response.value.body, "{}");
}

TEST_F(NetworkManagerTest, SaveLinkToFileReplacesALongerFileWhole) {
  KitServer server("short");
  const auto path = target.path() / "saved.txt";
  std::ofstream(path) << "a much longer content than the new one";
  const auto saved = NetworkManager::SaveLinkToFile(server.Url(), path.string());
  ASSERT_TRUE(saved.ok()) << saved.error;
  EXPECT_EQ(ReadAll(path), "short");
  EXPECT_THAT(FilesIn(target.path()), ElementsAre("saved.txt"));
}

TEST_F(NetworkManagerTest, AFailedSaveLeavesTheFileAsItWas) {
  KitServer server("new", {"--status", "503"});
  const auto path = target.path() / "saved.txt";
  std::ofstream(path) << "old";
  const auto saved = NetworkManager::SaveLinkToFile(server.Url(), path.string());
  EXPECT_EQ(saved.error, "HTTP status 503");
  EXPECT_EQ(ReadAll(path), "old");
  EXPECT_THAT(FilesIn(target.path()), ElementsAre("saved.txt"));
}

TEST_F(NetworkManagerTest, FailuresComeBackAsErrors) {
  KitServer server("{}");
  struct Case {
    std::string url;
    const char* error;
  };
  for (const Case& c : {Case{server.Url("missing?token=secret"), "HTTP status 404"},
                        Case{RefusedUrl(), "onnect"}, Case{"file:///etc/hostname", "rotocol"}}) {
    const auto text = NetworkManager::DownloadString(c.url);
    EXPECT_FALSE(text.ok()) << c.url;
    EXPECT_NE(text.error.find(c.error), std::string::npos) << c.url << ": " << text.error;
  }
  EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(NetworkManagerTest, TrustsTheGivenCertificatesOverHttps) {
  TestFolder folder{"kit-https"};
  std::ofstream(folder.path() / "remote-config.json") << "secure";
  ServerProcess server({"--folder", folder.path().string()});
  const std::string url = server.Url("remote-config.json");
  EXPECT_FALSE(NetworkManager::DownloadString(url).ok());
  NetOptions options;
  options.extraCaFile = (folder.path() / "server-cert.pem").string();
  const auto text = NetworkManager::DownloadString(url, options);
  ASSERT_TRUE(text.ok()) << text.error;
  EXPECT_EQ(text.value, "secure");
}

TEST_F(NetworkManagerTest, OnlyTheWebCallsSendTheBrowserUserAgent) {
  testing_support::LoopbackServer server;
  const std::string url = server.Url("agent");
  EXPECT_EQ(NetworkManager::GetWWW(url).value, NetworkManager::USER_AGENT);
  const std::string saved = (target.path() / "agent.txt").string();
  ASSERT_TRUE(NetworkManager::SaveLinkToFile(url, saved).ok());
  EXPECT_EQ(ReadAll(saved), NetworkManager::USER_AGENT);
  EXPECT_EQ(NetworkManager::DownloadString(url).value, "none");
}

TEST_F(NetworkManagerTest, FollowsRedirects) {
  testing_support::LoopbackServer server;
  server.SetDocument("moved here");
  EXPECT_EQ(NetworkManager::DownloadString(server.Url("moved")).value, "moved here");
}

}  // namespace
