/*
 * Owns one SQLite statement handle and passes binding, stepping and column reads on to the C API.
 * Prepare comes first, then the binds, then Step; columns are read while a row is current, and
 * Reset starts another round. Moving hands the handle over, so a single object finalizes it.
 */
#include "platform/store/SqliteStatement.h"

#include <utility>

namespace engine {

SqliteStatement::~SqliteStatement() {
  // Finalizing null does nothing, which covers objects never prepared or moved from.
  sqlite3_finalize(_statement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _statement(std::exchange(other._statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(_statement);
    _statement = std::exchange(other._statement, nullptr);
  }
  return *this;
}

bool SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
  sqlite3_finalize(_statement);
  _statement = nullptr;
  return sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) ==
         SQLITE_OK;
}

int SqliteStatement::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view need not outlive it.
  return sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()),
                           SQLITE_TRANSIENT);
}

int SqliteStatement::BindInt(int index, std::int64_t number) {
  return sqlite3_bind_int64(_statement, index, number);
}

int SqliteStatement::BindDouble(int index, double number) {
  return sqlite3_bind_double(_statement, index, number);
}

int SqliteStatement::Step() {
  return sqlite3_step(_statement);
}

void SqliteStatement::Reset() {
  sqlite3_reset(_statement);
  // sqlite3_reset keeps the bound values, so they are cleared separately; a parameter left unbound
  // in the next run is NULL.
  sqlite3_clear_bindings(_statement);
}

std::string SqliteStatement::ColumnText(int column) const {
  // A NULL column yields a null pointer, returned as an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column)))
              : std::string();
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(_statement, column);
}

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(_statement, column);
}

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(_statement, column);
}

}  // namespace engine
