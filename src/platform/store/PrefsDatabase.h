#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/PrefsChange.h"
#include "platform/store/PrefsValue.h"
#include "platform/store/SqliteStatement.h"

namespace engine {

// The SQLite file behind the preference store: one table, WAL mode, and nothing but
// prepared statements with bound parameters.
class PrefsDatabase {
 public:
  using Values = std::map<std::string, PrefsValue, std::less<>>;

  // Opens the file (":memory:" for none); a writable open creates the file and the table
  // when missing. An existing file that is not a sound database is left as it is.
  static std::unique_ptr<PrefsDatabase> Open(const std::string& path, bool readOnly,
                                             std::string* error);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Every stored preference.
  bool Load(Values* values, std::string* error);
  // Stores or deletes every changed key in one transaction; on failure nothing is written.
  bool Commit(const std::vector<PrefsChange>& changes, std::string* error);
  // Transactions SQLite has committed on this connection, table creation included.
  std::uint64_t CommitCount() const { return _commits; }

 private:
  explicit PrefsDatabase(sqlite3* db) : _db(db) {}

  bool Prepare(const std::string& path, bool readOnly, std::string* error);
  bool UseWal(const std::string& path, std::string* error);
  bool Execute(const char* sql);
  std::optional<std::string> SingleText(const char* sql, std::string* error);
  bool Write(const PrefsChange& change);
  void Rollback();
  std::string LastError() const;

  sqlite3* _db;
  SqliteStatement _upsert;
  SqliteStatement _delete;
  std::atomic<std::uint64_t> _commits{0};
};

}  // namespace engine
