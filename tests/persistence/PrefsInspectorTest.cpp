/*
 * Runs the preferences command on a store folder and checks its exit code, output and error text.
 * The fixture fills the folder through the game's own facades and closes the store, so a command
 * finds the data by path alone. The test for damaged values reopens the folder and lets the game's
 * readers set them aside before it runs the command.
 */
#include "persistence/PrefsInspector.h"

#include <gtest/gtest.h>

#include <sstream>

#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/SaveableDecimal.h"
#include "persistence/SaveableInt.h"
#include "platform/store/PrefsStore.h"
#include "support/TestEngine.h"

namespace {

// A data folder holding one value of each way the game stores things.
class PrefsInspectorTest : public ::testing::Test {
 protected:
  // The store is owned by a local pointer and goes away when the constructor ends, so the current
  // store is cleared first and does not dangle.
  PrefsInspectorTest() {
    std::string error;
    auto store = engine::PrefsStore::Open(dir.path(), &error);
    engine::PrefsStore::SetCurrent(store.get());
    PlayerPrefsManager::SetInt("tutorial_step", 3);
    PlayerPrefsManager::SetFloat("volume", 0.5f);
    PlayerPrefsManager::SetString("shop", CryptorgraphyCreditsHelper::Encrypt("{\"data\":[]}"));
    // The name is encrypted before the facade adds its prefix, so the stored key is two plain
    // underscores followed by cipher text.
    PlayerPrefsManager::SetInt(CryptorgraphyCreditsHelper::Encrypt("ach_World1_merge"), 2);
    SaveableInt::Setint("World1_exp", 40);
    engine::PrefsStore::SetCurrent(nullptr);
  }

  // Empties both streams first, so the checks after a call see only the text of that command.
  int Run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return RunPrefsCommand(args, dir.path(), out, err);
  }

  testing_support::TempDir dir;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(PrefsInspectorTest, ListShowsTheStoreAsItIs) {
  ASSERT_EQ(Run({"list"}), 0) << err.str();
  const std::string listed = out.str();
  EXPECT_NE(listed.find("__tutorial_step\tint\t3\n"), std::string::npos);
  EXPECT_NE(listed.find("__volume\tfloat\t0.5\n"), std::string::npos);
  // The expected line can be rebuilt here because Encrypt gives the same text for the same input.
  EXPECT_NE(listed.find(CryptorgraphyCreditsHelper::Encrypt("World1_exp") + "\tstring\t" +
                        CryptorgraphyCreditsHelper::Encrypt("40") + "\n"),
            std::string::npos);
}

TEST_F(PrefsInspectorTest, DumpDecryptShowsKeysAndValuesDecryptedWhereTheyDecrypt) {
  ASSERT_EQ(Run({"dump", "--decrypt"}), 0) << err.str();
  const std::string dumped = out.str();
  EXPECT_NE(dumped.find("World1_exp\tstring\t40\n"), std::string::npos) << dumped;
  EXPECT_NE(dumped.find("__shop\tstring\t{\"data\":[]}\n"), std::string::npos) << dumped;
  // Only the key of this entry was encrypted. The value is a plain int, so key and value have to
  // be treated separately.
  EXPECT_NE(dumped.find("__ach_World1_merge\tint\t2\n"), std::string::npos) << dumped;
  EXPECT_NE(dumped.find("__tutorial_step\tint\t3\n"), std::string::npos) << dumped;
}

TEST_F(PrefsInspectorTest, CopiesOfUnreadableValuesAreListedBesideTheirKeys) {
  const std::string coinsKey = CryptorgraphyCreditsHelper::Encrypt("World1_coins");
  const std::string achievement = CryptorgraphyCreditsHelper::Encrypt("ach_World1_merge");
  {
    std::string error;
    auto store = engine::PrefsStore::Open(dir.path(), &error);
    engine::PrefsStore::SetCurrent(store.get());
    store->SetString(coinsKey, "damaged");
    // The result is dropped on purpose: the read is made for its side effect of copying the bad
    // text aside.
    SaveableDecimal::GetDecimal("World1_coins", 0);
    store->SetString(PlayerPrefsManager::StoredKey(achievement), "two");
    PlayerPrefsManager::GetInt(achievement, 0);
    engine::PrefsStore::SetCurrent(nullptr);
  }
  ASSERT_EQ(Run({"list"}), 0) << err.str();
  EXPECT_NE(out.str().find(coinsKey + "_unreadable\tstring\tdamaged\n"), std::string::npos);

  ASSERT_EQ(Run({"dump", "--decrypt"}), 0) << err.str();
  const std::string dumped = out.str();
  // The copy's key is cipher text with a plain suffix, so the part before the suffix has to be
  // decrypted alone. The value does not decrypt and is shown as stored.
  EXPECT_NE(dumped.find("World1_coins_unreadable\tstring\tdamaged\n"), std::string::npos) << dumped;
  EXPECT_NE(dumped.find("__ach_World1_merge_unreadable\tstring\ttwo\n"), std::string::npos)
      << dumped;
}

TEST_F(PrefsInspectorTest, GetPrintsOneValueOrFailsClearly) {
  ASSERT_EQ(Run({"get", "__tutorial_step"}), 0) << err.str();
  EXPECT_EQ(out.str(), "3\n");

  // The command looks up keys exactly as stored, so the name without its underscores is not found.
  EXPECT_EQ(Run({"get", "tutorial_step"}), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "no preference is stored under the key \"tutorial_step\"\n");
}

TEST_F(PrefsInspectorTest, UsageErrorsAndMissingStoresFail) {
  // Exit code 2 stands for a bad command line: no command, a missing key, an unknown option and an
  // unknown command. A well-formed command that fails gives 1.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"get"}, {"dump", "--all"}, {"remove", "x"}}) {
    EXPECT_EQ(Run(args), 2);
    EXPECT_NE(err.str().find("usage: merge-idle prefs"), std::string::npos);
  }
  testing_support::TempDir empty;
  EXPECT_EQ(RunPrefsCommand({"list"}, empty.path() + "/none", out, err), 1);
  EXPECT_NE(err.str().find("cannot open preference store"), std::string::npos);
}

TEST_F(PrefsInspectorTest, ReadsWhileTheGameHoldsTheStore) {
  std::string error;
  // This store stays open while the command runs, so reading must not need the folder to itself.
  auto running = engine::PrefsStore::Open(dir.path(), &error);
  ASSERT_NE(running, nullptr) << error;
  EXPECT_EQ(Run({"get", "__volume"}), 0) << err.str();
  EXPECT_EQ(out.str(), "0.5\n");
}

}  // namespace
