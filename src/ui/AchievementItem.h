#pragma once

#include <string>
#include <vector>

#include "features/achievements/AchievementType.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class Achievement;
class AchievementsController;

// One row of the achievements popup: the current level's name and requirement, the progress
// towards it, a star per level claimed, a medal by levels claimed, and the claim button with the
// reward the claim would pay.
class AchievementItem : public engine::Component {
 public:
  static constexpr float kRefreshSeconds = 0.5f;

  engine::Ref<engine::Text> _achNameText;
  engine::Ref<engine::Text> _achDescriptionText;
  engine::Ref<engine::Slider> _achProgressSlider;
  engine::Ref<engine::Text> _achProgresText;
  engine::Ref<engine::GameObject> _panelMaxClaimed;
  std::vector<engine::Ref<engine::Image>> _stars;
  std::vector<engine::Sprite> _medals;
  engine::Ref<engine::Image> _medalImage;
  engine::Ref<engine::Button> _claimButton;
  engine::Ref<engine::Text> _achRewardText;
  engine::Ref<engine::Text> _achClaimButtonText;
  std::string textClaim = "CLAIM";
  std::string textReward = "REWARD";
  // Played when a claim paid something.
  engine::AudioClip _clipClaimReward;
  float time = 0;
  bool isCanClaim = false;

  // Shows the achievement of `type` of the world whose achievements `owner` holds.
  void InitItem(AchievementsController* owner, AchievementType type);
  AchievementType type() const { return _type; }
  // The claim button follows whether a level waits for its claim.
  void SetData();
  // Everything the row shows, from the achievement as it is now.
  void SetUi();
  // Claims, plays the reward sound when it paid, and shows the row anew.
  void Claim();

  void Start() override;
  void Update() override;

 private:
  Achievement* achievement() const;
  void ShowLevel(const Achievement& achievement);
  void ShowClaimState(const Achievement& achievement);

  engine::Ref<AchievementsController> _owner;
  AchievementType _type = AchievementType::discover_gems;
  engine::Subscription _clicked;
};
