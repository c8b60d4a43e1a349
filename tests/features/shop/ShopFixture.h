#pragma once

#include <string>

#include "core/GameFieldController.h"
#include "core/GameplayController.h"
#include "core/ItemsController.h"
#include "core/Place.h"
#include "core/PopupController.h"
#include "features/shop/ShopController.h"
#include "persistence/CryptorgraphyCreditsHelper.h"
#include "persistence/EncryptedJsonPrefs.h"
#include "persistence/PlayerPrefsManager.h"
#include "persistence/SaveableDecimal.h"
#include "platform/engine/GameObject.h"
#include "support/WorldFixture.h"

namespace shop_testing {

// A popup that only fills its registry slot.
template <PopupKind Kind>
class SlotPopup : public UIPopup {
 public:
  PopupKind kind() const override { return Kind; }
};

// A started world whose grade 0 costs 100 coins (so grade g costs 100 x 2.75^g before
// purchases), and a popup registry with the not-enough-space and free-gift popups. Stored shop
// documents are put in place with Store() before the shop first reads them.
class ShopFixture : public testing_support::WorldFixture {
 protected:
  static constexpr const char* kKey = "ShopData_World1";

  ShopFixture() {
    items->grades[0].cost = 100;
    engine::GameObject* root = engine.CreateGameObject("Popups");
    root->SetActive(false);
    AddPopup<SlotPopup<PopupKind::NotEnough>>(root);
    AddPopup<SlotPopup<PopupKind::FreeGift>>(root);
    popups = root->AddComponent<PopupController>();
    root->SetActive(true);
    StartWorld();
    shop = ShopController::GetInstance("World1");
    shop->_clipBuy = {"shop_buy", 0.3f};
  }

  template <class Popup>
  void AddPopup(engine::GameObject* root) {
    engine::GameObject* object = engine.CreateGameObject("Popup", root);
    object->SetActive(false);
    object->AddComponent<Popup>();
  }

  static void Store(const std::string& document) { EncryptedJsonPrefs::Write(kKey, document); }
  // The decrypted text stored under the key; empty when there is none.
  static std::string Stored(const std::string& key = kKey) {
    return CryptorgraphyCreditsHelper::Decrypt(PlayerPrefsManager::GetString(key)).value_or("");
  }

  void SetCoins(const engine::Decimal& coins) { gameplay->coins().SetCount(coins); }
  engine::Decimal Coins() const { return gameplay->coins().count(); }
  int Crates() const {
    int crates = 0;
    for (const auto& place : field->Places)
      if (place && place->HasBox()) ++crates;
    return crates;
  }

  ShopController* shop = nullptr;
  PopupController* popups = nullptr;
};

}  // namespace shop_testing
