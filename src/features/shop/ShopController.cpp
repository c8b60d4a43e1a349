/*
 * Sells crates of one world's items for coins, and drops free and gift crates on its field.
 * BuyShopItem is the common path: it checks the grade, lets DropFree or DropPaid place the crate,
 * and only after a successful drop records the purchase and raises the events. Free crates that
 * cannot drop wait in _spawnFreeBoxes, from which Update sends them through BuyShopItem again.
 * Prices follow from the recorded purchases, which are loaded at first use.
 */
#include "features/shop/ShopController.h"

#include <algorithm>
#include <limits>

#include "core/AudioController.h"
#include "core/BoxView.h"
#include "core/GameEvents.h"
#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/ItemsController.h"
#include "core/PopupController.h"
#include "features/shop/ShopPopups.h"
#include "persistence/SaveableDecimal.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace {

void ShowNotEnoughSpace() {
  if (PopupController* popups = PopupController::instance()) popups->ShowNotEnoghSpacePopup();
}

}  // namespace

// The shop trails the highest merged grade by the offset: with 7 merged and an offset of 4, grade
// 3 is the highest on offer. Early on the difference would be negative, so it stops at 0.
int ShopController::MaxAvailableGrade() const {
  const GameFieldController* field = gameFieldController();
  if (!field) return 0;
  return std::max(field->MaxItemGradeMerged() - _itemAvailableToBuyOffset, 0);
}

engine::Decimal ShopController::GetCurrentPrice(int grade) const {
  const ItemsController* items = itemsController();
  if (!items) return {};
  return _prices.Price(grade, items->GetPriceBase(grade), GetBuyCount(grade));
}

int ShopController::GetBuyCount(int grade) const {
  return Purchases().Count(grade);
}

ShopPurchases& ShopController::Purchases() const {
  if (!_itemsData) {
    _itemsData.emplace(world());
    // Without the world's table no grade is known to be outside it.
    const ItemsController* items = itemsController();
    _itemsData->Load(items ? items->GradesCount() : std::numeric_limits<int>::max());
  }
  return *_itemsData;
}

bool ShopController::IsInTable(int grade) const {
  const ItemsController* items = itemsController();
  return items && grade >= 0 && grade < items->GradesCount();
}

void ShopController::BuyShopItem(int itemGrade, bool isFree) {
  GameFieldController* field = gameFieldController();
  if (!field || !IsInTable(itemGrade)) {
    engine::Log::Warning("Shop " + world() + ": grade " + std::to_string(itemGrade) +
                         " is not for sale");
    return;
  }
  // A free crate skips this check, because DropFree queues it when the field has no room.
  if (!isFree && !field->HasFreeSpace()) {
    ShowNotEnoughSpace();
    return;
  }
  // Taken before the purchase is recorded, since the price depends on the purchase count.
  const engine::Decimal price = GetCurrentPrice(itemGrade);
  if (isFree ? !DropFree(*field, itemGrade) : !DropPaid(*field, itemGrade, price)) return;
  Purchases().Add(itemGrade);
  OnItemBuyed.Raise(world(), itemGrade);
  GameEvents::onItemBuyed.Raise(world(), itemGrade, isFree);
}

// Returning false for a queued crate keeps BuyShopItem from recording it or raising events until a
// retry really drops it.
bool ShopController::DropFree(GameFieldController& field, int grade) {
  if (!field.SpawnBox(BoxView::BoxType::BoxRewardedVideo, grade, nullptr)) {
    _spawnFreeBoxes.push_back(grade);
    engine::Log::Info("CANT SPAWN");
    return false;
  }
  PlayBuySound();
  return true;
}

bool ShopController::DropPaid(GameFieldController& field, int grade, const engine::Decimal& price) {
  GameplayController* gameplay = gameplayController();
  if (!gameplay || gameplay->coins().count() < price) {
    engine::Log::Info("Not enough coins!");
    return false;
  }
  // The crate drops before the coins are taken, so a failed drop costs the player nothing.
  if (!field.SpawnBox(BoxView::BoxType::BoxShop, grade, nullptr)) {
    engine::Log::Warning("Shop " + world() + ": no crate of grade " + std::to_string(grade) +
                         " could drop; nothing was sold");
    return false;
  }
  gameplay->coins().Consume(price);
  PlayBuySound();
  OnItemPurchased.Raise();
  return true;
}

void ShopController::PlayBuySound() const {
  if (AudioController* audio = AudioController::instance()) audio->PlaySound(_clipBuy, 1, 1);
}

bool ShopController::GetFreeGift() {
  GameFieldController* field = gameFieldController();
  if (!field || !field->HasFreeSpace()) {
    ShowNotEnoughSpace();
    return false;
  }
  if (!field->SpawnBox(BoxView::BoxType::BoxGift, 0, nullptr)) {
    engine::Log::Warning("Shop " + world() + ": the gift crate could not drop");
    return false;
  }
  ShopPopups::ShowFreeGiftPopup();
  return true;
}

void ShopController::InstanceSet() {
  WorldControllerBase::InstanceSet();
  // Only the instance registered for the world makes the offer, so a second controller of the same
  // world does not replace it.
  if (GetInstance(world()) == this) CrateOffer::Set(world(), this, this);
}

void ShopController::Start() {
  GameFieldController* field = gameFieldController();
  if (!field) return;
  // The listener holds a Ref and tests it, so an unlock heard after the controller is gone does
  // nothing.
  engine::Ref<ShopController> self(this);
  _newItem = field->OnNewItemUnlocked.Listen([self] {
    if (self) self->OnNewItemUnlocked();
  });
}

void ShopController::OnNewItemUnlocked() {
  const int available = MaxAvailableGrade();
  if (available <= _maxAvailableGrade) return;
  _maxAvailableGrade = available;
  OnNewShopItemAvailable.Raise();
}

void ShopController::Update() {
  if (_spawnFreeBoxes.empty()) return;
  _timer += engine::Time::deltaTime();
  if (_timer <= kFreeCrateRetry) return;
  // Reset even when the field turns out full, so each retry waits the whole interval again and at
  // most one crate leaves the queue per interval.
  _timer = 0;
  const GameFieldController* field = gameFieldController();
  if (!field || !field->HasFreeSpace()) return;
  const int grade = _spawnFreeBoxes.front();
  // Removed before the attempt, because a failed drop appends the grade again; removing it
  // afterwards could leave it queued twice.
  _spawnFreeBoxes.erase(_spawnFreeBoxes.begin());
  BuyShopItem(grade, true);
}
