/*
 * Checks the placement label: the remote main part, then a bar and the custom parts separated by
 * spaces. Each row may set the remote value, adds its parts in order and compares the joined text.
 */
#include "ads/Placements.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using AdNetworks::Placements;

namespace {

struct PlacementCase {
  const char* name;
  bool retrieved;
  std::string remote;
  std::vector<std::pair<std::string, std::string>> parts;  // placement, identifier
  std::string expected;
};

class PlacementText : public testing::TestWithParam<PlacementCase> {
 protected:
  // The parts are static and would leak from one row into the next, so they are cleared on both
  // sides.
  void SetUp() override { Placements::Clear(); }
  void TearDown() override { Placements::Clear(); }
};

TEST_P(PlacementText, MainPartThenCustomParts) {
  const PlacementCase& c = GetParam();
  if (c.retrieved) Placements::Set(c.remote);
  for (const auto& [placement, identifier] : c.parts)
    Placements::AddPlacementCustom(placement, identifier);
  EXPECT_EQ(Placements::Get(), c.expected);
}

// Without a remote value the custom parts are left out. A part with no identifier gets one from
// its position, which is why "plc_0" replaces "shop" and keeps its place. An empty main part still
// leaves the bar.
INSTANTIATE_TEST_SUITE_P(
    Labels, PlacementText,
    testing::Values(
        PlacementCase{"NotRetrieved", false, "", {{"shop", ""}}, "max_placement_invalid"},
        PlacementCase{"EmptyRemote", true, "", {}, ""},
        PlacementCase{"RemoteOnly", true, "main", {}, "main"},
        PlacementCase{"TwoParts", true, "main", {{"shop", ""}, {"bonus", ""}}, "main|shop bonus"},
        PlacementCase{"ReplacedInPlace",
                      true,
                      "main",
                      {{"shop", ""}, {"bonus", ""}, {"gift", "plc_0"}},
                      "main|gift bonus"},
        PlacementCase{"NamedPart", true, "", {{"spin", "wheel"}}, "|spin"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
