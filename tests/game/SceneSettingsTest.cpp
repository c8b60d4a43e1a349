/*
 * Checks how strictly the scene description is read. The unknown-key tests write a changed copy of
 * the shipped scene to a file and start the real program on it, comparing its exit code and error
 * text. The other tests stay in this process: they read or build the scene with an engine and a
 * store in memory, and look at the settings and objects that result.
 */
#include "game/SceneSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "BuildSettings.h"
#include "ScriptRun.h"
#include "core/GameFieldController.h"
#include "core/TextFloatingEffect.h"
#include "game/SceneBuilder.h"
#include "platform/store/PrefsStore.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

using nlohmann::json;

namespace {

json ShippedScene() {
  std::stringstream text;
  // The temporary stream lives until the end of the statement, long enough for its buffer to be
  // copied. Comments in the file are skipped by the parser's last argument.
  text << std::ifstream(std::string(build_settings::kSourceDataDir) + "/scene.json").rdbuf();
  return json::parse(text.str(), nullptr, true, true);
}

// A key added to the shipped scene where no setting knows it, and the keys known at its level.
struct UnknownKeyCase {
  // Where the key is added, in JSON pointer form. The message writes the same place differently:
  // "/worlds/1/items/grades/3/nmae" becomes "worlds[1].items.grades[3].nmae", both counting from
  // 0.
  const char* pointer;
  const char* path;
  const char* known;
};

void PrintTo(const UnknownKeyCase& c, std::ostream* out) {
  *out << c.path;
}

class UnknownSceneKeyTest : public testing::TestWithParam<UnknownKeyCase> {};

TEST_P(UnknownSceneKeyTest, StopsTheGameAtStartNamingTheFileThePathAndTheKnownKeys) {
  testing_support::TempDir files, data;
  json scene = ShippedScene();
  // Writing through a pointer creates the key when it is absent. It would create missing parents
  // too, so the rest of the pointer must name something the shipped scene has.
  scene[json::json_pointer(GetParam().pointer)] = 1;
  const std::string file = files.path() + "/scene.json";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the program opens it.
  std::ofstream(file) << scene.dump();

  auto run = testing_support::RunScript(data.path(), "dump\n", {"--scene", file});

  EXPECT_EQ(run.exitCode, 2);
  // No dump means the program stopped before it ran the script's first command.
  EXPECT_TRUE(run.dumps.empty());
  // Compares the whole error output, so one extra line or a key list in another order fails the
  // test.
  EXPECT_EQ(run.err, "merge-idle: " + file + ": scene description unusable: unknown key " +
                         GetParam().path + " (known here: " + GetParam().known + ")\n");
}

// The cases go from the top level down through nested objects, a named entry and list elements.
// Each list of known keys is exact, so a setting added at one of these levels must be added here
// in its place.
INSTANTIATE_TEST_SUITE_P(
    Depths, UnknownSceneKeyTest,
    testing::Values(
        UnknownKeyCase{"/camra", "camra",
                       "camera, place, item, doubling, crates, mergeSounds, mergeSoundLength, "
                       "tutorial, worlds, ui, look, globalBoosters, autoMerge, reportServer, "
                       "networkStats, rateUs, logSender, socialLogin, remoteConfig, ads, consent, "
                       "audio"},
        UnknownKeyCase{"/item/coinsText/sped", "item.coinsText.sped",
                       "speed, time, slowDownAt, fadeAt, height, color, sortingOrder"},
        UnknownKeyCase{"/crates/types/BoxGift/colour", "crates.types.BoxGift.colour",
                       "shape, color, label"},
        UnknownKeyCase{"/worlds/1/items/grades/3/nmae", "worlds[1].items.grades[3].nmae",
                       "name, nameSubset, shape, color, isOverridePrice, cost"},
        UnknownKeyCase{"/worlds/0/shop/offset", "worlds[0].shop.offset",
                       "itemAvailableToBuyOffset, clipBuy"},
        UnknownKeyCase{"/tutorial/tips/2/hand/gestur", "tutorial.tips[2].hand.gestur",
                       "gesture, at"},
        UnknownKeyCase{"/ui/hud/expTrail/sped", "ui.hud.expTrail.sped",
                       "speed, timeStay, timeParticleWait, size, sortingOrder"}),
    testing_support::PrintedName());

// Only for the tests that build a scene in this process. The current store is cleared before the
// member owning it is freed.
class SceneSettingsTest : public testing_support::EngineTest {
 protected:
  SceneSettingsTest() : store(engine::PrefsStore::OpenInMemory()) {
    engine::PrefsStore::SetCurrent(store.get());
  }
  ~SceneSettingsTest() override { engine::PrefsStore::SetCurrent(nullptr); }

  std::unique_ptr<engine::PrefsStore> store;
};

TEST_F(SceneSettingsTest, TheShippedSceneIsReadWholeWithItsNotes) {
  json scene = ShippedScene();
  // Makes sure the scene really has notes; without them the test would not show that this key is
  // accepted where other unknown keys are refused.
  ASSERT_TRUE(scene.contains("notes"));
  SceneSettings settings = scene_json::SceneSettingsOf(scene);
  EXPECT_EQ(settings.worlds.size(), 2u);
  std::string error;
  EXPECT_TRUE(SceneBuilder(engine).BuildFromText(scene.dump(), &error)) << error;
}

TEST_F(SceneSettingsTest, AMissingOptionalKeyTakesTheDefaultOfItsSettings) {
  json scene = ShippedScene();
  // The shipped time must differ from the default, or the last checks would pass even if the
  // erased key had no effect.
  ASSERT_NE(scene["item"]["coinsText"]["time"], TextFloatingEffectSettings{}.time);
  scene["item"]["coinsText"].erase("time");
  std::string error;
  ASSERT_TRUE(SceneBuilder(engine).BuildFromText(scene.dump(), &error)) << error;
  const Item* item = GameFieldController::GetInstance("World1")->_itemTemplate.get();
  ASSERT_NE(item, nullptr);
  const auto* text = item->_textEffectTemplate->GetComponent<TextFloatingEffect>();
  EXPECT_EQ(text->time, TextFloatingEffectSettings{}.time);
  // The neighbouring key keeps the scene's value: a missing key brings in its own default, not
  // those of the whole group.
  EXPECT_EQ(text->speed, scene["item"]["coinsText"]["speed"].get<float>());
}

}  // namespace
