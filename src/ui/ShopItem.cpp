/*
 * Fills one shop row and passes its purchases on. InitItem binds the row to a grade and a world,
 * then shows it locked or open. From then on the controller's purchase event refreshes the price,
 * while Update compares the coins with the stored cost. Coins buy directly through the controller;
 * the video path first needs room on the field and then a watched video.
 */
#include "ui/ShopItem.h"

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/ItemsController.h"
#include "core/PopupController.h"
#include "features/shop/ShopController.h"
#include "persistence/Extensions.h"
#include "persistence/SaveableDecimal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/VideoMessages.h"
#include "ui/RewardedVideoFor.h"

namespace {

template <class T>
T* Part(engine::GameObject& row, const char* name) {
  engine::GameObject* part = row.Find(name);
  return part ? part->GetComponent<T>() : nullptr;
}

}  // namespace

void ShopItem::FindParts() {
  engine::GameObject& row = *gameObject();
  _itemIcon = Part<engine::Image>(row, kIconName);
  _itemName = Part<engine::Text>(row, kNameName);
  _itemDescription = Part<engine::Text>(row, kDescriptionName);
  _itemPrice = Part<engine::Text>(row, kPriceName);
  _lockedBase = row.Find(kLockedBaseName);
  _buyButton = Part<engine::Button>(row, kBuyName);
  _buyByAdsButton = Part<engine::Button>(row, kVideoName);
}

void ShopItem::Awake() {
  FindParts();
  WireButtons();
}

void ShopItem::WireButtons() {
  // The handlers hold a weak reference, so a press after the row is destroyed does nothing.
  engine::Ref<ShopItem> self(this);
  if (_buyButton)
    _buyButton->onClick.Subscribe([self] {
      if (self) self->Buy();
    });
  if (_buyByAdsButton)
    _buyByAdsButton->onClick.Subscribe([self] {
      if (self) self->BuyAds();
    });
}

int ShopItem::maxGrade() const {
  // Without a controller the result is 0, which locks every grade above 0.
  return _shopController ? _shopController->MaxAvailableGrade() : 0;
}

int ShopItem::adsItemGrade() const {
  // A highest grade of 7 puts the offer on grade 4; a highest grade of 3 gives 0.
  const int grade = maxGrade() - 3;
  return grade > 0 ? grade : 0;
}

engine::Decimal ShopItem::CalculateCost() const {
  return _shopController ? _shopController->GetCurrentPrice(_itemGrade) : engine::Decimal();
}

void ShopItem::InitItem(int grade, const std::string& world) {
  // The icon stands for all the parts: while it is unset they are looked up here, so filling the
  // row does not rely on Awake having run.
  if (!_itemIcon) FindParts();
  _world = world;
  _itemGrade = grade;
  _gpc = GameplayController::GetInstance(world);
  _shopController = ShopController::GetInstance(world);
  // The old subscription goes first, so a row refilled for another world stops hearing the
  // previous controller.
  _bought.Reset();
  engine::Ref<ShopItem> self(this);
  if (_shopController)
    _bought = _shopController->OnItemBuyed.Listen([self](const std::string& w, int g) {
      if (self) self->OnItemBuyed(w, g);
    });
  _isLocked = maxGrade() < grade;
  if (_isLocked)
    ShowLocked();
  else
    ShowOpen();
  if (_lockedBase) _lockedBase->SetActive(_isLocked);
  if (_buyButton) _buyButton->interactable = !_isLocked;
  _isInitialized = true;
}

void ShopItem::ShowLocked() {
  if (_itemIcon) _itemIcon->sprite = _unknownSprite;
  if (_itemName) _itemName->text = "???";
  if (_itemDescription) _itemDescription->text.clear();
  if (_buyByAdsButton) _buyByAdsButton->gameObject()->SetActive(false);
}

void ShopItem::ShowOpen() {
  // Set on every fill, because the same row may have shown another grade or been locked before.
  if (_buyByAdsButton) _buyByAdsButton->gameObject()->SetActive(_itemGrade == adsItemGrade());
  if (const ItemsController* items = ItemsController::GetInstance(_world)) {
    const ItemGradeData& data = items->GetGradeData(_itemGrade);
    if (_itemIcon) _itemIcon->sprite = data.sprite;
    // An item without a name of its own shows its sprite's name.
    if (_itemName) _itemName->text = data.name.empty() ? data.sprite.name : data.name;
    if (_itemDescription) _itemDescription->text = data.nameSubset;
  }
  ShowPrice();
}

void ShopItem::ShowPrice() {
  // The cost is kept so that Update can compare it each frame without asking the controller again.
  _currentCost = CalculateCost();
  if (_itemPrice) _itemPrice->text = Extensions::ToStringShorten(_currentCost);
}

void ShopItem::OnItemBuyed(const std::string& world, int grade) {
  // Purchases of other grades or worlds leave this row's price as it is.
  if (world == _world && grade == _itemGrade) ShowPrice();
}

void ShopItem::Update() {
  _timer += engine::Time::deltaTime();
  // The timer is never reset, so the delay holds back only the first checks; after it the button
  // is updated every frame.
  if (_timer <= kRefreshDelay || !_isInitialized || !_buyButton) return;
  _buyButton->interactable = !_isLocked && _gpc && _gpc->coins().count() >= _currentCost;
}

void ShopItem::OnDisable() {
  // A hidden row no longer hears purchases; InitItem must run again to subscribe it and refresh
  // its price.
  _bought.Reset();
}

void ShopItem::Buy() {
  if (_shopController) _shopController->BuyShopItem(_itemGrade, false);
}

void ShopItem::BuyAds() {
  const GameFieldController* field = GameFieldController::GetInstance(_world);
  // Checked before the video, so none starts while the field is full; a missing field counts as
  // full.
  if (!field || !field->HasFreeSpace()) {
    if (PopupController* popups = PopupController::instance()) popups->ShowNotEnoghSpacePopup();
    return;
  }
  ShowRewardedVideoFor(this, &ShopItem::OnRewardedWatched,
                       &VideoMessages::ShowMessageVideoNotReady);
}

void ShopItem::OnRewardedWatched(bool isReward) {
  if (isReward) {
    // The flag is true for a crate earned by video and false for one bought with coins.
    if (_shopController) _shopController->BuyShopItem(_itemGrade, true);
    return;
  }
  VideoMessages::ShowMessageVideoNotWatched();
  engine::Log::Info("Please watch entire video!");
}
