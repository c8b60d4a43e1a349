/*
 * Builds the shipped scene and checks its look: which moving parts exist with motion off and on,
 * that items and crates have pictures, how grade pictures are chosen, and which bad look values
 * are refused. The scene tests share a fixture that installs a store in memory, then call Build
 * and look the finished objects up through the engine or by world name. The picture and error
 * tests need no engine and call the functions directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "BuildSettings.h"
#include "art/FadeScaleEffect.h"
#include "art/ItemPicture.h"
#include "core/BoxView.h"
#include "core/GameFieldController.h"
#include "core/Item.h"
#include "core/ItemsController.h"
#include "game/GameArt.h"
#include "game/SceneBuilder.h"
#include "game/SceneSettings.h"
#include "game/SettingsReader.h"
#include "platform/store/PrefsStore.h"
#include "support/TestEngine.h"
#include "ui/CoinFlights.h"
#include "ui/LevelUpBurst.h"
#include "ui/UIController.h"

namespace {

// The last two arguments make the parser throw on bad text and skip comments, which plain JSON
// does not allow. A file that cannot be opened gives empty text, so it throws as well.
nlohmann::json ShippedSceneJson() {
  std::ifstream in(std::string(build_settings::kSourceDataDir) + "/scene.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, true, true);
}

// Keeps the store current for the life of the test. The destructor's body clears the current store
// before the member that owns it is freed, so no dangling pointer is left for the next test.
class SceneLookTest : public testing_support::EngineTest {
 protected:
  SceneLookTest() : store(engine::PrefsStore::OpenInMemory()) {
    engine::PrefsStore::SetCurrent(store.get());
  }
  ~SceneLookTest() override { engine::PrefsStore::SetCurrent(nullptr); }

  // The scene goes in as text, so it passes through the builder's own parsing. A failed ASSERT
  // leaves only this function; the calling test carries on.
  void Build(bool motion) {
    SceneBuilder builder(engine);
    builder.SetMotion(motion);
    std::string error;
    ASSERT_TRUE(builder.BuildFromText(ShippedSceneJson().dump(), &error)) << error;
  }
  // Adds up the components that exist only for motion, in both worlds together. A new kind of
  // moving part has to be added here, or the headless test will not notice it.
  size_t MotionParts() const {
    return engine.FindObjectsOfTypeAll<FadeScaleEffect>().size() +
           engine.FindObjectsOfTypeAll<CoinFlights>().size() +
           engine.FindObjectsOfTypeAll<LevelUpBurst>().size() +
           engine.FindObjectsOfTypeAll<RollingCounter>().size() +
           engine.FindObjectsOfTypeAll<FillEase>().size();
  }

  std::unique_ptr<engine::PrefsStore> store;
};

TEST_F(SceneLookTest, AHeadlessSceneHasNoMotionButItsItemsAndCratesArePainted) {
  Build(false);
  EXPECT_EQ(MotionParts(), 0u);
  EXPECT_FALSE(UIController::GetInstance("World1")->_coinsCounter);
  // One world is sampled for each kind of picture: the items of World1 here, the crates of World2
  // below.
  const ItemsController* items = ItemsController::GetInstance("World1");
  for (int g = 0; g < items->GradesCount(); ++g)
    EXPECT_NE(items->GetGradeData(g).sprite.picture, nullptr) << g;
  for (const auto& crate : GameFieldController::GetInstance("World2")->_boxTemplates)
    EXPECT_NE(crate->gameObject()->GetComponentInChildren<engine::SpriteRenderer>()->sprite.picture,
              nullptr);
}

TEST_F(SceneLookTest, AWindowSceneMovesItsMergesCratesCoinsAndLevelStar) {
  Build(true);
  for (const char* world : {"World1", "World2"}) {
    // Adds the world's name to any failure in this pass of the loop.
    SCOPED_TRACE(world);
    const UIController* hud = UIController::GetInstance(world);
    EXPECT_TRUE(hud->_coinsCounter);
    EXPECT_TRUE(hud->_boxFillEase);
    EXPECT_NE(hud->GetComponent<CoinFlights>(), nullptr);
    EXPECT_EQ(hud->gameObject()->GetComponentsInChildren<LevelUpBurst>(true).size(), 1u);
    const GameFieldController* field = GameFieldController::GetInstance(world);
    EXPECT_NE(field->_itemTemplate->_particlesMergedTemplate->Find("Ring"), nullptr);
    for (const auto& crate : field->_boxTemplates) {
      EXPECT_NE(crate->_particlesUnpackTemplate->Find("Lid"), nullptr);
      EXPECT_NE(crate->_particlesUnpackTemplate->Find("Burst"), nullptr);
    }
  }
}

// The finish follows a grade's position in its unbroken run of equal names. Grades 0, 1 and 2 are
// Seed and go plain, rare, epic; Stray starts again at grade 3, and Seed at grade 5 is plain
// although the name was seen before. Only Seed is in the look, so Stray, the second name, takes
// fallback motif 1.
TEST(GameArt, EachRunOfANameIsPlainThenRareThenEpic) {
  ItemArtLook look;
  look.tiers["Seed"] = {"seed", {0.7f, 0.5f, 0.3f, 1}};
  const auto pictures = game_art::GradePictures(
      look, {"Seed", "Seed", "Seed", "Stray", "Stray", "Seed"}, {{}, {}, {}, {}, {}, {}});
  // The cast to a reference throws if a picture is of another class, so the test fails instead of
  // reading the wrong object.
  const auto finish = [&](size_t g) {
    return dynamic_cast<const ItemPicture&>(*pictures[g]).finish();
  };
  const auto motif = [&](size_t g) {
    return dynamic_cast<const ItemPicture&>(*pictures[g]).motif();
  };
  EXPECT_EQ(finish(0), ItemPicture::Finish::Plain);
  EXPECT_EQ(finish(1), ItemPicture::Finish::Rare);
  EXPECT_EQ(finish(2), ItemPicture::Finish::Epic);
  EXPECT_EQ(finish(3), ItemPicture::Finish::Plain);
  EXPECT_EQ(finish(5), ItemPicture::Finish::Plain) << "a new run of the name starts plain";
  EXPECT_EQ(motif(0), ItemMotif::Seed);
  // A name the look does not know takes the motif of its place among the tiers.
  EXPECT_EQ(motif(3), FallbackMotif(1));
}

// A replacement for the scene's look, as JSON text, and the path that the error must contain.
struct LookErrorCase {
  const char* name;
  const char* look;
  const char* message;
};

class SceneLookErrorTest : public testing::TestWithParam<LookErrorCase> {};

TEST_P(SceneLookErrorTest, ABadLookValueIsRefusedWithItsPath) {
  nlohmann::json scene = ShippedSceneJson();
  // Replaces the whole look instead of merging into it, so the shipped values cannot hide or cause
  // the error.
  scene["look"] = nlohmann::json::parse(GetParam().look);
  try {
    // Must throw; otherwise FAIL ends the test. An exception of another type is not caught here
    // and fails the test too.
    scene_json::SceneSettingsOf(scene);
    FAIL() << "accepted";
  } catch (const scene_json::SettingsError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// The cases are a value outside the known set, a required key left out, a key nobody knows, and a
// value of the wrong type. The message is searched for as a part of the error, so the missing
// colour only needs the path up to its tier.
INSTANTIATE_TEST_SUITE_P(
    Values, SceneLookErrorTest,
    testing::Values(LookErrorCase{"unknownMotif", R"({"items": {"tiers": {"Ruby": {"motif": "cube",
                      "color": [1, 0, 0]}}}})",
                                  "look.items.tiers.Ruby.motif"},
                    LookErrorCase{"missingColor",
                                  R"({"items": {"tiers": {"Ruby": {"motif": "heart"}}}})",
                                  "look.items.tiers.Ruby"},
                    LookErrorCase{"unknownKey", R"({"motion": {"coins": {"maxCoin": 3}}})",
                                  "look.motion.coins.maxCoin"},
                    LookErrorCase{"badEmblem", R"({"crates": {"emblems": {"Box": 3}}})",
                                  "look.crates.emblems.Box"}),
    [](const testing::TestParamInfo<LookErrorCase>& info) { return std::string(info.param.name); });

}  // namespace
