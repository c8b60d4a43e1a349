/*
 * Damages stored preferences in many ways and checks how the readers cope: one line is logged, the
 * raw value is copied under its key with a suffix, and the game goes on with a default. A Reader
 * bundles the key, the read and the write of one game value. A Damaged case joins it to a bad
 * value with the expected log line and result, and one parameterised test runs these cases. Two
 * more tests cover a copy that already exists and values that need none.
 */
#include "persistence/UnreadablePrefs.h"

#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <limits>
#include <ostream>

#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/PrefsTest.h"
#include "persistence/SaveableDecimal.h"
#include "persistence/SaveableInt.h"

namespace {

using Crypt = CryptorgraphyCreditsHelper;
using engine::PrefsValue;

const engine::DateTime kStartedDefault = engine::DateTime::FromCivil(2000, 1, 1);

std::string Text(double number) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
}

// One stored game value as the game reads and writes it.
struct Reader {
  // The full key in the store, with its encryption or prefix, not the name the game passes in.
  std::string storedKey;
  std::function<std::string()> read;  // what the game reads, as text
  std::function<void()> write;        // the game storing a real value
  std::string written;                // what it reads after that
};

// Each read builds a new counter, so the value comes from the store and not from an earlier
// object's memory. The write calls Save because SetCount alone would wait for a frame, and the
// damage test runs none.
Reader Coins() {
  return {Crypt::Encrypt("World1_coins"),
          [] { return SaveableDecimal("World1_coins").count().ToString(); },
          [] {
            SaveableDecimal coins("World1_coins");
            coins.SetCount(12);
            coins.Save();
          },
          "12"};
}

Reader Experience() {
  // No explicit save is needed here, because this counter writes on each change.
  return {Crypt::Encrypt("World1_exp"),
          [] { return std::to_string(SaveableInt("World1_exp").count()); },
          [] { SaveableInt("World1_exp").SetCount(5); }, "5"};
}

Reader TutorialStep() {
  return {"__tutorial_step",
          [] { return std::to_string(PlayerPrefsManager::GetInt("tutorial_step", 7)); },
          [] { PlayerPrefsManager::SetInt("tutorial_step", 4); }, "4"};
}

Reader Volume() {
  // 0.5 and 0.25 are exact as floats, so widening them to double for the text adds no stray
  // digits.
  return {"__volume", [] { return Text(PlayerPrefsManager::GetFloat("volume", 0.5f)); },
          [] { PlayerPrefsManager::SetFloat("volume", 0.25f); }, "0.25"};
}

Reader Nickname() {
  return {"__nickname", [] { return PlayerPrefsManager::GetString("nickname", "player"); },
          [] { PlayerPrefsManager::SetString("nickname", "Ann"); }, "Ann"};
}

Reader Rate() {
  return {"__rate", [] { return Text(PlayerPrefsManager::GetDouble("rate", 2.5)); },
          [] { PlayerPrefsManager::SetDouble("rate", 1.5); }, "1.5"};
}

Reader Started() {
  // The facade adds a suffix as well as the prefix to a date's name. Log lines use the name with
  // the suffix but without the prefix.
  return {
      "__started_dt",
      [] {
        return std::to_string(PlayerPrefsManager::GetDateTime("started", kStartedDefault).Ticks());
      },
      [] { PlayerPrefsManager::SetDateTime("started", engine::DateTime::FromTicks(42).value()); },
      "42"};
}

// Builds the complete log line. The name is the plain one even for encrypted counters, whose copy
// is really stored under the cipher text plus the suffix.
std::string Kept(const std::string& name, const std::string& reason) {
  return "### [PREFS]: the stored \"" + name + "\" " + reason + "; kept under \"" + name +
         "_unreadable\" and using the default";
}

struct Damaged {
  const char* label;
  Reader (*reader)();
  PrefsValue stored;  // kind and raw text, as another program or a broken disk left it
  std::string logged;
  std::string reads;  // what the game goes on with
  friend void PrintTo(const Damaged& damaged, std::ostream* out) { *out << damaged.label; }
};

const std::string kNotAnAmount = "is not an amount of 0 or more";
const std::string kNotWhole = "is not a whole number";
const std::string kNotFinite = "is not a finite number";
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The type of the third entry decides the kind that is stored: 500 is an int, 2.5f a float and
// quoted text a string. The wrong-kind cases rest on this, so changing a literal's type changes
// what is tested. Encrypted entries pass decryption and fail only when the number is parsed,
// except the one made with another passphrase.
std::vector<Damaged> DamagedValues() {
  return {
      {"CoinsNotBase64", Coins, "not base64!", Kept("World1_coins", "cannot be decrypted"), "0"},
      {"CoinsOtherPassphrase", Coins, Crypt::EncryptString("100", "another passphrase"),
       Kept("World1_coins", "cannot be decrypted"), "0"},
      {"CoinsText", Coins, Crypt::Encrypt("abc"), Kept("World1_coins", kNotAnAmount), "0"},
      {"CoinsBeyondRange", Coins, Crypt::Encrypt("1e400"), Kept("World1_coins", kNotAnAmount), "0"},
      {"CoinsNaN", Coins, Crypt::Encrypt("nan"), Kept("World1_coins", kNotAnAmount), "0"},
      {"CoinsInfinite", Coins, Crypt::Encrypt("inf"), Kept("World1_coins", kNotAnAmount), "0"},
      {"CoinsNegative", Coins, Crypt::Encrypt("-5.50"), Kept("World1_coins", kNotAnAmount), "0"},
      {"CoinsStoredAsInt", Coins, 500, Kept("World1_coins", "is stored as int, not as string"),
       "0"},
      {"ExperienceNotBase64", Experience, "####", Kept("World1_exp", "cannot be decrypted"), "0"},
      {"ExperienceFraction", Experience, Crypt::Encrypt("12.5"), Kept("World1_exp", kNotWhole),
       "0"},
      {"ExperienceBeyondInt", Experience, Crypt::Encrypt("99999999999"),
       Kept("World1_exp", kNotWhole), "0"},
      {"ExperienceInfinite", Experience, Crypt::Encrypt("inf"), Kept("World1_exp", kNotWhole), "0"},
      {"ExperienceStoredAsFloat", Experience, 2.5f,
       Kept("World1_exp", "is stored as float, not as string"), "0"},
      {"IntStoredAsString", TutorialStep, "3",
       Kept("tutorial_step", "is stored as string, not as int"), "7"},
      {"FloatStoredAsInt", Volume, 1, Kept("volume", "is stored as int, not as float"), "0.5"},
      {"FloatInfinite", Volume, kInfinity, Kept("volume", kNotFinite), "0.5"},
      {"StringStoredAsInt", Nickname, 7, Kept("nickname", "is stored as int, not as string"),
       "player"},
      {"DoubleText", Rate, "abc", Kept("rate", kNotFinite), "2.5"},
      {"DoubleNaN", Rate, "nan", Kept("rate", kNotFinite), "2.5"},
      {"DoubleBeyondRange", Rate, "1e400", Kept("rate", kNotFinite), "2.5"},
      {"DateTimeText", Started, "soon", Kept("started_dt", "is not a valid tick count"),
       std::to_string(kStartedDefault.Ticks())},
      {"DateTimeStoredAsInt", Started, 12, Kept("started_dt", "is stored as int, not as string"),
       std::to_string(kStartedDefault.Ticks())},
  };
}

class DamagedValueTest : public persistence_testing::PrefsTest,
                         public testing::WithParamInterface<Damaged> {
 protected:
  // Returns kind and value together, so a copy that turned the int 500 into the text "500" would
  // not match. Empty when no copy exists.
  std::optional<PrefsValue> Backup(const Reader& reader) {
    return store->GetValue(reader.storedKey + "_unreadable");
  }
};

TEST_P(DamagedValueTest, IsKeptOnceUnderItsKeyAndTheGameGoesOnWithTheDefault) {
  const Damaged& damaged = GetParam();
  const Reader reader = damaged.reader();
  store->SetValue(reader.storedKey, damaged.stored);

  EXPECT_EQ(reader.read(), damaged.reads);
  // Compares the whole log, so a second message or a repeated one fails as well.
  EXPECT_EQ(log.Lines(), std::vector<std::string>{damaged.logged});
  EXPECT_EQ(Backup(reader), damaged.stored);

  // A real value now replaces the damaged one. The copy must survive this, and reading the new
  // value must add nothing to the log.
  reader.write();
  EXPECT_EQ(reader.read(), reader.written);
  EXPECT_EQ(Backup(reader), damaged.stored);
  EXPECT_EQ(log.Lines().size(), 1u);
}

// The labels become test names, so each must be unique and use only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Values, DamagedValueTest, testing::ValuesIn(DamagedValues()),
                         [](const auto& info) { return std::string(info.param.label); });

using UnreadablePrefsTest = persistence_testing::PrefsTest;

TEST_F(UnreadablePrefsTest, ALaterDamageLeavesTheFirstCopyAlone) {
  const std::string key = Crypt::Encrypt("World1_coins");
  store->SetString(key, "first damage");
  // This read makes the first copy. The log is cleared before the next read, so the final check
  // sees only the message for the second damage.
  EXPECT_EQ(SaveableDecimal("World1_coins").count(), engine::Decimal(0));
  store->SetString(key, "second damage");
  log.Clear();

  EXPECT_EQ(SaveableDecimal("World1_coins").count(), engine::Decimal(0));

  // The first copy wins: the later text is not stored under the backup key, and the message has
  // its own wording for that.
  EXPECT_EQ(store->GetString(key + "_unreadable", ""), "first damage");
  EXPECT_EQ(log.Lines(), std::vector<std::string>{
                             "### [PREFS]: the stored \"World1_coins\" cannot be decrypted; "
                             "\"World1_coins_unreadable\" already keeps an earlier unreadable "
                             "value; using the default"});
}

TEST_F(UnreadablePrefsTest, SoundAndMissingValuesKeepNothing) {
  // Both are edge values that are still sound: 0 is the smallest amount a decimal counter accepts,
  // and a double may be negative although coins may not.
  SaveableDecimal::SetDecimal("World1_coins", 0);
  PlayerPrefsManager::SetDouble("rate", -1.5);
  EXPECT_EQ(SaveableDecimal("World1_coins").count(), engine::Decimal(0));
  EXPECT_EQ(PlayerPrefsManager::GetDouble("rate", 0), -1.5);
  // Neither this counter nor the nickname was ever stored; a missing value gives its default
  // without a log line.
  EXPECT_EQ(SaveableInt("World1_exp").count(), 0);
  EXPECT_EQ(PlayerPrefsManager::GetString("nickname", "player"), "player");

  // Searches all entries instead of the expected backup keys, so a copy made under some other name
  // is found too.
  for (const engine::PrefsEntry& entry : store->Entries())
    EXPECT_FALSE(entry.key.ends_with("_unreadable")) << entry.key;
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
