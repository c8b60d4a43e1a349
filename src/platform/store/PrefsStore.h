#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/store/PrefsChange.h"
#include "platform/store/PrefsDatabase.h"
#include "platform/store/PrefsEntry.h"
#include "platform/store/PrefsLock.h"
#include "platform/store/PrefsStoreOptions.h"

namespace engine {

// The platform's preference store: string keys holding an int, a float or a string.
// Values live in memory; changes reach prefs.sqlite in the data folder on Save(), on a focus
// loss or pause of the app (the current store), on destruction, and by a background flush no
// later than the flush delay after a change.
// A failed commit keeps its changes pending for the next try. Thread-safe.
class PrefsStore {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  // The store of a data folder, creating folder and file when missing; nullptr and a one-line
  // error when the file is unusable or another process holds the folder. The file is never
  // overwritten or removed on failure.
  static std::unique_ptr<PrefsStore> Open(const std::string& dataDir, std::string* error,
                                          const PrefsStoreOptions& options = {});
  // A store without a file, for tests.
  static std::unique_ptr<PrefsStore> OpenInMemory(const PrefsStoreOptions& options = {});
  // A snapshot of a data folder's store that never writes and takes no lock (the inspector).
  // Changes stay in memory; Save() reports them unsaved.
  static std::unique_ptr<PrefsStore> OpenReadOnly(const std::string& dataDir, std::string* error);
  // The store file of a data folder.
  static std::string FilePath(const std::string& dataDir);

  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Getters give the default when the key is missing or holds another kind.
  int GetInt(std::string_view key, int defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  std::string GetString(std::string_view key, const std::string& defaultValue) const;
  // Setters replace the key's value and kind.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  // The key's value whatever its kind; nothing when it is missing.
  std::optional<PrefsValue> GetValue(std::string_view key) const;
  // Replaces the key's value and kind. A NaN float is refused (logged): SQLite would store it
  // as NULL, which the table rejects, and no commit could succeed any more.
  void SetValue(std::string_view key, PrefsValue value);

  // Commits every pending change in one transaction; false when they stay pending.
  bool Save();
  // Commits the pending changes once the oldest has waited the flush delay at `now`;
  // true when it committed. The flush thread calls it; tests call it with their own time.
  bool CommitPendingIfDue(TimePoint now);
  // Transactions committed to the file so far (none for a read-only snapshot).
  std::uint64_t CommitCount() const { return _database ? _database->CommitCount() : 0; }

  // A scripted run holds its commits until it has ended well: while held, Save() and the
  // background flush keep the changes pending. Release commits them; discard drops them so
  // that nothing of a failed run reaches the file.
  void HoldCommits();
  bool ReleaseCommits();
  void DiscardPending();

  // The changes made between BeginGroup and the matching EndGroup reach the file in one commit:
  // no commit, asked for or in the background, takes any change while a group is open, and
  // closing the last open group commits. Groups nest.
  void BeginGroup();
  bool EndGroup();

  // Every preference, sorted by key.
  std::vector<PrefsEntry> Entries() const;

  // The store the game's preference facades use (a service locator); null when none. The
  // current store commits as soon as an engine reports a focus loss or a pause.
  static PrefsStore* Current();
  static void SetCurrent(PrefsStore* store);

 private:
  PrefsStore(std::unique_ptr<PrefsLock> lock, std::unique_ptr<PrefsDatabase> database,
             PrefsDatabase::Values values, std::string path, const PrefsStoreOptions& options);

  template <typename T>
  T Get(std::string_view key, T defaultValue) const;
  void MarkPending(const std::string& key);
  bool CommitPending();
  std::vector<PrefsChange> TakePending();
  void RestorePending(const std::vector<PrefsChange>& changes);
  void FlushLoop();

  std::unique_ptr<PrefsLock> _lock;
  std::unique_ptr<PrefsDatabase> _database;  // null for a read-only snapshot
  const std::string _path;
  const PrefsStoreOptions _options;

  mutable std::mutex _mutex;  // guards everything below up to _flusher
  std::condition_variable _wake;
  // Keys hashed as text, so that a string_view finds its key without a copy: the game reads some
  // keys many times a frame.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, PrefsValue, KeyHash, std::equal_to<>> _values;
  std::set<std::string, std::less<>> _pending;
  TimePoint _pendingSince{};
  bool _stopping = false;
  bool _held = false;
  int _openGroups = 0;

  std::mutex _commitMutex;  // one commit at a time; guards _database
  std::thread _flusher;
};

}  // namespace engine
