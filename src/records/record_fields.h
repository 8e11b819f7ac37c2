#pragma once
// The fixed-width text fields of the stone record: 201 fields of 8 ANSI
// bytes, the width rules they are written with and the two ways they are
// read back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorva::records {

inline constexpr int kFieldWidth = 8;
inline constexpr int kFieldCount = 201;
inline constexpr int kRecordLength = kFieldWidth * kFieldCount;  // 1608
// Fields 100 and 200 end the two text lines of a record.
inline constexpr std::string_view kLineEnd = "      \r\n";
inline constexpr std::string_view kBlankField = "        ";

// Cut to 7, padded to 8: the eighth byte is always a blank.
std::string T7(std::string_view text);
// Cut or padded to 8.
std::string T8(std::string_view text);

// The 8 bytes of field i of a record (a short record reads as blanks).
std::string_view FieldOf(std::string_view record, int i);
// Puts 8 bytes into field i of a record of kRecordLength bytes.
void PutField(std::string& record, int i, std::string_view text8);
// A record of blank fields with both line ends.
std::string BlankRecord();

// The number at the start of the text; a blank field is 0. nullopt when the
// number is beyond the double range.
std::optional<double> LeadingNumber(std::string_view text);
// The whole trimmed text as a decimal number, or nullopt.
std::optional<double> StrictNumber(std::string_view text);

// The stone key as the save compares it: upper-cased, leading blanks
// removed, cut to 7 and padded to 8.
std::string KeyText(std::string_view text);
// The serial part of the key: the plain number text cut to 7, padded to 8.
std::string SerialKeyText(int64_t serial);

// Why a stored record cannot be loaded, or nullopt when it is sound: both
// line ends in place and a plan slot 0..3 in field 4.
std::optional<std::string> RecordDamage(std::string_view record);

}  // namespace dorva::records
