#include "machine/path_table.h"

#include "platform/sqlite/sqlite_db.h"

namespace dorva::machine {

namespace {

using sqlite::Value;

Status FillTable(sqlite::Database& db, const std::vector<AngledPoint>& rows) {
  if (Status s = db.Exec("CREATE TABLE IF NOT EXISTS \"ABC-TBL\" (X1 REAL, Y1 REAL, z1 REAL, ang REAL)"); !s) return s;
  if (Status s = db.Exec("DELETE FROM \"ABC-TBL\""); !s) return s;
  sqlite::Statement add(db, "INSERT INTO \"ABC-TBL\" (X1, Y1, z1, ang) VALUES (?, ?, ?, ?)");
  if (!add.ok()) return db.Failure();
  for (const AngledPoint& r : rows) {
    add.Reset();
    const double v[4] = {r.x, r.y, r.z, r.ang};
    for (int k = 0; k < 4; ++k)
      if (Status s = add.Bind(k + 1, Value::Real(v[k])); !s) return s;
    if (Status s = add.StepDone(); !s) return s;
  }
  return Success();
}

}  // namespace

Result<std::vector<AngledPoint>> OrderThroughTable(const std::filesystem::path& database,
                                                   const std::vector<AngledPoint>& rows) {
  sqlite::Database db;
  if (Status s = db.Open(database, true); !s) return s.error();
  // The table is emptied by every preparation: nothing in it needs to
  // outlive a crash, so its commits are not forced to the disk.
  if (Status s = db.Exec("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF"); !s) return s.error();
  if (Status s = sqlite::InTransaction(db, [&] { return FillTable(db, rows); }); !s) return s.error();
  sqlite::Statement read(db, "SELECT X1, Y1, z1, ang FROM \"ABC-TBL\" ORDER BY ang, rowid");
  if (!read.ok()) return db.Failure();
  std::vector<AngledPoint> ordered;
  ordered.reserve(rows.size());
  for (;;) {
    Result<bool> row = read.Next();
    if (!row) return row.error();
    if (!*row) break;
    ordered.push_back({read.Real(0), read.Real(1), read.Real(2), read.Real(3)});
  }
  return ordered;
}

}  // namespace dorva::machine
