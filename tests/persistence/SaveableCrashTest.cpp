/*
 * Kills a child process once it reports ready, then opens the folder it wrote to and compares the
 * counter left there with the time of the kill. The bounds take the counter as milliseconds since
 * the base passed to the child.
 */
#include <gtest/gtest.h>

#include <string>

#include "persistence/SaveableInt.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/child/MonotonicMs.h"
#include "support/KilledChild.h"
#include "support/TestEngine.h"

namespace {

TEST(SaveableCrash, KilledGameKeepsACounterAtMostAboutASecondOld) {
  testing_support::TempDir dir;
  const std::int64_t base = engine::MonotonicMs();
  const testing_support::KilledChild child = testing_support::RunUntilLineThenKill(
      {SAVEABLE_CRASH_CHILD, dir.path(), std::to_string(base)}, "ready");
  const std::int64_t killedAt = engine::MonotonicMs() - base;
  ASSERT_TRUE(child.ready) << "the child exited before it was ready";
  ASSERT_TRUE(child.killed);

  std::string error;
  auto store = engine::PrefsStore::Open(dir.path(), &error);
  ASSERT_NE(store, nullptr) << error;
  engine::PrefsStore::SetCurrent(store.get());
  const int stored = SaveableInt::Getint("crash_counter", -1);
  engine::PrefsStore::SetCurrent(nullptr);
  // For a kill at 5000 ms, values from 3500 to 5000 pass.
  EXPECT_GE(stored, killedAt - 1500);
  EXPECT_LE(stored, killedAt);
}

}  // namespace
