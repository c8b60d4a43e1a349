/*
 * Checks the parser on text in memory and the reader on real files, where a missing file gives
 * nullopt, distinct from the empty list that empty text gives.
 */
#include "services/VpnPackageList.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TestEngine.h"

namespace {

using Packages = std::vector<std::string>;

TEST(VpnPackageList, LinesEndAtLineFeedsAndLoseAFinalCarriageReturn) {
  struct Case {
    const char* text;
    Packages packages;
  };
  // In the case with two carriage returns only the last is dropped and the other stays in the
  // name; blank lines give no entry.
  for (const Case& c :
       {Case{"a.vpn\nb.vpn\n", {"a.vpn", "b.vpn"}}, Case{"a.vpn\r\nb.vpn", {"a.vpn", "b.vpn"}},
        Case{"a.vpn\r\r\n", {"a.vpn\r"}}, Case{"\n\r\na.vpn\n\n", {"a.vpn"}}, Case{"", {}}})
    EXPECT_EQ(ParseVpnPackageList(c.text), c.packages) << c.text;
}

TEST(VpnPackageList, AFileIsReadWholeAndAMissingOneIsNoList) {
  testing_support::TempDir folder;
  std::ofstream(folder.path() + "/vpnList") << "a.vpn\r\nb.vpn\r\n";
  EXPECT_EQ(ReadVpnPackageList(folder.path() + "/vpnList"), (Packages{"a.vpn", "b.vpn"}));
  EXPECT_EQ(ReadVpnPackageList(folder.path() + "/missing"), std::nullopt);
}

}  // namespace
