/*
 * Checks that a grade's price rises by a fixed factor with each purchase of that grade. One part
 * stores a count and compares the price with a separately computed one; the other makes real
 * purchases and expects the same rise for coins and for videos.
 */
#include <gtest/gtest.h>

#include <string>

#include "features/shop/ShopController.h"
#include "features/shop/ShopFixture.h"

namespace {

using engine::Decimal;

struct PriceCase {
  int grade;
  int bought;
};

class ShopPriceTest : public shop_testing::ShopFixture,
                      public testing::WithParamInterface<PriceCase> {};

// The base price times the single-precision 1.15 widened to double, once per purchase.
double Expected(double base, int bought) {
  // Multiplying step by step rounds after each purchase. The price is compared for exact equality,
  // so a single power of the factor could differ in the last digits.
  for (int i = 0; i < bought; ++i) base *= 1.149999976158142;
  return base;
}

TEST_P(ShopPriceTest, RisesByTheWidenedFactorPerPurchase) {
  const PriceCase c = GetParam();
  // For grade 2 bought three times this builds {"data":[{"grade":2,"buyCount":3}]}.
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
  // Grade 2 starts at 100 x 2.75 x 2.75 = 756.25 and costs about 869.69 after one purchase.
  const double base = items->GetPriceBase(2);
  EXPECT_EQ(shop->GetCurrentPrice(2), Decimal::FromDouble(base));
  SetCoins(Decimal(1000000));
  shop->BuyShopItem(2, false);
  shop->BuyShopItem(2, true);
  shop->BuyShopItem(2, false);
  EXPECT_EQ(shop->GetBuyCount(2), 3);
  EXPECT_EQ(shop->GetCurrentPrice(2), Decimal::FromDouble(Expected(base, 3)));
  // Counts are kept by grade, so grade 1 still has its base price.
  EXPECT_EQ(shop->GetCurrentPrice(1), Decimal::FromDouble(items->GetPriceBase(1)));
}

}  // namespace
