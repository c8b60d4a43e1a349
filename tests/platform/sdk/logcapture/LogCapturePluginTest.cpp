/*
 * Starts the capture service, logs lines, asks for a copy and reads the copied file back from a
 * temporary folder. Masking is checked twice, on the redactor alone and on the text that reaches
 * the file. The plugin and the list of secrets are shared by the whole process, so the fixture
 * resets both around each test.
 */
#include "platform/sdk/logcapture/LogCapturePlugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/LogSecrets.h"
#include "platform/sdk/AtomicFile.h"
#include "platform/sdk/logcapture/LogRedactor.h"
#include "support/TestEngine.h"

using logcapture::LogCapturePlugin;
using logcapture::LogRedactor;

namespace {

// A file that cannot be read gives the same empty text as an empty file.
std::string Read(const std::string& path) {
  return engine::ReadWholeFile(path).value_or("");
}

class LogCaptureTest : public testing::Test {
 protected:
  LogCaptureTest() {
    engine::LogSecrets::Clear();
    plugin().Configure(folder.path());
  }
  ~LogCaptureTest() override {
    // This body runs before the folder member is destroyed, so the plugin lets go of the folder
    // while it still exists.
    plugin().Configure("");
    engine::LogSecrets::Clear();
  }
  static LogCapturePlugin& plugin() { return LogCapturePlugin::Instance(); }

  testing_support::TempDir folder;
};

struct RedactCase {
  const char* line;
  const char* expected;
};

TEST_F(LogCaptureTest, SecretsIdentifiersAndSecretSettingsAreMasked) {
  engine::LogSecrets::Add("pub-4718203956128843");
  engine::LogSecrets::Add("abc");  // too short to be masked anywhere
  // Registered secrets are masked wherever they stand; other values are masked for the name before
  // them, even one as short as "s3". The delimiters stay, such as the comma after the token and
  // the quotes around the key. The last two lines must come through unchanged.
  const RedactCase cases[] = {
      {"consent asked with pub-4718203956128843 twice: pub-4718203956128843",
       "consent asked with [masked] twice: [masked]"},
      {"GET /stats?gaid=5A075677-6b58-4683-abc2-1757a2036534&score=1",
       "GET /stats?gaid=[id]&score=1"},
      {"login access_token=EAAB12xy, expires soon", "login access_token=[masked], expires soon"},
      {"{\"sdkKey\": \"Z6ZXMr-Fh_Q\"}", "{\"sdkKey\": \"[masked]\"}"},
      {"password: hunter22 and Secret=s3", "password: [masked] and Secret=[masked]"},
      {"### getvalue rate_review_delay abc", "### getvalue rate_review_delay abc"},
      {"merge 3 + 4 = 7", "merge 3 + 4 = 7"},
  };
  const LogRedactor redactor;
  for (const RedactCase& c : cases) EXPECT_EQ(redactor.Redact(c.line), c.expected) << c.line;
}

TEST_F(LogCaptureTest, TheCopyHoldsTheLinesOfTheRunningServiceRedacted) {
  engine::Log::Info("before the service");
  plugin().startLogService("ic_launcher");
  EXPECT_TRUE(plugin().IsRunning());
  // Registered while the service already runs, but before the line that holds it is logged.
  engine::LogSecrets::Add("tok-SECRET-1234");
  engine::Log::Warning("signed in with tok-SECRET-1234");
  engine::Log::Info("gaid 0f8fad5b-d9cb-469f-a165-70867728950e ready");
  std::string told;
  plugin().SetSavedListener([&](const std::string& path) { told = path; });
  // Taken while the service still runs; the listener has been told the path by the time the call
  // returns.
  const std::string path = plugin().interceptLogs();
  plugin().stopLogService();
  engine::Log::Info("after the service");

  ASSERT_FALSE(path.empty());
  EXPECT_EQ(told, path);
  EXPECT_EQ(plugin().lastCopy(), path);
  EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::absolute(folder.path()));
  const std::string text = Read(path);
  EXPECT_NE(text.find("W signed in with [masked]\n"), std::string::npos) << text;
  EXPECT_NE(text.find("I gaid [id] ready\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("tok-SECRET-1234"), std::string::npos);
  // Only the first group of the id is searched for, so an id masked in part would be noticed too.
  EXPECT_EQ(text.find("0f8fad5b"), std::string::npos);
  EXPECT_EQ(text.find("before the service"), std::string::npos);
  EXPECT_EQ(text.find("after the service"), std::string::npos);
  // No temporary file may stay behind beside the finished copy.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(LogCaptureTest, EachCopyIsAFileOfItsOwn) {
  plugin().startLogService("ic_launcher");
  const std::string first = plugin().interceptLogs();
  const std::string second = plugin().interceptLogs();
  EXPECT_NE(first, second);
  EXPECT_TRUE(std::filesystem::exists(first));
  EXPECT_TRUE(std::filesystem::exists(second));
  // Saving a copy logs a line of its own, which the running service captures, so the second copy
  // names the first.
  EXPECT_NE(Read(second).find("the captured log is saved as " + first), std::string::npos);
}

TEST_F(LogCaptureTest, TheCopySinceAMomentLeavesOutTheLinesBeforeIt) {
  plugin().startLogService("ic_launcher");
  engine::Log::Info("old line");
  // The largest possible moment lies after every line, so nothing logged so far may be in the
  // copy.
  const std::string path = plugin().interceptLogs(INT64_MAX);
  EXPECT_EQ(Read(path).find("old line"), std::string::npos);
}

TEST_F(LogCaptureTest, WithoutADataFolderNothingIsWrittenAndTheGameGoesOn) {
  plugin().Configure("");
  plugin().startLogService("ic_launcher");
  EXPECT_EQ(plugin().interceptLogs(), "");
  // A folder that does not exist is not created either, which the check for an empty parent folder
  // shows.
  plugin().Configure(folder.path() + "/missing/folder");
  plugin().startLogService("ic_launcher");
  EXPECT_EQ(plugin().interceptLogs(), "");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
