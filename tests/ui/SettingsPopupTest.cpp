/*
 * Checks the settings popup through the HUD: the sound and music switches must mirror the stored
 * preferences, write changes back and take effect on the audio controller at once. The fixture
 * builds an audio controller with one auto-playing track, then the popups, then starts the world,
 * and the tests read the controller's play history to see which clips sounded. The last test
 * borrows the popup's close button to check how a video-dependent button polls for an available
 * video.
 */
#include "ui/SettingsPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/AdsShow.h"
#include "core/AudioController.h"
#include "core/PopupController.h"
#include "features/worlds/World.h"
#include "persistence/PlayerPrefsManager.h"
#include "platform/ui/Image.h"
#include "ui/ButtonRewardedDependent.h"
#include "ui/HudFixture.h"
#include "ui/PopupsBuilder.h"
#include "ui/UiButton.h"

namespace {

class SettingsPopupTest : public HudFixture {
 protected:
  SettingsPopupTest() {
    world->AddComponent<World>()->isActiveByDefault = true;
    engine::GameObject* object = engine.CreateGameObject("AudioController");
    // The object stays inactive while the component is added and filled, so that code run on
    // activation finds the track table and the auto-play name in place.
    object->SetActive(false);
    audio = object->AddComponent<AudioController>();
    audio->_music = {{"", {"theme", 8}}};
    audio->_musicAutoPlay = "theme";
    object->SetActive(true);
    PopupsBuilder(engine).Build();
    StartWorld();
    popup = dynamic_cast<SettingsPopup*>(PopupController::instance()->Find(PopupKind::Settings));
  }

  // Presses the HUD's own button, so opening also produces that button's click sound, which the
  // sound test counts.
  void OpenFromTheHud() {
    for (UiButton* b : hud->gameObject()->GetComponentsInChildren<UiButton>(true))
      if (b->_bType == ButtonType::Settings) Click(*b->_button);
  }

  // Counts plays over the whole history, so a track that was stopped and started again counts
  // twice.
  long Played(const std::string& clip) const {
    const auto& h = audio->history();
    return std::count(h.begin(), h.end(), clip);
  }

  AudioController* audio = nullptr;
  SettingsPopup* popup = nullptr;
};

TEST_F(SettingsPopupTest, TheSwitchesShowTheStoredSettings) {
  ASSERT_NE(popup, nullptr);
  // The popup already exists at this point, so the switches can show this value only if they are
  // read again on opening.
  PlayerPrefsManager::SetBool("isMusic", false);
  OpenFromTheHud();
  ASSERT_TRUE(PopupController::instance()->IsOpen(PopupKind::Settings));
  EXPECT_EQ(popup->soundText->text, "SOUND ON");
  EXPECT_EQ(popup->musicText->text, "MUSIC OFF");
  EXPECT_EQ(popup->_soundButton->GetComponent<engine::Image>()->sprite, popup->_onSprite);
  EXPECT_EQ(popup->_musicButton->GetComponent<engine::Image>()->sprite, popup->_offSprite);
}

TEST_F(SettingsPopupTest, PressingASwitchInvertsAndStoresItsSetting) {
  OpenFromTheHud();
  Click(*popup->_soundButton);
  // The fallback is the opposite of the expected value, so the check fails if nothing was stored.
  // The same holds for the second press below.
  EXPECT_FALSE(PlayerPrefsManager::GetBool("isSound", true));
  EXPECT_EQ(popup->soundText->text, "SOUND OFF");
  EXPECT_EQ(popup->_soundButton->GetComponent<engine::Image>()->sprite, popup->_offSprite);
  Click(*popup->_soundButton);
  EXPECT_TRUE(PlayerPrefsManager::GetBool("isSound", false));
  EXPECT_EQ(popup->soundText->text, "SOUND ON");
}

TEST_F(SettingsPopupTest, TheMusicSwitchStopsAndRestartsTheTrack) {
  OpenFromTheHud();
  EXPECT_EQ(audio->MusicPlaying(), "theme");
  Click(*popup->_musicButton);
  EXPECT_EQ(audio->MusicPlaying(), "");
  EXPECT_EQ(popup->musicText->text, "MUSIC OFF");
  Click(*popup->_musicButton);
  EXPECT_EQ(audio->MusicPlaying(), "theme");
  // One play comes from the auto-play at the start and one from switching the music back on.
  EXPECT_EQ(Played("theme"), 2);
}

TEST_F(SettingsPopupTest, ButtonsClickUnlessSoundIsOff) {
  OpenFromTheHud();
  EXPECT_EQ(Played("button_click"), 1) << "the HUD's settings button";
  Advance(0.1f);
  Click(*popup->_soundButton);  // sound goes off before the click sounds
  Advance(0.1f);
  Click(*popup->_musicButton);
  // Still the single click of the HUD button: neither the press that turned sound off nor the
  // later music press was heard.
  EXPECT_EQ(Played("button_click"), 1);
}

// Grants a rewarded video whenever `loaded` says so.
class VideoReady : public AdsShow {
 public:
  bool RewardedVideoLoaded() const override { return loaded; }
  bool loaded = false;
};

TEST_F(SettingsPopupTest, ARewardedDependentButtonFollowsTheVideoEveryThirdOfASecond) {
  VideoReady video;
  AdsShow::Set(&video);
  engine::Button* button = popup->_closeButton.get();
  auto* dependent = button->gameObject()->AddComponent<ButtonRewardedDependent>();
  OpenFromTheHud();
  EXPECT_FALSE(button->interactable) << "asked when shown";
  video.loaded = true;
  // The checks fall at 0.8 and then 1.2 periods. The video that became ready in between must go
  // unnoticed at the first and be picked up by the second.
  Advance(dependent->_timeCheck * 0.8f);
  EXPECT_FALSE(button->interactable);
  Advance(dependent->_timeCheck * 0.4f);
  EXPECT_TRUE(button->interactable);
  video.loaded = false;
  Advance(dependent->_timeCheck * 1.1f);
  EXPECT_FALSE(button->interactable);
  // The fake is a local variable, so it has to be unregistered before it goes out of scope and
  // leaves a dangling pointer behind.
  AdsShow::Set(nullptr);
}

}  // namespace
