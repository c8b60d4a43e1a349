/*
 * Compares the clips named by the shipped scene and by the interface's default settings with the
 * sounds that game_sounds can render, in both directions. ClipsNamed gathers the names and lengths
 * into one map; the first test renders each of them, then checks that no renderable name is left
 * out of the map.
 */
#include "game/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "BuildSettings.h"
#include "game/SceneSettings.h"
#include "platform/audio/WavFile.h"
#include "ui/ButtonSound.h"
#include "ui/LevelUpPopup.h"
#include "ui/NewItemUnlockedPopup.h"

namespace {

// Every clip the shipped scene and the interface name, with the length they give it.
std::map<std::string, float> ClipsNamed() {
  std::stringstream text;
  text << std::ifstream(std::string(build_settings::kSourceDataDir) + "/scene.json").rdbuf();
  // The last two arguments make a syntax error throw and let the scene file hold comments.
  const SceneSettings scene =
      scene_json::SceneSettingsOf(nlohmann::json::parse(text.str(), nullptr, true, true));
  std::map<std::string, float> clips;
  // Keyed by name: a clip added twice is checked once, against the length added last.
  auto add = [&](const engine::AudioClip& clip) { clips[clip.name] = clip.length; };
  add(scene.item.tickSound);
  add(scene.crates.spawnSound);
  add(scene.crates.unpackSound);
  for (const std::string& merge : scene.mergeSounds) add({merge, scene.mergeSoundLength});
  for (const SoundData& sound : scene.audio._sounds) add(sound.clip);
  for (const SoundData& track : scene.audio._music) add(track.clip);
  add(scene.audio._itemRevealNormal1);
  add(scene.audio._itemRevealNormal2);
  add(scene.audio._itemRevealLong1);
  add(ButtonSoundSettings{}._clip);
  add(LevelUpPopup{}._clipOpen);
  add(NewItemUnlockedPopup{}._clipOpen);
  return clips;
}

TEST(GameSounds, EveryClipNamedHasASoundOfItsLength) {
  const std::map<std::string, float> clips = ClipsNamed();
  for (const auto& [name, length] : clips) {
    const std::optional<engine::Pcm> sound = game_sounds::Render(name);
    ASSERT_TRUE(sound) << name;
    // The length may be off by one sample at most, the finest step a sound can have.
    EXPECT_NEAR(sound->seconds(), length, 1.f / sound->sampleRate) << name;
    float peak = 0;
    for (float sample : sound->samples) peak = std::max(peak, std::fabs(sample));
    EXPECT_GT(peak, 0.05f) << name << " is silent";
    EXPECT_LE(peak, 1.f) << name;
    // A WAV file is 44 bytes of header and two bytes per 16-bit sample, so 1000 samples make 2044
    // bytes.
    EXPECT_EQ(engine::EncodeWav(*sound).size(), 44 + 2 * sound->samples.size()) << name;
  }
  for (const std::string& name : game_sounds::Names())
    EXPECT_TRUE(clips.contains(name)) << name << " is made but nothing plays it";
}

TEST(GameSounds, ANameWithoutASoundHasNone) {
  EXPECT_FALSE(game_sounds::Render("no_such_sound"));
  EXPECT_FALSE(game_sounds::Render(""));
}

}  // namespace
