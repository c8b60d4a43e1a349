/*
 * Builds scenes from JSON text in a test engine and checks that the settings reach the objects
 * they configure. The fixture parses the shipped scene; a test may edit that value, then turns it
 * back into text for SceneBuilder and inspects the controllers, templates and canvases that
 * result. Edits have to come before the build, because the builder receives a text made at that
 * moment. A refused scene gives false and a reason in the error string.
 */
#include "game/SceneBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/ItemCpsFall.h"
#include "core/ModifierTopItemDoublingCps.h"
#include "core/TextFloatingEffect.h"
#include "features/shop/ShopController.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Canvas.h"
#include "support/TestEngine.h"
#include "ui/UIMainController.h"

namespace {

class SceneBuilderTest : public testing_support::EngineTest {
 protected:
  SceneBuilderTest() : store(engine::PrefsStore::OpenInMemory()) {
    // The store is made current before any test builds a scene, so that the controllers find an
    // empty one in memory.
    engine::PrefsStore::SetCurrent(store.get());
    std::ifstream in(std::string(build_settings::kSourceDataDir) + "/scene.json");
    std::stringstream text;
    text << in.rdbuf();
    // A scene file that cannot be read leaves the text empty, on which parse throws, so the test
    // fails before its body runs.
    scene = nlohmann::json::parse(text.str());
  }
  // The pointer is cleared while the store still exists; the members are destroyed after this
  // body, and the engine's fixture after them.
  ~SceneBuilderTest() override { engine::PrefsStore::SetCurrent(nullptr); }

  std::unique_ptr<engine::PrefsStore> store;
  nlohmann::json scene;
};

TEST_F(SceneBuilderTest, EachWorldGetsTheItemKindItsFieldNamesAndTheEarningParts) {
  std::string error;
  ASSERT_TRUE(SceneBuilder(engine).BuildFromText(scene.dump(), &error)) << error;
  const Item* plain = GameFieldController::GetInstance("World1")->_itemTemplate.get();
  // The cast gives null for another item kind, so the null checks below tell the kinds apart:
  // World1's item must fail this cast and World2's must pass it.
  const auto* falling = dynamic_cast<const ItemCpsFall*>(
      GameFieldController::GetInstance("World2")->_itemTemplate.get());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(dynamic_cast<const ItemCpsFall*>(plain), nullptr);
  ASSERT_NE(falling, nullptr);
  EXPECT_EQ(falling->_spritesEffectFall.size(), 3u);
  // The list needs one element type, hence the cast of the second pointer back to Item.
  for (const Item* item : {plain, static_cast<const Item*>(falling)}) {
    ASSERT_TRUE(item->_textEffectTemplate);
    EXPECT_NE(item->_textEffectTemplate->GetComponent<TextFloatingEffect>(), nullptr);
  }
  for (const char* world : {"World1", "World2"}) {
    const auto* doubling =
        GameFieldController::GetInstance(world)->GetComponent<ModifierTopItemDoublingCps>();
    ASSERT_NE(doubling, nullptr) << world;
    EXPECT_TRUE(doubling->_effectTemplate) << world;
  }
}

TEST_F(SceneBuilderTest, EachWorldSectionReachesTheControllerItSets) {
  nlohmann::json& world = scene["worlds"][1];
  // Assigning a whole object replaces the section, here and for "unlock", while the edits by
  // single key keep the rest of the shipped settings.
  world["gameplay"] = {{"timePerClick", 2}, {"timeForBox", 8}, {"maxLevel", 20}};
  world["leveling"]["requirements"] = {60, 70, 80};
  world["field"]["defaultPlacesCount"] = 7;
  world["field"]["boxMysteryDropChance"] = 0.3;
  world["shop"]["itemAvailableToBuyOffset"] = 2;
  world["unlock"] = {{"dependentWorld", "World1"}, {"availableFromLevel", 3}};
  std::string error;
  ASSERT_TRUE(SceneBuilder(engine).BuildFromText(scene.dump(), &error)) << error;

  const GameplayController* gameplay = GameplayController::GetInstance("World2");
  EXPECT_FLOAT_EQ(gameplay->timePerClick, 2);
  EXPECT_FLOAT_EQ(gameplay->timeForBox, 8);
  EXPECT_EQ(gameplay->MaxLevel, 20);
  // Requirements are counted from zero, so 2 picks the third of 60, 70 and 80.
  EXPECT_EQ(gameplay->GetExpForLeveling(2), 80);
  const GameFieldController* field = GameFieldController::GetInstance("World2");
  EXPECT_EQ(field->defaultPlacesCount, 7);
  EXPECT_FLOAT_EQ(field->boxMysteryDropChance, 0.3f);
  // The curve is not edited above: 0.25 comes from the shipped scene and changes with it.
  EXPECT_FLOAT_EQ(field->boxMysteryChanceCurve.Evaluate(0.7f), 0.25f);
  EXPECT_EQ(ShopController::GetInstance("World2")->_itemAvailableToBuyOffset, 2);
  const std::vector<WorldButtonObj>& buttons = UIMainController::instance()->_buttons;
  // The button is found by world name, so its position in the list does not matter.
  const auto button = std::find_if(buttons.begin(), buttons.end(),
                                   [](const WorldButtonObj& b) { return b.worldName == "World2"; });
  ASSERT_NE(button, buttons.end());
  EXPECT_EQ(button->availableFromLevel, 3);
  EXPECT_EQ(button->dependentWorld, "World1");
}

TEST_F(SceneBuilderTest, TheCanvasesDrawTheHudThenTheWorldButtonsThenTheTipsThenThePopups) {
  std::string error;
  ASSERT_TRUE(SceneBuilder(engine).BuildFromText(scene.dump(), &error)) << error;
  // Canvases can share a name, as the two HUD ones do, so each name keeps a list of orders.
  std::map<std::string, std::vector<int>> orders;
  for (const engine::Canvas* canvas : engine.FindObjectsOfTypeAll<engine::Canvas>())
    orders[canvas->gameObject()->name].push_back(canvas->sortingOrder);
  const std::vector<std::string> bottomUp{"HUD", "MainUI", "Tutorial", "Popups"};
  // This check and the one on `above` in the loop ensure that neither list is empty when its
  // extreme is dereferenced.
  ASSERT_EQ(orders["HUD"].size(), 2u);
  for (size_t i = 1; i < bottomUp.size(); ++i) {
    const std::vector<int>& below = orders[bottomUp[i - 1]];
    const std::vector<int>& above = orders[bottomUp[i]];
    ASSERT_FALSE(above.empty()) << bottomUp[i];
    // The highest canvas of one layer must lie strictly under the lowest of the next: orders {0,
    // 1} under {2} pass, {0, 2} under {2} do not.
    EXPECT_LT(*std::max_element(below.begin(), below.end()),
              *std::min_element(above.begin(), above.end()))
        << bottomUp[i - 1] << " under " << bottomUp[i];
  }
}

TEST_F(SceneBuilderTest, AnUnknownItemKindIsRefusedWithItsName) {
  // One world with a bad kind is enough to refuse the whole scene, though the other is unchanged.
  scene["worlds"][0]["field"]["itemKind"] = "Gem";
  std::string error;
  EXPECT_FALSE(SceneBuilder(engine).BuildFromText(scene.dump(), &error));
  EXPECT_NE(error.find("unknown item kind Gem"), std::string::npos) << error;
}

}  // namespace
