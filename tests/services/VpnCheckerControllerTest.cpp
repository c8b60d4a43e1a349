/*
 * Drives the VPN check on a manual clock and watches the covering layer, the native dialog, the
 * log and the quit request. A test sets the installed packages, the network state and the
 * identifier's answer, creates the checker, then advances to just short of a moment and just past
 * it. A check waits for the advertising identifier; then an installed app from the list brings up
 * the warning, while no match lets the layer go. The platform settings are shared by the whole
 * process, so the fixture resets them around each test.
 */
#include "services/VpnCheckerController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AdvertisingIdProvider.h"
#include "platform/sdk/NativeDialogs.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/sdk/PackageManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/GAIDGetter.h"
#include "support/TestEngine.h"

namespace {

using engine::NativeDialogs;

constexpr char kVpnApp[] = "com.example.vpn";

// A new launch with a VPN list of two apps and no reporting server: a player with a VPN app
// installed cannot be vouched for.
class VpnCheckerControllerTest : public testing_support::EngineTest {
 protected:
  // An identifier left by an earlier test would let a check finish without waiting, so it is
  // cleared first. The list has CRLF line ends, so matching kVpnApp also depends on the carriage
  // return being dropped.
  VpnCheckerControllerTest() {
    GAIDGetter::Reset();
    engine::AdvertisingIdProvider::Instance().Configure("", false);
    std::ofstream(ListFile()) << "com.example.other\r\n" << kVpnApp << "\r\n";
  }
  // Dismissing a dialog can act on the engine, as the quit on the VPN message shows. This body
  // runs before the base class destroys the engine, so that is still possible here.
  ~VpnCheckerControllerTest() override {
    while (NativeDialogs::Current()) NativeDialogs::Dismiss();
    engine::PackageManager::SetInstalled({});
    engine::NetworkReachability::SetOffline(false);
    GAIDGetter::Reset();
  }

  std::string ListFile() const { return folder.path() + "/vpnList"; }
  VpnCheckerController* Create() {
    auto* checker =
        engine.CreateGameObject("VpnCheckerController")->AddComponent<VpnCheckerController>();
    // The path is set before any frame runs, and a test may still replace it after Create(), as
    // the unreadable-list test does.
    checker->SetPackagesFile(ListFile());
    return checker;
  }
  bool LayerShown(const VpnCheckerController& checker) const {
    return checker.panel() && checker.panel()->activeSelf();
  }
  static std::string ShownTitle() {
    const engine::NativeDialog* dialog = NativeDialogs::Current();
    return dialog ? dialog->title : "(none)";
  }

  testing_support::TempDir folder;
  engine::LogCapture log;
};

TEST_F(VpnCheckerControllerTest, TheLayerCoversEverythingFromTheStartAndGoesTwoSecondsLater) {
  VpnCheckerController* checker = Create();
  Frame();
  ASSERT_TRUE(LayerShown(*checker));
  engine::GameObject* canvas = checker->panel();
  EXPECT_EQ(canvas->name, "CanvasVpnChecker");
  EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->sortingOrder, 32767);
  EXPECT_NE(canvas->GetComponent<engine::CanvasScaler>(), nullptr);
  engine::GameObject* image = canvas->Find("Image");
  ASSERT_NE(image, nullptr);
  const auto* rect = image->GetComponent<engine::RectTransform>();
  // Anchors at opposite corners with no extra size stretch the image over its whole parent, so a
  // tap anywhere on the canvas lands on its button.
  EXPECT_EQ(rect->anchorMin, (engine::Vec2{0, 0}));
  EXPECT_EQ(rect->anchorMax, (engine::Vec2{1, 1}));
  EXPECT_EQ(rect->sizeDelta, (engine::Vec2{0, 0}));
  EXPECT_EQ(image->GetComponent<engine::Image>()->color, (engine::Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(image->GetComponent<engine::Button>()->transition,
            engine::Selectable::Transition::None);

  // With the first frame this comes to about 1.92 s, short of the check at 2 s. The next 0.2 s
  // reaches about 2.12 s, which also leaves room for the identifier's answer a frame later.
  Advance(1.9f);
  EXPECT_TRUE(LayerShown(*checker)) << "the check runs 2 s after the start";
  Advance(0.2f);
  EXPECT_FALSE(LayerShown(*checker));
  EXPECT_TRUE(checker->isTestPassed());
}

TEST_F(VpnCheckerControllerTest, ATapOnTheLayerChecksAtOnce) {
  VpnCheckerController* checker = Create();
  Advance(1);
  ASSERT_TRUE(LayerShown(*checker));
  checker->panel()->Find("Image")->GetComponent<engine::Button>()->Click();
  Frame();  // the identifier plug-in answers a frame after the ask
  EXPECT_TRUE(checker->isTestPassed()) << "before the check of 2 s after the start";
  EXPECT_FALSE(LayerShown(*checker));
}

TEST_F(VpnCheckerControllerTest, AtMostOneCheckWaitsForTheIdentifier) {
  engine::AdvertisingIdProvider::Instance().Configure("", true);
  engine::PackageManager::SetInstalled({kVpnApp});
  VpnCheckerController* checker = Create();
  // Some 3 s of these 8 lie past the 5 s mark, about 180 frames at 60 a second. Were each request
  // queued, the log would later hold that many lines instead of the two expected below.
  Advance(8);  // past 5 s every frame asks for a check while the identifier is missing
  EXPECT_FALSE(GAIDGetter::isGaidSet());
  EXPECT_EQ(log.Count("VPN app installed"), 0);
  engine::AdvertisingIdProvider::Instance().Configure("", false);
  Advance(5);  // the identifier plug-in is asked again 5 s after its error
  ASSERT_TRUE(GAIDGetter::isGaidSet());
  EXPECT_EQ(log.Count("VPN app installed: com.example.vpn"), 2)
      << "the one check that waited, and the one that ends its request";
  EXPECT_EQ(checker->shownMessage(), std::string(VpnCheckerController::_MSG_TEXT));
}

TEST_F(VpnCheckerControllerTest, TheLayerIsPutRightWithinHalfASecond) {
  VpnCheckerController* checker = Create();
  Frame();
  checker->panel()->SetActive(false);
  // The 0.55 s is the half-second limit plus a few frames. The clock is then near 0.57 s, well
  // before the check at 2 s, so the layer must come back; the later 1.6 s carries it past the
  // check.
  Advance(0.55f);
  EXPECT_TRUE(LayerShown(*checker)) << "hidden while the check has not passed";
  Advance(1.6f);
  ASSERT_TRUE(checker->isTestPassed());
  checker->panel()->SetActive(true);
  Advance(0.55f);
  EXPECT_FALSE(LayerShown(*checker)) << "shown after the check passed";
}

TEST_F(VpnCheckerControllerTest, DismissingTheNoNetworkMessageRetriesAsItsButtonDoes) {
  // With a listed app installed, the retry cannot simply pass: it has to end in the warning, which
  // proves that a second check ran once the network was back.
  engine::PackageManager::SetInstalled({kVpnApp});
  engine::NetworkReachability::SetOffline(true);
  VpnCheckerController* checker = Create();
  Advance(2.1f);
  const engine::NativeDialog* dialog = NativeDialogs::Current();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title, " ");
  EXPECT_EQ(dialog->message, VpnCheckerController::_MSG_NO_INTERNET_TEXT);
  EXPECT_EQ(dialog->buttons, std::vector<std::string>{"Ok"});
  engine::NetworkReachability::SetOffline(false);
  NativeDialogs::Dismiss();
  Advance(0.4f);
  EXPECT_EQ(ShownTitle(), "(none)") << "the retry comes 0.5 s later";
  Advance(0.5f);
  EXPECT_EQ(ShownTitle(), "Warning") << "online now, and no server vouches for the player";
  EXPECT_FALSE(checker->isTestPassed());
}

TEST_F(VpnCheckerControllerTest, DismissingTheVpnMessageQuitsAndItsButtonAsksAgain) {
  engine::PackageManager::SetInstalled({kVpnApp});
  VpnCheckerController* checker = Create();
  Advance(2.1f);
  ASSERT_EQ(ShownTitle(), "Warning");
  EXPECT_EQ(NativeDialogs::Current()->buttons, std::vector<std::string>{"Try Again"});
  // Answer(0) presses the only button, \"Try Again\". The count is still 1 after 0.4 s and 2 after
  // 0.6 s, which places the new request at the 0.5 s delay; the further 0.5 s gives the warning
  // time to reappear.
  NativeDialogs::Answer(0);
  Advance(0.4f);
  EXPECT_EQ(log.Count("the server cannot be asked"), 1);
  Advance(0.2f);
  EXPECT_EQ(log.Count("the server cannot be asked"), 2) << "asked again 0.5 s after the button";
  Advance(0.5f);
  ASSERT_EQ(ShownTitle(), "Warning");
  EXPECT_FALSE(engine.quitRequested());
  // No frame runs between the dismissal and the expectations, so the quit request and the clearing
  // of the message must happen inside the call.
  NativeDialogs::Dismiss();
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_FALSE(checker->shownMessage());
}

TEST_F(VpnCheckerControllerTest, AnUnreadableListRecognisesNoVpnAppAndSaysSo) {
  // The app is installed, yet the check passes: without a readable list there is nothing to match
  // it against, and only the log tells this from a real pass.
  engine::PackageManager::SetInstalled({kVpnApp});
  VpnCheckerController* checker = Create();
  checker->SetPackagesFile(folder.path() + "/missing");
  Advance(2.1f);
  EXPECT_TRUE(checker->isTestPassed());
  EXPECT_TRUE(log.Contains("the VPN package list " + folder.path() + "/missing cannot be read"));
}

}  // namespace
