/*
 * Kills a child process that keeps writing its clock into a store, then reopens the store and
 * checks how old the last committed reading is.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/store/PrefsStore.h"
#include "platform/store/child/MonotonicMs.h"
#include "support/KilledChild.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

TEST(PrefsStoreCrash, KilledGameLosesAtMostAboutASecond) {
  testing_support::TempDir dir;
  const std::int64_t base = MonotonicMs();
  const testing_support::KilledChild child = testing_support::RunUntilLineThenKill(
      {PREFS_CRASH_CHILD, dir.path(), std::to_string(base)}, "ready");
  // Taken after the kill, so no stored reading can be later. Both processes subtract the same
  // base, which keeps the numbers small enough for an int.
  const std::int64_t killedAt = MonotonicMs() - base;
  ASSERT_TRUE(child.ready) << "the child exited before it was ready";
  ASSERT_TRUE(child.killed);

  std::string error;
  auto store = PrefsStore::Open(dir.path(), &error);
  ASSERT_NE(store, nullptr) << error;
  const int stored = store->GetInt("crash_clock_ms", -1);
  // Allows the one-second flush delay plus half a second of slack.
  EXPECT_GE(stored, killedAt - 1500);
  EXPECT_LE(stored, killedAt);
}

}  // namespace
}  // namespace engine
