/*
 * Turns singles into shape-file text, and that text back into fields and numbers. FieldStream
 * walks the bytes once: Scan cuts out a field and moves past the comma or line end behind it, and
 * Next records where that field stood for later messages. ParseSingle and ParseInt16 both start
 * with ParseDouble, which lets DecimalText check the form before from_chars converts it. They
 * write their output only when they return kOk, so a refused text leaves the caller's value as it
 * was.
 */
#include "fitting/cuts/shape_fields.h"

#include <charconv>
#include <cmath>

namespace dorva::fitting::shape_fields {

std::string RealText(float value) {
  if (value == 0.0f) return "0";  // -0 too
  // Even the smallest singles, with their long run of zeros after the point, need well under 128
  // characters in fixed form.
  char buffer[128];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

void FieldStream::SkipBlanks() {
  while (pos_ < in_.size() && (in_[pos_] == ' ' || in_[pos_] == '\t')) ++pos_;
}

void FieldStream::SkipLineEnd() {
  // Must be called with pos_ on a CR or LF. CR LF counts as one line end, and so does either
  // character alone, which keeps line_ right for all three styles.
  if (in_[pos_] == '\r' && pos_ + 1 < in_.size() && in_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  ++line_;
  index_ = 0;
}

std::optional<Field> FieldStream::Next() {
  std::optional<Field> field = Scan();
  if (field) {
    lastLine_ = field->line;
    lastIndex_ = field->index;
  }
  return field;
}

std::optional<Field> FieldStream::Scan() {
  for (;;) {
    SkipBlanks();
    if (pos_ >= in_.size()) {
      if (!afterComma_) return std::nullopt;
      // The comma was the last thing in the file. Clearing the flag makes the next call return
      // nullopt instead of a second empty field.
      afterComma_ = false;
      return Field{"", line_, ++index_};
    }
    if (!AtLineEnd()) break;
    // A line holding "S3" and a bare comma gives S3 as field 1 and an empty field 2. The empty
    // field is built before SkipLineEnd, which would move line_ on and reset index_.
    if (afterComma_) {
      afterComma_ = false;
      Field empty{"", line_, ++index_};
      SkipLineEnd();
      return empty;
    }
    SkipLineEnd();  // a blank line, or the end of a record already read
  }

  Field field{"", line_, ++index_};
  if (in_[pos_] == '"') {
    const std::size_t start = ++pos_;
    while (pos_ < in_.size() && in_[pos_] != '"' && !AtLineEnd()) ++pos_;
    field.text.assign(in_.substr(start, pos_ - start));
    if (pos_ < in_.size() && in_[pos_] == '"') ++pos_;
    // Anything between the closing quote and the separator is dropped.
    while (pos_ < in_.size() && in_[pos_] != ',' && !AtLineEnd()) ++pos_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < in_.size() && in_[pos_] != ',' && !AtLineEnd()) ++pos_;
    std::size_t end = pos_;
    while (end > start && (in_[end - 1] == ' ' || in_[end - 1] == '\t')) --end;
    field.text.assign(in_.substr(start, end - start));
  }

  afterComma_ = false;
  if (pos_ < in_.size()) {
    if (in_[pos_] == ',') {
      ++pos_;
      afterComma_ = true;
    } else {
      SkipLineEnd();
    }
  }
  return field;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the plain decimal form and returns the text from_chars can take
// (no leading "+").
std::optional<std::string_view> DecimalText(std::string_view t) {
  // from_chars alone would accept "inf" and "nan" and would stop without an error at the tail of
  // "12abc". Here "5." and ".5" pass, while "." and "1e" are refused.
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const std::size_t signEnd = i;
  std::size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  if (signEnd == 1 && t[0] == '+') return t.substr(1);
  return t;
}

NumberStatus ParseDouble(std::string_view text, double& value) {
  if (text.empty()) {
    value = 0;
    return NumberStatus::kOk;
  }
  const auto decimal = DecimalText(text);
  if (!decimal) return NumberStatus::kNotANumber;
  const char* first = decimal->data();
  const char* last = first + decimal->size();
  const auto result = std::from_chars(first, last, value);
  if (result.ec == std::errc::result_out_of_range) return NumberStatus::kOutOfRange;
  if (result.ec != std::errc() || result.ptr != last) return NumberStatus::kNotANumber;
  return NumberStatus::kOk;
}

}  // namespace

NumberStatus ParseSingle(std::string_view text, float& value) {
  double wide = 0;
  const NumberStatus status = ParseDouble(text, wide);
  if (status != NumberStatus::kOk) return status;
  if (text.empty() || wide == 0.0) {
    value = static_cast<float>(wide);
    return NumberStatus::kOk;
  }
  // Straight from the text, so a written single comes back bit for bit.
  const auto decimal = DecimalText(text);
  const char* first = decimal->data();
  const char* last = first + decimal->size();
  float narrow = 0;
  const auto result = std::from_chars(first, last, narrow);
  if (result.ec == std::errc()) {
    value = narrow;
    return NumberStatus::kOk;
  }
  // 1e-60 fits a double but no single and becomes 0; 1e60 fails the same conversion but is
  // reported as out of range.
  if (std::fabs(wide) < 1.0) {  // below the smallest single: 0
    value = 0;
    return NumberStatus::kOk;
  }
  return NumberStatus::kOutOfRange;
}

NumberStatus ParseInt16(std::string_view text, int16_t& value) {
  double wide = 0;
  const NumberStatus status = ParseDouble(text, wide);
  if (status != NumberStatus::kOk) return status;
  // Rounding comes before the range check, so 32767.4 is accepted as 32767, while 32767.5 rounds
  // to 32768 and is refused.
  const double whole = std::nearbyint(wide);
  if (whole < -32768.0 || whole > 32767.0) return NumberStatus::kOutOfRange;
  value = static_cast<int16_t>(whole);
  return NumberStatus::kOk;
}

}  // namespace dorva::fitting::shape_fields
