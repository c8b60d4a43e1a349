#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/BannerSpace.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "ui/HudBuilder.h"
#include "ui/HudFixture.h"
#include "ui/UIScaleAnim.h"
#include "ui/UiButton.h"

namespace {

// A banner of 40 pixels.
class FortyPixelBanner : public BannerSpace {
 public:
  float BannerHeight() const override { return 40; }
};

class HudLayoutAroundBannerTest : public HudFixture {
 protected:
  HudLayoutAroundBannerTest() { BannerSpace::Set(&_banner); }
  ~HudLayoutAroundBannerTest() override {
    BannerSpace::Set(nullptr);
    engine::Input::SetSafeAreaInsets({});
  }

  engine::Rect Bar(const char* path) const {
    return world->Find(path)->GetComponent<engine::RectTransform>()->screenRect();
  }

 private:
  FortyPixelBanner _banner;
};

TEST_F(HudLayoutAroundBannerTest, TheBarsKeepClearOfTheBannerAndTheNotch) {
  engine::Input::SetSafeAreaInsets({0, 50, 0, 0});
  StartWorld();
  Frame();
  const engine::Rect top = Bar(HudBuilder::kTopBarPath);
  const engine::Rect bottom = Bar(HudBuilder::kBottomBarPath);
  EXPECT_NEAR(top.y + top.height, 720 - 50, 1e-3f);
  EXPECT_NEAR(bottom.y, 40, 1e-3f);
  EXPECT_NEAR(bottom.width, 1280, 1e-3f);
  EXPECT_NEAR(bottom.height, HudSettings().bottomBarHeight / 1.5f, 1e-3f);
}

TEST_F(HudLayoutAroundBannerTest, TheHintHandAndTheNewItemBadgesBeatWhileShown) {
  StartWorld();
  SetTutorialStep(10);
  std::vector<engine::GameObject*> badges;
  for (const UiButton* button : world->GetComponentsInChildren<UiButton>(true))
    if (button->_newItem) badges.push_back(button->_newItem.get());
  ASSERT_EQ(badges.size(), 2u);  // the shop's and the achievements'
  for (engine::GameObject* badge : badges) badge->SetActive(true);
  Advance(hud->_handTime + 0.1f, 0.05f);
  ASSERT_TRUE(HandShown());
  std::vector<engine::GameObject*> beating = badges;
  beating.push_back(hud->_handObj.get());
  std::vector<float> largest(beating.size(), 0);
  for (int frame = 0; frame < 20; ++frame) {
    Frame(0.05f);
    for (size_t i = 0; i < beating.size(); ++i)
      largest[i] = std::max(largest[i], beating[i]->transform().localScale().x);
  }
  for (size_t i = 0; i < beating.size(); ++i)
    EXPECT_NEAR(largest[i], 1.15f, 1e-3f) << beating[i]->name;
}

TEST_F(HudLayoutAroundBannerTest, AHandHiddenMidBeatRestsAtItsOwnSize) {
  StartWorld();
  SetTutorialStep(10);
  Advance(hud->_handTime + 0.1f, 0.05f);
  ASSERT_TRUE(HandShown());
  Advance(0.3f, 0.05f);
  EXPECT_GT(hud->_handObj->transform().localScale().x, 1.01f);
  hud->ClickBox();
  Advance(0.1f, 0.05f);
  ASSERT_FALSE(HandShown());
  EXPECT_EQ(hud->_handObj->transform().localScale(), engine::Vec3(1, 1, 1));
}

}  // namespace
