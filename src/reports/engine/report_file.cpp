#include "reports/engine/report_file.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <system_error>

#include "platform/runtime/binary_file.h"
#include "platform/runtime/legacy_error.h"

namespace dorva::reports::engine {

namespace fs = std::filesystem;

namespace {

constexpr int kReportFormatError = 0;

// Bounds that keep every item on a sheet a printer could take.
constexpr double kMaxPosition = 2000;  // mm
constexpr double kMinPage = 10, kMaxPage = 2000;
constexpr double kMaxPen = 10;
constexpr double kMinPoints = 1, kMaxPoints = 500;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool ValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int more = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (more < 0 || i + static_cast<std::size_t>(more) >= s.size()) return false;
    for (int k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) >> 6) != 0x2) return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

bool ColumnChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// One line split into words; a word in double quotes may hold blanks.
struct Word {
  std::string text;
  std::size_t end = 0;  // offset just past the word in the line
};

Result<std::vector<Word>> SplitWords(std::string_view line, std::size_t max_words) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (words.size() < max_words) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    Word w;
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return Fail("a quoted name without its closing \"");
      w.text = std::string(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      const std::size_t start = i;
      while (i < line.size() && !IsBlank(line[i])) ++i;
      w.text = std::string(line.substr(start, i - start));
    }
    w.end = i;
    words.push_back(std::move(w));
  }
  return words;
}

Result<double> Number(const std::string& word, double min, double max, bool min_inclusive = true) {
  double v = 0;
  const char* first = word.data();
  const char* last = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(first, last, v);
  if (word.empty() || ec != std::errc() || ptr != last || !std::isfinite(v))
    return Fail("\"" + word + "\" is not a number");
  if (v > max || v < min || (!min_inclusive && v == min)) return Fail("\"" + word + "\" is out of range");
  return v;
}

Result<std::vector<TextPiece>> ParseText(std::string_view content) {
  std::vector<TextPiece> pieces;
  std::string literal;
  auto flush = [&] {
    if (!literal.empty()) pieces.push_back(TextPiece{std::move(literal), {}, {}});
    literal.clear();
  };
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (c == '}') {
      literal += '}';
      if (i + 1 < content.size() && content[i + 1] == '}') ++i;
      continue;
    }
    if (c != '{') {
      literal += c;
      continue;
    }
    if (i + 1 < content.size() && content[i + 1] == '{') {
      literal += '{';
      ++i;
      continue;
    }
    const std::size_t close = content.find('}', i + 1);
    if (close == std::string_view::npos) return Fail("\"{\" without its \"}\"");
    const std::string_view inside = content.substr(i + 1, close - i - 1);
    const std::size_t bar = inside.find('|');
    const std::string_view column = inside.substr(0, bar);
    if (column.empty()) return Fail("\"{" + std::string(inside) + "}\" names no column");
    for (char k : column)
      if (!ColumnChar(k)) return Fail("\"" + std::string(column) + "\" is not a column name");
    flush();
    TextPiece field;
    field.column = std::string(column);
    if (bar != std::string_view::npos) field.pattern = std::string(inside.substr(bar + 1));
    pieces.push_back(std::move(field));
    i = close;
  }
  flush();
  return pieces;
}

bool BareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

class Parser {
 public:
  Parser(ReportTemplate& out) : out_(out) {}

  // One line after the header; an error text without the file and line.
  std::optional<std::string> Line(std::string_view line, int number) {
    Result<std::vector<Word>> words = SplitWords(line, 8);
    if (!words) return words.error().message;
    const std::vector<Word>& w = *words;
    if (w.empty() || w[0].text.starts_with("#")) return std::nullopt;
    const std::string& key = w[0].text;
    ReportItem item;
    item.line = number;
    if (key == "page") return Page(w);
    if (key == "font") return Font(w);
    if (key == "text") {
      if (w.size() < 3) return "text needs x, y and the text";
      if (auto e = Numbers(w, 1, 2, item.x, item.y)) return e;
      // The text is what follows the blank after y, kept as written.
      std::size_t start = w[2].end;
      if (start < line.size()) ++start;
      Result<std::vector<TextPiece>> pieces = ParseText(line.substr(start));
      if (!pieces) return pieces.error().message;
      item.kind = ItemKind::kText;
      item.font = font_;
      item.pieces = std::move(*pieces);
      return Add(std::move(item));
    }
    if (key == "line") {
      if (w.size() != 5 && w.size() != 6) return "line needs x1, y1, x2, y2 and may give a pen width";
      if (auto e = Numbers(w, 1, 4, item.x, item.y, item.x2, item.y2)) return e;
      if (auto e = Pen(w, 5, item)) return e;
      item.kind = ItemKind::kLine;
      return Add(std::move(item));
    }
    if (key == "box") {
      if (w.size() != 5 && w.size() != 6) return "box needs x, y, width, height and may give a pen width";
      if (auto e = Frame(w, item)) return e;
      if (auto e = Pen(w, 5, item)) return e;
      item.kind = ItemKind::kBox;
      return Add(std::move(item));
    }
    if (key == "picture") {
      if (w.size() != 6) return "picture needs x, y, width, height and a file name";
      if (auto e = Frame(w, item)) return e;
      if (!BareFileName(w[5].text)) return "the picture \"" + w[5].text + "\" must be a file name without a folder";
      item.kind = ItemKind::kPicture;
      item.picture = w[5].text;
      return Add(std::move(item));
    }
    return "unknown keyword \"" + key + "\"";
  }

 private:
  std::optional<std::string> Add(ReportItem item) {
    out_.items.push_back(std::move(item));
    return std::nullopt;
  }

  template <typename... D>
  std::optional<std::string> Numbers(const std::vector<Word>& w, std::size_t first, std::size_t last, D&... into) {
    double* slots[] = {&into...};
    for (std::size_t i = first; i <= last; ++i) {
      Result<double> v = Number(w[i].text, 0, kMaxPosition);
      if (!v) return v.error().message;
      *slots[i - first] = *v;
    }
    return std::nullopt;
  }

  std::optional<std::string> Frame(const std::vector<Word>& w, ReportItem& item) {
    if (auto e = Numbers(w, 1, 2, item.x, item.y)) return e;
    for (std::size_t i : {3u, 4u}) {
      Result<double> v = Number(w[i].text, 0, kMaxPosition, false);
      if (!v) return v.error().message;
      (i == 3 ? item.w : item.h) = *v;
    }
    return std::nullopt;
  }

  std::optional<std::string> Pen(const std::vector<Word>& w, std::size_t at, ReportItem& item) {
    if (w.size() <= at) return std::nullopt;
    Result<double> v = Number(w[at].text, 0, kMaxPen, false);
    if (!v) return v.error().message;
    item.pen = *v;
    return std::nullopt;
  }

  std::optional<std::string> Page(const std::vector<Word>& w) {
    if (w.size() != 3) return "page needs a width and a height";
    if (page_given_) return "the page is given twice";
    if (!out_.items.empty()) return "the page must come before the first item";
    Result<double> width = Number(w[1].text, kMinPage, kMaxPage);
    if (!width) return width.error().message;
    Result<double> height = Number(w[2].text, kMinPage, kMaxPage);
    if (!height) return height.error().message;
    out_.page_width = *width;
    out_.page_height = *height;
    page_given_ = true;
    return std::nullopt;
  }

  std::optional<std::string> Font(const std::vector<Word>& w) {
    if (w.size() < 3 || w.size() > 5) return "font needs a name and a size and may say bold and italic";
    FontSpec f;
    f.name = w[1].text;
    if (f.name.empty()) return "the font has no name";
    Result<double> size = Number(w[2].text, kMinPoints, kMaxPoints);
    if (!size) return size.error().message;
    f.points = *size;
    for (std::size_t i = 3; i < w.size(); ++i) {
      if (w[i].text == "bold") f.bold = true;
      else if (w[i].text == "italic") f.italic = true;
      else return "unknown font style \"" + w[i].text + "\"";
    }
    font_ = f;
    return std::nullopt;
  }

  ReportTemplate& out_;
  FontSpec font_;
  bool page_given_ = false;
};

}  // namespace

std::string LineError(const std::string& file, int line, const std::string& what) {
  return file + ", line " + std::to_string(line) + ": " + what;
}

Result<ReportTemplate> ParseReport(std::string_view text, const std::string& file) {
  const Error not_ours{kReportFormatError, file + ": not a report file of this system"};
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  ReportTemplate out;
  out.file = file;
  Parser parser(out);
  int number = 0;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    ++number;
    if (number == 1) {
      while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
      if (line != kReportFileHeader) return not_ours;
    } else {
      if (!ValidUtf8(line)) return Error{kReportFormatError, LineError(file, number, "the line is not UTF-8 text")};
      if (auto e = parser.Line(line, number)) return Error{kReportFormatError, LineError(file, number, *e)};
    }
    if (end == text.size()) break;
    at = end + 1;
  }
  return out;
}

Result<ReportTemplate> ReadReportFile(const fs::path& file) {
  const std::string name = file.string();
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return Error{vb::kFileNotFound, name + ": the report file is missing"};
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return Error{vb::kFileNotFound, name + ": the report file cannot be read: " + ec.message()};
  if (size > kMaxReportFileBytes) return Error{kReportFormatError, name + ": the report file is larger than 1 MB"};
  Result<vb::Bytes> bytes = vb::ReadWholeFile(file);
  if (!bytes) return Error{bytes.error().code, name + ": the report file cannot be read: " + bytes.error().message};
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  return ParseReport(text, name);
}

std::vector<ColumnUse> ReportColumns(const ReportTemplate& report) {
  std::vector<ColumnUse> out;
  std::set<std::string> seen;
  for (const ReportItem& item : report.items)
    for (const TextPiece& p : item.pieces)
      if (p.is_field() && seen.insert(p.column).second) out.push_back({p.column, item.line});
  return out;
}

}  // namespace dorva::reports::engine
