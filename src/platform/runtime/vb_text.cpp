/*
 * Turns numbers and dates into text, reads numbers back out of text, and supplies the byte-string
 * and code-page helpers that go with them. Floating-point output first passes through ToDecimal,
 * which cuts the value to its shown precision; GeneralForm or FormatDigits then works on those
 * decimal digits alone, so rounding sees decimal halves and not binary ones. Val reads loosely and
 * stops at the first character it cannot use, while IsNumeric and NumberOf demand that the text be
 * one number. Letter case and digits are tested by ASCII range, so the locale plays no part. No
 * state is kept between calls.
 */
#include "platform/runtime/vb_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ctime>
#include <system_error>

#include "platform/runtime/legacy_error.h"

namespace dorva::vb {
namespace {

// A number as decimal digits: value = 0.digits x 10^point. Digits carry no
// leading or trailing zeros; no digits means zero.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  // Counts places from before the first digit and may be negative: 1200 is "12" with point 4, 0.5
  // is "5" with point 0, and 0.05 is "5" with point -1.
  int point = 0;
};

// The value at the precision the legacy runtime showed it: 15 significant
// digits for a double, 7 for a single.
DecimalDigits ToDecimal(double x, int significant) {
  DecimalDigits d;
  // Negative zero counts as plain zero, so no "-" can come from it.
  d.negative = std::signbit(x) && x != 0.0;
  if (x == 0.0) return d;
  char buf[64];
  // The precision here counts digits after the point, and one digit stands before it, hence
  // significant - 1. This rounding drops binary noise: 2.675, stored slightly low, becomes the
  // digits "2675", so a later cut to two places sees a true half.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, significant - 1);
  const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  const size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits.push_back(c);
  }
  // The exponent is read after rounding, so a carry is already in it: 999999999999999.9 at 15
  // digits arrives as 1.00000000000000e+15 and is shown as "1E+15".
  int exponent = 0;
  std::string_view exp_text = text.substr(e + 1);
  // from_chars takes no leading "+", which to_chars writes for exponents of zero and up.
  if (!exp_text.empty() && exp_text.front() == '+') exp_text.remove_prefix(1);
  std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exponent);
  d.point = exponent + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Integers keep all their digits; the 15-digit cut for doubles does not apply here.
DecimalDigits ToDecimal(int64_t x) {
  DecimalDigits d;
  d.negative = x < 0;
  // Through unsigned so the most negative value has a magnitude.
  uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(x) : static_cast<uint64_t>(x);
  if (magnitude == 0) return d;
  d.digits = std::to_string(magnitude);
  d.point = static_cast<int>(d.digits.size());
  while (d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The general number form; max_exponent is the first decimal exponent shown
// in exponent form (15 for doubles, 7 for singles).
std::string GeneralForm(const DecimalDigits& d, int max_exponent, bool leading_zero) {
  // Zero has no digits, so it must leave before front() is called below.
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  // The point stands before the first digit, while exponent form has it after that digit: 123 has
  // point 3 and exponent 2.
  const int exponent = d.point - 1;
  const int count = static_cast<int>(d.digits.size());
  // The test uses the exponent of the rounded digits: 0.0001 has exponent -4 and stays in plain
  // form, 0.00001 has -5 and becomes "1E-05".
  if (exponent < -4 || exponent >= max_exponent) {
    out += d.digits.front();
    if (count > 1) out += "." + d.digits.substr(1);
    const int magnitude = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (d.point <= 0) {
    out += leading_zero ? "0." : ".";
    // One zero for each place between the point and the first digit: "5" with point -1 gives
    // ".05".
    out += std::string(static_cast<size_t>(-d.point), '0') + d.digits;
  } else if (d.point >= count) {
    // Puts back the trailing zeros that ToDecimal removed: "12" with point 4 gives "1200".
    out += d.digits + std::string(static_cast<size_t>(d.point - count), '0');
  } else {
    out += d.digits.substr(0, static_cast<size_t>(d.point)) + "." + d.digits.substr(static_cast<size_t>(d.point));
  }
  return out;
}

// Reached before any digit work, since the text of an infinity or NaN has no exponent part for
// ToDecimal to find. Str adds no sign space to these words.
std::string NonFinite(double x) {
  if (std::isnan(x)) return "NaN";
  return x < 0 ? "-Infinity" : "Infinity";
}

// The text must not be empty; GeneralForm and to_string give at least one character.
std::string WithSignSpace(std::string text) {
  if (text.front() != '-') text.insert(text.begin(), ' ');
  return text;
}

// Keeps `decimals` places after the point, halves away from zero or to
// the even neighbour. The digits carry no trailing zeros, so a half is a
// '5' that is the last digit.
void RoundDecimal(DecimalDigits& d, int decimals, Halves halves) {
  // Number of leading digits that survive: 2.675 ("2675", point 1) at two decimals keeps 3. It can
  // be zero or negative for small values.
  const int keep = d.point + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The value is below a tenth of the last kept place, so it cannot round up: 0.004 at one decimal
  // has keep -1 and becomes zero.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const char first_dropped = d.digits[static_cast<size_t>(keep)];
  bool up = first_dropped >= '5';
  // Only an exact half gets here; in 2.51 another digit follows the '5', so the value lies above
  // the half and goes up in both modes.
  if (halves == Halves::kToEven && first_dropped == '5' && keep + 1 == static_cast<int>(d.digits.size())) {
    // With nothing kept, the digit in front counts as 0, which is even: 0.5 at no decimals goes to
    // 0, while 1.5 goes to 2.
    const char last_kept = keep > 0 ? d.digits[static_cast<size_t>(keep - 1)] : '0';
    up = (last_kept - '0') % 2 == 1;
  }
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    // Carries through nines: 9.96 at one decimal keeps "99", which turns to "00" and gets a '1' in
    // front with the point moved to 2. Once the zeros are stripped it is "1" with point 2, or 10.
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      // Also the path for keep == 0, where there is no digit to raise: 0.05 at one decimal becomes
      // "1" with point 0, or 0.1.
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// Works in three passes: count the placeholders, round and lay out the digits, then walk the
// pattern again to fill it. The digits are taken by value because "%" and rounding change them.
std::string FormatDigits(DecimalDigits d, std::string_view pattern, Halves halves = Halves::kAwayFromZero) {
  const size_t point_at = pattern.find('.');
  const size_t whole_end = point_at == std::string_view::npos ? pattern.size() : point_at;
  int whole_places = 0, first_zero = -1, fraction_places = 0, last_fraction_zero = -1;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Moving the point multiplies by 100 without binary error. It has to happen before
    // RoundDecimal: 0.125 with "0%" becomes 12.5 and then "13%".
    if (c == '%') d.point += 2;
    if (!IsPlaceholder(c)) continue;
    if (i < whole_end) {
      // Holds the number of whole placeholders to the left of the first "0", from which the least
      // count of whole digits is worked out below.
      if (c == '0' && first_zero < 0) first_zero = whole_places;
      ++whole_places;
    } else {
      if (c == '0') last_fraction_zero = fraction_places;
      ++fraction_places;
    }
  }
  // A "%" has moved the point even for zero; left there, it would produce whole digits "00" out of
  // nothing.
  if (d.digits.empty()) d.point = 0;
  RoundDecimal(d, fraction_places, halves);

  const int count = static_cast<int>(d.digits.size());
  std::string whole;
  // Stays empty for values below 1; places past the stored digits are the trailing zeros of the
  // value.
  for (int i = 0; i < d.point; ++i) whole += i < count ? d.digits[static_cast<size_t>(i)] : '0';
  std::string fraction;
  int last_nonzero = -1;
  for (int k = 0; k < fraction_places; ++k) {
    // A negative index is a zero between the point and the first digit: for 0.05 with point -1, k
    // = 0 gives i = -1 and '0', and k = 1 gives the '5'.
    const int i = d.point + k;
    const char c = (i >= 0 && i < count) ? d.digits[static_cast<size_t>(i)] : '0';
    if (c != '0') last_nonzero = k;
    fraction += c;
  }
  // The first "0" and all whole placeholders after it must show: "#0#" has three places with the
  // first "0" at 1, so at least two digits.
  const int min_whole = first_zero < 0 ? 0 : whole_places - first_zero;
  if (static_cast<int>(whole.size()) < min_whole) whole.insert(0, static_cast<size_t>(min_whole) - whole.size(), '0');

  // Tested after rounding, so -0.004 with "0.00" gives "0.00" without a sign.
  std::string out = (d.negative && !d.digits.empty()) ? "-" : "";
  // Whole digits go right-aligned into the whole placeholders; the surplus
  // goes in front of the first one. Without whole placeholders they stand
  // before the decimal point, or before the first "%".
  const int offset = whole_places - static_cast<int>(whole.size());
  size_t whole_anchor = point_at;
  if (whole_places == 0 && whole_anchor == std::string_view::npos) whole_anchor = pattern.find('%');
  int place = 0, fraction_place = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (whole_places == 0 && i == whole_anchor) out += whole;
    if (IsPlaceholder(c) && i < whole_end) {
      if (place == 0 && offset < 0) out += whole.substr(0, static_cast<size_t>(-offset));
      const int j = place - offset;
      // A negative j is a "#" with no digit for it, which shows nothing; required zeros are
      // already part of whole.
      if (j >= 0) out += whole[static_cast<size_t>(j)];
      ++place;
    } else if (IsPlaceholder(c)) {
      const int k = fraction_place++;
      // A "#" shows its digit only if a "0" or a non-zero digit stands at or after it: 1.5 with
      // "0.0#" gives "1.5", and 1.05 with "0.##" gives "1.05".
      if (c == '0' || k <= last_fraction_zero || k <= last_nonzero) out += fraction[static_cast<size_t>(k)];
    } else {
      out += c;
    }
  }
  return out;
}

std::string FormatNumber(const DecimalDigits& d, std::string_view pattern, int max_exponent,
                         Halves halves = Halves::kAwayFromZero) {
  // max_exponent matters only here; a pattern with any character in it never switches to exponent
  // form.
  if (pattern.empty()) return GeneralForm(d, max_exponent, true);
  return FormatDigits(d, pattern, halves);
}

std::string TwoDigits(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

// Bytes from 0x80 up pass unchanged, so UCase and LCase cannot damage UTF-8 sequences, nor do they
// change accented letters.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
// A carriage return is not in the set, so it ends a number in Val.
bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

std::string Str(double x) { return std::isfinite(x) ? WithSignSpace(GeneralForm(ToDecimal(x, 15), 15, false)) : NonFinite(x); }
std::string Str(float x) { return std::isfinite(x) ? WithSignSpace(GeneralForm(ToDecimal(x, 7), 7, false)) : NonFinite(x); }
std::string Str(int64_t x) { return WithSignSpace(std::to_string(x)); }
std::string CStr(double x) { return std::isfinite(x) ? GeneralForm(ToDecimal(x, 15), 15, true) : NonFinite(x); }
std::string CStr(float x) { return std::isfinite(x) ? GeneralForm(ToDecimal(x, 7), 7, true) : NonFinite(x); }
std::string CStr(int64_t x) { return std::to_string(x); }

std::string Format(double x, std::string_view pattern) {
  if (!std::isfinite(x)) return NonFinite(x);
  return FormatNumber(ToDecimal(x, 15), pattern, 15);
}
std::string Format(float x, std::string_view pattern) {
  if (!std::isfinite(x)) return NonFinite(x);
  return FormatNumber(ToDecimal(x, 7), pattern, 7);
}
std::string Format(double x, std::string_view pattern, Halves halves) {
  if (!std::isfinite(x)) return NonFinite(x);
  return FormatNumber(ToDecimal(x, 15), pattern, 15, halves);
}
std::string Format(float x, std::string_view pattern, Halves halves) {
  if (!std::isfinite(x)) return NonFinite(x);
  return FormatNumber(ToDecimal(x, 7), pattern, 7, halves);
}
std::string Format(int64_t x, std::string_view pattern) {
  if (pattern.empty()) return std::to_string(x);
  // Goes straight to the digits rather than through double, so large integers keep their low
  // digits under a pattern.
  return FormatDigits(ToDecimal(x), pattern);
}

std::string FormatDateTime(const DateTime& t, std::string_view pattern) {
  std::string out;
  // Set by an hour and cleared by the next field of another kind, so in "hh:mm dd/mm" the first
  // "mm" is the minute and the second the month.
  bool after_hour = false;
  for (size_t i = 0; i < pattern.size();) {
    const char c = Lower(pattern[i]);
    // A field is a run of the same letter in either case; a run longer than two acts like two,
    // apart from the year, which has four digits from three letters up.
    size_t run = 1;
    while (i + run < pattern.size() && Lower(pattern[i + run]) == c) ++run;
    const bool two = run >= 2;
    switch (c) {
      case 'd': out += two ? TwoDigits(t.day) : std::to_string(t.day); break;
      case 'y': out += run >= 3 ? std::to_string(t.year) : TwoDigits(t.year % 100); break;
      case 'h': out += two ? TwoDigits(t.hour) : std::to_string(t.hour); break;
      case 'n': out += two ? TwoDigits(t.minute) : std::to_string(t.minute); break;
      case 's': out += two ? TwoDigits(t.second) : std::to_string(t.second); break;
      case 'm': {
        const int v = after_hour ? t.minute : t.month;
        out += two ? TwoDigits(v) : std::to_string(v);
        break;
      }
      default:
        out.append(pattern.substr(i, run));
        i += run;
        // Leaves before after_hour is updated, so the ":" in "hh:mm" does not break the link
        // between hour and minute.
        continue;
    }
    after_hour = c == 'h';
    i += run;
  }
  return out;
}

DateTime Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

namespace {

// "&H" / "&O" numbers: i stands after the base letter.
double ValRadix(std::string_view s, size_t i, int base) {
  uint64_t value = 0;
  int significant = 0;
  for (; i < s.size(); ++i) {
    const char c = Upper(s[i]);
    if (IsValBlank(c)) continue;
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0 || digit >= base) break;
    // Leading zeros do not count, so padded text of any length is accepted.
    if (value != 0 || digit != 0) ++significant;
    // Stopping at eleven digits also keeps value within 64 bits: eleven hex digits need 44. The
    // final test against 32 bits settles the rest.
    if (significant > 11) throw LegacyError(kOverflow, "Overflow");  // 11 octal digits pass 32 bits
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
  }
  if (value > 0xFFFFFFFFu) throw LegacyError(kOverflow, "Overflow");
  // The width follows from the value and not from the number of digits written: "&H8000" and
  // "&H00008000" both give -32768, while "&H10000" gives 65536.
  if (value <= 0xFFFFu) return static_cast<int16_t>(static_cast<uint16_t>(value));
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

}  // namespace

double Val(std::string_view s) {
  size_t i = 0;
  auto skip = [&] {
    while (i < s.size() && IsValBlank(s[i])) ++i;
  };
  skip();
  // The base mark is looked for before any sign, so "-&H10" has no digits to read and gives 0.
  if (i < s.size() && s[i] == '&') {
    ++i;
    skip();
    if (i < s.size() && Upper(s[i]) == 'H') return ValRadix(s, i + 1, 16);
    if (i < s.size() && Upper(s[i]) == 'O') return ValRadix(s, i + 1, 8);
    return 0.0;
  }
  // Collects the number without its blanks in the form from_chars reads; the counters beside it
  // are used only if the conversion goes out of range.
  std::string number;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
  bool any_digit = false, seen_point = false;
  bool nonzero = false, nonzero_in_fraction = false;
  int nonzero_at = 0;  // index of the first non-zero digit in its part
  int whole_digits = 0, fraction_digits = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (IsValBlank(c)) continue;
    if (c >= '0' && c <= '9') {
      any_digit = true;
      if (c != '0' && !nonzero) {
        nonzero = true;
        nonzero_in_fraction = seen_point;
        nonzero_at = seen_point ? fraction_digits : whole_digits;
      }
      (seen_point ? fraction_digits : whole_digits)++;
      number += c;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
      number += c;
    } else {
      break;
    }
  }
  if (!any_digit) return 0.0;
  // An exponent counts only when at least one digit follows its letter.
  long long exponent = 0;
  if (i < s.size() && (Upper(s[i]) == 'E' || Upper(s[i]) == 'D')) {
    // Looks ahead with a separate index, so "1E" or "1E+" still reads as 1.
    size_t j = i + 1;
    while (j < s.size() && IsValBlank(s[j])) ++j;
    bool negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
    bool exp_digit = false;
    for (; j < s.size(); ++j) {
      if (IsValBlank(s[j])) continue;
      if (s[j] < '0' || s[j] > '9') break;
      exp_digit = true;
      // The cap keeps a long run of exponent digits from overflowing the integer.
      exponent = std::min(exponent * 10 + (s[j] - '0'), 1'000'000LL);
    }
    if (exp_digit) {
      if (negative) exponent = -exponent;
      // Writes 'e' for both letters, because from_chars does not know D.
      number += 'e' + std::to_string(exponent);
    }
  }
  // A zero mantissa is zero whatever its exponent, so "0E999" must not reach the range test; "-0"
  // also comes back as plain 0.
  if (!nonzero) return 0.0;
  // from_chars accepts "-" but not a leading "+".
  const char* begin = number.data() + (number.front() == '+' ? 1 : 0);
  double value = 0.0;
  const auto res = std::from_chars(begin, number.data() + number.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Out of range: either too small (reads as zero) or too large.
    const long long lead = nonzero_in_fraction ? -nonzero_at : whole_digits - nonzero_at;
    if (lead + exponent > 0) throw LegacyError(kOverflow, "Overflow");
    return 0.0;
  }
  return value;
}

std::string LTrim(std::string_view s) {
  const size_t b = s.find_first_not_of(' ');
  return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
  const size_t e = s.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

// The view on RTrim's temporary is good until the full expression ends, and LTrim returns its own
// copy.
std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string UCase(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), Upper);
  return out;
}

std::string LCase(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

std::string Left(std::string_view s, int n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<size_t>(n)));
}

std::string Right(std::string_view s, int n) {
  if (n <= 0) return {};
  // Limited first, since the unsigned subtraction below would wrap if n exceeded the length.
  const size_t take = std::min(s.size(), static_cast<size_t>(n));
  return std::string(s.substr(s.size() - take));
}

std::string Mid(std::string_view s, int start, int length) {
  const size_t from = static_cast<size_t>(std::max(start, 1) - 1);
  // substr throws for a position past the end, so this test has to come first.
  if (from >= s.size()) return {};
  if (length < 0) return std::string(s.substr(from));
  return std::string(s.substr(from, static_cast<size_t>(length)));
}

std::string LSet(std::string_view s, int width) {
  if (width <= 0) return {};
  std::string out(s.substr(0, static_cast<size_t>(width)));
  out.resize(static_cast<size_t>(width), ' ');
  return out;
}

int InStr(std::string_view haystack, std::string_view needle, int start) {
  const size_t from = static_cast<size_t>(std::max(start, 1) - 1);
  // An empty haystack gives 0 even for an empty needle.
  if (from >= haystack.size()) return 0;
  const size_t at = haystack.find(needle, from);
  // The position counts from the beginning of the haystack and not from start: InStr("abcabc",
  // "c", 4) is 6.
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

namespace {

// Unicode of the bytes 0x80..0x9F; the unassigned ones stand for themselves.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Covers code points up to U+FFFF, enough for the table above: byte 0x80 maps to 0x20AC and is
// written as E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Searches the same table AnsiToUtf8 uses, so every byte survives the trip to UTF-8 and back.
// U+0080 itself is not in the table and gives "?".
char AnsiOf(uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// One code point from valid UTF-8 at s[i]; length 0 when the bytes are broken.
uint32_t DecodeUtf8(std::string_view s, size_t i, size_t& length) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  // The length is the only sign of failure, because 0 is also the proper result for a NUL byte.
  length = 0;
  size_t need;
  uint32_t cp, min;
  if (b0 < 0x80) {
    length = 1;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    need = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    need = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    need = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot begin a sequence.
    return 0;
  }
  if (i + need >= s.size()) return 0;  // cut short
  for (size_t k = 1; k <= need; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects values written in more bytes than they need (C0 80 for 0), values past the Unicode
  // limit, and surrogates.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  length = need + 1;
  return cp;
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (char ch : ansi) {
    // char may be signed, and a negative value would fail the range test and spoil the table
    // index.
    const auto b = static_cast<unsigned char>(ch);
    AppendUtf8(out, (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : b);
  }
  return out;
}

std::string Utf8ToAnsi(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    size_t length = 0;
    const uint32_t cp = DecodeUtf8(utf8, i, length);
    if (length == 0) {
      out += '?';
      ++i;
      continue;
    }
    out += AnsiOf(cp);
    i += length;
  }
  return out;
}

namespace {

// One number with blanks around it; the planning boxes take only spaces as
// blanks, the settings boxes tabs as well.
bool ReadsAsOneNumber(std::string_view t, bool tabs_are_blank) {
  auto blank = [tabs_are_blank](char c) { return c == ' ' || (tabs_are_blank && c == '\t'); };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0, n = t.size();
  while (i < n && blank(t[i])) ++i;
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  int digits = 0;
  while (i < n && digit(t[i])) ++i, ++digits;
  if (i < n && t[i] == '.') {
    ++i;
    while (i < n && digit(t[i])) ++i, ++digits;
  }
  // Digits on both sides of the point are counted together, so "5." and ".5" pass, while "." and a
  // lone sign do not.
  if (digits == 0) return false;
  if (i < n && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    int exp_digits = 0;
    while (i < n && digit(t[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  while (i < n && blank(t[i])) ++i;
  return i == n;
}

}  // namespace

bool IsNumericText(std::string_view text) { return ReadsAsOneNumber(text, false); }

bool IsNumeric(std::string_view t) { return ReadsAsOneNumber(t, true); }

std::optional<double> ValInRange(std::string_view text) {
  try {
    return Val(text);
  } catch (const LegacyError&) {
    return std::nullopt;
  }
}

std::optional<double> NumberOf(std::string_view text) {
  // Has to come first: from_chars would also accept words such as "inf" and "nan".
  if (!IsNumeric(text)) return std::nullopt;
  std::string t(Trim(text));
  while (!t.empty() && t.front() == '\t') t.erase(0, 1);
  while (!t.empty() && t.back() == '\t') t.pop_back();
  if (!t.empty() && t.front() == '+') t.erase(0, 1);
  // After the check above, a D can only be the exponent letter.
  for (char& c : t)
    if (c == 'd' || c == 'D') c = 'e';
  double x = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), x);
  // Unlike Val, a value too small for a double gives nothing here instead of 0, since from_chars
  // reports it as out of range.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(x)) return std::nullopt;
  return x;
}

}  // namespace dorva::vb
