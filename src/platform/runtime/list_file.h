#pragma once
// Sequential text files as the legacy language wrote and read them:
// - Write # (list output): text in double quotes, numbers in their plain
//   decimal form, booleans #TRUE#/#FALSE#, items
//   separated by commas, each statement ended by CR LF;
// - Print #: numbers with a sign place and a trailing blank, text as it is,
//   ";" joins, "," moves to the next print zone of 14 columns;
// - Input # (list input) item by item and Line Input #, reading LF and CR LF
//   alike, numbers through Val.
// Bytes are handled as they are (ANSI); callers convert text they show.
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/result.h"

namespace dorva::vb {

// One item of a Write # or Print # statement.
class ListItem {
 public:
  ListItem(std::string_view text) : v_(std::string(text)) {}
  ListItem(const char* text) : v_(std::string(text)) {}
  ListItem(const std::string& text) : v_(text) {}
  ListItem(double x) : v_(x) {}
  ListItem(float x) : v_(x) {}
  ListItem(bool b) : v_(b) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  ListItem(T x) : v_(static_cast<double>(x)) {}

  const std::variant<std::string, double, float, bool>& value() const { return v_; }

 private:
  std::variant<std::string, double, float, bool> v_;
};

inline constexpr int kPrintZoneWidth = 14;

class ListWriter {
 public:
  // Write #: one statement, one line.
  ListWriter& WriteLine(std::initializer_list<ListItem> items);

  // Print #, piece by piece: Print(a).Print(b) is "a; b", Zone() is ",".
  ListWriter& Print(const ListItem& item);
  ListWriter& Zone();
  ListWriter& EndLine();  // the line end of a statement without a trailing ; or ,
  // Print # with items separated by commas, then the line end.
  ListWriter& PrintLine(std::initializer_list<ListItem> items);

  const std::string& bytes() const { return out_; }
  int column() const { return column_; }  // next column of the line, from 1

 private:
  void Emit(std::string_view s);
  std::string out_;
  int column_ = 1;
};

// The text Write # gives a number: the plain decimal form of CStr ("0.5",
// "-12", "1E-05"), no blanks.
std::string WriteNumberText(double x);
std::string WriteNumberText(float x);
// The text Print # gives a number: Str (sign place) and one trailing blank.
std::string PrintNumberText(double x);
std::string PrintNumberText(float x);

class ListReader {
 public:
  explicit ListReader(std::string bytes) : in_(std::move(bytes)) {}
  // Errors: 53 file not found, 76 path not found.
  static Result<ListReader> Open(const std::filesystem::path& path);

  // EOF(): nothing left to read.
  bool Eof() const { return pos_ >= in_.size(); }
  std::uint64_t Length() const { return in_.size(); }  // LOF

  // Input # into a text: leading blanks and line ends skipped; a quoted
  // item is what lies between the quotes, an unquoted one ends at a comma
  // or line end (trailing blanks dropped). Error 62 at the end.
  Result<std::string> ReadString();
  // Input # into a number: the item ends at a blank, comma or line end and
  // is read as Val reads it ("12abc" is 12, "" is 0). Error 62 at the end,
  // error 6 "Overflow" for a number past every range.
  Result<double> ReadNumber();
  // Line Input #: the rest of the line without its CR LF, LF or CR.
  Result<std::string> LineInput();
  // The line (from 1) where the last item read starts, for messages.
  int Line() const;

 private:
  bool AtLineEnd() const;
  void SkipLineEnd();
  void SkipBlanks();
  void SkipToItemStart();
  void FinishItem();  // drops blanks and one comma or line end after an item
  std::string in_;
  std::size_t pos_ = 0;
  std::size_t item_start_ = 0;
};

}  // namespace dorva::vb
