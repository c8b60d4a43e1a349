/*
 * Keeps preferences as rows of key, kind and value in one SQLite table. Opening connects, checks
 * the file and, when writable, creates the table and prepares the two write statements that later
 * commits reuse. Load reads the whole table into a map, while Commit writes a batch of changes as
 * one transaction. Failures come back as a false or empty result with SQLite's message, which has
 * to be fetched before another call on the connection replaces it.
 */
#include "platform/store/PrefsDatabase.h"

#include <climits>
#include <sstream>

#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr const char* kMemoryPath = ":memory:";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
    "('int','float','string')), value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";

// Returns SQLite's result code. A float is widened to a double, which loses nothing, so it reads
// back as the same float.
int BindValue(SqliteStatement& statement, int index, const PrefsValue& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) {
    return statement.BindText(index, *text);
  }
  if (const float* number = std::get_if<float>(&value)) return statement.BindDouble(index, *number);
  return statement.BindInt(index, std::get<int>(value));
}

// The row's value. A value that does not fit its kind (an integer beyond 32 bits, text under a
// number kind) is held as its text, so that a reader sees the wrong kind and keeps it aside.
PrefsValue ReadValue(const SqliteStatement& row, const std::string& kind) {
  // The type is asked for before the value is read as text, because SQLite leaves the type
  // undefined after a conversion.
  const int type = row.ColumnType(2);
  if (kind == "string") return row.ColumnText(2);
  if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
    return static_cast<float>(row.ColumnDouble(2));
  if (kind == "int" && type == SQLITE_INTEGER) {
    const std::int64_t number = row.ColumnInt(2);
    // For example, 3000000000 is above 2147483647, so an "int" row holding it comes back as the
    // text "3000000000" instead of a wrapped number.
    if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
  }
  Log::Warning("preference " + row.ColumnText(0) + " holds a value that is not a 32-bit " + kind +
               "; it is read as text");
  return row.ColumnText(2);
}

int CountCommit(void* commits) {
  ++*static_cast<std::atomic<std::uint64_t>*>(commits);
  return 0;  // let the commit go ahead
}

// The integrity check's findings on one line, without its "*** in database main ***" headers.
std::string OneLine(const std::string& report) {
  std::string line;
  std::istringstream lines(report);
  for (std::string finding; std::getline(lines, finding);) {
    // Two findings A and B under one header become "A; B".
    if (finding.empty() || finding.starts_with("***")) continue;
    line += (line.empty() ? "" : "; ") + finding;
  }
  return line;
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, bool readOnly,
                                                   std::string* error) {
  sqlite3* db = nullptr;
  const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int opened = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  // The handle is wrapped before the result is tested, because SQLite usually hands one out even
  // when opening fails and it still has to be closed.
  std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(db));
  if (opened != SQLITE_OK) {
    *error = database->LastError();
    return nullptr;
  }
  // SQLite quietly falls back to reading a write-protected file; the game must not run unsaved.
  if (!readOnly && sqlite3_db_readonly(db, "main") == 1) {
    *error = "the file is write-protected";
    return nullptr;
  }
  if (!database->Prepare(path, readOnly, error)) return nullptr;
  return database;
}

PrefsDatabase::~PrefsDatabase() {
  // Both statements are replaced by empty ones first, since sqlite3_close refuses to close a
  // connection that still has unfinalized statements.
  _upsert = SqliteStatement();
  _delete = SqliteStatement();
  sqlite3_close(_db);
}

bool PrefsDatabase::Prepare(const std::string& path, bool readOnly, std::string* error) {
  // Waits up to 1000 ms for another connection's lock before a call fails as busy.
  sqlite3_busy_timeout(_db, 1000);
  // SQLite keeps this pointer to the counter, so the object must stay at its address while the
  // connection is open; it cannot be copied. Hooking in before the table is created lets that
  // commit count too.
  sqlite3_commit_hook(_db, &CountCommit, &_commits);
  // Switching the journal mode writes to the file, so a read-only open skips it, and a memory
  // database has no file to keep a WAL for.
  if (!readOnly && path != kMemoryPath && !UseWal(path, error)) return false;
  // A sound database answers with the single row "ok". The check comes before table creation, so a
  // damaged file gets no new table.
  const std::optional<std::string> check = SingleText("PRAGMA quick_check", error);
  if (!check) return false;
  if (*check != "ok") {
    *error = "database disk image is malformed (" + OneLine(*check) + ")";
    return false;
  }
  // A read-only connection gets no write statements; it can Load but not Commit changes.
  if (readOnly) return true;
  if (Execute(kCreateTable) && _upsert.Prepare(_db, kUpsert) && _delete.Prepare(_db, kDelete)) {
    return true;
  }
  *error = LastError();
  return false;
}

bool PrefsDatabase::UseWal(const std::string& path, std::string* error) {
  const std::optional<std::string> mode = SingleText("PRAGMA journal_mode=WAL", error);
  if (mode && *mode != "wal") {
    Log::Warning("preference store " + path + " cannot use WAL mode; it keeps a " + *mode +
                 " journal");
  }
  return mode.has_value();
}

bool PrefsDatabase::Load(Values* values, std::string* error) {
  SqliteStatement select;
  if (!select.Prepare(_db, kSelectAll)) {
    *error = LastError();
    return false;
  }
  int step = SQLITE_ROW;
  while ((step = select.Step()) == SQLITE_ROW) {
    const std::string key = select.ColumnText(0);
    values->insert_or_assign(key, ReadValue(select, select.ColumnText(1)));
  }
  // The loop also ends on an error, and only SQLITE_DONE proves that the whole table was read.
  // After a failure the map may hold part of the rows.
  if (step != SQLITE_DONE) {
    *error = LastError();
    return false;
  }
  return true;
}

bool PrefsDatabase::Commit(const std::vector<PrefsChange>& changes, std::string* error) {
  // IMMEDIATE takes the write lock at once, so a busy database fails here and not halfway through
  // the changes.
  bool written = Execute("BEGIN IMMEDIATE");
  for (size_t i = 0; written && i < changes.size(); ++i) written = Write(changes[i]);
  if (written && Execute("COMMIT")) return true;
  *error = LastError();
  Rollback();
  return false;
}

bool PrefsDatabase::Write(const PrefsChange& change) {
  SqliteStatement& statement = change.value ? _upsert : _delete;
  bool bound = statement.BindText(1, change.key) == SQLITE_OK;
  if (change.value) {
    bound = bound && statement.BindText(2, PrefsKindName(*change.value)) == SQLITE_OK &&
            BindValue(statement, 3, *change.value) == SQLITE_OK;
  }
  const bool done = bound && statement.Step() == SQLITE_DONE;
  // Reset on failure as well: SQLite rejects new bindings on a statement that has been stepped and
  // not reset.
  statement.Reset();
  return done;
}

void PrefsDatabase::Rollback() {
  // Autocommit is on when no transaction is open, as when BEGIN failed or SQLite already rolled
  // back by itself; a ROLLBACK would then be an error.
  if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool PrefsDatabase::Execute(const char* sql) {
  return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The first column of the first row a pragma answers.
std::optional<std::string> PrefsDatabase::SingleText(const char* sql, std::string* error) {
  SqliteStatement statement;
  if (!statement.Prepare(_db, sql) || statement.Step() != SQLITE_ROW) {
    *error = LastError();
    return std::nullopt;
  }
  return statement.ColumnText(0);
}

std::string PrefsDatabase::LastError() const {
  return _db ? sqlite3_errmsg(_db) : "out of memory";
}

}  // namespace engine
