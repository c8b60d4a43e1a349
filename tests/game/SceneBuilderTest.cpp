#include "game/SceneBuilder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "BuildSettings.h"
#include "core/GameFieldController.h"
#include "core/ItemCpsFall.h"
#include "core/ModifierTopItemDoublingCps.h"
#include "core/TextFloatingEffect.h"
#include "platform/store/PrefsStore.h"
#include "support/TestEngine.h"

namespace {

class SceneBuilderTest : public testing_support::EngineTest {
 protected:
  SceneBuilderTest() : store(engine::PrefsStore::OpenInMemory()) {
    engine::PrefsStore::SetCurrent(store.get());
    std::ifstream in(std::string(build_settings::kSourceDataDir) + "/scene.json");
    std::stringstream text;
    text << in.rdbuf();
    scene = nlohmann::json::parse(text.str());
  }
  ~SceneBuilderTest() override { engine::PrefsStore::SetCurrent(nullptr); }

  std::unique_ptr<engine::PrefsStore> store;
  nlohmann::json scene;
};

TEST_F(SceneBuilderTest, EachWorldGetsTheItemKindItsFieldNamesAndTheEarningParts) {
  std::string error;
  ASSERT_TRUE(SceneBuilder(engine).BuildFromText(scene.dump(), &error)) << error;
  const Item* plain = GameFieldController::GetInstance("World1")->_itemTemplate.get();
  const auto* falling = dynamic_cast<const ItemCpsFall*>(
      GameFieldController::GetInstance("World2")->_itemTemplate.get());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(dynamic_cast<const ItemCpsFall*>(plain), nullptr);
  ASSERT_NE(falling, nullptr);
  EXPECT_EQ(falling->_spritesEffectFall.size(), 3u);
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

TEST_F(SceneBuilderTest, AnUnknownItemKindIsRefusedWithItsName) {
  scene["worlds"][0]["field"]["itemKind"] = "Gem";
  std::string error;
  EXPECT_FALSE(SceneBuilder(engine).BuildFromText(scene.dump(), &error));
  EXPECT_NE(error.find("unknown item kind Gem"), std::string::npos) << error;
}

}  // namespace
