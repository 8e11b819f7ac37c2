/*
 * Formats list and print output into a byte string and reads such text back from memory.
 * ListWriter sends all its text through Emit, which keeps the column that Zone needs for its
 * padding. ListReader holds the whole file and moves pos_ forward: each item read skips to its
 * start, notes it in item_start_ for Line, takes its text and lets FinishItem consume one
 * separator. LineInput shares the same position, so it continues wherever the last item read
 * stopped.
 */
#include "platform/runtime/list_file.h"

#include "platform/runtime/binary_file.h"
#include "platform/runtime/legacy_error.h"
#include "platform/runtime/vb_text.h"

namespace dorva::vb {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

Error PastEnd() { return Error{kInputPastEnd, "Input past end of file"}; }

}  // namespace

std::string WriteNumberText(double x) { return CStr(x); }
std::string WriteNumberText(float x) { return CStr(x); }
// The trailing blank keeps two numbers printed one after the other apart.
std::string PrintNumberText(double x) { return Str(x) + " "; }
std::string PrintNumberText(float x) { return Str(x) + " "; }

// ---- output ----

void ListWriter::Emit(std::string_view s) {
  out_.append(s);
  // CR advances the column like other characters, but the LF after it sets it back to 1.
  for (char c : s) column_ = (c == '\n') ? 1 : column_ + 1;
}

ListWriter& ListWriter::WriteLine(std::initializer_list<ListItem> items) {
  bool first = true;
  for (const ListItem& item : items) {
    if (!first) Emit(",");
    first = false;
    const auto& v = item.value();
    if (const auto* s = std::get_if<std::string>(&v)) {
      Emit("\"");
      Emit(*s);
      Emit("\"");
    } else if (const auto* d = std::get_if<double>(&v)) {
      Emit(WriteNumberText(*d));
    } else if (const auto* f = std::get_if<float>(&v)) {
      Emit(WriteNumberText(*f));
    } else {
      Emit(std::get<bool>(v) ? "#TRUE#" : "#FALSE#");
    }
  }
  Emit("\r\n");
  return *this;
}

ListWriter& ListWriter::Print(const ListItem& item) {
  const auto& v = item.value();
  if (const auto* s = std::get_if<std::string>(&v)) {
    Emit(*s);
  } else if (const auto* d = std::get_if<double>(&v)) {
    Emit(PrintNumberText(*d));
  } else if (const auto* f = std::get_if<float>(&v)) {
    Emit(PrintNumberText(*f));
  } else {
    Emit(std::get<bool>(v) ? "True" : "False");
  }
  return *this;
}

ListWriter& ListWriter::Zone() {
  // The next zone start after the current column: a value that filled or
  // overran its zone pushes the next item one zone further.
  int next = ((column_ - 1) / kPrintZoneWidth + 1) * kPrintZoneWidth + 1;
  // At column 6 this adds 9 blanks to reach 15; at column 15, after a text of 14 characters, it
  // adds 14 to reach 29. At least one blank is always added.
  Emit(std::string(static_cast<std::size_t>(next - column_), ' '));
  return *this;
}

ListWriter& ListWriter::EndLine() {
  Emit("\r\n");
  return *this;
}

ListWriter& ListWriter::PrintLine(std::initializer_list<ListItem> items) {
  bool first = true;
  for (const ListItem& item : items) {
    if (!first) Zone();
    first = false;
    Print(item);
  }
  return EndLine();
}

// ---- input ----

Result<ListReader> ListReader::Open(const std::filesystem::path& path) {
  Result<Bytes> data = ReadWholeFile(path);
  if (!data) return data.error();
  return ListReader(std::string(data->begin(), data->end()));
}

bool ListReader::AtLineEnd() const { return pos_ < in_.size() && IsLineEnd(in_[pos_]); }

void ListReader::SkipLineEnd() {
  // CR LF goes as one line end, and a lone CR or LF also counts as one.
  if (pos_ < in_.size() && in_[pos_] == '\r') ++pos_;
  if (pos_ < in_.size() && in_[pos_] == '\n') ++pos_;
}

void ListReader::SkipBlanks() {
  while (pos_ < in_.size() && IsBlank(in_[pos_])) ++pos_;
}

void ListReader::SkipToItemStart() {
  while (pos_ < in_.size() && (IsBlank(in_[pos_]) || IsLineEnd(in_[pos_]))) ++pos_;
}

// Only one separator is taken, so in "1,,2" the second comma is left to end an empty item between
// the two numbers.
void ListReader::FinishItem() {
  SkipBlanks();
  if (pos_ < in_.size() && in_[pos_] == ',') {
    ++pos_;
  } else if (AtLineEnd()) {
    SkipLineEnd();
  }
}

Result<std::string> ListReader::ReadString() {
  SkipToItemStart();
  item_start_ = pos_;
  if (Eof()) return PastEnd();
  std::string item;
  if (in_[pos_] == '"') {
    std::size_t close = in_.find('"', pos_ + 1);
    // Without a closing quote the item runs to the end of the data, across commas and line ends.
    if (close == std::string::npos) close = in_.size();
    item = in_.substr(pos_ + 1, close - pos_ - 1);
    // For "ab"x,12 the item is ab, the x is dropped, and the next read starts at 12.
    pos_ = close < in_.size() ? close + 1 : close;
    // Anything between the closing quote and the next separator is dropped.
    while (pos_ < in_.size() && in_[pos_] != ',' && !IsLineEnd(in_[pos_])) ++pos_;
    FinishItem();
    return item;
  }
  std::size_t start = pos_;
  while (pos_ < in_.size() && in_[pos_] != ',' && !IsLineEnd(in_[pos_])) ++pos_;
  item = in_.substr(start, pos_ - start);
  while (!item.empty() && IsBlank(item.back())) item.pop_back();
  FinishItem();
  return item;
}

namespace {

// Input # raises error 6 for a number past every range; here it is the
// item's result, never an exception out of the reader.
Result<double> ItemValue(std::string_view text) {
  try {
    return Val(text);
  } catch (const LegacyError& e) {
    return Error{e.code(), e.what()};
  }
}

}  // namespace

int ListReader::Line() const {
  int line = 1;
  for (std::size_t i = 0; i < item_start_ && i < in_.size(); ++i)
    if (in_[i] == '\n' || (in_[i] == '\r' && (i + 1 >= in_.size() || in_[i + 1] != '\n'))) ++line;
  return line;
}

Result<double> ListReader::ReadNumber() {
  SkipToItemStart();
  item_start_ = pos_;
  if (Eof()) return PastEnd();
  if (in_[pos_] == '"') {
    Result<std::string> quoted = ReadString();
    // ReadString cannot fail here, as Eof was ruled out and pos_ is at the quote, so the result is
    // used without a test.
    return ItemValue(*quoted);
  }
  std::size_t start = pos_;
  while (pos_ < in_.size() && in_[pos_] != ',' && !IsBlank(in_[pos_]) && !IsLineEnd(in_[pos_])) ++pos_;
  std::string token = in_.substr(start, pos_ - start);
  // The separator is consumed before the token is converted, so after an overflow the next read
  // goes on with the following item.
  FinishItem();
  // The spellings WriteLine gives booleans become the legacy values -1 and 0; the match is exact
  // in letter case.
  if (token == "#TRUE#") return -1.0;
  if (token == "#FALSE#") return 0.0;
  return ItemValue(token);
}

Result<std::string> ListReader::LineInput() {
  // No blanks or line ends are skipped first, so an empty line comes back as an empty text and
  // leading blanks are kept.
  item_start_ = pos_;
  if (Eof()) return PastEnd();
  std::size_t start = pos_;
  while (pos_ < in_.size() && !IsLineEnd(in_[pos_])) ++pos_;
  std::string line = in_.substr(start, pos_ - start);
  SkipLineEnd();
  return line;
}

}  // namespace dorva::vb
