/*
 * Cuts, pads, reads and checks the text fields of a stone record held as one string. Writers go
 * through T7 or T8, so a field has its full width and its neighbours keep their offsets. Readers
 * take a view with FieldOf and turn it into a number with LeadingNumber or StrictNumber;
 * RecordDamage combines these to judge a whole record.
 */
#include "records/record_fields.h"

#include <cmath>

#include "platform/runtime/legacy_error.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::records {

std::string T7(std::string_view text) { return vb::LSet(vb::Left(text, 7), kFieldWidth); }

std::string T8(std::string_view text) { return vb::LSet(text, kFieldWidth); }

std::string_view FieldOf(std::string_view record, int i) {
  const std::size_t at = static_cast<std::size_t>(i) * kFieldWidth;
  // The test for a negative i is needed on its own: for -1 the unsigned sum wraps to 0 and would
  // pass the length test. The view returned below points into record and lasts only as long as its
  // bytes do.
  if (i < 0 || at + kFieldWidth > record.size()) return kBlankField;
  return record.substr(at, kFieldWidth);
}

void PutField(std::string& record, int i, std::string_view text8) {
  // A string of the wrong length is replaced by a blank record, losing what it held, even when i
  // then turns out to be out of range.
  if (record.size() != static_cast<std::size_t>(kRecordLength)) record = BlankRecord();
  if (i < 0 || i >= kFieldCount) return;
  record.replace(static_cast<std::size_t>(i) * kFieldWidth, kFieldWidth, T8(text8));
}

std::string BlankRecord() {
  std::string r(kRecordLength, ' ');
  r.replace(100 * kFieldWidth, kFieldWidth, kLineEnd);
  r.replace(200 * kFieldWidth, kFieldWidth, kLineEnd);
  return r;
}

std::optional<double> LeadingNumber(std::string_view text) {
  try {
    const double v = vb::Val(text);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  } catch (const vb::LegacyError&) {
    return std::nullopt;
  }
}

// Accepts forms such as "-.5e3" and "1." but not ".", "1e" or "12a". The scan checks only the
// form; LeadingNumber does the conversion, so a well-formed number beyond the double range still
// gives nullopt.
std::optional<double> StrictNumber(std::string_view text) {
  const std::string t = vb::Trim(text);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exp = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++exp;
    if (exp == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  return LeadingNumber(t);
}

// Leading blanks go before the cut, so they do not use up any of the 7 characters.
std::string KeyText(std::string_view text) { return T7(vb::UCase(vb::LTrim(text))); }

std::string SerialKeyText(int64_t serial) { return T7(vb::CStr(serial)); }

std::optional<std::string> RecordDamage(std::string_view record) {
  if (record.size() != static_cast<std::size_t>(kRecordLength)) return "it is not a whole record";
  if (FieldOf(record, 100) != kLineEnd || FieldOf(record, 200) != kLineEnd)
    return "its line ends (bytes 800-807 and 1600-1607) are damaged";
  // A blank field reads as 0, so a record without a plan slot passes as slot 0.
  const std::optional<double> slot = LeadingNumber(FieldOf(record, 4));
  const std::optional<int16_t> whole = slot ? vb::ToInt16(*slot) : std::nullopt;
  if (!whole || *whole < 0 || *whole > 3) return "its plan slot (field 4) is not 0 to 3";
  return std::nullopt;
}

}  // namespace dorva::records
