#pragma once
// Reading the export databases back in tests, straight through SQLite.
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dorva::records::testing {

// Rows of a query as texts; a NULL is nullopt. An unreadable database gives
// no rows.
inline std::vector<std::vector<std::optional<std::string>>> Query(const std::filesystem::path& db,
                                                                  const std::string& sql) {
  std::vector<std::vector<std::optional<std::string>>> rows;
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(h);
    return rows;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<std::optional<std::string>> row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        if (sqlite3_column_type(st, c) == SQLITE_NULL) {
          row.emplace_back();
        } else {
          row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
        }
      }
      rows.push_back(std::move(row));
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(h);
  return rows;
}

inline int CountRows(const std::filesystem::path& db) {
  auto rows = Query(db, "SELECT count(*) FROM DBF");
  return rows.empty() || !rows[0][0] ? -1 : std::stoi(*rows[0][0]);
}

// One column of every row, in rowid order.
inline std::vector<std::optional<std::string>> Column(const std::filesystem::path& db, const std::string& column) {
  std::vector<std::optional<std::string>> out;
  for (auto& row : Query(db, "SELECT \"" + column + "\" FROM DBF ORDER BY rowid")) out.push_back(row[0]);
  return out;
}

}  // namespace dorva::records::testing
