/*
 * Checks how a user's consent to ads and analytics is parsed from text, kept in a file and passed
 * to the object that asks for it. The store tests save, load and forget a choice under one path,
 * while the plug-in tests go through Configure, GetUserConsent and Answer on a shared instance. If
 * a choice is stored or given in advance, the answer comes inside GetUserConsent; otherwise the
 * plug-in goes on asking until Answer is called.
 */
#include "platform/sdk/consent/ConsentStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/Log.h"
#include "platform/sdk/consent/ConsentPlugin.h"
#include "support/TestEngine.h"

namespace {

using consent::ConsentChoice;
using consent::ConsentPlugin;
using consent::ConsentStore;

struct ChoiceCase {
  const char* text;
  std::optional<ConsentChoice> expected;
};

TEST(ConsentChoice, OnlyBothAnswersAsYesOrNoAreAChoice) {
  // The two answers may come in either order, but each must appear once, as yes or no, with a
  // single comma between them. "ads=yes,ads=no" has two parts and is still refused, since
  // analytics has no answer.
  const ChoiceCase cases[] = {
      {"ads=yes,analytics=no", ConsentChoice{true, false}},
      {"analytics=yes,ads=no", ConsentChoice{false, true}},
      {"ads=no,analytics=no", ConsentChoice{false, false}},
      {"ads=yes", std::nullopt},
      {"ads=yes,ads=no", std::nullopt},
      {"ads=true,analytics=no", std::nullopt},
      {"ads=yes,analytics=no,", std::nullopt},
      {"ads=yes;analytics=no", std::nullopt},
      {"", std::nullopt},
  };
  for (const ChoiceCase& c : cases)
    EXPECT_EQ(consent::ParseConsentChoice(c.text), c.expected) << c.text;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ConsentStoreTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  std::string path = dir.path() + "/consent.json";
};

TEST_F(ConsentStoreTest, AChoiceIsKeptWholeAndForgotten) {
  EXPECT_FALSE(ConsentStore::Load(path));
  ASSERT_TRUE(ConsentStore::Save(path, {true, false}));
  EXPECT_EQ(ConsentStore::Load(path), (ConsentChoice{true, false}));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  ASSERT_TRUE(ConsentStore::Forget(path));
  EXPECT_FALSE(ConsentStore::Load(path));
}

TEST_F(ConsentStoreTest, AnUnreadableChoiceIsKeptAsideOnceAndAskedAgain) {
  // The damage goes beyond broken syntax: after the cut-off text come numbers in place of
  // booleans, and valid JSON that is not an object.
  for (const char* damaged : {"{\"ads\":tru", "{\"ads\":1,\"analytics\":0}", "[]"}) {
    // An existing copy is not overwritten, so without this the second round would still find the
    // first round's text.
    std::filesystem::remove(path + "_unreadable");
    std::ofstream(path, std::ios::binary) << damaged;
    engine::LogCapture log;
    EXPECT_FALSE(ConsentStore::Load(path)) << damaged;
    EXPECT_EQ(ReadAll(path + "_unreadable"), damaged);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(log.Count("is unreadable"), 1);
  }
  // The copy from the last round is left in place this time, so the new damage meets one that
  // already exists.
  std::ofstream(path, std::ios::binary) << "later damage";
  EXPECT_FALSE(ConsentStore::Load(path));
  EXPECT_EQ(ReadAll(path + "_unreadable"), "[]") << "the first damage is the one kept";
}

TEST_F(ConsentStoreTest, ASaveIntoAMissingFolderFailsAndLeavesNothing) {
  engine::LogCapture log;
  // Save does not create the folder; it returns false and logs the loss.
  EXPECT_FALSE(ConsentStore::Save(dir.path() + "/missing/consent.json", {true, true}));
  EXPECT_TRUE(log.Contains("the choice is not kept"));
}

// What the plug-in sent to the object that asked.
struct Heard {
  std::vector<std::string> messages;
  // The function writes through this, so the Heard object has to outlive any answer the plug-in
  // still owes it.
  ConsentPlugin::Receiver receiver() {
    return [this](std::string_view method, const std::string& value) {
      messages.push_back(std::string(method) + "(" + value + ")");
    };
  }
};

TEST_F(ConsentStoreTest, TheFirstLaunchAsksAndTheNextAnswersFromTheStoredChoice) {
  ConsentPlugin& plugin = ConsentPlugin::Instance();
  plugin.Configure(path, std::nullopt);
  Heard first;
  plugin.GetUserConsent("pub", "GDPRConsent_1", first.receiver());
  EXPECT_TRUE(plugin.IsAsking());
  // Nothing is stored yet, so no message goes out until Answer is called.
  EXPECT_TRUE(first.messages.empty());
  ASSERT_TRUE(plugin.Answer({false, true}));
  EXPECT_FALSE(plugin.IsAsking());
  // Analytics is reported before ads, while ConsentChoice lists ads first: {false, true} refuses
  // ads and allows analytics.
  EXPECT_EQ(first.messages, (std::vector<std::string>{"submitUserConsentAnalytics(true)",
                                                      "submitUserConsentAds(false)"}));
  EXPECT_FALSE(plugin.Answer({true, true})) << "nobody asks any more";

  // Imitates the next launch. No choice is given in advance, so the answer has to come from the
  // file that Answer wrote.
  plugin.Configure(path, std::nullopt);
  Heard second;
  plugin.GetUserConsent("pub", "GDPRConsent_2", second.receiver());
  EXPECT_FALSE(plugin.IsAsking());
  EXPECT_EQ(second.messages, first.messages);
}

TEST_F(ConsentStoreTest, AChoiceGivenBeforeTheStartAnswersAndIsKept) {
  // A choice given here takes the place of the question, and the last check shows that it is saved
  // like an answered one.
  ConsentPlugin::Instance().Configure(path, ConsentChoice{true, false});
  Heard heard;
  ConsentPlugin::Instance().GetUserConsent("pub", "GDPRConsent_1", heard.receiver());
  EXPECT_EQ(heard.messages, (std::vector<std::string>{"submitUserConsentAnalytics(false)",
                                                      "submitUserConsentAds(true)"}));
  EXPECT_EQ(ConsentStore::Load(path), (ConsentChoice{true, false}));
}

}  // namespace
