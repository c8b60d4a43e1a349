#include "support/net/TestFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

TestFolder::TestFolder(const std::string& prefix)
    : _path(std::filesystem::temp_directory_path() /
            (prefix + "-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
  std::filesystem::remove_all(_path);
  std::filesystem::create_directories(_path);
}

TestFolder::~TestFolder() {
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}
