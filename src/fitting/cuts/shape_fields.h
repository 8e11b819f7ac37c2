#pragma once
// The text form of a shape file: records of a quoted tag and its values,
// separated by commas, each line ended by CR LF. The reader sees the file
// as one stream of fields, commas and line ends both ending a field, and
// remembers where each field stood for the error message.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorva::fitting::shape_fields {

// Shortest text that reads back as the same single, always with "." and in
// plain decimal form whatever the locale ("75", "1.5", "0.065").
std::string RealText(float value);

struct Field {
  std::string text;  // quotes dropped, surrounding blanks dropped
  int line = 0;      // 1-based
  int index = 0;     // 1-based within its line
};

class FieldStream {
 public:
  explicit FieldStream(std::string_view bytes) : in_(bytes) {}
  // The next field; nullopt at the end of the file. A comma right before a
  // line end or the end of the file gives one empty field.
  std::optional<Field> Next();
  // Where the last field returned stood (line 1, field 0 before any).
  int lastLine() const { return lastLine_; }
  int lastIndex() const { return lastIndex_; }

 private:
  std::optional<Field> Scan();
  bool AtLineEnd() const { return pos_ < in_.size() && (in_[pos_] == '\r' || in_[pos_] == '\n'); }
  void SkipLineEnd();
  void SkipBlanks();

  std::string_view in_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int index_ = 0;
  bool afterComma_ = false;
  int lastLine_ = 1;
  int lastIndex_ = 0;
};

enum class NumberStatus { kOk, kNotANumber, kOutOfRange };

// Plain decimal numbers: optional sign, digits with at most one point (a
// leading zero is optional, ".5"), an optional exponent. An empty field
// reads as 0.
NumberStatus ParseSingle(std::string_view text, float& value);
// The same, rounded halves to even into 16 bits.
NumberStatus ParseInt16(std::string_view text, int16_t& value);

}  // namespace dorva::fitting::shape_fields
