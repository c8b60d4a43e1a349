/*
 * Checks that a shop price is the grade's base price times a fixed factor per purchase, whether
 * the purchase count comes from a stored document or from purchases made in the test. Expected
 * prices are rebuilt from the base and compared exactly. The last test drives the price table
 * alone, with a factor of 2.
 */
#include <gtest/gtest.h>

#include <string>

#include "features/shop/GradePrices.h"
#include "features/shop/ShopController.h"
#include "features/shop/ShopFixture.h"

namespace {

using engine::Decimal;

struct PriceCase {
  int grade;
  int bought;
};

// Tests declared with TEST_F on this fixture have no parameter, so they must not call GetParam().
class ShopPriceTest : public shop_testing::ShopFixture,
                      public testing::WithParamInterface<PriceCase> {};

// The base price times the single-precision 1.15 widened to double, once per purchase.
double Expected(double base, int bought) {
  // One multiplication per purchase rounds at each step; a single power could differ in the last
  // digits and fail the exact comparison.
  for (int i = 0; i < bought; ++i) base *= 1.149999976158142;
  return base;
}

TEST_P(ShopPriceTest, RisesByTheWidenedFactorPerPurchase) {
  const PriceCase c = GetParam();
  Store(R"({"data":[{"grade":)" + std::to_string(c.grade) + R"(,"buyCount":)" +
        std::to_string(c.bought) + "}]}");
  EXPECT_EQ(shop->GetBuyCount(c.grade), c.bought);
  EXPECT_EQ(shop->GetCurrentPrice(c.grade),
            Decimal::FromDouble(Expected(items->GetPriceBase(c.grade), c.bought)));
}

INSTANTIATE_TEST_SUITE_P(GradesAndCounts, ShopPriceTest,
                         testing::Values(PriceCase{1, 0}, PriceCase{1, 1}, PriceCase{2, 3},
                                         PriceCase{5, 7}, PriceCase{9, 40}));

TEST_F(ShopPriceTest, PurchasesForCoinsAndForVideosRaiseThePriceAlike) {
  const double base = items->GetPriceBase(2);
  EXPECT_EQ(shop->GetCurrentPrice(2), Decimal::FromDouble(base));
  SetCoins(Decimal(1000000));
  shop->BuyShopItem(2, false);
  shop->BuyShopItem(2, true);
  shop->BuyShopItem(2, false);
  EXPECT_EQ(shop->GetBuyCount(2), 3);
  EXPECT_EQ(shop->GetCurrentPrice(2), Decimal::FromDouble(Expected(base, 3)));
  EXPECT_EQ(shop->GetCurrentPrice(1), Decimal::FromDouble(items->GetPriceBase(1)));
}

// Prices are kept between asks: each purchase, asked one at a time, still gives the fresh figure.
TEST_F(ShopPriceTest, KeptPricesFollowEveryPurchase) {
  const double base = items->GetPriceBase(3);
  SetCoins(Decimal(1000000000));
  // Asking before each purchase makes a kept price go stale at once if a purchase fails to update
  // it.
  for (int bought = 0; bought < static_cast<int>(field->Places.size()); ++bought) {
    ASSERT_EQ(shop->GetBuyCount(3), bought);
    ASSERT_EQ(shop->GetCurrentPrice(3), Decimal::FromDouble(Expected(base, bought))) << bought;
    shop->BuyShopItem(3, bought % 2 == 0);
  }
  EXPECT_GE(shop->GetBuyCount(3), 4);
}

TEST(GradePricesTest, StartsOverOnANewBaseOrAnotherCount) {
  GradePrices prices(2);
  // Factor 2 applied twice: 3 x 2 x 2 = 12. The following calls change the count or the base for
  // the same grade.
  EXPECT_EQ(prices.Price(1, 3, 2), Decimal(12));
  EXPECT_EQ(prices.Price(1, 3, 3), Decimal(24));
  EXPECT_EQ(prices.Price(1, 5, 3), Decimal(40));
  EXPECT_EQ(prices.Price(1, 5, 1), Decimal(10));
  // Grades of -1 and 5000 still get computed prices: 5 x 2 = 10 and 5 x 2 x 2 = 20.
  EXPECT_EQ(prices.Price(-1, 5, 1), Decimal(10));
  EXPECT_EQ(prices.Price(5000, 5, 2), Decimal(20));
}

}  // namespace
