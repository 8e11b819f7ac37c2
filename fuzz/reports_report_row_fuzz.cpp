// Report rows: a report file (the input up to its first NUL) filled from a
// report database whose table DBF holds the values after the NUL, one a
// line, each led by its kind (i integer, r real, t text, n NULL), for the
// report's columns in order; columns past the values are left out of the
// table. Every value shows as stored or through its pattern; a missing
// column is told at the line of its first use. Cells that start as an
// SQLite file are the database file itself, torn or damaged.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_files.h"
#include "platform/sqlite/sqlite_db.h"
#include "reports/engine/report_fill.h"

using namespace dorva;
using namespace dorva::reports::engine;
namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return s;
}

std::vector<sqlite::Value> Values(std::string_view cells) {
  std::vector<sqlite::Value> out;
  while (!cells.empty()) {
    const std::size_t end = cells.find('\n');
    std::string cell(cells.substr(0, end));
    cells = end == std::string_view::npos ? std::string_view() : cells.substr(end + 1);
    const char kind = cell.empty() ? 'n' : cell[0];
    const std::string rest = cell.empty() ? std::string() : cell.substr(1);
    if (kind == 'i') {
      out.push_back(sqlite::Value::Integer(std::strtoll(rest.c_str(), nullptr, 10)));
    } else if (kind == 'r') {
      const double v = std::strtod(rest.c_str(), nullptr);
      out.push_back(std::isfinite(v) ? sqlite::Value::Real(v) : sqlite::Value{});
    } else if (kind == 't') {
      std::string text;
      for (char c : rest)
        if (c != '\0') text += c;  // a C string in the database
      out.push_back(sqlite::Value::Text(text));
    } else {
      out.push_back(sqlite::Value{});
    }
  }
  return out;
}

std::string Trimmed(const std::string& text) {
  const std::size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
}

// A plain decimal of up to 15 digits reads as a number in any reader.
bool PlainDecimal(const std::string& t) {
  std::size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0, digits = 0, dots = 0;
  for (; i < t.size(); ++i) {
    if (t[i] == '.') ++dots;
    else if (t[i] >= '0' && t[i] <= '9') ++digits;
    else return false;
  }
  return digits > 0 && digits <= 15 && dots <= 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path& dir = FuzzFolder("row");
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.find('\0');
  const Result<ReportTemplate> report = ParseReport(input.substr(0, nul), "r.rpt");
  if (!report) return 0;
  const std::string_view cells = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);
  const fs::path db_file = dir / "report.db";
  if (cells.starts_with(std::string_view("SQLite format 3\0", 16))) {
    // A database file as it lies on disk, torn or damaged: a row or an
    // error naming the database or the report's line.
    fuzz::WriteAll(db_file, cells);
    const Result<ReportRow> raw = ReadReportRow(*report, db_file);
    if (raw) FUZZ_CHECK(raw->shown.size() == ReportColumns(*report).size());
    else FUZZ_CHECK(raw.error().message.starts_with(db_file.string() + ": ") ||
                    raw.error().message.starts_with("r.rpt, line "));
    return 0;
  }
  const std::vector<sqlite::Value> values = Values(cells);

  // The table spells the columns in upper case, each once.
  const std::vector<ColumnUse> uses = ReportColumns(*report);
  std::map<std::string, sqlite::Value> stored;  // lower-case name -> value
  std::vector<std::string> table;
  std::size_t missing = uses.size();
  for (std::size_t k = 0; k < uses.size(); ++k) {
    const std::string key = Lower(uses[k].column);
    if (stored.count(key)) continue;
    if (table.size() >= values.size()) {
      missing = k;
      break;
    }
    stored[key] = values[table.size()];
    table.push_back(key);
  }
  fs::remove(db_file);
  {
    sqlite::Database db;
    FUZZ_CHECK(db.Open(db_file, true).ok());
    std::string create = "CREATE TABLE DBF (";
    std::string insert = "INSERT INTO DBF VALUES (";
    for (std::size_t c = 0; c < table.size(); ++c) {
      create += (c ? ", " : "") + sqlite::QuotedName(Upper(table[c]));
      insert += c ? ", ?" : "?";
    }
    if (table.empty()) create += "filler", insert += "0";
    FUZZ_CHECK(db.Exec(create + ")").ok());
    sqlite::Statement st(db, insert + ")");
    FUZZ_CHECK(st.ok());
    for (std::size_t c = 0; c < table.size(); ++c) FUZZ_CHECK(st.Bind(static_cast<int>(c) + 1, stored[table[c]]).ok());
    FUZZ_CHECK(st.StepDone().ok());
  }

  const Result<ReportRow> row = ReadReportRow(*report, db_file);
  if (missing < uses.size()) {
    FUZZ_CHECK(!row.ok());
    FUZZ_CHECK(row.error().message == LineError("r.rpt", uses[missing].line, "the table DBF has no column \"" +
                                                                               uses[missing].column + "\""));
    return 0;
  }
  FUZZ_CHECK(row.ok());
  FUZZ_CHECK(row->columns.size() == uses.size() && row->shown.size() == uses.size());
  for (std::size_t k = 0; k < uses.size(); ++k) {
    FUZZ_CHECK(row->columns[k] == uses[k].column);
    const sqlite::Value& v = stored[Lower(uses[k].column)];
    switch (v.kind) {
      case sqlite::Value::kNull: FUZZ_CHECK(row->shown[k].empty() && !row->numeric[k]); break;
      case sqlite::Value::kInteger:
        FUZZ_CHECK(row->shown[k] == std::to_string(v.integer) && row->numeric[k]);
        FUZZ_CHECK(row->number[k] == static_cast<double>(v.integer));
        break;
      case sqlite::Value::kReal: FUZZ_CHECK(row->numeric[k] && row->number[k] == v.real); break;
      case sqlite::Value::kText:
        FUZZ_CHECK(row->shown[k] == v.text);
        if (row->numeric[k]) FUZZ_CHECK(std::strtod(Trimmed(v.text).c_str(), nullptr) == row->number[k]);
        else FUZZ_CHECK(!PlainDecimal(Trimmed(v.text)));
        break;
    }
    FUZZ_CHECK(FieldText(*row, k, "") == row->shown[k]);
  }

  const Result<FilledReport> filled = FillReport(*report, db_file, {});
  FUZZ_CHECK(filled.ok() && filled->items.size() == report->items.size());
  for (std::size_t k = 0; k < report->items.size(); ++k) {
    std::size_t literal = 0;
    for (const TextPiece& p : report->items[k].pieces) literal += p.literal.size();
    FUZZ_CHECK(filled->items[k].text.size() >= literal);
  }
  return 0;
}
