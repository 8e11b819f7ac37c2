/*
 * Tables pin down the text side of the runtime: numbers and dates written as text, numbers read
 * back with Val, string slices and searches, and conversion between Windows-1252 and UTF-8. Str
 * and CStr share their digits, at most 15 for a double and 7 for a single, and differ in the sign
 * column and the zero before the point. Format rounds the number as it reads in decimal at that
 * same precision, and with an empty pattern gives the plain number text. Val keeps what it has
 * read when it meets a character it cannot use, and throws LegacyError for a number out of range.
 */
#include "platform/runtime/vb_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/legacy_error.h"

namespace dorva::vb {
namespace {

TEST(VbTextStr, DoublesWithFifteenDigitsLeadingSpaceNoLeadingZero) {
  struct Case {
    double x;
    const char* str;
    const char* cstr;
  };
  // Str keeps the first column for the sign, a space when there is none, and drops the zero before
  // the point. The exponent form starts where 15 digits no longer hold the whole part (1e15 has
  // 16) and below 0.0001, with at least two exponent digits. Negative zero loses its sign.
  const Case cases[] = {
      {0, " 0", "0"},
      {-0.0, " 0", "0"},
      {5, " 5", "5"},
      {-5, "-5", "-5"},
      {100, " 100", "100"},
      {0.5, " .5", "0.5"},
      {-0.25, "-.25", "-0.25"},
      {1.5, " 1.5", "1.5"},
      {0.1 + 0.2, " .3", "0.3"},  // 15 digits, not the round-trip form
      {1.0 / 3, " .333333333333333", "0.333333333333333"},
      {2.0 / 3, " .666666666666667", "0.666666666666667"},
      {1234567.5, " 1234567.5", "1234567.5"},
      {123456789012345.0, " 123456789012345", "123456789012345"},
      {1e15, " 1E+15", "1E+15"},
      {1e16, " 1E+16", "1E+16"},
      {-1.25e20, "-1.25E+20", "-1.25E+20"},
      {1e100, " 1E+100", "1E+100"},
      {0.0001, " .0001", "0.0001"},
      {1e-5, " 1E-05", "1E-05"},
      {1.5e-5, " 1.5E-05", "1.5E-05"},
      {-2.5e-7, "-2.5E-07", "-2.5E-07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cstr);
    EXPECT_EQ(Str(c.x), c.str);
    EXPECT_EQ(CStr(c.x), c.cstr);
  }
}

TEST(VbTextStr, SinglesWithSevenDigitsAndWholeNumbers) {
  struct Case {
    float x;
    const char* str;
    const char* cstr;
  };
  // Seven digits set the limit here: 1234567 is written out, 1e7 needs eight and takes an
  // exponent, and 16777216 is rounded to 1.677722E+07.
  const Case cases[] = {
      {0.1f, " .1", "0.1"},
      {0.1f + 0.2f, " .3", "0.3"},
      {2.675f, " 2.675", "2.675"},
      {3.14159265f, " 3.141593", "3.141593"},
      {1234567.0f, " 1234567", "1234567"},
      {1e7f, " 1E+07", "1E+07"},
      {16777216.0f, " 1.677722E+07", "1.677722E+07"},
      {-0.5f, "-.5", "-0.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cstr);
    EXPECT_EQ(Str(c.x), c.str);
    EXPECT_EQ(CStr(c.x), c.cstr);
  }
  EXPECT_EQ(Str(7), " 7");
  EXPECT_EQ(Str(-7), "-7");
  // -32768 has no positive counterpart in int16_t, so the digits cannot come from negating it in
  // its own type.
  EXPECT_EQ(CStr(static_cast<int16_t>(-32768)), "-32768");
  // This is 2^53 + 1, which a double cannot hold, so a whole number must not pass through a double
  // on its way to text.
  EXPECT_EQ(CStr(int64_t{9007199254740993}), "9007199254740993");
}

// Digits fill the placeholders from the right, and those left over go in at the first placeholder,
// so a short pattern never cuts a number: 1234 in "0-00" gives 4, then 3, then 12 in front of the
// dash. A carry from rounding can add a digit as well, as when 99.96 in "00.0" becomes 100.0.
TEST(VbTextFormat, NumberPatterns) {
  struct Case {
    double x;
    const char* pattern;
    const char* want;
  };
  // The sign is settled after rounding: -0.05 in "0.0" becomes -0.1, but -0.04 becomes 0.0 without
  // a sign. Percent scaling comes before rounding: 0.12345 in "###.##%" is first 12.345 and then
  // 12.35. The decimal point stays even when no digit follows it, so 0 in "#.##" leaves just the
  // point.
  const Case cases[] = {
      // Halves away from zero at the last shown digit.
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.5, "0", "1"},
      {0.4, "0", "0"},
      {-0.4, "0", "0"},  // rounds to zero: no sign
      {1234.6, "0", "1235"},
      {0, "0", "0"},
      {5.27, "0.0", "5.3"},
      {0.05, "0.0", "0.1"},
      {-0.05, "0.0", "-0.1"},
      {-0.04, "0.0", "0.0"},
      {12.25, "0.0", "12.3"},
      {9.96, "0.0", "10.0"},
      {2.675, "0.00", "2.68"},  // the value as shown (2.675), not its binary tail
      {1.005, "0.00", "1.01"},
      {-1.005, "0.00", "-1.01"},
      {0, "0.00", "0.00"},
      {9.999, "0.00", "10.00"},
      {1.2345, "0.000", "1.235"},
      {0.0005, "0.000", "0.001"},
      {0.35, "0.0000", "0.3500"},
      // "#" shows significant digits only.
      {0, "#", ""},
      {0.4, "#", ""},
      {0.5, "#", "1"},
      {3, "#", "3"},
      {12, "#", "12"},
      {-3, "#", "-3"},
      {0, "#.##", "."},
      {0.5, "#.##", ".5"},
      {-0.5, "#.##", "-.5"},
      {1, "#.##", "1."},
      {1.235, "#.##", "1.24"},
      {0.999, "#.##", "1."},
      {0, "######", ""},
      {150, "####", "150"},
      {0, "###", ""},
      {0, "##0", "0"},
      {45, "##0", "45"},
      {1.5, "##0.###", "1.5"},
      {0.0004, "##0.###", "0."},
      {12.345, "###0.##", "12.35"},
      {0.35, "#####0.###", "0.35"},
      // No digit before the point below 1.
      {0.55, ".0", ".6"},
      {1.55, ".0", "1.6"},
      {123.45, ".0", "123.5"},
      {0, ".0", ".0"},
      {-0.25, ".0", "-.3"},
      {0.125, ".00", ".13"},
      // Leading zeros.
      {5, "00", "05"},
      {123, "00", "123"},
      {0, "00", "00"},
      {5.27, "00.0", "05.3"},
      {-5.27, "00.0", "-05.3"},
      {99.96, "00.0", "100.0"},
      {3.14159, "00.00", "03.14"},
      {7, "000", "007"},
      {12.5, "000.00", "012.50"},
      {2012, "0000", "2012"},
      {1e20, "0", "100000000000000000000"},
      // Literal characters stay where they stand; the sign leads.
      {1.5, " 0.00", " 1.50"},
      {-1.5, " 0.00", "- 1.50"},
      {5.123, "  ##.00mm", "  5.12mm"},
      {0.5, "  ##.00mm", "  .50mm"},
      {35, " ###.0Cnts ", " 35.0Cnts "},
      {1.2345, "0.000C", "1.235C"},
      {3.456, "0.00 mm", "3.46 mm"},
      {-5, "x0", "-x5"},
      {1234, "0-00", "12-34"},
      // "%" multiplies by 100 in place.
      {0.5, "0%", "50%"},
      {0, "0%", "0%"},
      {0.5, "%", "50%"},
      {0.123, "%", "12%"},
      {0.1234, ".0%", "12.3%"},
      {0.001, ".0%", ".1%"},
      {0.0525, "00.00%", "05.25%"},
      {0.053, "00.0%K-", "05.3%K-"},
      {0.1234, "0.00%K-", "12.34%K-"},
      {0.8, " 00.0%", " 80.0%"},
      {1.234, " 00.0%", " 123.4%"},
      {0.8, "###.##%", "80.%"},
      {0.12345, "###.##%", "12.35%"},
      {0.00285, "0.00%", "0.29%"},
      {-0.1, "0.0%", "-10.0%"},
      // No pattern: the plain number text.
      {0.5, "", "0.5"},
      {1e-5, "", "1E-05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " in \"" << c.pattern << "\"");
    EXPECT_EQ(Format(c.x, c.pattern), c.want);
  }
}

TEST(VbTextFormat, SinglesAndWholeNumbersAtTheirOwnPrecision) {
  // 0.35f is 0.349999994... : at single precision it reads 0.35 and rounds up.
  EXPECT_EQ(Format(0.35f, "0.0"), "0.4");
  // Widened to a double, the value has 15 digits to show and reads 0.349999994039536, which lies
  // below the half and goes down to 0.3. The argument type therefore decides the result.
  EXPECT_EQ(Format(static_cast<double>(0.35f), "0.0"), "0.3");
  EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
  EXPECT_EQ(Format(0.1f, ""), "0.1");
  EXPECT_EQ(Format(5, "00"), "05");
  EXPECT_EQ(Format(-7, "000"), "-007");
  // Seventeen digits are more than the 15 kept for a double, so this fails if whole numbers are
  // formatted through one.
  EXPECT_EQ(Format(int64_t{12345678901234567}, "0"), "12345678901234567");
  EXPECT_EQ(Format(0, "#"), "");
  EXPECT_EQ(Format(3, "0.0"), "3.0");
}

TEST(VbTextFormat, HalvesToEvenOnRequest) {
  struct Case {
    double x;
    const char* pattern;
    const char* away;
    const char* even;
  };
  // The two modes differ only when the decimal text is an exact half and the digit before it is
  // even: 2.25 gives 2.3 or 2.2, while 2.35 gives 2.4 both ways and 2.251 is past the half. With a
  // percent sign the half is judged after scaling, so 0.0125 counts as 1.25.
  const Case cases[] = {
      {2.25, "0.0", "2.3", "2.2"},    {2.35, "0.0", "2.4", "2.4"},  {0.5, "0", "1", "0"},
      {1.5, "0", "2", "2"},           {-2.5, "0", "-3", "-2"},      {2.251, "0.0", "2.3", "2.3"},
      {9.95, "0.0", "10.0", "10.0"},  {0.0125, ".0%", "1.3%", "1.2%"}, {0.05, "0", "0", "0"},
      {12.345, "0.00", "12.35", "12.34"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format(c.x, c.pattern), c.away) << c.x << " " << c.pattern;
    EXPECT_EQ(Format(c.x, c.pattern, Halves::kToEven), c.even) << c.x << " " << c.pattern;
  }
  // A single at its own precision: 0.25f is an exact half.
  EXPECT_EQ(Format(0.25f, "0.0", Halves::kToEven), "0.2");
}

TEST(VbTextFormatDateTime, DateAndTimePatterns) {
  // Day, month, minute and second have one digit each, so padded and unpadded codes give different
  // text, and month 3 differs from minute 7, so a misread "mm" shows.
  const DateTime t{2012, 3, 5, 14, 7, 9};
  struct Case {
    const char* pattern;
    const char* want;
  };
  // The meaning of "mm" depends on what came before it: in "dd/mm/yyyy hh:mm" the first is the
  // month 03 and the second the minute 07. Case makes no difference, and characters that are no
  // code, such as the brackets, are copied.
  const Case cases[] = {
      {"dd/mm/yyyy", "05/03/2012"},
      {"dd-mm-yyyy", "05-03-2012"},
      {"ddmmyyyy", "05032012"},
      {"ddmmyy", "050312"},
      {"d/m/yy", "5/3/12"},
      {"hh:mm:ss", "14:07:09"},  // "mm" after an hour is the minute
      {"hhmmss", "140709"},
      {"HH:MM:SS", "14:07:09"},
      {"hh:nn", "14:07"},
      {"h:m:s", "14:7:9"},
      {"dd/mm/yyyy hh:mm", "05/03/2012 14:07"},
      {"mm", "03"},
      {"yyyy", "2012"},
      {"[dd]", "[05]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatDateTime(t, c.pattern), c.want) << c.pattern;
  }
  // The current time cannot be compared with a fixed text, so only bounds are checked. A machine
  // with its clock set before 2024 fails here.
  const DateTime now = Now();
  EXPECT_GE(now.year, 2024);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
}

TEST(VbTextVal, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double want;
  };
  // An exponent without digits is dropped, so "1e+" reads as 1, and one too small for a double
  // gives 0 rather than an error. For hex and octal, leading zeros do not count toward the width:
  // "&H0000FFFF" is still 16 bits and gives -1, while "&H10000" needs more and gives 65536.
  // "&O177777" is 65535 and so also reads as -1.
  const Case cases[] = {
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"$5", 0},
      {"12abc", 12},
      {" 1 2", 12},  // blanks inside the number are skipped
      {"\t-3.5\n", -3.5},
      {"- 5", -5},
      {"+7", 7},
      {"--3", 0},
      {"1.2.3", 1.2},
      {".5", 0.5},
      {"-.5", -0.5},
      {"5.", 5},
      {"00012", 12},
      {"1,000", 1},
      {"\r5", 0},  // a carriage return is not a blank
      {"5\r\n", 5},
      {"0.1", 0.1},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      // Exponents with E or D.
      {"1e3", 1000},
      {"1E-2", 0.01},
      {"2.5D2", 250},
      {"3 e 2", 300},
      {"1e", 1},
      {"1e+", 1},
      {"1ex", 1},
      {"1e-400", 0},
      // Hex and octal: 16-bit signed up to four digits, then 32-bit signed.
      {"&HFF", 255},
      {"&hff", 255},
      {"&HFFFF", -1},
      {"&H8000", -32768},
      {"&H7FFF", 32767},
      {"&H0000FFFF", -1},
      {"&H10000", 65536},
      {"&H7FFFFFFF", 2147483647},
      {"&HFFFFFFFF", -1},
      {"&HFZ", 15},
      {"&H", 0},
      {"&", 0},
      {"&O17", 15},
      {"&O177777", -1},
      {"&O8", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Val(c.text), c.want) << '"' << c.text << '"';
  }
}

TEST(VbTextVal, ValuesBeyondRangeOverflow) {
  // 1e400 is beyond the largest double, nine hex digits starting with 1 need 33 bits, and so do
  // eleven octal sevens.
  for (const char* text : {"1e400", "-1e400", "&H123456789", "&O77777777777"}) {
    try {
      Val(text);
      // Records the failure without leaving the loop, so the remaining texts are still tried.
      ADD_FAILURE() << text << " read without an error";
    } catch (const LegacyError& e) {
      EXPECT_EQ(e.code(), kOverflow) << text;
    }
  }
}

TEST(VbTextHelpers, TrimCaseAndSlices) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a b  "), "a b  ");
  EXPECT_EQ(RTrim("  a b  "), "  a b");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");  // spaces only
  EXPECT_EQ(Trim("   "), "");
  // The literal ends in the single byte 0xE9, a lower-case letter in Windows-1252, which must come
  // back unchanged.
  EXPECT_EQ(UCase("Ab1-z\xE9"), "AB1-Z\xE9");  // ASCII letters only
  EXPECT_EQ(LCase("Ab1-Z\xC9"), "ab1-z\xC9");

  struct Slice {
    std::string got;
    const char* want;
  };
  // Positions count from 1, and counts or positions outside the text are brought into range
  // instead of failing: Mid("hello", 4, 10) gives the two characters left, and a start of 0 acts
  // as 1. LSet always returns the asked width, padding with spaces or cutting on the right.
  const Slice slices[] = {
      {Left("hello", 2), "he"},      {Left("hi", 5), "hi"},        {Left("hi", -1), ""},
      {Right("hello", 3), "llo"},    {Right("hi", 9), "hi"},       {Right("hi", 0), ""},
      {Mid("hello", 2, 3), "ell"},   {Mid("hello", 2), "ello"},    {Mid("hello", 9), ""},
      {Mid("hello", 0, 2), "he"},    {Mid("hello", 4, 10), "lo"},  {Mid("hello", 1, 0), ""},
      {LSet("abc", 5), "abc  "},     {LSet("abcdef", 4), "abcd"},  {LSet("", 2), "  "},
      {LSet("x", 0), ""},
  };
  for (const auto& s : slices) EXPECT_EQ(s.got, s.want);

  struct Find {
    const char* haystack;
    const char* needle;
    int start, want;
  };
  // A result of 0 means not found, since positions start at 1. An empty needle is found at the
  // start position itself, and a start beyond the end finds nothing.
  const Find finds[] = {
      {"hello", "l", 1, 3}, {"hello", "l", 4, 4}, {"hello", "z", 1, 0}, {"hello", "lo", 1, 4},
      {"", "a", 1, 0},      {"abc", "", 2, 2},    {"abc", "a", 9, 0},   {"abc", "a", 0, 1},
  };
  for (const auto& f : finds) {
    EXPECT_EQ(InStr(f.haystack, f.needle, f.start), f.want) << f.haystack << " / " << f.needle;
  }
}

TEST(VbTextAnsi, Windows1252BothWays) {
  struct Case {
    const char* ansi;
    const char* utf8;
  };
  const Case cases[] = {
      {"abc", "abc"},
      {"\x80", "\xE2\x82\xAC"},  // euro sign
      {"\x9F", "\xC5\xB8"},      // Y with diaeresis
      {"\x92", "\xE2\x80\x99"},  // right single quote
      {"\x81", "\xC2\x81"},      // unassigned byte stands for itself
      {"\x9D", "\xC2\x9D"},
      {"\xA0", "\xC2\xA0"},
      {"\xE9", "\xC3\xA9"},
      {"\xFF", "\xC3\xBF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8);
    EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi);
  }
  // Every byte from 1 to 255 must survive the trip, which works only if no two bytes share a code
  // point. That is why the unassigned ones need a form of their own.
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);

  // A well-formed character without a Windows-1252 byte becomes one question mark, however many
  // bytes it had. Malformed input costs one mark per bad byte, and reading resumes right after it:
  // in "\xC3(" the bracket is kept, and the three bytes of a surrogate give three marks.
  const Case lossy[] = {
      {"?", "\xE4\xB8\xAD"},         // no 1252 form
      {"?", "\xF0\x9F\x98\x80"},     // outside the basic plane
      {"?", "\xC2\x80"},             // U+0080 has no 1252 byte
      {"?", "\xC3"},                 // cut short
      {"?(", "\xC3("},
      {"??", "\xC0\xAF"},            // overlong
      {"???", "\xED\xA0\x80"},       // surrogate
      {"A??", "A\xE2\x82"},
  };
  for (const auto& c : lossy) EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.ansi;
}

}  // namespace
}  // namespace dorva::vb
