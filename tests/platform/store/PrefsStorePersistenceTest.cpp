/*
 * Exercises PrefsStore on a real file: when pending changes are committed, what survives a failed
 * commit, and how holds, groups and discarding alter that. Tests move time through the fixture's
 * clock or pass it to CommitPendingIfDue. They read the file through SqliteProbe, a separate
 * connection that sees committed rows only, so a value can be readable from the store while it is
 * still absent from the file.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <limits>

#include "SqliteProbe.h"
#include "platform/engine/Log.h"
#include "platform/store/PrefsStore.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

using std::chrono::milliseconds;

// A store on a temp folder whose flush clock stands still unless the test moves it.
class PrefsStoreFile : public testing::Test {
 protected:
  std::unique_ptr<PrefsStore> Open() {
    // The clock captures the fixture, so a store opened here must not outlive it.
    return Open({.flushDelay = milliseconds(1000), .clock = [this] { return now.load(); }});
  }
  std::unique_ptr<PrefsStore> Open(const PrefsStoreOptions& options) {
    std::string error;
    auto store = PrefsStore::Open(dir.path(), &error, options);
    EXPECT_NE(store, nullptr) << error;
    return store;
  }
  // Nothing commits but what the test asks for: no flush thread races it.
  std::unique_ptr<PrefsStore> OpenWithoutFlushThread() {
    return Open({.flushDelay = milliseconds(1000),
                 .clock = [this] { return now.load(); },
                 .backgroundFlush = false});
  }
  // What another process would read from the file right now.
  std::vector<std::string> Stored() const {
    return SqliteProbe(PrefsStore::FilePath(dir.path()))
        .Rows("SELECT key, kind, value FROM prefs ORDER BY key");
  }

  testing_support::TempDir dir;
  const PrefsStore::TimePoint t0 = std::chrono::steady_clock::now();
  // Atomic because the store's flush thread may read the clock while the test moves it. It is
  // declared after t0, from which it is initialised.
  std::atomic<PrefsStore::TimePoint> now{t0};
};

TEST_F(PrefsStoreFile, CreatesTheOneTableAndStoresNativeTypesInWalMode) {
  auto store = Open();
  store->SetInt("i", 42);
  store->SetFloat("f", 0.5f);
  // Would end the statement if it were pasted into the SQL; reading it back unchanged, with the
  // table still there, shows that it is handled as data.
  store->SetString("s", "'); DROP TABLE prefs; --");
  ASSERT_TRUE(store->Save());
  const SqliteProbe probe(PrefsStore::FilePath(dir.path()));
  EXPECT_EQ(probe.Rows("SELECT name FROM sqlite_master WHERE type = 'table'"),
            std::vector<std::string>{"prefs"});
  EXPECT_EQ(probe.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  EXPECT_EQ(probe.Rows("SELECT key, kind, typeof(value) FROM prefs ORDER BY key"),
            (std::vector<std::string>{"f|float|real", "i|int|integer", "s|string|text"}));
  EXPECT_EQ(store->GetString("s", ""), "'); DROP TABLE prefs; --");
}

// Picks values that a detour through text or a narrower type could damage: the largest int, a
// float with no exact decimal form, and a text with a line break and a non-ASCII letter. The float
// is compared for equality, not nearness.
TEST_F(PrefsStoreFile, ReopenedStoreHoldsCommittedValuesExactly) {
  {
    auto store = Open();
    store->SetInt("int", 2147483647);
    store->SetFloat("float", 0.1f);
    store->SetString("string", "zwölf\n12");
    store->SetInt("gone", 1);
    ASSERT_TRUE(store->Save());
    // The key was saved first, so the deletion has to remove a row that is already in the file,
    // not just cancel a pending write.
    store->DeleteKey("gone");
    ASSERT_TRUE(store->Save());
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("int", 0), 2147483647);
  EXPECT_EQ(store->GetFloat("float", 0.f), 0.1f);
  EXPECT_EQ(store->GetString("string", ""), "zwölf\n12");
  EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(PrefsStoreFile, DestructionCommitsWhatIsPending) {
  // The store is a temporary that dies at the end of this statement. Its clock has not moved, so
  // the flush was not due and the destructor must have made the commit.
  Open()->SetInt("late", 5);
  EXPECT_EQ(Stored(), std::vector<std::string>{"late|int|5"});
}

// The delay runs from the first pending change and later ones do not push it back: with changes at
// 0 and 900 ms, nothing is due at 999 and both go out in one commit at 1000. At 5000 the answer is
// false because nothing is pending any more.
TEST_F(PrefsStoreFile, ChangesCommitOnceTheFirstHasWaitedTheFlushDelay) {
  auto store = Open();
  const std::uint64_t commits = store->CommitCount();
  store->SetInt("first", 1);
  now = t0 + milliseconds(900);
  store->SetInt("second", 2);
  EXPECT_FALSE(store->CommitPendingIfDue(t0 + milliseconds(999)));
  EXPECT_TRUE(Stored().empty());
  EXPECT_TRUE(store->CommitPendingIfDue(t0 + milliseconds(1000)));
  EXPECT_EQ(store->CommitCount(), commits + 1);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"first|int|1", "second|int|2"}));
  EXPECT_FALSE(store->CommitPendingIfDue(t0 + milliseconds(5000)));
}

// A trigger that aborts each insert plays the full disk. The deletion of "kept" shares a
// transaction with the failing insert, so it is rolled back too and the old row stays in the file.
// Once the trigger is gone, the next Save applies both changes, which shows that neither was
// dropped.
TEST_F(PrefsStoreFile, FailedCommitKeepsEveryChangeForTheNextTry) {
  auto store = Open();
  // Saved before the trigger exists, as the trigger would block this insert too.
  store->SetInt("kept", 1);
  ASSERT_TRUE(store->Save());
  const SqliteProbe probe(PrefsStore::FilePath(dir.path()));
  ASSERT_TRUE(probe.Execute(
      "CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
  store->DeleteKey("kept");
  store->SetString("new", "value");
  LogCapture log;
  EXPECT_FALSE(store->Save());
  EXPECT_TRUE(log.Contains("cannot save preferences to " + PrefsStore::FilePath(dir.path()) +
                           ": disk is full"));
  EXPECT_EQ(Stored(), std::vector<std::string>{"kept|int|1"});
  ASSERT_TRUE(probe.Execute("DROP TRIGGER full"));
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(Stored(), std::vector<std::string>{"new|string|value"});
}

// SQLite stores a bound NaN as NULL, so the value is turned away in SetFloat, before it can become
// part of a commit. The key keeps its earlier 0.5, and the refusal is logged with the key's name.
TEST_F(PrefsStoreFile, ANaNIsRefusedSoThatEveryOtherChangeStillCommits) {
  auto store = OpenWithoutFlushThread();
  store->SetFloat("volume", 0.5f);
  LogCapture log;
  store->SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
  store->SetInt("coins", 3);
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(store->GetFloat("volume", 0), 0.5f);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"coins|int|3", "volume|float|0.5"}));
  EXPECT_TRUE(log.Contains("preference volume cannot hold NaN"));
}

TEST_F(PrefsStoreFile, ByDefaultAChangeWaitsOneSecond) {
  // Leaves flushDelay out, so the limit between 999 and 1000 ms below is the default one.
  auto store = Open({.clock = [this] { return now.load(); }, .backgroundFlush = false});
  store->SetInt("a", 1);
  EXPECT_FALSE(store->CommitPendingIfDue(t0 + milliseconds(999)));
  EXPECT_TRUE(Stored().empty());
  EXPECT_TRUE(store->CommitPendingIfDue(t0 + milliseconds(1000)));
  EXPECT_EQ(Stored(), std::vector<std::string>{"a|int|1"});
}

// A failed try restarts the delay: the one at 1000 ms fails, so 1999 is too early and 2000 is due.
// No flush thread runs here, since it could make the retry itself.
TEST_F(PrefsStoreFile, FailedFlushWaitsAnotherDelayBeforeRetrying) {
  auto store = OpenWithoutFlushThread();
  const SqliteProbe probe(PrefsStore::FilePath(dir.path()));
  ASSERT_TRUE(probe.Execute(
      "CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
  store->SetInt("a", 1);
  LogCapture log;
  now = t0 + milliseconds(1000);
  EXPECT_FALSE(store->CommitPendingIfDue(now));
  // Dropped before the early try, so the false at 1999 ms means it was not yet due and not that it
  // failed again.
  ASSERT_TRUE(probe.Execute("DROP TRIGGER full"));
  EXPECT_FALSE(store->CommitPendingIfDue(t0 + milliseconds(1999)));
  EXPECT_TRUE(store->CommitPendingIfDue(t0 + milliseconds(2000)));
  EXPECT_EQ(Stored(), std::vector<std::string>{"a|int|1"});
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(PrefsStoreFile, HeldCommitsReachTheFileOnlyWhenReleased) {
  auto store = Open();
  store->HoldCommits();
  store->SetInt("kept", 1);
  // Save reports success while commits are held, although nothing is written; its result is no
  // proof that the file has changed.
  EXPECT_TRUE(store->Save());
  // Far beyond the 1000 ms delay, so only the hold can be keeping the change back.
  now = t0 + milliseconds(5000);
  EXPECT_FALSE(store->CommitPendingIfDue(now));
  EXPECT_TRUE(Stored().empty());
  ASSERT_TRUE(store->ReleaseCommits());
  EXPECT_EQ(Stored(), std::vector<std::string>{"kept|int|1"});
}

// Nothing of an open group is committed, asked for or due; closing the outermost group commits
// the group and what was pending before it in one transaction.
TEST_F(PrefsStoreFile, AGroupReachesTheFileWholeWhenItCloses) {
  auto store = Open();
  store->SetInt("before", 1);
  // Counted before the group opens, so that the check at the end proves a single commit for the
  // earlier change and the group together.
  const std::uint64_t commits = store->CommitCount();
  store->BeginGroup();
  store->SetInt("claimed", 1);
  store->BeginGroup();
  store->SetString("coins", "100");
  // Closes the inner group only; it returns true but commits nothing, because the outer one is
  // still open.
  EXPECT_TRUE(store->EndGroup());
  EXPECT_TRUE(store->Save());
  now = t0 + milliseconds(5000);
  EXPECT_FALSE(store->CommitPendingIfDue(now));
  EXPECT_TRUE(Stored().empty());
  ASSERT_TRUE(store->EndGroup());
  EXPECT_EQ(Stored(),
            (std::vector<std::string>{"before|int|1", "claimed|int|1", "coins|string|100"}));
  EXPECT_EQ(store->CommitCount(), commits + 1);
}

// The destructor would otherwise commit what is pending, so the file is read after the store is
// gone. The hold comes first, to keep the change from being flushed before it is discarded.
TEST_F(PrefsStoreFile, DiscardedChangesNeverReachTheFile) {
  {
    auto store = Open();
    store->HoldCommits();
    store->SetInt("lost", 1);
    store->DiscardPending();
  }
  EXPECT_TRUE(Stored().empty());
}

}  // namespace
}  // namespace engine
