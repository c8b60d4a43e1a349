#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CrateOffer.h"
#include "core/WorldControllerBase.h"
#include "features/shop/GradePrices.h"
#include "features/shop/ShopPurchases.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Decimal.h"
#include "platform/engine/Event.h"

class GameFieldController;

// What the scene sets on a world's shop.
struct ShopControllerSettings {
  // How many grades the shop stays behind the best grade merged.
  int _itemAvailableToBuyOffset = 4;
  // Played on every purchase.
  engine::AudioClip _clipBuy;
};

// The world's crate shop. It offers grades up to a fixed distance behind the best grade merged,
// sells crates of them for coins (each purchase of a grade makes the next one dearer) or for a
// video, and answers its world's crate offer. A bought crate lands on a free place of the field;
// coins are only taken for a crate that landed, and a video's crate that finds no place waits
// until one frees up.
class ShopController : public WorldControllerBase<ShopController>,
                       public CrateOffer,
                       public ShopControllerSettings {
 public:
  // The price factor per earlier purchase of a grade: single-precision 1.15 widened to double.
  static constexpr double kPriceGrowth = static_cast<double>(1.15f);
  // How often a waiting free crate looks for a place, in seconds.
  static constexpr float kFreeCrateRetry = 0.5f;

  // After every purchase, free or paid: the world and the grade.
  engine::Event<const std::string&, int> OnItemBuyed;
  // The highest grade on offer grew.
  engine::Event<> OnNewShopItemAvailable;
  // After a purchase with coins only.
  engine::Event<> OnItemPurchased;

  // The highest grade on offer: the best grade merged minus the offset, not below 0.
  int MaxAvailableGrade() const override;
  // Whether the field's random crates may roll mystery crates.
  bool IsRandomBoxesAvailable() const override { return MaxAvailableGrade() > 1; }

  // The grade's base price, times kPriceGrowth once per earlier purchase of it.
  engine::Decimal GetCurrentPrice(int grade) const;
  std::optional<engine::Decimal> CurrentPrice(int grade) const override {
    return GetCurrentPrice(grade);
  }
  int GetBuyCount(int grade) const;
  // Buys a crate of the grade: for coins, or `isFree` after a video.
  void BuyShopItem(int itemGrade, bool isFree);
  // Drops a gift crate and tells the player; false (and the not-enough-space popup) when the
  // field is full.
  bool GetFreeGift();
  // The grades of the free crates waiting for a place, oldest first.
  const std::vector<int>& spawnFreeBoxes() const { return _spawnFreeBoxes; }

  void InstanceSet() override;
  void Start() override;
  void Update() override;

 private:
  ShopPurchases& Purchases() const;
  bool IsInTable(int grade) const;
  // Drops the free crate, or queues it when it finds no place; true when it dropped.
  bool DropFree(GameFieldController& field, int grade);
  // Takes the price for a crate that dropped; true when it did.
  bool DropPaid(GameFieldController& field, int grade, const engine::Decimal& price);
  void PlayBuySound() const;
  void OnNewItemUnlocked();

  // The last highest grade announced in this run.
  int _maxAvailableGrade = 0;
  float _timer = 0;
  std::vector<int> _spawnFreeBoxes;
  mutable std::optional<ShopPurchases> _itemsData;
  mutable GradePrices _prices{kPriceGrowth};
  engine::Subscription _newItem;
};
