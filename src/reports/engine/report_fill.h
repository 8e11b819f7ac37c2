#pragma once
// A report file filled from its report database: the one row of table DBF
// (the stone exported last), read without changing the file. Only the
// columns the texts name are selected, matched to the table's own names
// without regard to case; a value shows as it is stored, or through the
// number pattern its field gives (halves to the even neighbour).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/result.h"
#include "reports/engine/report_file.h"

namespace dorva::reports::engine {

// Where a picture of that bare name lies; nullopt when there is none.
using PictureFinder = std::function<std::optional<std::filesystem::path>(std::string_view name)>;

// One item ready to draw: positions as in the file, the text filled in,
// the picture found (none: the report shows an empty box there).
struct FilledItem {
  ItemKind kind = ItemKind::kText;
  double x = 0, y = 0, w = 0, h = 0, x2 = 0, y2 = 0;
  double pen = kDefaultPen;
  FontSpec font;
  std::string text;  // UTF-8
  std::optional<std::filesystem::path> picture;
};

struct FilledReport {
  std::string file;
  double page_width = kDefaultPageWidth, page_height = kDefaultPageHeight;
  std::vector<FilledItem> items;
};

// The values of the named columns in the first row of DBF, by column as
// the report names it.
struct ReportRow {
  std::vector<std::string> columns;  // as the report spells them
  std::vector<std::string> shown;    // the value as stored, "" for NULL
  std::vector<bool> numeric;         // stored as a number or as a text that reads as one
  std::vector<double> number;
};

// Errors name the database, or the report file and the line of a column
// the table lacks.
Result<ReportRow> ReadReportRow(const ReportTemplate& report, const std::filesystem::path& database);

// A field's text: the value as stored without a pattern; with one, a
// number formatted by it, anything else as stored.
std::string FieldText(const ReportRow& row, std::size_t index, const std::string& pattern);

Result<FilledReport> FillReport(const ReportTemplate& report, const std::filesystem::path& database,
                                const PictureFinder& find_picture);

}  // namespace dorva::reports::engine
