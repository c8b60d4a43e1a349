/*
 * Checks how the field is stored as encrypted nested JSON and how it comes back. Tests write a
 * document under the field's key, start the world or call Load, and compare what stands on the
 * places. Two kinds of damage are told apart: a value that cannot be read as a field document
 * makes the field start fresh, while a bad record inside a readable document costs only its own
 * place. In both cases the stored value is kept under a second key. The remaining tests cover the
 * moments of saving: a level-up, a lost focus and quitting.
 */
#include "core/GameFieldSaver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/Item.h"
#include "core/Place.h"
#include "core/PlaceSaveData.h"
#include "core/SaveContaier.h"
#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/EncryptedJsonPrefs.h"
#include "persistence/PlayerPrefsManager.h"
#include "support/ParamName.h"
#include "support/WorldFixture.h"

using BoxType = BoxView::BoxType;

namespace {

// The key as PlayerPrefsManager takes it. In the raw store it has two leading underscores, so the
// checks through store spell it "__save_gamefield_World1".
constexpr const char* kKey = "save_gamefield_World1";

// Three places: empty, an item of grade 3, a BetterBox crate holding grade 6. Every level of
// nesting is one more level of string escaping.
constexpr const char* kSmallField =
    R"({"data":["{\"placeable\":{\"type\":0,\"jsonData\":\"\"}}",)"
    R"("{\"placeable\":{\"type\":1,\"jsonData\":\"{\\\"jsonData\\\":\\\"{\\\\\\\"grade\\\\\\\":3}\\\"}\"}}",)"
    R"("{\"placeable\":{\"type\":2,\"jsonData\":\"{\\\"type\\\":11,\\\"jsonData\\\":\\\"{\\\\\\\"itemMinGrade\\\\\\\":6}\\\"}\"}}"]})";

// Type 0 is an empty place, 1 an item and 2 a crate. The text is already escaped for its spot
// inside the quotes of the data array.
constexpr const char* kEmptyPlace = R"({\"placeable\":{\"type\":0,\"jsonData\":\"\"}})";
constexpr const char* kItemGrade2 =
    R"({\"placeable\":{\"type\":1,\"jsonData\":\"{\\\"jsonData\\\":\\\"{\\\\\\\"grade\\\\\\\":2}\\\"}\"}})";

// A field document whose places are the given (already escaped) place texts.
std::string FieldOf(const std::vector<std::string>& places) {
  // Adds quotes and commas but escapes nothing, so the caller has to. The places a and b give
  // {"data":["a","b"]}.
  std::string json = R"({"data":[)";
  for (size_t i = 0; i < places.size(); ++i) json += (i ? ",\"" : "\"") + places[i] + "\"";
  return json + "]}";
}

class GameFieldSaverTest : public testing_support::WorldFixture {
 protected:
  // A crate from the timer would change the contents and the saved text that the tests compare.
  GameFieldSaverTest() { gameplay->timeForBox = 1e6f; }

  static std::string StoredText() {
    // A stored text that cannot be decrypted gives an empty string, which then fails the
    // comparison instead of ending the test run.
    return CryptorgraphyCreditsHelper::Decrypt(PlayerPrefsManager::GetString(kKey)).value_or("");
  }
  // What stands on each place: "-", "item G" or "TYPE G".
  std::vector<std::string> Contents() const {
    std::vector<std::string> out;
    for (const auto& place : field->Places) {
      if (const Item* item = place->GetItem())
        out.push_back("item " + std::to_string(item->Grade()));
      else if (const BoxView* box = place->GetBox())
        out.push_back(BoxView::TypeName(box->boxType()) + " " +
                      std::to_string(box->itemGradeInside()));
      else
        out.push_back("-");
    }
    return out;
  }
};

TEST_F(GameFieldSaverTest, TheSavedTextOfASmallFieldIsExactlyTheNestedRecords) {
  // Set before the world starts, so the field is built with exactly the three places of the
  // expected text.
  field->defaultPlacesCount = 3;
  StartWorld();
  PutItem(1, 3);
  PutBox(2, BoxType::BetterBox, 6);

  field->Save();

  // Asks the store directly, which fixes the full name of the key and not just the round trip
  // through the manager.
  EXPECT_TRUE(store->HasKey("__save_gamefield_World1"));
  EXPECT_EQ(StoredText(), kSmallField);
}

TEST_F(GameFieldSaverTest, AStoredFieldIsRebuiltAtStartWithItsCrateAtRest) {
  // Written before StartWorld, because the field loads its save when it starts.
  EncryptedJsonPrefs::Write(kKey, kSmallField);
  // Matches the three stored records. With the default of six, the field would add three empty
  // places and the contents would differ.
  field->defaultPlacesCount = 3;
  StartWorld();

  EXPECT_EQ(Contents(), (std::vector<std::string>{"-", "item 3", "BetterBox 6"}));
  BoxView* box = PlaceAt(2)->GetBox();
  EXPECT_FALSE(box->isDropNow());
  EXPECT_FLOAT_EQ(box->transform().localPosition().y, 0);
  EXPECT_EQ(field->Items.size(), 1u);
  EXPECT_TRUE(field->isLoaded);
  EXPECT_FALSE(field->IsLoading);
  EXPECT_EQ(PlaceAt(2)->gameObject()->name, "Place_World1_2");
  // A field that loads without a fault leaves no copy behind.
  EXPECT_FALSE(store->HasKey("__save_gamefield_World1_unreadable"));
}

TEST_F(GameFieldSaverTest, SaveAndLoadRestoreItemsCratesAndEmptyPlacesWhereTheyWere) {
  StartWorld();
  PutItem(0, 2);
  PutItem(4, 5);
  PutBox(3, BoxType::BoxShop, 4);
  field->Save();

  ASSERT_TRUE(field->Load());
  const std::vector<std::string> expected{"item 2", "-", "-", "BoxShop 4", "item 5", "-"};
  EXPECT_EQ(Contents(), expected);
  // Fetched after Load, which builds the crate anew from its record.
  BoxView* box = PlaceAt(3)->GetBox();
  EXPECT_FALSE(box->gameObject()->activeSelf());  // shown on the next frame
  Frame();
  EXPECT_TRUE(box->gameObject()->activeSelf());
  EXPECT_FALSE(box->isDropNow());  // no drop animation: it rests where it was
  EXPECT_FLOAT_EQ(box->transform().localPosition().y, 0);
  // A second more shows that nothing arrives late, neither a drop nor a change to the rebuilt
  // items.
  Advance(1);
  EXPECT_EQ(Contents(), expected);
  EXPECT_EQ(field->Items.size(), 2u);
}

TEST_F(GameFieldSaverTest, ALevelRisenSinceTheSaveAddsItsPlaceWithoutTheLevelUpPopup) {
  StartWorld();
  gameplay->AddExp(40 + 46 + 74);  // level 3: nine places
  ASSERT_EQ(field->Places.size(), 9u);
  // Stands for a save made at level 2, with one place fewer than level 3 asks for. It is written
  // after AddExp because a level-up saves the field itself and would overwrite it.
  EncryptedJsonPrefs::Write(kKey, FieldOf(std::vector<std::string>(8, kEmptyPlace)));
  // The level-up above has logged its own new places and popups; the counts below are about Load
  // alone.
  log.Clear();

  ASSERT_TRUE(field->Load());

  EXPECT_EQ(field->Places.size(), 9u);
  EXPECT_EQ(log.Count("Spawn additional place"), 1);
  EXPECT_EQ(log.Count("level-up"), 0);
  EXPECT_FALSE(store->HasKey("__save_gamefield_World1_unreadable"));  // fewer places are no fault
}

TEST_F(GameFieldSaverTest, ABadPlaceRecordIsLoggedAndTheRestOfTheFieldLoads) {
  struct Case {
    std::string place;
    std::string logged;
    std::string content;
  };
  // The content shows how much of a record is still used. An item whose grade is unreadable or out
  // of range stands there with grade 0, while a record without a known placeable or crate type
  // leaves the place empty.
  const Case cases[] = {
      {"not json", "Place load: NO Placeable!", "-"},
      {"{}", "Place load: NO Placeable!", "-"},
      {R"({\"placeable\":{\"type\":7,\"jsonData\":\"\"}})", "Placeable load: UNKNOWN TYPE", "-"},
      {R"({\"placeable\":{\"type\":1,\"jsonData\":\"{\\\"jsonData\\\":\\\"oops\\\"}\"}})",
       "Catched Error: ", "item 0"},
      {R"({\"placeable\":{\"type\":1,\"jsonData\":\"{\\\"jsonData\\\":\\\"{\\\\\\\"grade\\\\\\\":99}\\\"}\"}})",
       "Catched Error: ", "item 0"},
      {R"({\"placeable\":{\"type\":2,\"jsonData\":\"{\\\"type\\\":42,\\\"jsonData\\\":\\\"\\\"}\"}})",
       "Can't spawn box. No type 42", "-"},
  };
  StartWorld();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    // The second record is good, so item 2 on place 1 proves that loading went on after the bad
    // one.
    EncryptedJsonPrefs::Write(kKey, FieldOf({c.place, kItemGrade2}));
    log.Clear();

    ASSERT_TRUE(field->Load());

    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    // Two records are stored for a field of six places, so only the first two entries say
    // something about the document.
    EXPECT_EQ(Contents()[0], c.content);
    EXPECT_EQ(Contents()[1], "item 2");
  }
}

// A stored field that decrypts but holds what the field cannot use, or a value of another kind.
struct DamageCase {
  const char* name;
  std::string document;  // stored encrypted; empty: the key holds the int 5 instead
  std::string logged;    // the line that says what is wrong
  std::string keyLine;   // the one line that names the key
  std::vector<std::string> contents;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

class DamagedFieldTest : public GameFieldSaverTest, public testing::WithParamInterface<DamageCase> {
 protected:
  // Called once to store the value and again to compare it with the copy, which relies on Encrypt
  // giving the same text for the same document.
  engine::PrefsValue Stored() const {
    const std::string& document = GetParam().document;
    if (document.empty()) return 5;
    return CryptorgraphyCreditsHelper::Encrypt(document);
  }
};

TEST_P(DamagedFieldTest, IsKeptAsStoredWithOneLineAndTheFieldGoesOnRepaired) {
  const DamageCase& c = GetParam();
  // Goes to the raw store because one case holds an int, which is not what the encrypted writer
  // produces.
  store->SetValue("__save_gamefield_World1", Stored());

  StartWorld();

  EXPECT_EQ(Contents(), c.contents);
  // Each of the three lines must come exactly once: what is wrong, which key it concerns, and
  // where the copy went.
  EXPECT_EQ(log.Count(c.logged), 1) << c.logged;
  EXPECT_EQ(log.Count(c.keyLine), 1) << c.keyLine;
  EXPECT_EQ(log.Count("\"save_gamefield_World1_unreadable\""), 1);
  EXPECT_EQ(store->GetValue("__save_gamefield_World1_unreadable"), Stored());

  engine.SendFocus(false);  // the repaired field is saved over the key; the copy stays

  EXPECT_EQ(store->GetValue("__save_gamefield_World1_unreadable"), Stored());
  // The key now holds a document that can be read again, although the value it replaced was
  // damaged.
  EXPECT_TRUE(SaveContaier::FromJson(StoredText()));
}

// Several cases put the grade 2 item second. The other four places are empty because a field at
// level 0 has six.
std::vector<std::string> FirstTwoThenEmpty(const std::string& first) {
  return {first, "item 2", "-", "-", "-", "-"};
}

// The closing quote after the key keeps this from matching the line about the copy, whose key is
// longer. Cases add the rest after the bracket, such as "place 0)".
const char* const kKeyLine =
    "the stored \"save_gamefield_World1\" holds what the field cannot use (";

// A crate with a grade outside the table keeps its type and gets grade 0. With seven records for
// six places the last one is dropped, here together with its item. Two faults in one document
// still make one line: places 0 and 3 first, then the surplus.
INSTANTIATE_TEST_SUITE_P(
    Documents, DamagedFieldTest,
    testing::Values(
        DamageCase{
            "ItemGradeOutsideTheTable",
            FieldOf(
                {R"({\"placeable\":{\"type\":1,\"jsonData\":\"{\\\"jsonData\\\":\\\"{\\\\\\\"grade\\\\\\\":40}\\\"}\"}})",
                 kItemGrade2}),
            "Catched Error: grade 40 is not a grade of World1", std::string(kKeyLine) + "place 0)",
            FirstTwoThenEmpty("item 0")},
        DamageCase{
            "CrateGradeOutsideTheTable",
            FieldOf(
                {R"({\"placeable\":{\"type\":2,\"jsonData\":\"{\\\"type\\\":4,\\\"jsonData\\\":\\\"{\\\\\\\"itemMinGrade\\\\\\\":-3}\\\"}\"}})",
                 kItemGrade2}),
            "Catched Error: grade -3 is not a grade of World1", std::string(kKeyLine) + "place 0)",
            FirstTwoThenEmpty("BoxShop 0")},
        DamageCase{"UnknownPlaceableType",
                   FieldOf({kItemGrade2, kItemGrade2,
                            R"({\"placeable\":{\"type\":7,\"jsonData\":\"\"}})"}),
                   "Placeable load: UNKNOWN TYPE",
                   std::string(kKeyLine) + "place 2)",
                   {"item 2", "item 2", "-", "-", "-", "-"}},
        DamageCase{
            "UnknownCrateType",
            FieldOf(
                {R"({\"placeable\":{\"type\":2,\"jsonData\":\"{\\\"type\\\":42,\\\"jsonData\\\":\\\"\\\"}\"}})",
                 kItemGrade2}),
            "Can't spawn box. No type 42", std::string(kKeyLine) + "place 0)",
            FirstTwoThenEmpty("-")},
        DamageCase{"PlaceWithoutContent", FieldOf({"{}", kItemGrade2}), "Place load: NO Placeable!",
                   std::string(kKeyLine) + "place 0)", FirstTwoThenEmpty("-")},
        DamageCase{"MorePlacesThanTheLevelAllows",
                   FieldOf({kEmptyPlace, kItemGrade2, kEmptyPlace, kEmptyPlace, kEmptyPlace,
                            kEmptyPlace, kItemGrade2}),
                   "Remove 1 place", std::string(kKeyLine) + "7 places where the level allows 6)",
                   FirstTwoThenEmpty("-")},
        DamageCase{
            "TwoFaults",
            FieldOf({"{}", kItemGrade2, kEmptyPlace, "{}", kEmptyPlace, kEmptyPlace, kEmptyPlace}),
            "Remove 1 place",
            std::string(kKeyLine) + "place 0, 3; 7 places where the level allows 6)",
            FirstTwoThenEmpty("-")},
        DamageCase{"AnIntInsteadOfText", "", "is stored as int, not as string",
                   "the stored \"save_gamefield_World1\" is stored as int",
                   std::vector<std::string>(6, "-")}),
    testing_support::PrintedName());

// A missing save is the normal state of a new game, so it is logged but no copy is made.
TEST_F(GameFieldSaverTest, WithNothingSavedTheFieldStartsFreshAndSaysSo) {
  StartWorld();
  EXPECT_TRUE(log.Contains("No savedata for World1"));
  EXPECT_EQ(field->Places.size(), 6u);
  EXPECT_FALSE(store->HasKey("__save_gamefield_World1_unreadable"));
}

TEST_F(GameFieldSaverTest, AnUnreadableStoredFieldIsKeptAsideOnceAndTheFieldStartsFresh) {
  // The texts fail at different depths: no valid encryption, JSON cut off, data that is not an
  // array, entries that are not strings, and a document that is not an object.
  const std::string stored[] = {
      "not base64 at all!",
      CryptorgraphyCreditsHelper::Encrypt("{\"data\":[\"trunc"),
      CryptorgraphyCreditsHelper::Encrypt(R"({"data":5})"),
      CryptorgraphyCreditsHelper::Encrypt(R"({"data":[1,2]})"),
      CryptorgraphyCreditsHelper::Encrypt("[]"),
  };
  for (const std::string& text : stored) {
    SCOPED_TRACE(text);
    PlayerPrefsManager::DeleteKey("save_gamefield_World1_unreadable");  // each a first damage
    PlayerPrefsManager::SetString(kKey, text);
    log.Clear();

    // False tells the caller that nothing was loaded. The bad records of a readable document, in
    // contrast, still give true.
    EXPECT_FALSE(field->Load());

    EXPECT_EQ(PlayerPrefsManager::GetString("save_gamefield_World1_unreadable"), text);
    EXPECT_EQ(log.Count("save_gamefield_World1_unreadable"), 1);
  }
}

TEST_F(GameFieldSaverTest, AfterAnUnreadableFieldTheNextSaveKeepsTheBackup) {
  PlayerPrefsManager::SetString(kKey, "garbage");
  StartWorld();
  EXPECT_EQ(field->Places.size(), 6u);
  // Gives the next save something to recognise: the word "grade" appears in the stored text once
  // an item stands on the field.
  PutItem(0, 1);

  // Losing the focus saves the field, so the main key is replaced while the copy must stay as it
  // was.
  engine.SendFocus(false);

  EXPECT_EQ(PlayerPrefsManager::GetString("save_gamefield_World1_unreadable"), "garbage");
  EXPECT_NE(StoredText().find("grade"), std::string::npos);
}

TEST_F(GameFieldSaverTest, AFieldThatNeverStartedDoesNotOverwriteItsSaveOnQuit) {
  EncryptedJsonPrefs::Write(kKey, kSmallField);
  world->SetActive(true);  // woken, then hidden before its first frame, as a world not shown
  world->SetActive(false);

  // Quitting reaches this field too. Saving now would put a field that has not loaded yet over the
  // stored one.
  engine.SendQuit();

  EXPECT_EQ(StoredText(), kSmallField);
}

TEST_F(GameFieldSaverTest, TheFieldIsSavedAfterALevelUpAndOnQuit) {
  StartWorld();
  PutItem(2, 4);
  // The text is read right after this call, with no focus change or quit between, so the level-up
  // itself must have saved.
  gameplay->AddExp(40);  // level 1: a seventh place

  std::optional<SaveContaier> saved = SaveContaier::FromJson(StoredText());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->data.size(), 7u);
  // The index in data is the place index, so the item on place 2 is found in record 2.
  EXPECT_EQ(PlaceSaveData::FromJson(saved->data[2]).placeable->type, 1);

  // Put down after the level-up's save, so record 5 can show an item only through a later one.
  PutItem(5, 1);
  engine.SendQuit();

  saved = SaveContaier::FromJson(StoredText());
  ASSERT_TRUE(saved);
  EXPECT_EQ(PlaceSaveData::FromJson(saved->data[5]).placeable->type, 1);
}

}  // namespace
