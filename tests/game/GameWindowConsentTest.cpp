/*
 * Plays two launches on one choice file and one in-memory preference store, with the consent
 * dialog drawn in a real window. The first launch has to ask, hold back OK until both questions
 * are answered, and save the answer; the second has to find that answer and stay silent. Between
 * them the consent component is rebuilt and the plug-in singleton configured again. The dialog is
 * judged by one pixel of its card, and the clicks go to rectangles from the same layout.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DialogWindowTest.h"
#include "ScreenshotPixels.h"
#include "game/ConsentDialog.h"
#include "game/ConsentOverlay.h"
#include "game/ConsentScreen.h"
#include "game/WindowArtifacts.h"
#include "platform/backend/sdl/SaveScreenshot.h"
#include "platform/backend/sdl/SdlRenderer2D.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/sdk/consent/ConsentPlugin.h"
#include "platform/sdk/consent/ConsentStore.h"
#include "platform/store/PrefsStore.h"
#include "services/GDPRConsent.h"

namespace {

bool IsCard(SDL_Color c) {
  return testing_support::Near(c, 245, 245, 250);
}

// The privacy question in a real window, launched twice on one data folder.
class GameWindowConsent : public DialogWindowTest {
 protected:
  void SetUp() override {
    // Set before the window is tried, so it is in place even on the early return; TearDown clears
    // it in either case.
    engine::PrefsStore::SetCurrent(store.get());
    if (!OpenWindow(DrawConsentOverlay)) return;
    ConsentScreen::Create(engine);
  }
  void TearDown() override {
    DialogWindowTest::TearDown();
    // The fixture's store is destroyed after TearDown, so a pointer left here would dangle. The
    // base class is torn down first, while the store is still current.
    engine::PrefsStore::SetCurrent(nullptr);
  }

  // One launch: the plug-in reads the folder, the consent component asks 0.1 s after its start.
  GDPRConsent* Launch() {
    for (auto* old : engine.FindObjectsOfTypeAll<GDPRConsent>()) engine::Destroy(old->gameObject());
    Frame();
    consent::ConsentPlugin::Instance().Configure(choiceFile, std::nullopt);
    auto* gdpr = engine.CreateGameObject("GDPRConsent")->AddComponent<GDPRConsent>();
    // 0.3 s is well past the 0.1 s delay, so a caller can check at once whether the question is
    // open.
    Advance(0.3f);
    return gdpr;
  }

  testing_support::TempDir data;
  std::string choiceFile = data.path() + "/" + consent::ConsentStore::kFileName;
  std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
};

TEST_F(GameWindowConsent, AskedOnTheFirstLaunchAnsweredWithTheMouseAndNotOnTheSecond) {
  GDPRConsent* gdpr = Launch();
  ASSERT_EQ(engine::Input::screenWidth(), kWindowWidth);
  const ConsentDialogLayout layout = LayoutConsentDialog(kWindowWidth, kWindowHeight);
  // A point 5% of the width and 40% of the height into the card. It has to fall on plain card, as
  // text or a button there would fail the colour check.
  const engine::Vec2 cardBody{layout.card.x + layout.card.width * 0.05f,
                              layout.card.y + layout.card.height * 0.4f};
  EXPECT_TRUE(IsCard(testing_support::PixelOf(Shot("consent-first-launch.png"), cardBody)))
      << "the dialog";

  Click(layout.ok);
  EXPECT_TRUE(consent::ConsentPlugin::Instance().IsAsking()) << "OK needs both choices";
  // The two answers differ, so a mix-up of ads and analytics on the way to the component or the
  // file would show.
  Click(layout.adsYes);
  Click(layout.analyticsNo);
  Click(layout.ok);
  EXPECT_FALSE(consent::ConsentPlugin::Instance().IsAsking());
  EXPECT_TRUE(gdpr->_isConsentAds());
  EXPECT_FALSE(gdpr->_isConsentAnalytics());
  EXPECT_EQ(consent::ConsentStore::Load(choiceFile), (consent::ConsentChoice{true, false}));

  // Launch destroys the object behind the old pointer, so gdpr must be taken again before it is
  // used.
  gdpr = Launch();
  EXPECT_TRUE(gdpr->_isConsentAdsSet());
  EXPECT_TRUE(gdpr->_isConsentAds());
  EXPECT_FALSE(consent::ConsentPlugin::Instance().IsAsking());
  EXPECT_FALSE(IsCard(testing_support::PixelOf(Shot("consent-second-launch.png"), cardBody)))
      << "no dialog";
}

}  // namespace
