/*
 * Covers the behaviour of PrefsStore that needs no file, on in-memory stores: typed values,
 * defaults, deletion, listing, commit counting and the current-store pointer. A key holds one kind
 * at a time, and asking for another kind gives the caller's default, not a conversion.
 */
#include "platform/store/PrefsStore.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PrefsStore, KeepsEachKindAsSet) {
  auto store = PrefsStore::OpenInMemory();
  store->SetInt("int", -123456789);
  store->SetFloat("float", 0.1f);
  store->SetString("string", "héllo, 'world'");
  store->SetString("empty", "");
  EXPECT_EQ(store->GetInt("int", 0), -123456789);
  EXPECT_EQ(store->GetFloat("float", 0.f), 0.1f);
  EXPECT_EQ(store->GetString("string", ""), "héllo, 'world'");
  EXPECT_EQ(store->GetString("empty", "default"), "");
  EXPECT_TRUE(store->HasKey("empty"));
}

TEST(PrefsStore, MissingKeyOrOtherKindGivesTheDefault) {
  auto store = PrefsStore::OpenInMemory();
  EXPECT_EQ(store->GetInt("missing", 7), 7);
  store->SetInt("key", 5);
  EXPECT_EQ(store->GetFloat("key", 1.5f), 1.5f);
  EXPECT_EQ(store->GetString("key", "d"), "d");
  // Setting a key with another kind replaces the old entry: the int 5 is gone afterwards and
  // GetInt falls back to 9.
  store->SetString("key", "text");
  EXPECT_EQ(store->GetInt("key", 9), 9);
  EXPECT_EQ(store->GetString("key", "d"), "text");
}

TEST(PrefsStore, DeleteKeyRemovesOnlyThatKey) {
  auto store = PrefsStore::OpenInMemory();
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->DeleteKey("a");
  // Deleting a key that was never set has no effect on the others.
  store->DeleteKey("never-set");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("a", -1), -1);
  EXPECT_EQ(store->GetInt("b", -1), 2);
}

// Keys are set in the order c, b, a to show that the listing sorts them. The float 0.1f is listed
// as "0.1", a short form and not its full binary expansion.
TEST(PrefsStore, EntriesAreSortedWithKindAndText) {
  auto store = PrefsStore::OpenInMemory();
  store->SetString("c", "x y");
  store->SetInt("b", -3);
  store->SetFloat("a", 0.1f);
  const std::vector<PrefsEntry> entries = store->Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key + "," + entries[0].kind + "," + entries[0].value, "a,float,0.1");
  EXPECT_EQ(entries[1].key + "," + entries[1].kind + "," + entries[1].value, "b,int,-3");
  EXPECT_EQ(entries[2].key + "," + entries[2].kind + "," + entries[2].value, "c,string,x y");
}

// Four changes, one of them undoing another, make one commit. The second Save finds nothing
// pending: it still returns true but leaves the count alone. The frozen clock keeps a timed flush
// from adding a commit of its own.
TEST(PrefsStore, SaveCommitsAllChangesInOneTransaction) {
  const auto t0 = std::chrono::steady_clock::now();
  auto store = PrefsStore::OpenInMemory(
      {.flushDelay = std::chrono::seconds(1), .clock = [t0] { return t0; }});
  const std::uint64_t commits = store->CommitCount();
  store->SetInt("a", 1);
  store->SetFloat("b", 2.f);
  store->SetString("c", "3");
  store->DeleteKey("a");
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(store->CommitCount(), commits + 1);
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(store->CommitCount(), commits + 1);
}

// The store takes itself out of Current when it is destroyed; otherwise the pointer would be left
// dangling.
TEST(PrefsStore, CurrentIsClearedWhenItsStoreGoes) {
  auto store = PrefsStore::OpenInMemory();
  PrefsStore::SetCurrent(store.get());
  EXPECT_EQ(PrefsStore::Current(), store.get());
  store.reset();
  EXPECT_EQ(PrefsStore::Current(), nullptr);
}

}  // namespace
}  // namespace engine
