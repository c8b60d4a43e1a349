#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Decimal.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class GameplayController;
class ShopController;

// One row of the shop: a grade of the world shown, locked until the shop offers it, with its
// price, a buy button that is pressable while the coins suffice and, on one row, an offer to take
// the crate for a video. Its parts are the children of these names, found again in every copy.
class ShopItem : public engine::Component {
 public:
  static constexpr const char* kIconName = "Icon";
  static constexpr const char* kNameName = "Name";
  static constexpr const char* kDescriptionName = "Description";
  static constexpr const char* kPriceName = "Price";
  static constexpr const char* kLockedBaseName = "LockedBase";
  static constexpr const char* kBuyName = "Buy";
  static constexpr const char* kVideoName = "Video";
  // Seconds after the row starts before the buy button follows the coins.
  static constexpr float kRefreshDelay = 0.3f;

  // The picture of a locked row.
  engine::Sprite _unknownSprite;
  engine::Ref<engine::Image> _itemIcon;
  engine::Ref<engine::Text> _itemName;
  engine::Ref<engine::Text> _itemDescription;
  engine::Ref<engine::Text> _itemPrice;
  engine::Ref<engine::GameObject> _lockedBase;
  engine::Ref<engine::Button> _buyButton;
  engine::Ref<engine::Button> _buyByAdsButton;

  // Shows the grade of the world: locked, or open with its price.
  void InitItem(int grade, const std::string& world);
  void Buy();
  // Offers the crate for a rewarded video.
  void BuyAds();
  void OnRewardedWatched(bool isReward);
  engine::Decimal CalculateCost() const;
  // The highest grade the world's shop offers.
  int maxGrade() const;
  // The one grade offered for a video: maxGrade - 3, or 0 (no row) when that is not positive.
  int adsItemGrade() const;

  bool isLocked() const { return _isLocked; }
  int itemGrade() const { return _itemGrade; }
  const std::string& worldName() const { return _world; }
  const engine::Decimal& currentCost() const { return _currentCost; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void FindParts();
  void WireButtons();
  void ShowLocked();
  void ShowOpen();
  void ShowPrice();
  void OnItemBuyed(const std::string& world, int grade);

  bool _isLocked = false;
  int _itemGrade = 0;
  std::string _world;
  engine::Ref<ShopController> _shopController;
  float _timer = 0;
  engine::Ref<GameplayController> _gpc;
  engine::Decimal _currentCost;
  bool _isInitialized = false;
  engine::Subscription _bought;
};
