/*
 * Turns a parsed report template and its SQLite database into items ready to draw. FillReport
 * first has ReadReportRow select the named columns of one row, then walks the items in file order
 * and builds their texts from literals and FieldText. The lists in the row run in parallel:
 * position i in columns, shown, numeric and number is the same column. An error from reading the
 * row is passed on before any item is filled.
 */
#include "reports/engine/report_fill.h"

#include <charconv>
#include <cmath>
#include <map>
#include <system_error>

#include "platform/runtime/legacy_error.h"
#include "platform/runtime/vb_text.h"
#include "platform/sqlite/sqlite_db.h"

namespace dorva::reports::engine {

namespace fs = std::filesystem;

namespace {

// Lowers A to Z only, so UTF-8 names keep their other bytes and the result does not hang on the
// locale. SQLite likewise folds only ASCII letters in column names.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

// Gives a number only when the whole text is one once outer spaces are dropped: " 12.50 " gives
// 12.5, while "12 ct" and an empty text give nothing. from_chars expects a decimal point in any
// locale. It also accepts "inf" and "nan", hence the finite check.
std::optional<double> ReadsAsNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

Error DatabaseError(const fs::path& database, const std::string& what) {
  return Error{sqlite::kDatabaseError, database.string() + ": " + what};
}

}  // namespace

Result<ReportRow> ReadReportRow(const ReportTemplate& report, const fs::path& database) {
  std::error_code ec;
  if (!fs::is_regular_file(database, ec)) return Error{vb::kFileNotFound, database.string() + ": the report database is missing"};
  sqlite::Database db;
  if (Status s = db.OpenReadOnly(database); !s) return DatabaseError(database, s.error().message);

  // For a table that does not exist table_info returns no rows rather than an error, so the empty
  // map below is what catches it. Column 1 of its result is the column name.
  sqlite::Statement info(db, "PRAGMA table_info(\"DBF\")");
  if (!info.ok()) return DatabaseError(database, db.Failure().message);
  std::map<std::string, std::string> present;  // lower case -> the table's spelling
  for (;;) {
    Result<bool> next = info.Next();
    if (!next) return DatabaseError(database, next.error().message);
    if (!*next) break;
    if (!info.IsNull(1)) present.emplace(Lower(info.Text(1)), info.Text(1));
  }
  if (present.empty()) return DatabaseError(database, "it has no table DBF");

  ReportRow row;
  const std::vector<ColumnUse> uses = ReportColumns(report);
  std::string sql = "SELECT ";
  // Select column i is uses[i], and the reading loop below counts on that order. With the table's
  // columns WEIGHT and Lot, a report naming Weight and LOT selects WEIGHT, Lot.
  for (std::size_t i = 0; i < uses.size(); ++i) {
    auto it = present.find(Lower(uses[i].column));
    if (it == present.end())
      return Error{0, LineError(report.file, uses[i].line, "the table DBF has no column \"" + uses[i].column + "\"")};
    sql += (i ? ", " : "") + sqlite::QuotedName(it->second);
    row.columns.push_back(uses[i].column);
  }
  // A report of literals alone names no column; the constant keeps the statement valid, and a
  // table without a row is still noticed.
  if (uses.empty()) sql += "1";
  sql += " FROM \"DBF\" ORDER BY rowid LIMIT 1";
  sqlite::Statement select(db, sql);
  if (!select.ok()) return DatabaseError(database, db.Failure().message);
  Result<bool> first = select.Next();
  if (!first) return DatabaseError(database, first.error().message);
  if (!*first) return DatabaseError(database, "its table DBF has no row");
  for (std::size_t i = 0; i < uses.size(); ++i) {
    const int col = static_cast<int>(i);
    const sqlite::Value v = select.Column(col);
    std::optional<double> number;
    switch (v.kind) {
      case sqlite::Value::kNull: break;
      case sqlite::Value::kInteger: number = static_cast<double>(v.integer); break;
      case sqlite::Value::kReal: number = v.real; break;
      case sqlite::Value::kText: number = ReadsAsNumber(v.text); break;
    }
    row.shown.push_back(v.kind == sqlite::Value::kNull ? std::string() : select.Text(col));
    // For NULL, or a text that is no number, the flag is false and the 0 pushed next is only a
    // filler that keeps the lists level. Ask numeric before using number.
    row.numeric.push_back(number.has_value());
    row.number.push_back(number.value_or(0));
  }
  return row;
}

std::string FieldText(const ReportRow& row, std::size_t index, const std::string& pattern) {
  if (index >= row.shown.size()) return {};
  if (pattern.empty() || !row.numeric[index]) return row.shown[index];
  // For example 2.5 with the pattern "0" gives 2 and 3.5 gives 4.
  return vb::Format(row.number[index], pattern, vb::Halves::kToEven);
}

Result<FilledReport> FillReport(const ReportTemplate& report, const fs::path& database,
                                const PictureFinder& find_picture) {
  Result<ReportRow> row = ReadReportRow(report, database);
  if (!row) return row.error();
  std::map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < row->columns.size(); ++i) index.emplace(row->columns[i], i);

  FilledReport out;
  out.file = report.file;
  out.page_width = report.page_width;
  out.page_height = report.page_height;
  for (const ReportItem& item : report.items) {
    FilledItem f;
    f.kind = item.kind;
    f.x = item.x, f.y = item.y, f.w = item.w, f.h = item.h, f.x2 = item.x2, f.y2 = item.y2;
    f.pen = item.pen;
    f.font = item.font;
    // Values go in as they are: a stored "{X}" is never read as a field.
    for (const TextPiece& p : item.pieces) f.text += p.is_field() ? FieldText(*row, index[p.column], p.pattern) : p.literal;
    // An empty finder is allowed; the picture then stays unset, just as when the finder knows no
    // such name.
    if (item.kind == ItemKind::kPicture && find_picture) f.picture = find_picture(item.picture);
    out.items.push_back(std::move(f));
  }
  return out;
}

}  // namespace dorva::reports::engine
