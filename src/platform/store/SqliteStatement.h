#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// One prepared SQLite statement; values only ever reach SQL through its bound parameters.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Compiles the SQL for the connection; false on an error (see sqlite3_errmsg).
  bool Prepare(sqlite3* db, std::string_view sql);

  // Parameters count from 1; each returns the SQLite result code.
  int BindText(int index, std::string_view text);
  int BindInt(int index, std::int64_t number);
  int BindDouble(int index, double number);

  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Makes the statement ready to bind and run again.
  void Reset();

  // Columns of the current row count from 0.
  std::string ColumnText(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
  int ColumnType(int column) const;

 private:
  sqlite3_stmt* _statement = nullptr;
};

}  // namespace engine
