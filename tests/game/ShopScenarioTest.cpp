/*
 * Drives the shop by script in a data folder prepared by SeedShopper. One test buys a grade 1 item
 * and follows the purchase through coins, price, crate and the stored record; the parameterized
 * test presses buttons the shop must refuse and looks for the reason in the error output.
 */
#include <gtest/gtest.h>

#include "game/DumpParts.h"

#include <ostream>
#include <string>

#include "ScriptRun.h"
#include "ShopperPrefs.h"
#include "StoredPrefs.h"
#include "support/TestEngine.h"

using nlohmann::json;
using testing_support::RunScript;
using testing_support::SeedShopper;
using testing_support::TempDir;

namespace {

TEST(ShopScenario, ABuyThroughTheShopTakesThePriceAndDropsTheCrate) {
  TempDir dir;
  SeedShopper(dir.path());
  // One dump is taken with the shop open before the buy, the other half a second after it.
  auto run = RunScript(dir.path(), "press shop\ndump\npress shop:buy:1\nadvance 0.5\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 2u);
  EXPECT_EQ(run.dumps[0]["popups"], json::array({"ShopPopup"}));
  const json& before = World1(run.dumps[0]);
  const json& after = World1(run.dumps[1]);
  EXPECT_EQ(before["coins"], "1000");
  EXPECT_EQ(before["shop"]["1"], json({{"price", "275"}, {"locked", false}, {"buyCount", 0}}));
  // Grades 5 and 6 are the two sides of the limit: the seeded player is offered grades up to 5.
  EXPECT_EQ(before["shop"]["5"]["locked"], false);
  EXPECT_EQ(before["shop"]["6"]["locked"], true);
  // The 1000 seeded coins less the price of 275.
  EXPECT_EQ(after["coins"], "725");
  EXPECT_EQ(after["shop"]["1"]["buyCount"], 1);
  // Asks only that the price has changed, not what it has become.
  EXPECT_NE(after["shop"]["1"]["price"], "275");
  int crates = 0;
  // An empty place is null, for which contains gives false, so it is passed over.
  for (const json& place : after["places"])
    if (place.contains("crate")) {
      EXPECT_EQ(place["crate"], json({{"type", "BoxShop"}, {"grade", 1}}));
      ++crates;
    }
  EXPECT_EQ(crates, 1);
  // Read from the data folder after the program has ended, so the purchase must have been saved
  // and not just shown.
  EXPECT_EQ(testing_support::StoredPrefs(dir.path())["__ShopData_World1"],
            R"({"data":[{"grade":1,"buyCount":1}]})");
}

struct ShopPressCase {
  // Used as the gtest case name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  const char* script;
  const char* error;
};
void PrintTo(const ShopPressCase& c, std::ostream* os) {
  *os << c.script;
}

class ShopPressErrorTest : public testing::TestWithParam<ShopPressCase> {};

TEST_P(ShopPressErrorTest, StopsTheScriptWithTheReason) {
  TempDir dir;
  SeedShopper(dir.path());
  auto run = RunScript(dir.path(), GetParam().script);
  EXPECT_EQ(run.exitCode, 2);
  // Looks for the reason anywhere in the output, so the text around it is free to change.
  EXPECT_NE(run.err.find(GetParam().error), std::string::npos) << run.err;
}

// Closed is the one case without press shop; the others open the shop first, so that the refusal
// concerns the row or the button itself.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ShopPressErrorTest,
    testing::Values(ShopPressCase{"Closed", "press shop:buy:1\n", "the shop is not open"},
                    ShopPressCase{"Locked", "press shop\npress shop:buy:6\n",
                                  "grade 6 is locked in the shop (it offers grades up to 5)"},
                    ShopPressCase{"NoRow", "press shop\npress shop:buy:0\n",
                                  "the shop has no row for grade 0"},
                    ShopPressCase{"NoVideoThere", "press shop\npress shop:video:1\n",
                                  "grade 1 has no video offer (it is on grade 2)"},
                    ShopPressCase{"Unknown", "press shop\npress shop:sell:1\n",
                                  "unknown shop button 'shop:sell:1'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
