#pragma once

#include <string>

#include "core/OfflineCoinsPopup.h"
#include "platform/engine/Decimal.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// Greets the returning player with the coins their world earned away, which are on the balance
// already. A rewarded video doubles the amount, a second one doubles it again and closes the
// popup: 1x, 2x or 4x for 0, 1 or 2 videos. Each doubling is paid as soon as its video has earned
// it, so quitting with the popup open loses nothing; closing pays whatever is still owed.
class OfflineEarningPopup : public OfflineCoinsPopup {
 public:
  static constexpr int _MULTIPLIER = 2;
  static constexpr int kMaxVideos = 2;

  engine::Ref<engine::GameObject> _title;
  // Shown after one doubling.
  engine::Ref<engine::GameObject> _titleSecond;
  engine::Ref<engine::Text> _offlineEarnedCoinsText;
  engine::Ref<engine::Text> _doubleOfflineEarnedCoinsText;
  engine::Ref<engine::Button> _doubleButton;
  engine::Ref<engine::Button> _claimButton;
  engine::Ref<engine::Button> _closeButton;
  std::string _earnedString = "You earned %count%";
  int adsWatched = 0;

  // Takes the report, unless one is held still.
  void SetData(const engine::Decimal& coins, const std::string& world) override;
  // A rewarded video for twice the amount; "Not ready" without one loaded.
  void DoubleCoins();
  // Pays what is still owed, then closes.
  void Close() override;

  // The amount shown: the report, doubled once per video.
  const engine::Decimal& amount() const { return _offlineEarnedCoins; }
  bool isActivated() const { return _isActivated; }

  void Awake() override;

 private:
  void OnAdsRewarded(bool isRewarded);
  void ShowAmount();
  // Adds to the world's coins what the amount shown exceeds what was paid.
  void Settle();

  engine::Decimal _offlineEarnedCoins;
  // What the world has been paid for this report: the report itself (by the offline progress,
  // before the popup opened), then each doubling.
  engine::Decimal _paid;
  std::string _world;
  bool _isActivated = false;
};
