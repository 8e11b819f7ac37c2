#pragma once
// Number-to-text and text-to-number as the legacy language did them.
#include <cstdint>
#include <string>
#include <string_view>

namespace dorva::vb {

// Str(x): shortest round-trip form of the value's own precision, a leading
// space for non-negative values ("-" otherwise), no leading zero before the
// point (" .5"), exponent form "1E+16" for large/small values.
std::string Str(double x);
std::string Str(float x);
// CStr(x): the same without the leading space.
std::string CStr(double x);
std::string CStr(float x);

// Format(x, pattern) with number patterns ("0", "0.0", "0.00", "0.000", "#",
// "#.##", "00", "00.0", " 00.0%", "0.00%K-", ...): digits round halves away
// from zero; "%" multiplies by 100; other characters are copied.
std::string Format(double x, std::string_view pattern);

// Date and time parts for Format(Now, "dd/mm/yyyy") style patterns.
struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
std::string FormatDateTime(const DateTime& t, std::string_view pattern);
DateTime Now();

// Val(text): leading blanks, tabs and line feeds skipped (and blanks inside
// the number), stops at the first character that cannot continue a number;
// "&H"/"&O" prefixes read hex/octal; no number gives 0.
double Val(std::string_view text);

// Text helpers with the legacy semantics (byte strings, 1-based Mid).
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);
std::string Mid(std::string_view s, int start, int length = -1);
// LSet into a field of width n: cut or padded with spaces on the right.
std::string LSet(std::string_view s, int width);
int InStr(std::string_view haystack, std::string_view needle, int start = 1);

// ANSI (Windows-1252) <-> UTF-8; characters with no 1252 form become "?".
std::string Utf8ToAnsi(std::string_view utf8);
std::string AnsiToUtf8(std::string_view ansi);

}  // namespace dorva::vb
