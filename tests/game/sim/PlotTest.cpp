/*
 * Runs short simulations through the command's entry point and checks the files and the plot they
 * leave. A second test compares two finished runs and checks the printed differences and the wider
 * picture. The image size is read from the PNG header, so no image library is needed, and the
 * tests are skipped where matplotlib cannot be imported.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/sim/BalancePlot.h"
#include "game/sim/SimulateCommand.h"
#include "support/TestEngine.h"

namespace {

using testing_support::TempDir;

struct PngSize {
  uint32_t width = 0, height = 0;
};

uint32_t BigEndian(const unsigned char* bytes) {
  // PNG stores its numbers with the highest byte first: 00 00 03 E8 gives 3 * 256 + 232 = 1000.
  return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// The size in the header of a PNG file; zero when the file is not a PNG.
PngSize SizeOfPng(const std::string& path) {
  // The buffer starts zeroed, so a missing or very short file fails the signature test below
  // instead of leaving stray bytes to compare.
  unsigned char header[24] = {};
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(signature, signature + 8, header) ||
      std::string(header + 12, header + 16) != "IHDR")
    return {};
  // After the 8 signature bytes come 4 of chunk length and 4 of chunk type, so the width starts at
  // byte 16 and the height at 20.
  return {BigEndian(header + 16), BigEndian(header + 20)};
}

class Plot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system(
            (std::string(balance_plot::kPython) + " -c 'import matplotlib' 2>/dev/null").c_str()) !=
        0)
      GTEST_SKIP() << "python3-matplotlib is not installed (./do installs it)";
  }
  // A short idle run into `folder`; its exit status.
  int Run(const std::string& folder, const std::string& seed) {
    std::ostringstream out, err;
    // 0.05 hours is 180 s of simulated time.
    const int code = RunSimulateCommand(
        {"--hours", "0.05", "--policy", "idle", "--seed", seed, "--out", folder}, out, err);
    EXPECT_EQ(code, 0) << err.str();
    return code;
  }
  TempDir a, b, both;
};

TEST_F(Plot, ARunLeavesItsFourFilesAndAPngOfTheExpectedSize) {
  ASSERT_EQ(Run(a.path(), "1"), 0);
  for (const char* file : {"timeline.csv", "events.csv", "summary.json", "balance.png"})
    EXPECT_TRUE(std::filesystem::is_regular_file(a.path() + "/" + file)) << file;
  const PngSize size = SizeOfPng(a.path() + "/balance.png");
  EXPECT_EQ(size.width, 1000u);
  EXPECT_EQ(size.height, 700u);
}

TEST_F(Plot, CompareDrawsTwoRunsSideBySideAndPrintsTheDifferences) {
  ASSERT_EQ(Run(a.path(), "1"), 0);
  ASSERT_EQ(Run(b.path(), "2"), 0);
  std::ostringstream out, err;
  ASSERT_EQ(RunSimulateCommand({"--compare", a.path(), b.path(), "--out", both.path()}, out, err),
            0)
      << err.str();
  // The seeds are the known difference between the runs: from 1 to 2 is +1, which is 100% of the
  // first value.
  EXPECT_NE(out.str().find("/seed: 1 -> 2  (+1, +100%)"), std::string::npos) << out.str();
  // The real time a run took must not be listed as a difference.
  EXPECT_EQ(out.str().find("/realSeconds"), std::string::npos) << out.str();
  const PngSize size = SizeOfPng(both.path() + "/balance.png");
  EXPECT_EQ(size.width, 1600u);
  EXPECT_EQ(size.height, 700u);
}

}  // namespace
