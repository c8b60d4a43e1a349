/*
 * Exercises a log file that is held to a size limit by renaming it to a ".1" neighbour and
 * starting afresh. The fixture opens the file in its own temporary folder, writes lines through
 * the returned object and then reads both files back from disk, so the checks cover what reached
 * the disk.
 */
#include "platform/engine/LogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TestEngine.h"

namespace engine {
namespace {

std::string Read(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// Lines of 10 bytes with their newline, in a file kept to 25 bytes: two lines a file.
class LogFileTest : public testing::Test {
 protected:
  static constexpr std::uintmax_t kMax = 25;

  std::unique_ptr<LogFile> Open() {
    std::string error;
    auto file = LogFile::Open(path, kMax, &error);
    EXPECT_TRUE(file) << error;
    return file;
  }

  testing_support::TempDir dir;
  const std::string path = dir.path() + "/merge-idle.log";
};

TEST_F(LogFileTest, ALineThatWouldPassTheLimitMovesTheFileAsideOnce) {
  auto file = Open();
  for (const char* line : {"line 0001", "line 0002", "line 0003", "line 0004", "line 0005"})
    file->WriteLine(line);
  EXPECT_EQ(Read(path), "line 0005\n");
  EXPECT_EQ(Read(path + ".1"), "line 0003\nline 0004\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".2"));
}

TEST_F(LogFileTest, AnEarlierRunsLogCountsTowardsTheLimit) {
  // Two lines of 11 bytes make 22, and 10 more would pass 25.
  std::ofstream(path) << "earlier 01\nearlier 02\n";
  Open()->WriteLine("line 0001");
  EXPECT_EQ(Read(path), "line 0001\n");
  EXPECT_EQ(Read(path + ".1"), "earlier 01\nearlier 02\n");
}

TEST_F(LogFileTest, ALineLongerThanTheLimitStillGetsWritten) {
  auto file = Open();
  const std::string longLine(40, 'x');
  file->WriteLine(longLine);
  file->WriteLine("line 0001");
  EXPECT_EQ(Read(path + ".1"), longLine + "\n");
  EXPECT_EQ(Read(path), "line 0001\n");
}

TEST_F(LogFileTest, WhenTheOldLogCannotBeKeptTheLogStartsOverWithinTheLimit) {
  // A folder under the ".1" name keeps the log from being moved there.
  std::filesystem::create_directory(path + ".1");
  std::string error;
  auto file = LogFile::Open(path, 200, &error);
  ASSERT_TRUE(file) << error;
  for (int i = 0; i < 30; ++i) file->WriteLine("line 0001");
  // The 30 lines come to 300 bytes, so the limit is reached, and the notice counts towards it too.
  EXPECT_LE(std::filesystem::file_size(path), 200u);
  EXPECT_NE(Read(path).find("cannot keep the log as " + path + ".1"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(path + ".1"));
}

TEST_F(LogFileTest, AFolderInThePlaceOfTheFileIsRefused) {
  std::filesystem::create_directory(path);
  std::string error;
  EXPECT_FALSE(LogFile::Open(path, kMax, &error));
  EXPECT_EQ(error, "it is a folder");
}

}  // namespace
}  // namespace engine
