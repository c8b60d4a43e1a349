/*
 * Exercises sound effects, the music track and the item reveal jingle against simulated time. The
 * fixture creates a controller with short named clips and runs one frame, so a test begins with
 * the auto-play track already in the history. Most checks count clip names in that history, which
 * records starts and not what is still audible. Clip lengths matter as much as names: they decide
 * when a source is free again and when the closing reveal sound follows.
 */
#include "core/AudioController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "persistence/PlayerPrefsManager.h"
#include "persistence/PrefsTest.h"
#include "platform/engine/GameObject.h"

namespace {

class AudioControllerTest : public persistence_testing::PrefsTest {
 protected:
  AudioControllerTest() {
    AudioControllerSettings settings;
    // The second sound and both tracks have no name of their own and are found by their clip's
    // name.
    settings._sounds = {{"coin", {"coin", 0.2f}, 0.5f, 1}, {"", {"click", 0.1f}, 1, 1}};
    settings._music = {{"", {"theme", 8}, 0.4f, 1}, {"", {"other", 8}, 0.4f, 1}};
    settings._musicAutoPlay = "theme";
    settings._itemRevealNormal1 = {"reveal", 0.9f};
    settings._itemRevealNormal2 = {"reveal_end", 0.4f};
    settings._itemRevealLong1 = {"reveal_long", 2.4f};
    audio = Create(settings);
    Frame();
  }

  // The object is inactive while the component is added, so the settings are in place before
  // activation makes the controller read them. The cast assigns just the settings part and leaves
  // the rest of the component alone.
  AudioController* Create(const AudioControllerSettings& settings) {
    engine::GameObject* object = engine.CreateGameObject("AudioController");
    object->SetActive(false);
    auto* created = object->AddComponent<AudioController>();
    static_cast<AudioControllerSettings&>(*created) = settings;
    object->SetActive(true);
    return created;
  }

  long Played(const std::string& clip) const {
    const auto& h = audio->history();
    return std::count(h.begin(), h.end(), clip);
  }

  AudioController* audio;
};

TEST_F(AudioControllerTest, AClipDoesNotStartAgainWithinFiftyMilliseconds) {
  struct Case {
    float gap;
    long plays;
  };
  for (const Case& c : {Case{0.03f, 1}, Case{0.06f, 2}}) {
    // A name per case, so the guard left by the first gap cannot affect the second. The clip lasts
    // 0.01 s and is over after either gap, so a busy source is not what blocks it.
    const std::string clip = "blip" + std::to_string(c.gap);
    audio->PlaySound({clip, 0.01f}, 1, 1);
    Frame(c.gap);
    audio->PlaySound({clip, 0.01f}, 1, 1);
    EXPECT_EQ(Played(clip), c.plays) << "gap " << c.gap;
  }
  audio->PlaySound({"other_blip", 0.01f}, 1, 1);
  EXPECT_EQ(Played("other_blip"), 1) << "the guard is per clip";
}

TEST_F(AudioControllerTest, APitchOrVolumeOfZeroPlaysAtOne) {
  audio->PlaySound({"zero", 0.1f}, 0, 0);
  // The clip lasts 0.1 s; once it is over its source is free, and the next free source is that
  // same one.
  Advance(0.2f);
  const engine::AudioSource* source = audio->GetFreeSource();  // the one that played it
  ASSERT_FALSE(source->history().empty());
  EXPECT_EQ(source->history().back(), (engine::AudioPlay{"zero", 1, 1, false}));
}

TEST_F(AudioControllerTest, ThePoolGrowsWhileAllPlayAndStopsAtSixteen) {
  for (int i = 0; i < 20; ++i) audio->PlaySound({"long" + std::to_string(i), 5}, 1, 1);
  EXPECT_EQ(audio->PoolSize(), static_cast<size_t>(AudioController::POOL_LIMIT + 1));
  EXPECT_EQ(Played("long19"), 1) << "past the limit the last source takes the sound";
  // Outlasts the 5 s clips. The next sound then finds a free source, and the pool neither grows
  // nor shrinks.
  Advance(5.1f, 0.1f);
  audio->PlaySound({"after", 0.1f}, 1, 1);
  EXPECT_EQ(audio->PoolSize(), static_cast<size_t>(AudioController::POOL_LIMIT + 1));
}

TEST_F(AudioControllerTest, AFinishedSourceIsUsedAgain) {
  audio->PlaySound({"first", 0.1f}, 1, 1);
  Advance(0.2f);
  audio->PlaySound({"second", 0.1f}, 1, 1);
  // The track is playing too, so music is not counted in the pool.
  EXPECT_EQ(audio->PoolSize(), 1u);
}

TEST_F(AudioControllerTest, NamedSoundsPlayWithTheirVolumeAndUnknownNamesPlayNothing) {
  audio->PlaySound("coin", 1.5f);
  audio->PlaySound("click", 1);  // named after its clip
  audio->PlaySound("nothing", 1);
  EXPECT_EQ(Played("coin"), 1);
  EXPECT_EQ(Played("click"), 1);
  // The unknown name adds no entry, and the theme from the first frame is the third.
  EXPECT_EQ(audio->history().size(), 3u) << "the track and the two effects";
}

TEST_F(AudioControllerTest, DuplicateNamesKeepTheFirstAndSayItOnce) {
  engine::Destroy(audio->gameObject());
  // Lets the destruction finish before a second controller is created.
  Frame();
  AudioControllerSettings settings;
  settings._sounds = {{"coin", {"first", 0.1f}, 1, 1}, {"coin", {"second", 0.1f}, 1, 1}};
  audio = Create(settings);
  EXPECT_EQ(log.Count("### [AudioController]: Duplicate sound clip identifiers!"), 1);
  audio->PlaySound("coin", 1);
  EXPECT_EQ(Played("first"), 1);
  EXPECT_EQ(Played("second"), 0);
}

TEST_F(AudioControllerTest, SoundOffPlaysNoEffects) {
  AudioController::isSoundAllowed(false);
  audio->PlaySound({"muted", 0.1f}, 1, 1);
  audio->PlayItemReveal(0.9f);
  EXPECT_EQ(Played("muted"), 0);
  EXPECT_EQ(Played("reveal"), 0);
  // The default given is true, so false can only come from a stored value.
  EXPECT_FALSE(PlayerPrefsManager::GetBool("isSound", true));
}

TEST_F(AudioControllerTest, TheAutoPlayTrackStartsOnTheFirstFrame) {
  EXPECT_EQ(audio->MusicPlaying(), "theme");
  audio->PlayMusic("theme");
  EXPECT_TRUE(log.Contains("Music already playing"));
  EXPECT_EQ(Played("theme"), 1) << "not restarted";
}

TEST_F(AudioControllerTest, MusicSwitchedOffAndOnRestartsTheAutoPlayTrack) {
  // Changes the auto-play name without starting the track: the two starts counted at the end come
  // from the two times music is switched on.
  audio->SetMusic("other");
  audio->isMusicAllowed(false);
  EXPECT_EQ(audio->MusicPlaying(), "");
  audio->isMusicAllowed(true);
  EXPECT_EQ(audio->MusicPlaying(), "other");
  EXPECT_EQ(audio->history().back(), "other");
  audio->isMusicAllowed(false);
  audio->isMusicAllowed(true);
  EXPECT_EQ(Played("other"), 2) << "from the beginning again";
}

TEST_F(AudioControllerTest, WithMusicOffATrackIsRefusedAndTheNameKept) {
  audio->isMusicAllowed(false);
  audio->PlayMusic("other");
  EXPECT_TRUE(log.Contains("Music is not allowed"));
  EXPECT_EQ(audio->MusicPlaying(), "");
  audio->isMusicAllowed(true);
  // Unlike SetMusic, a refused PlayMusic leaves the auto-play name as it was.
  EXPECT_EQ(audio->MusicPlaying(), "theme") << "the auto-play track, not the refused one";
}

TEST_F(AudioControllerTest, ARevealNearTheNormalLengthPlaysItExactlyThenCloses) {
  audio->PlayItemReveal(1.0f);
  EXPECT_EQ(audio->history().back(), "reveal");
  // The request for 1.0 s plays the normal jingle at its own 0.9 s. The closing sound is therefore
  // missing at 0.88 s and present at 0.92 s.
  Advance(0.88f, 0.01f);
  EXPECT_EQ(Played("reveal_end"), 0);
  Advance(0.04f, 0.01f);
  EXPECT_EQ(Played("reveal_end"), 1);
}

TEST_F(AudioControllerTest, ALongerRevealPlaysTheLongJingleCappedAtItsLength) {
  // Ten seconds are cut to the long clip's 2.4 s, so the closing sound falls between the checks at
  // 2.3 s and 2.5 s.
  audio->PlayItemReveal(10);
  EXPECT_EQ(audio->history().back(), "reveal_long");
  Advance(2.3f, 0.05f);
  EXPECT_EQ(Played("reveal_end"), 0);
  Advance(0.2f, 0.05f);
  EXPECT_EQ(Played("reveal_end"), 1);
}

}  // namespace
