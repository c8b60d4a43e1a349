/*
 * Checks a provider that makes a version 4 UUID, keeps it in a file and hands it to a callback on
 * a later frame, together with the functions that make and check such identifiers. The provider is
 * one process-wide instance, so Launch imitates an app start by configuring it again with the same
 * path. AskAndWait then asks and runs frames until the callback has come, and the tests compare
 * the answer with what lies on disk.
 */
#include "platform/sdk/AdvertisingIdProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/sdk/UuidV4.h"
#include "support/TestEngine.h"

namespace {

using engine::AdvertisingIdProvider;

struct Answer {
  std::string method;
  std::string value;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class AdvertisingIdProviderTest : public testing_support::EngineTest {
 protected:
  std::string storePath() const { return dir.path() + "/" + AdvertisingIdProvider::kFileName; }

  // A new launch on the same data folder.
  void Launch(bool answerWithError = false) {
    AdvertisingIdProvider::Instance().Configure(storePath(), answerWithError);
  }

  // Asks, then runs frames until the answer came (at most a few).
  Answer AskAndWait() {
    std::optional<Answer> answer;
    AdvertisingIdProvider::Instance().GetGaid(
        "GAIDGetter_1", [&](std::string_view method, const std::string& value) {
          answer = Answer{std::string(method), value};
        });
    // Stops at the first frame that brings an answer. Three frames without one fail the test but
    // still return an empty Answer, so the caller's own checks go on.
    for (int i = 0; i < 3 && !answer; ++i) Frame();
    EXPECT_TRUE(answer) << "no answer within three frames";
    return answer.value_or(Answer{});
  }

  // One per fixture object, and gtest builds a new fixture for each test.
  testing_support::TempDir dir;
};

TEST(UuidV4Test, MadeIdentifiersAreVersionFourWithTheRfcVariantAndDiffer) {
  const std::string first = engine::MakeUuidV4();
  for (int i = 0; i < 100; ++i) {
    const std::string id = engine::MakeUuidV4();
    ASSERT_TRUE(engine::IsUuidV4(id)) << id;
    // In the 8-4-4-4-12 text, index 14 opens the third group and holds the version. Index 19 opens
    // the fourth and holds the variant, whose leading bits 10 leave only 8, 9, a or b.
    EXPECT_EQ(id[14], '4') << id;
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    EXPECT_NE(id, first);
  }
}

TEST(UuidV4Test, TextsNotInTheFormAreRefused) {
  // Near misses of the valid text below: one digit short, version 3, variant digit c, upper case,
  // the first hyphen one place late, and a trailing newline.
  for (const char* text :
       {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-369f-a165-70867728950e",
        "0f8fad5b-d9cb-469f-c165-70867728950e", "0F8FAD5B-D9CB-469F-A165-70867728950E",
        "0f8fad5bd-9cb-469f-a165-70867728950e", "0f8fad5b-d9cb-469f-a165-70867728950e\n"})
    EXPECT_FALSE(engine::IsUuidV4(text)) << text;
  EXPECT_TRUE(engine::IsUuidV4("0f8fad5b-d9cb-469f-a165-70867728950e"));
}

TEST_F(AdvertisingIdProviderTest, AnswersOnlyOnALaterFrame) {
  Launch();
  bool answered = false;
  AdvertisingIdProvider::Instance().GetGaid(
      "GAIDGetter_1", [&](std::string_view, const std::string&) { answered = true; });
  EXPECT_FALSE(answered) << "not inside the ask";
  Frame();
  EXPECT_TRUE(answered);
}

TEST_F(AdvertisingIdProviderTest, TheIdentifierIsKeptForTheNextLaunch) {
  Launch();
  const Answer first = AskAndWait();
  EXPECT_EQ(first.method, "SubmitGaid");
  EXPECT_TRUE(engine::IsUuidV4(first.value)) << first.value;
  EXPECT_EQ(ReadFile(storePath()), first.value + "\n");
  EXPECT_FALSE(std::filesystem::exists(storePath() + ".tmp"));

  // Configured again with the same path, the provider has to return the identifier it wrote, not a
  // fresh one.
  Launch();
  EXPECT_EQ(AskAndWait().value, first.value);
}

TEST_F(AdvertisingIdProviderTest, TheErrorSettingAnswersWithAnErrorAndMakesNoIdentifier) {
  Launch(true);
  const Answer answer = AskAndWait();
  // An error travels through the same callback as an identifier; only the method name tells them
  // apart.
  EXPECT_EQ(answer.method, "SubmitError");
  EXPECT_FALSE(answer.value.empty());
  EXPECT_FALSE(std::filesystem::exists(storePath()));
}

TEST_F(AdvertisingIdProviderTest, AnUnreadableFileIsKeptOnceAndANewIdentifierMade) {
  // The last entry would be a valid identifier in lower case; upper case alone makes the file
  // count as unreadable.
  const std::string garbage[] = {"not an id\n", "", "0F8FAD5B-D9CB-469F-A165-70867728950E\n"};
  WriteFile(storePath(), garbage[0]);
  Launch();
  const std::string made = AskAndWait().value;
  EXPECT_TRUE(engine::IsUuidV4(made));
  EXPECT_EQ(ReadFile(storePath() + "_unreadable"), garbage[0]);
  EXPECT_EQ(ReadFile(storePath()), made + "\n");

  // Each later bad file still leads to a new identifier, but the copy is made only when none
  // exists yet, so it goes on holding garbage[0].
  for (const std::string& text : {garbage[1], garbage[2]}) {
    WriteFile(storePath(), text);
    Launch();
    EXPECT_TRUE(engine::IsUuidV4(AskAndWait().value));
    EXPECT_EQ(ReadFile(storePath() + "_unreadable"), garbage[0]) << "the first copy stays";
  }
}

TEST_F(AdvertisingIdProviderTest, WithoutADataFolderTheIdentifierLivesForTheLaunch) {
  AdvertisingIdProvider::Instance().Configure("", false);
  const std::string id = AskAndWait().value;
  EXPECT_TRUE(engine::IsUuidV4(id));
  // No Configure lies between the two asks, so the identifier made for the first has to be
  // remembered for the second.
  EXPECT_EQ(AskAndWait().value, id);
}

}  // namespace
