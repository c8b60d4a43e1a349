/*
 * Checks what a purchase does to the coins, the field, the stored counts and the listeners, and
 * that a refused one leaves them alone. Coin purchases need both the price and a free place. Video
 * purchases without a place wait in a queue and drop later, and the free gift is either dropped at
 * once or refused. Tests fill the field, set the coins, call the shop and compare the state before
 * and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioController.h"
#include "core/BoxView.h"
#include "core/GameEvents.h"
#include "core/Item.h"
#include "features/shop/ShopController.h"
#include "features/shop/ShopFixture.h"

namespace {

using engine::Decimal;
using BoxType = BoxView::BoxType;

class ShopPurchaseTest : public shop_testing::ShopFixture {
 protected:
  const BoxView* CrateOn(int index) const { return PlaceAt(index)->GetBox(); }
  // The first crate on the field, in place order; null when there is none.
  const BoxView* FirstCrate() const {
    for (const auto& place : field->Places)
      if (const BoxView* box = place->GetBox()) return box;
    return nullptr;
  }
  // Fills the field with items no two of which merge, but for a pair of grade 0 on places 0, 1.
  void FillLeavingAPair() {
    PutItem(0, 0);
    PutItem(1, 0);
    // The other places get grades from 1 to 8, starting with 3 on place 2, so none of them matches
    // the pair of grade 0.
    for (int i = 2; i < static_cast<int>(field->Places.size()); ++i) PutItem(i, i % 8 + 1);
  }
};

TEST_F(ShopPurchaseTest, ABuyTakesThePriceAndDropsAShopCrateOfTheGrade) {
  const Decimal price = shop->GetCurrentPrice(3);
  // The 5 coins on top show that exactly the price is taken.
  SetCoins(price + Decimal(5));
  int purchased = 0;
  std::vector<std::pair<std::string, int>> bought;
  auto onPurchased = shop->OnItemPurchased.Listen([&] { ++purchased; });
  auto onBought = shop->OnItemBuyed.Listen(
      [&](const std::string& world, int grade) { bought.emplace_back(world, grade); });

  shop->BuyShopItem(3, false);

  EXPECT_EQ(Coins(), Decimal(5));
  ASSERT_EQ(Crates(), 1);
  EXPECT_EQ(FirstCrate()->boxType(), BoxType::BoxShop);
  EXPECT_EQ(FirstCrate()->itemGradeInside(), 3);
  EXPECT_EQ(purchased, 1);
  EXPECT_EQ(bought, (std::vector<std::pair<std::string, int>>{{"World1", 3}}));
  EXPECT_EQ(shop->GetBuyCount(3), 1);
  // Stops the test here when nothing was played, since back() on an empty history is undefined.
  ASSERT_FALSE(AudioController::instance()->history().empty());
  EXPECT_EQ(AudioController::instance()->history().back(), "shop_buy");
}

TEST_F(ShopPurchaseTest, ExactlyThePriceBuysAndLeavesNothing) {
  SetCoins(shop->GetCurrentPrice(1));
  shop->BuyShopItem(1, false);
  EXPECT_EQ(Coins(), Decimal(0));
  EXPECT_EQ(Crates(), 1);
}

// A reason for refusal. A negative coinsBelowPrice means more coins than needed, and an empty
// logged text means no message is looked for.
struct RefusedCase {
  const char* name;
  bool isFull;
  int coinsBelowPrice;
  bool isNotEnoughSpaceShown;
  const char* logged;
};

class ShopRefusedTest : public ShopPurchaseTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(ShopRefusedTest, TakesNoCoinsAndDropsNoCrate) {
  const RefusedCase c = GetParam();
  if (c.isFull) FillWith({1, 2, 3, 4, 5, 6, 7, 8});
  const Decimal coins = shop->GetCurrentPrice(2) - Decimal(c.coinsBelowPrice);
  SetCoins(coins);
  const int cratesBefore = Crates();
  int bought = 0;
  // Listens to the game-wide event, which must stay silent just as the shop's own state must stay
  // unchanged.
  auto onBought = GameEvents::onItemBuyed.Listen([&](const std::string&, int, bool) { ++bought; });

  shop->BuyShopItem(2, false);

  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Crates(), cratesBefore);
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(shop->GetBuyCount(2), 0);
  // A refused purchase does not even write an empty document.
  EXPECT_EQ(Stored(), "");
  EXPECT_EQ(popups->IsOpen(PopupKind::NotEnough), c.isNotEnoughSpaceShown);
  if (*c.logged) {
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

// A full field is refused with the popup even when coins are short too, so the popup does not
// depend on being able to pay. FullField has 100 coins more than the price, which leaves the
// missing place as its only reason.
INSTANTIATE_TEST_SUITE_P(Cases, ShopRefusedTest,
                         testing::Values(RefusedCase{"TooFewCoins", false, 1, false,
                                                     "Not enough coins!"},
                                         RefusedCase{"FullField", true, -100, true, ""},
                                         RefusedCase{"FullFieldAndTooFewCoins", true, 1, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopPurchaseTest, ACrateTheFieldRefusesCostsNothing) {
  // Without a shop crate template the field cannot make the crate although places are free. The
  // coins must still be there afterwards, so the payment has to depend on the crate having
  // dropped.
  std::erase_if(field->_boxTemplates,
                [](const auto& box) { return box->boxType() == BoxType::BoxShop; });
  SetCoins(Decimal(1000000));
  shop->BuyShopItem(1, false);
  EXPECT_EQ(Coins(), Decimal(1000000));
  EXPECT_EQ(Crates(), 0);
  EXPECT_EQ(shop->GetBuyCount(1), 0);
}

TEST_F(ShopPurchaseTest, ABuyInTheFrameOfAMergeThatFreesAPlaceUsesThatPlace) {
  FillLeavingAPair();
  ASSERT_EQ(field->FreeSpaceCount(), 0);
  SetCoins(shop->GetCurrentPrice(1));
  // No frame runs between the merge and the purchase. The place the merge gives up must count as
  // free at once, or the purchase would be refused.
  field->MergeItems(PlaceAt(0)->GetItem(), PlaceAt(1)->GetItem());

  shop->BuyShopItem(1, false);

  EXPECT_EQ(Coins(), Decimal(0));
  EXPECT_EQ(Crates(), 1);
  EXPECT_EQ(field->FreeSpaceCount(), 0);
  // The work left over from the merge runs in this frame; it must neither remove the new crate nor
  // free its place a second time.
  Frame();
  EXPECT_EQ(Crates(), 1);
  EXPECT_EQ(field->FreeSpaceCount(), 0);
  EXPECT_EQ(shop->GetBuyCount(1), 1);
}

TEST_F(ShopPurchaseTest, AVideoCrateWithoutAPlaceWaitsAndDropsOnceOneFrees) {
  FillLeavingAPair();
  int bought = 0;
  auto onBought = GameEvents::onItemBuyed.Listen([&](const std::string&, int grade, bool isFree) {
    EXPECT_EQ(grade, 4);
    EXPECT_TRUE(isFree);
    ++bought;
  });

  // A video crate is already earned, so it is queued instead of refused and the not-enough-space
  // popup stays closed.
  shop->BuyShopItem(4, true);
  EXPECT_TRUE(log.Contains("CANT SPAWN"));
  EXPECT_EQ(shop->spawnFreeBoxes(), std::vector<int>{4});
  EXPECT_FALSE(popups->IsOpen(PopupKind::NotEnough));
  // While the field is full the crate stays in the queue once, and no purchase is reported.
  Advance(2);
  EXPECT_EQ(shop->spawnFreeBoxes(), std::vector<int>{4});
  EXPECT_EQ(bought, 0);

  field->MergeItems(PlaceAt(0)->GetItem(), PlaceAt(1)->GetItem());
  // The merge leaves its result on place 1 and frees place 0. The waiting crate is dropped there
  // within 0.6 seconds.
  Advance(0.6f);

  EXPECT_TRUE(shop->spawnFreeBoxes().empty());
  ASSERT_NE(CrateOn(0), nullptr);
  EXPECT_EQ(CrateOn(0)->boxType(), BoxType::BoxRewardedVideo);
  EXPECT_EQ(CrateOn(0)->itemGradeInside(), 4);
  // The purchase is reported and counted only when the crate drops, and just once.
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(shop->GetBuyCount(4), 1);
}

TEST_F(ShopPurchaseTest, TheFreeGiftDropsAGiftCrateOnlyOnAFreePlace) {
  EXPECT_TRUE(shop->GetFreeGift());
  ASSERT_EQ(Crates(), 1);
  EXPECT_EQ(FirstCrate()->boxType(), BoxType::BoxGift);
  EXPECT_EQ(FirstCrate()->itemGradeInside(), 0);
  EXPECT_TRUE(popups->IsOpen(PopupKind::FreeGift));

  FillWith({1, 2, 3, 4, 5, 6, 7, 8});
  // Closes the popup of the first gift, or the last check could not tell whether the refused gift
  // opened it again.
  popups->CloseTopmost();
  EXPECT_FALSE(shop->GetFreeGift());
  EXPECT_EQ(Crates(), 1);
  EXPECT_TRUE(popups->IsOpen(PopupKind::NotEnough));
  EXPECT_FALSE(popups->IsOpen(PopupKind::FreeGift));
}

TEST_F(ShopPurchaseTest, AGradeOutsideTheTableIsNotForSale) {
  SetCoins(Decimal(1000000));
  // These grades lie just outside the table, which runs from 0 to 9. Both ways of paying are
  // tried, because a free purchase skips the coin check.
  for (int grade : {-1, 10}) {
    shop->BuyShopItem(grade, false);
    shop->BuyShopItem(grade, true);
  }
  EXPECT_EQ(Crates(), 0);
  EXPECT_EQ(Coins(), Decimal(1000000));
  EXPECT_EQ(Stored(), "");
}

}  // namespace
