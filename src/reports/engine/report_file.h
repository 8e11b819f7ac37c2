#pragma once
// Report files of this system (docs/report-files.md): a UTF-8 text that
// starts with "dorva-report 1" and places texts, lines, boxes and pictures
// on a page in millimetres; texts name the columns of the report row as
// {COLUMN} or {COLUMN|pattern}. Reading one gives the items in file order,
// or a text naming the file and the line at fault.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/result.h"

namespace dorva::reports::engine {

inline constexpr char kReportFileHeader[] = "dorva-report 1";
inline constexpr std::uintmax_t kMaxReportFileBytes = 1024 * 1024;
inline constexpr double kDefaultPageWidth = 210, kDefaultPageHeight = 297;  // A4, mm
inline constexpr double kDefaultPen = 0.25;                                 // mm

struct FontSpec {
  std::string name = "Arial";
  double points = 10;
  bool bold = false;
  bool italic = false;
  bool operator==(const FontSpec&) const = default;
};

// One piece of a text: literal characters, or a column of the report row
// with its number pattern (empty: the value as stored).
struct TextPiece {
  std::string literal;
  std::string column;
  std::string pattern;
  bool is_field() const { return !column.empty(); }
  bool operator==(const TextPiece&) const = default;
};

enum class ItemKind { kText, kLine, kBox, kPicture };

// Positions in mm from the page's top-left corner. A text stands with its
// top-left at (x, y); a line runs from (x, y) to (x2, y2); a box and a
// picture fill (x, y) .. (x + w, y + h).
struct ReportItem {
  ItemKind kind = ItemKind::kText;
  int line = 0;  // in the file, from 1
  double x = 0, y = 0, w = 0, h = 0, x2 = 0, y2 = 0;
  double pen = kDefaultPen;
  FontSpec font;
  std::vector<TextPiece> pieces;
  std::string picture;  // a bare file name
};

struct ReportTemplate {
  std::string file;  // as the error texts name it
  double page_width = kDefaultPageWidth, page_height = kDefaultPageHeight;
  std::vector<ReportItem> items;
};

// The text of a report file. `file` names it in error texts.
Result<ReportTemplate> ParseReport(std::string_view text, const std::string& file);
// Reads and parses a file: missing, unreadable, over 1 MB, or not a report
// file of this system (a legacy binary one) are errors too.
Result<ReportTemplate> ReadReportFile(const std::filesystem::path& file);

// The columns the texts name, each once, in the order they first appear,
// with the line of their first use.
struct ColumnUse {
  std::string column;
  int line = 0;
};
std::vector<ColumnUse> ReportColumns(const ReportTemplate& report);

// "<file>, line <n>: <what>"
std::string LineError(const std::string& file, int line, const std::string& what);

}  // namespace dorva::reports::engine
