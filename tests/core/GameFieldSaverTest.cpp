#include "core/GameFieldSaver.h"

#include <gtest/gtest.h>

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
#include "support/WorldFixture.h"

using BoxType = BoxView::BoxType;

namespace {

constexpr const char* kKey = "save_gamefield_World1";

// Three places: empty, an item of grade 3, a BetterBox crate holding grade 6. Every level of
// nesting is one more level of string escaping.
constexpr const char* kSmallField =
    R"({"data":["{\"placeable\":{\"type\":0,\"jsonData\":\"\"}}",)"
    R"("{\"placeable\":{\"type\":1,\"jsonData\":\"{\\\"jsonData\\\":\\\"{\\\\\\\"grade\\\\\\\":3}\\\"}\"}}",)"
    R"("{\"placeable\":{\"type\":2,\"jsonData\":\"{\\\"type\\\":11,\\\"jsonData\\\":\\\"{\\\\\\\"itemMinGrade\\\\\\\":6}\\\"}\"}}"]})";

constexpr const char* kEmptyPlace = R"({\"placeable\":{\"type\":0,\"jsonData\":\"\"}})";
constexpr const char* kItemGrade2 =
    R"({\"placeable\":{\"type\":1,\"jsonData\":\"{\\\"jsonData\\\":\\\"{\\\\\\\"grade\\\\\\\":2}\\\"}\"}})";

// A field document whose places are the given (already escaped) place texts.
std::string FieldOf(const std::vector<std::string>& places) {
  std::string json = R"({"data":[)";
  for (size_t i = 0; i < places.size(); ++i) json += (i ? ",\"" : "\"") + places[i] + "\"";
  return json + "]}";
}

class GameFieldSaverTest : public testing_support::WorldFixture {
 protected:
  GameFieldSaverTest() { gameplay->timeForBox = 1e6f; }

  static std::string StoredText() {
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
  field->defaultPlacesCount = 3;
  StartWorld();
  PutItem(1, 3);
  PutBox(2, BoxType::BetterBox, 6);

  field->Save();

  EXPECT_TRUE(store->HasKey("__save_gamefield_World1"));
  EXPECT_EQ(StoredText(), kSmallField);
}

TEST_F(GameFieldSaverTest, AStoredFieldIsRebuiltAtStartWithItsCrateAtRest) {
  EncryptedJsonPrefs::Write(kKey, kSmallField);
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
  BoxView* box = PlaceAt(3)->GetBox();
  EXPECT_FALSE(box->gameObject()->activeSelf());  // shown on the next frame
  Frame();
  EXPECT_TRUE(box->gameObject()->activeSelf());
  EXPECT_FALSE(box->isDropNow());  // no drop animation: it rests where it was
  EXPECT_FLOAT_EQ(box->transform().localPosition().y, 0);
  Advance(1);
  EXPECT_EQ(Contents(), expected);
  EXPECT_EQ(field->Items.size(), 2u);
}

TEST_F(GameFieldSaverTest, ALevelRisenSinceTheSaveAddsItsPlaceWithoutTheLevelUpPopup) {
  StartWorld();
  gameplay->AddExp(40 + 46 + 74);  // level 3: nine places
  ASSERT_EQ(field->Places.size(), 9u);
  EncryptedJsonPrefs::Write(kKey, FieldOf(std::vector<std::string>(8, kEmptyPlace)));
  log.Clear();

  ASSERT_TRUE(field->Load());

  EXPECT_EQ(field->Places.size(), 9u);
  EXPECT_EQ(log.Count("Spawn additional place"), 1);
  EXPECT_EQ(log.Count("level-up"), 0);
}

TEST_F(GameFieldSaverTest, ABadPlaceRecordIsLoggedAndTheRestOfTheFieldLoads) {
  struct Case {
    std::string place;
    std::string logged;
    std::string content;
  };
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
    EncryptedJsonPrefs::Write(kKey, FieldOf({c.place, kItemGrade2}));
    log.Clear();

    ASSERT_TRUE(field->Load());

    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    EXPECT_EQ(Contents()[0], c.content);
    EXPECT_EQ(Contents()[1], "item 2");
  }
}

TEST_F(GameFieldSaverTest, WithNothingSavedTheFieldStartsFreshAndSaysSo) {
  StartWorld();
  EXPECT_TRUE(log.Contains("No savedata for World1"));
  EXPECT_EQ(field->Places.size(), 6u);
  EXPECT_FALSE(store->HasKey("__save_gamefield_World1_unreadable"));
}

TEST_F(GameFieldSaverTest, AnUnreadableStoredFieldIsKeptAsideOnceAndTheFieldStartsFresh) {
  const std::string stored[] = {
      "not base64 at all!",
      CryptorgraphyCreditsHelper::Encrypt("{\"data\":[\"trunc"),
      CryptorgraphyCreditsHelper::Encrypt(R"({"data":5})"),
      CryptorgraphyCreditsHelper::Encrypt(R"({"data":[1,2]})"),
      CryptorgraphyCreditsHelper::Encrypt("[]"),
  };
  for (const std::string& text : stored) {
    SCOPED_TRACE(text);
    PlayerPrefsManager::SetString(kKey, text);
    log.Clear();

    EXPECT_FALSE(field->Load());

    EXPECT_EQ(PlayerPrefsManager::GetString("save_gamefield_World1_unreadable"), text);
    EXPECT_EQ(log.Count("save_gamefield_World1_unreadable"), 1);
  }
}

TEST_F(GameFieldSaverTest, AfterAnUnreadableFieldTheNextSaveKeepsTheBackup) {
  PlayerPrefsManager::SetString(kKey, "garbage");
  StartWorld();
  EXPECT_EQ(field->Places.size(), 6u);
  PutItem(0, 1);

  engine.SendFocus(false);

  EXPECT_EQ(PlayerPrefsManager::GetString("save_gamefield_World1_unreadable"), "garbage");
  EXPECT_NE(StoredText().find("grade"), std::string::npos);
}

TEST_F(GameFieldSaverTest, AFieldThatNeverStartedDoesNotOverwriteItsSaveOnQuit) {
  EncryptedJsonPrefs::Write(kKey, kSmallField);
  world->SetActive(true);  // woken, then hidden before its first frame, as a world not shown
  world->SetActive(false);

  engine.SendQuit();

  EXPECT_EQ(StoredText(), kSmallField);
}

TEST_F(GameFieldSaverTest, TheFieldIsSavedAfterALevelUpAndOnQuit) {
  StartWorld();
  PutItem(2, 4);
  gameplay->AddExp(40);  // level 1: a seventh place

  std::optional<SaveContaier> saved = SaveContaier::FromJson(StoredText());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->data.size(), 7u);
  EXPECT_EQ(PlaceSaveData::FromJson(saved->data[2]).placeable->type, 1);

  PutItem(5, 1);
  engine.SendQuit();

  saved = SaveContaier::FromJson(StoredText());
  ASSERT_TRUE(saved);
  EXPECT_EQ(PlaceSaveData::FromJson(saved->data[5]).placeable->type, 1);
}

}  // namespace
