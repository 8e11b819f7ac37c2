#pragma once
// Number-to-text and text-to-number as the legacy language did them.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorva::vb {

// Str(x): the general number form with a leading space for non-negative
// values ("-" otherwise) and no zero before the point (" .5", "-.25").
// Doubles show up to 15 significant digits, singles up to 7 (0.1 + 0.2
// gives " .3"); exponent form from 1E+15 (singles 1E+07) up and below
// 1E-04: " 1E+16", " 1.5E-05".
std::string Str(double x);
std::string Str(float x);
std::string Str(int64_t x);
template <std::integral T>
std::string Str(T x) {
  return Str(static_cast<int64_t>(x));
}
// CStr(x): the plain number text: the same digits with no leading space and
// a zero before the point ("0.5", "-0.25", "1E-05").
std::string CStr(double x);
std::string CStr(float x);
std::string CStr(int64_t x);
template <std::integral T>
std::string CStr(T x) {
  return CStr(static_cast<int64_t>(x));
}

// Format(x, pattern) with number patterns ("0", "0.0", "0.00", "0.000", "#",
// "#.##", "00", "00.0", " 00.0%", "0.00%K-", "%", ...):
// - "0" a digit always shown, "#" a digit shown only when significant, the
//   first "." the decimal point; whole digits beyond the placeholders are
//   all shown; a "0" makes every whole place to its right shown.
// - the value is taken at its own precision (15 significant digits for a
//   double, 7 for a single) and rounded halves away from zero at the last
//   shown decimal: Format(2.5, "0") = "3", Format(-2.5, "0") = "-3".
// - "%" multiplies by 100 and shows "%" in its place; every other
//   character is copied unchanged.
// - a negative value that does not round to zero gets "-" at the very start.
// - zero with only "#" shows nothing: Format(0, "#") = "", "#.##" gives ".".
// - an empty pattern gives CStr(x).
// Sections (";"), thousands separators and exponent forms are not read:
// ";", "," and "E" are copied like any other character.
std::string Format(double x, std::string_view pattern);
std::string Format(float x, std::string_view pattern);
// The same with a choice of how a half at the last shown place goes: the
// reports round halves to the even neighbour (Format(2.25, "0.0", kToEven)
// = "2.2", "2.35" -> "2.4").
enum class Halves { kAwayFromZero, kToEven };
std::string Format(double x, std::string_view pattern, Halves halves);
std::string Format(float x, std::string_view pattern, Halves halves);
std::string Format(int64_t x, std::string_view pattern);
template <std::integral T>
std::string Format(T x, std::string_view pattern) {
  return Format(static_cast<int64_t>(x), pattern);
}

// Date and time parts for Format(Now, "dd/mm/yyyy") style patterns.
struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
// "d"/"dd" day, "m"/"mm" month, "yy"/"yyyy" year, "h"/"hh" hour (0..23),
// "n"/"nn" and "m"/"mm" right after an hour minute, "s"/"ss" second; the
// doubled forms have two digits; every other character is copied
// ("dd/mm/yyyy", "hh:mm:ss", "ddmmyy", "hhmmss").
std::string FormatDateTime(const DateTime& t, std::string_view pattern);
// The local date and time of the system clock.
DateTime Now();

// Val(text): blanks, tabs and line feeds are skipped wherever they stand
// (Val(" 1 2") = 12); then an optional sign, digits with one decimal point
// and an exponent E or D with its sign; reading stops at the first character
// that cannot continue the number, no number gives 0. "&H" and "&O" read
// hex and octal: up to 16 bits they are signed 16-bit values
// (Val("&HFFFF") = -1), up to 32 bits signed 32-bit values. A value beyond
// the double range, or a hex/octal value beyond 32 bits, raises error 6.
double Val(std::string_view text);
// Val(text), or nothing where Val raises error 6: for values read from
// files, where a number past every range is the file's fault.
std::optional<double> ValInRange(std::string_view text);

// Whether the text reads as one number: blanks around it, a sign, digits
// with one decimal point, an exponent (E or D); nothing else.
bool IsNumericText(std::string_view text);
// IsNumeric: optional blanks, a sign, digits with at most one point (at
// least one digit), an optional exponent (E or D), optional blanks; "" and
// "&H" forms are not numbers.
bool IsNumeric(std::string_view text);
// The value of a numeric text when it is a finite double, else nothing
// (never the locale's decimal mark).
std::optional<double> NumberOf(std::string_view text);

// Text helpers with the legacy semantics (byte strings, 1-based Mid).
// The Trim family removes spaces only. Counts and positions out of range are
// clamped (a negative length is 0, a start before 1 is 1).
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string UCase(std::string_view s);  // ASCII letters only
std::string LCase(std::string_view s);
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);
// length -1 (or any negative length): the rest of the text.
std::string Mid(std::string_view s, int start, int length = -1);
// LSet into a field of width n: cut or padded with spaces on the right.
std::string LSet(std::string_view s, int width);
// 1-based position of needle at or after start, 0 when not found; an empty
// needle is found at start (when start is inside the text).
int InStr(std::string_view haystack, std::string_view needle, int start = 1);

// ANSI (Windows-1252) <-> UTF-8. Characters with no 1252 form and broken
// UTF-8 bytes become "?"; the five unassigned bytes 0x81, 0x8D, 0x8F, 0x90
// and 0x9D stand for U+0081, U+008D, U+008F, U+0090 and U+009D both ways.
std::string Utf8ToAnsi(std::string_view utf8);
std::string AnsiToUtf8(std::string_view ansi);

}  // namespace dorva::vb
