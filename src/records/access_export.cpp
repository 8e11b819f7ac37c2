#include "records/access_export.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <unistd.h>

#include "platform/runtime/vb_text.h"
#include "platform/runtime/legacy_error.h"
#include "platform/sqlite/sqlite_db.h"
#include "records/stone_file.h"
#include "records/stone_paths.h"

namespace dorva::records {

namespace fs = std::filesystem;

namespace {

using sqlite::Database;
using sqlite::InTransaction;
using sqlite::kDatabaseError;
using sqlite::Statement;

std::string Quoted(std::string_view name) { return sqlite::QuotedName(name); }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

std::string SqlType(ColumnType t) {
  switch (t) {
    case ColumnType::kInteger: return "INTEGER";
    case ColumnType::kReal: return "REAL";
    case ColumnType::kText: break;
  }
  return "TEXT";
}

std::string CreateTableSql() {
  std::string sql = "CREATE TABLE \"DBF\" (";
  bool first = true;
  for (const ExportColumn& c : ExportColumns()) {
    if (!first) sql += ", ";
    first = false;
    sql += Quoted(c.name) + " " + SqlType(c.type);
  }
  return sql + ")";
}

// Our columns that the table has, with the table's own spelling, and the
// index of each in the value list.
struct Matched {
  std::vector<std::string> names;
  std::vector<std::size_t> value_index;
};

Result<Matched> MatchColumns(Database& db) {
  Statement info(db, "PRAGMA table_info(\"DBF\")");
  if (!info.ok()) return db.Failure();
  std::map<std::string, std::string> present;  // lower-case -> spelling
  for (;;) {
    Result<bool> row = info.Next();
    if (!row) return row.error();
    if (!*row) break;
    if (!info.IsNull(1)) present.emplace(Lower(info.Text(1)), info.Text(1));
  }
  if (present.empty()) return Error{kDatabaseError, "it has no table DBF"};
  Matched m;
  const auto& cols = ExportColumns();
  for (std::size_t i = 0; i < cols.size(); ++i) {
    auto it = present.find(Lower(cols[i].name));
    if (it == present.end()) continue;  // a site's table without this column
    m.names.push_back(it->second);
    m.value_index.push_back(i);
  }
  if (m.names.empty()) return Error{kDatabaseError, "its table DBF has none of the export columns"};
  return m;
}

Status BindAll(Statement& st, const Matched& m, const std::vector<ExportValue>& values, int first = 1) {
  for (std::size_t k = 0; k < m.names.size(); ++k) {
    const std::size_t i = m.value_index[k];
    const ExportValue none;
    if (Status s = st.Bind(first + static_cast<int>(k), i < values.size() ? values[i] : none); !s) return s;
  }
  return Success();
}

Status InsertRow(Database& db, const Matched& m, const std::vector<ExportValue>& values) {
  std::string sql = "INSERT INTO \"DBF\" (";
  std::string marks;
  for (std::size_t k = 0; k < m.names.size(); ++k) {
    if (k) sql += ", ", marks += ", ";
    sql += Quoted(m.names[k]);
    marks += "?";
  }
  sql += ") VALUES (" + marks + ")";
  Statement st(db, sql);
  if (!st.ok()) return db.Failure();
  if (Status s = BindAll(st, m, values); !s) return s;
  return st.StepDone();
}

Status OpenForExport(Database& db, const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return Error{vb::kFileNotFound, "File not found"};
  return db.Open(file, false);
}

Status Tell(Operator& op, const fs::path& file, const Error& e) {
  op.Tell("The stone could not be exported to " + file.string() + ":\r\n" + e.message, "Export", Icon::Critical);
  return e;
}

}  // namespace

Status CreateExportDatabase(const fs::path& file, bool with_row) {
  const fs::path temp = TempNameBeside(file, "db");
  std::error_code ec;
  fs::remove(temp, ec);
  Status made = [&]() -> Status {
    Database db;
    if (Status s = db.Open(temp, true); !s) return s;
    return InTransaction(db, [&]() -> Status {
      if (Status s = db.Exec(CreateTableSql()); !s) return s;
      if (with_row) return db.Exec("INSERT INTO \"DBF\" DEFAULT VALUES");
      return Success();
    });
  }();
  if (made) {
    fs::rename(temp, file, ec);
    if (ec) made = Error{vb::kPermissionDenied, ec.message()};
  }
  if (!made) fs::remove(temp, ec);
  return made;
}

Status AppendExportRow(const fs::path& file, const std::vector<ExportValue>& values) {
  Database db;
  if (Status s = OpenForExport(db, file); !s) return s;
  return InTransaction(db, [&]() -> Status {
    Result<Matched> m = MatchColumns(db);
    if (!m) return m.error();
    return InsertRow(db, *m, values);
  });
}

Status OverwriteExportRow(const fs::path& file, const std::vector<ExportValue>& values) {
  Database db;
  if (Status s = OpenForExport(db, file); !s) return s;
  return InTransaction(db, [&]() -> Status {
    Result<Matched> m = MatchColumns(db);
    if (!m) return m.error();
    Statement first(db, "SELECT min(rowid) FROM \"DBF\"");
    if (!first.ok()) return db.Failure();
    Result<bool> row = first.Next();
    if (!row) return row.error();
    if (!*row) return db.Failure();
    if (first.IsNull(0)) return InsertRow(db, *m, values);
    const std::int64_t rowid = first.Integer(0);
    std::string sql = "UPDATE \"DBF\" SET ";
    for (std::size_t k = 0; k < m->names.size(); ++k) {
      if (k) sql += ", ";
      sql += Quoted(m->names[k]) + " = ?";
    }
    sql += " WHERE rowid = ?";
    Statement st(db, sql);
    if (!st.ok()) return db.Failure();
    if (Status s = BindAll(st, *m, values); !s) return s;
    ExportValue id;
    id.kind = ExportValue::kInteger;
    id.integer = rowid;
    if (Status s = st.Bind(static_cast<int>(m->names.size()) + 1, id); !s) return s;
    return st.StepDone();
  });
}

void EnsureStoneDatabase(const fs::path& stone_mdb, const fs::path& template_mdb) {
  std::error_code ec;
  if (fs::exists(stone_mdb, ec)) return;
  if (!fs::exists(template_mdb, ec)) CreateExportDatabase(template_mdb, false);
  if (fs::is_regular_file(template_mdb, ec)) {
    const fs::path temp = TempNameBeside(stone_mdb, "copy");
    fs::copy_file(template_mdb, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temp, stone_mdb, ec);
    if (ec) fs::remove(temp, ec);
    if (fs::exists(stone_mdb, ec)) return;
  }
  CreateExportDatabase(stone_mdb, false);
}

void ExportStoneToAccess(RecordsContext& ctx) {
  SharedState& s = ctx.s;
  RecordsState& r = s.records;
  if (r.SaveConfirmed) r.StoneDirectory = CheckedStoneDirectory(s, ctx.paths);
  r.Kapan = vb::UCase(r.Kapan);
  r.Packet = vb::UCase(r.Packet);
  // Both rows come from the same values, so the appended row and the report row agree.
  const std::vector<ExportValue> values = ExportValues(s, ctx.services);

  if (r.SaveConfirmed) {
    Result<StonePaths> paths = ResolveStonePaths(s, ctx.paths);
    if (!paths) {
      ctx.op.Tell(paths.error().message, "Export", Icon::Critical);
    } else {
      std::error_code ec;
      auto template_db = ctx.paths.Resolve("DBF.MDB");
      if (!fs::exists(paths->mdb, ec) && template_db) EnsureStoneDatabase(paths->mdb, *template_db);
      if (Status st = AppendExportRow(paths->mdb, values); !st) Tell(ctx.op, paths->mdb, st.error());
    }
  }

  const fs::path report_db = ProgramFile(ctx.paths, "dorva.mdb");
  std::error_code ec;
  if (!fs::exists(report_db, ec)) CreateExportDatabase(report_db, true);
  if (Status st = OverwriteExportRow(report_db, values); !st) Tell(ctx.op, report_db, st.error());
}

}  // namespace dorva::records
