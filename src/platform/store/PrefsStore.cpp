/*
 * Serves preferences from memory and writes changes to SQLite in batches. Setters and DeleteKey
 * update _values and mark the key pending; CommitPending later takes the pending keys with their
 * current values and commits them in one transaction. Save, the end of a group, the release of a
 * hold, the destructor and the flusher thread all lead there. _mutex guards the in-memory state
 * and _commitMutex admits one commit at a time; _commitMutex is taken first, so CommitPending must
 * not be called with _mutex held.
 */
#include "platform/store/PrefsStore.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

std::atomic<PrefsStore*> g_current{nullptr};

std::string LockPath(const std::string& dataDir) {
  return (std::filesystem::path(dataDir) / "prefs.lock").string();
}

std::string OpenError(const std::string& path, const std::string& reason) {
  return "cannot open preference store " + path + ": " + reason;
}

// An app in the background may be stopped without notice: the current store commits then.
void CommitCurrentInBackground() {
  // SetCurrent comes here on every call, but one subscription is enough: the handler looks up the
  // current store when the event arrives.
  static std::once_flag subscribed;
  std::call_once(subscribed, [] {
    Engine::OnBackground().Subscribe([] {
      if (PrefsStore* current = PrefsStore::Current()) current->Save();
    });
  });
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& dataDir, std::string* error,
                                             const PrefsStoreOptions& options) {
  const std::string path = FilePath(dataDir);
  std::error_code created;
  std::filesystem::create_directories(dataDir, created);
  if (created) {
    *error = "cannot create data folder " + dataDir + ": " + created.message();
    return nullptr;
  }
  std::string reason;
  // The lock comes before the database, so a second game is turned away before it touches the
  // file. Whichever step fails leaves its cause in `reason`.
  std::unique_ptr<PrefsLock> lock = PrefsLock::Acquire(LockPath(dataDir), &reason);
  std::unique_ptr<PrefsDatabase> database =
      lock ? PrefsDatabase::Open(path, false, &reason) : nullptr;
  PrefsDatabase::Values values;
  if (!database || !database->Load(&values, &reason)) {
    *error = OpenError(path, reason);
    return nullptr;
  }
  return std::unique_ptr<PrefsStore>(
      new PrefsStore(std::move(lock), std::move(database), std::move(values), path, options));
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory(const PrefsStoreOptions& options) {
  std::string reason;
  std::unique_ptr<PrefsDatabase> database = PrefsDatabase::Open(":memory:", false, &reason);
  if (!database) {
    Log::Error(OpenError(":memory:", reason));
    return nullptr;
  }
  return std::unique_ptr<PrefsStore>(
      new PrefsStore(nullptr, std::move(database), {}, ":memory:", options));
}

std::unique_ptr<PrefsStore> PrefsStore::OpenReadOnly(const std::string& dataDir,
                                                     std::string* error) {
  const std::string path = FilePath(dataDir);
  std::string reason;
  std::unique_ptr<PrefsDatabase> database = PrefsDatabase::Open(path, true, &reason);
  PrefsDatabase::Values values;
  if (!database || !database->Load(&values, &reason)) {
    *error = OpenError(path, reason);
    return nullptr;
  }
  // The database is closed on return and the store keeps only the values loaded from it, a
  // snapshot. It takes no lock, so it can be opened while a game holds the store.
  return std::unique_ptr<PrefsStore>(new PrefsStore(nullptr, nullptr, std::move(values), path, {}));
}

std::string PrefsStore::FilePath(const std::string& dataDir) {
  return (std::filesystem::path(dataDir) / "prefs.sqlite").string();
}

PrefsStore::PrefsStore(std::unique_ptr<PrefsLock> lock, std::unique_ptr<PrefsDatabase> database,
                       PrefsDatabase::Values values, std::string path,
                       const PrefsStoreOptions& options)
    : _lock(std::move(lock)),
      _database(std::move(database)),
      _path(std::move(path)),
      _options(options),
      _values(std::make_move_iterator(values.begin()), std::make_move_iterator(values.end())) {
  // Started in the body, once the members are initialised, because FlushLoop uses them straight
  // away.
  if (_database && _options.backgroundFlush) _flusher = std::thread([this] { FlushLoop(); });
}

PrefsStore::~PrefsStore() {
  PrefsStore* self = this;
  // Clears the current store only if it is this one; another store set since then stays current.
  g_current.compare_exchange_strong(self, nullptr);
  {
    // Set under the mutex, so the flusher cannot check the flag, miss the change and then sleep
    // through the notification.
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  if (_flusher.joinable()) _flusher.join();
  // The flusher has ended by now, so this last commit also picks up what it left pending.
  if (_database) CommitPending();
}

// The stored type must match exactly, without conversion: an int 3 read through GetFloat gives the
// default.
template <typename T>
T PrefsStore::Get(std::string_view key, T defaultValue) const {
  std::lock_guard lock(_mutex);
  const auto found = _values.find(key);
  if (found == _values.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  return Get(key, defaultValue);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  return Get(key, defaultValue);
}

std::string PrefsStore::GetString(std::string_view key, const std::string& defaultValue) const {
  return Get(key, defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int value) {
  SetValue(key, value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
  SetValue(key, value);
}

void PrefsStore::SetString(std::string_view key, std::string value) {
  SetValue(key, std::move(value));
}

bool PrefsStore::HasKey(std::string_view key) const {
  std::lock_guard lock(_mutex);
  return _values.contains(key);
}

void PrefsStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(_mutex);
  const auto found = _values.find(key);
  if (found == _values.end()) return;
  // Copied because erasing the entry destroys its key, which MarkPending still needs.
  const std::string removed = found->first;
  _values.erase(found);
  MarkPending(removed);
}

std::optional<PrefsValue> PrefsStore::GetValue(std::string_view key) const {
  std::lock_guard lock(_mutex);
  const auto found = _values.find(key);
  if (found == _values.end()) return std::nullopt;
  return found->second;
}

void PrefsStore::SetValue(std::string_view key, PrefsValue value) {
  // Refused before anything changes, so the old value stays and nothing becomes pending.
  if (const float* number = std::get_if<float>(&value); number && std::isnan(*number)) {
    Log::Error("preference " + std::string(key) + " cannot hold NaN; it keeps its value");
    return;
  }
  std::lock_guard lock(_mutex);
  const std::string name(key);
  _values.insert_or_assign(name, std::move(value));
  MarkPending(name);
}

// Called with _mutex held. The first pending change starts the flush delay.
void PrefsStore::MarkPending(const std::string& key) {
  // Later changes do not move the deadline: with a delay of 500 ms, changes at 0 and 400 ms are
  // both due at 500 ms.
  const bool wasIdle = _pending.empty();
  _pending.insert(key);
  if (!wasIdle) return;
  _pendingSince = _options.clock();
  _wake.notify_one();
}

// Skips the flush delay but still respects a hold or an open group; true then means that nothing
// failed, not that the changes are on disk.
bool PrefsStore::Save() {
  return CommitPending();
}

// False covers both "not due yet" and a failed commit. With a 500 ms delay, changes pending for
// 499 ms wait and at 500 ms they go.
bool PrefsStore::CommitPendingIfDue(TimePoint now) {
  {
    std::lock_guard lock(_mutex);
    if (_held || _openGroups > 0 || _pending.empty() || now - _pendingSince < _options.flushDelay)
      return false;
  }
  return CommitPending();
}

void PrefsStore::HoldCommits() {
  std::lock_guard lock(_mutex);
  _held = true;
}

bool PrefsStore::ReleaseCommits() {
  {
    std::lock_guard lock(_mutex);
    // A flag, not a count: one release ends any number of holds. An open group still keeps the
    // changes back.
    _held = false;
  }
  return CommitPending();
}

void PrefsStore::DiscardPending() {
  std::lock_guard lock(_mutex);
  // Only the list of keys to write is dropped; the values in memory stay as changed.
  _pending.clear();
}

void PrefsStore::BeginGroup() {
  std::lock_guard lock(_mutex);
  ++_openGroups;
}

bool PrefsStore::EndGroup() {
  {
    std::lock_guard lock(_mutex);
    // Groups nest: after two BeginGroup calls, the first EndGroup only counts down and the second
    // commits. An unmatched call leaves the count at 0 and commits like Save.
    if (_openGroups > 0) --_openGroups;
    if (_openGroups > 0) return true;
  }
  return CommitPending();
}

bool PrefsStore::CommitPending() {
  // Held from taking the changes until they are written or restored. Otherwise two threads could
  // write their batches in the wrong order and leave an older value in the file.
  std::lock_guard commit(_commitMutex);
  {
    std::lock_guard lock(_mutex);
    if (_held || _openGroups > 0) return true;  // kept pending until released or closed
  }
  if (!_database) {
    std::lock_guard lock(_mutex);
    if (_pending.empty()) return true;
    Log::Warning("preference store " + _path + " is open read-only; changes are not saved");
    return false;
  }
  const std::vector<PrefsChange> changes = TakePending();
  if (changes.empty()) return true;
  std::string reason;
  // Runs without _mutex, so reads and writes of preferences need not wait for the disk.
  if (_database->Commit(changes, &reason)) return true;
  Log::Error("cannot save preferences to " + _path + ": " + reason + "; " +
             std::to_string(changes.size()) + " pending change(s) kept for the next try");
  RestorePending(changes);
  return false;
}

// Nothing while a group is open: it may have opened since the caller looked.
std::vector<PrefsChange> PrefsStore::TakePending() {
  std::lock_guard lock(_mutex);
  std::vector<PrefsChange> changes;
  if (_openGroups > 0) return changes;
  changes.reserve(_pending.size());
  for (const std::string& key : _pending) {
    const auto found = _values.find(key);
    // The value is read now, so a key changed several times is written with its latest one. A key
    // no longer in _values was deleted, and none tells the database to delete it.
    changes.push_back(
        {key, found == _values.end() ? std::nullopt : std::optional<PrefsValue>(found->second)});
  }
  _pending.clear();
  return changes;
}

// A failed commit wrote nothing: its keys are pending again and wait a full delay.
void PrefsStore::RestorePending(const std::vector<PrefsChange>& changes) {
  std::lock_guard lock(_mutex);
  // Only keys go back. A value set during the failed commit is in _values already and is what the
  // next try writes.
  for (const PrefsChange& change : changes) _pending.insert(change.key);
  // With the old time the deadline would already have passed, and the flusher would retry without
  // a pause.
  _pendingSince = _options.clock();
}

// Sleeps until a change is due, then commits it. Waking early does no harm, because
// CommitPendingIfDue checks the time, hold and groups again.
void PrefsStore::FlushLoop() {
  std::unique_lock lock(_mutex);
  while (!_stopping) {
    if (_pending.empty() || _held || _openGroups > 0) {
      _wake.wait(lock);
    } else {
      // Waits for the rest of the delay: 300 ms when a 500 ms delay began 200 ms ago. A negative
      // rest returns at once.
      _wake.wait_for(lock, _options.flushDelay - (_options.clock() - _pendingSince));
    }
    if (_stopping) break;
    // CommitPendingIfDue locks _mutex itself, so holding it here would deadlock.
    lock.unlock();
    CommitPendingIfDue(_options.clock());
    lock.lock();
  }
}

std::vector<PrefsEntry> PrefsStore::Entries() const {
  std::lock_guard lock(_mutex);
  std::vector<PrefsEntry> entries;
  entries.reserve(_values.size());
  for (const auto& [key, value] : _values) {
    entries.push_back({key, PrefsKindName(value), PrefsValueText(value)});
  }
  // Sorted by key, so the listing does not depend on the order _values keeps.
  std::sort(entries.begin(), entries.end(),
            [](const PrefsEntry& a, const PrefsEntry& b) { return a.key < b.key; });
  return entries;
}

PrefsStore* PrefsStore::Current() {
  return g_current;
}

// Takes no ownership: the caller keeps the store alive, and its destructor withdraws it. Null
// leaves no current store.
void PrefsStore::SetCurrent(PrefsStore* store) {
  CommitCurrentInBackground();
  g_current = store;
}

}  // namespace engine
