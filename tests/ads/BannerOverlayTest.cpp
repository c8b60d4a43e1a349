/*
 * Checks the strip drawn behind the banner: its place and size on a fixed screen, and when it is
 * visible. The overlay is built by a function registered with the manager, so registration comes
 * before the manager is created. The strip either follows the banner with a short delay or stays
 * on permanently, depending on a manager setting.
 */
#include "ads/BannerOverlay.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using AdNetworks::BannerOverlay;
using AdNetworks::Position;

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr float kDpi = 320;

class BannerOverlayTest : public ads_testing::AdsFixture {
 protected:
  BannerOverlayTest() {
    engine::Input::SetScreen(kWidth, kHeight, kDpi);
    engine::Input::BeginFrame();
    // Has to precede Start, because the manager created there uses the registered builder.
    BannerOverlay::Install();
  }
  ~BannerOverlayTest() override {
    // The builder is shared by the whole process, so leaving it set would give managers in later
    // tests an overlay too.
    AdNetworks::AdNetworksManager::SetOverlayBuilder(nullptr);
    engine::Input::Reset();
  }

  void Start(Position position, bool always) {
    AdNetworks::AdNetworksManagerSettings settings;
    settings.settingsDefault = Units("banner-1", "inter-1", "rewarded-1");
    settings.settingsDefault.bannerUnits.unit.adPosition = position;
    settings.isShowBannerOverlayAlways = always;
    AddManager(settings);
    UntilInitialized();
    // The overlay is not relied on at the moment of initialisation; four more frames let it
    // appear.
    Frames(4);
  }
  BannerOverlay* Overlay() const {
    auto* overlay = engine.FindObjectOfType<BannerOverlay>(true);
    EXPECT_NE(overlay, nullptr);
    return overlay;
  }
  engine::GameObject* Panel() const { return Overlay()->_panel.get(); }
};

struct EdgeCase {
  const char* name;
  Position position;
};

class BannerOverlayEdgeTest : public BannerOverlayTest,
                              public testing::WithParamInterface<EdgeCase> {};

TEST_P(BannerOverlayEdgeTest, TheStripSpansTheWidthAtTheBannersEdge) {
  const EdgeCase& c = GetParam();
  Start(c.position, true);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Overlay()->gameObject()->name, BannerOverlay::kObjectName);
  EXPECT_EQ(Panel()->name, "BannerOverlayCanvas");
  EXPECT_EQ(Panel()->GetComponent<engine::Canvas>()->sortingOrder, BannerOverlay::kSortingOrder);
  EXPECT_TRUE(Panel()->activeInHierarchy());

  const float height = kDpi / 3.2026143f;
  EXPECT_FLOAT_EQ(BannerOverlay::BannerHeight(), height);
  engine::GameObject* strip = Panel()->Find("ImageBannerOverlay");
  ASSERT_NE(strip, nullptr);
  const engine::Rect rect = strip->GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_FLOAT_EQ(rect.x, 0);
  EXPECT_FLOAT_EQ(rect.width, kWidth);
  EXPECT_NEAR(rect.height, height, 1e-3f);
  // Screen y grows upwards from the bottom edge, so the bottom strip starts at 0 and the top one
  // at 1280 - 99.92, about 1180.08.
  EXPECT_NEAR(rect.y, c.position == Position::Top ? kHeight - height : 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Edges, BannerOverlayEdgeTest,
                         testing::Values(EdgeCase{"Bottom", Position::Bottom},
                                         EdgeCase{"Top", Position::Top}),
                         [](const testing::TestParamInfo<EdgeCase>& info) {
                           return info.param.name;
                         });

TEST_F(BannerOverlayTest, FollowsTheBannerWithinAQuarterSecond) {
  Start(Position::Bottom, false);
  manager->ShowBanner("", "", true);
  // Allows the banner up to 100 frames of 0.05 s, 5 s in all, and stops as soon as it shows.
  for (int i = 0; i < 100 && !manager->IsBannerShowing(); ++i) Frames(1, 0.05f);
  ASSERT_TRUE(manager->IsBannerShowing());
  // Six frames make 0.3 s, just over the quarter second the overlay may lag behind.
  Seconds(0.3f, 0.05f);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->activeInHierarchy());

  manager->HideBanner();
  Seconds(0.3f, 0.05f);
  // The panel is switched off but kept, so it can still be queried here.
  EXPECT_FALSE(Panel()->activeInHierarchy());
}

TEST_F(BannerOverlayTest, StaysOnWithoutABannerWhenKeptOnAlways) {
  Start(Position::Bottom, true);
  ASSERT_FALSE(manager->IsBannerShowing());
  ASSERT_NE(Panel(), nullptr);
  // Switched off by hand to prove that the overlay keeps restoring it, not merely that it began
  // switched on.
  Panel()->SetActive(false);
  Seconds(0.3f, 0.05f);
  EXPECT_TRUE(Panel()->activeInHierarchy());
}

}  // namespace
