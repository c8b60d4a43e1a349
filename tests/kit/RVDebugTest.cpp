#include "kit/RVDebug.h"

#include <gtest/gtest.h>

namespace {

TEST(RVDebugTest, WritesNothingWhileSwitchedOff) {
  static_assert(!RVKit::RVDebug::isLog);
  engine::LogCapture log;
  for (const char* text : {"", "Retrieved placement: main", "### [DEBUG]: x", "\n"}) {
    RVKit::RVDebug::Log(text);
    RVKit::RVDebug::LogWarning(text);
    RVKit::RVDebug::LogError(text);
  }
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
