#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

namespace engine {

// A second connection to a store file, as another tool would open it.
class SqliteProbe {
 public:
  explicit SqliteProbe(const std::string& path) { sqlite3_open(path.c_str(), &_db); }
  ~SqliteProbe() { sqlite3_close(_db); }
  SqliteProbe(const SqliteProbe&) = delete;
  SqliteProbe& operator=(const SqliteProbe&) = delete;

  // Every row of the query, columns joined by '|'; empty on an error.
  std::vector<std::string> Rows(const std::string& sql) const {
    std::vector<std::string> rows;
    sqlite3_exec(_db, sql.c_str(), &AddRow, &rows, nullptr);
    return rows;
  }

  bool Execute(const std::string& sql) const {
    return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }

 private:
  static int AddRow(void* rows, int columns, char** values, char**) {
    std::string row;
    for (int i = 0; i < columns; ++i)
      row += (i ? "|" : "") + std::string(values[i] ? values[i] : "");
    static_cast<std::vector<std::string>*>(rows)->push_back(row);
    return 0;
  }

  sqlite3* _db = nullptr;
};

}  // namespace engine
