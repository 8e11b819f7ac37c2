/*
 * Checks the legacy text format for lists of values in both directions. ListWriter gathers bytes
 * in memory, either as comma-separated items with quoted texts or as printed columns, and
 * ListReader takes items one after another, so the order of the calls has to match the order in
 * the file. One fixture ties the two together: written values must give its bytes, and reading it
 * and writing the values again must reproduce them. The reading tests cover line ends, empty
 * items, overflow and the end of input.
 */
#include "platform/runtime/list_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/legacy_error.h"

namespace dorva::vb {
namespace {

using namespace std::string_literals;

// A window layout as the legacy list output left it: one item a line,
// numbers bare, texts quoted, CR LF. Spelled out byte by byte.
const std::string kLayoutFixture =
    "\x30\x0D\x0A"                                  // 0
    "\x31\x34\x34\x30\x0D\x0A"                      // 1440
    "\x2D\x31\x0D\x0A"                              // -1
    "\x22\x4C\x61\x62\x20\x31\x22\x0D\x0A"          // "Lab 1"
    "\x22\x30\x33\x22\x2C\x32\x2C\x34\x2E\x32\x35"  // "03",2,4.25
    "\x0D\x0A"
    "\x30\x2E\x35\x2C\x23\x54\x52\x55\x45\x23\x2C"  // 0.5,#TRUE#,
    "\x22\x22\x0D\x0A"s;                            // ""

TEST(ListFileWrite, WriteStatementsGiveTheLegacyBytes) {
  ListWriter w;
  w.WriteLine({0});
  w.WriteLine({1440});
  w.WriteLine({int16_t{-1}});
  w.WriteLine({"Lab 1"});
  w.WriteLine({"03", 2, 4.25});
  w.WriteLine({0.5, true, ""});
  EXPECT_EQ(w.bytes(), kLayoutFixture);
}

TEST(ListFileWrite, FixtureReadsBackAndWritesAgainIdentically) {
  ListReader r(kLayoutFixture);
  ListWriter w;
  // Each read consumes one item, so these stay separate statements in file order; as arguments of
  // a single call their order would not be fixed.
  double flag = *r.ReadNumber();
  double width = *r.ReadNumber();
  double negative = *r.ReadNumber();
  std::string lab = *r.ReadString();
  std::string tag = *r.ReadString();
  double a = *r.ReadNumber();
  double b = *r.ReadNumber();
  double half = *r.ReadNumber();
  double yes = *r.ReadNumber();
  std::string empty = *r.ReadString();
  EXPECT_TRUE(r.Eof());
  EXPECT_EQ(lab, "Lab 1");
  EXPECT_EQ(yes, -1.0);
  EXPECT_EQ(empty, "");
  w.WriteLine({flag});
  w.WriteLine({width});
  w.WriteLine({negative});
  w.WriteLine({lab});
  w.WriteLine({tag, a, b});
  // The reader returns #TRUE# as the number -1. Comparing it with 0 makes it a bool again; written
  // as a number it would come out as -1 and break the match.
  w.WriteLine({half, yes != 0, empty});
  EXPECT_EQ(w.bytes(), kLayoutFixture);
}

TEST(ListFileWrite, NumberTextsOfWriteAndPrint) {
  struct Case {
    double x;
    const char* write;
    const char* print;
  };
  // Print puts a blank where a minus sign would stand, adds one after the number and drops the
  // zero before the decimal point. Write does none of this.
  const Case cases[] = {
      {0, "0", " 0 "},          {5, "5", " 5 "},       {-5, "-5", "-5 "},
      {0.5, "0.5", " .5 "},     {-0.25, "-0.25", "-.25 "}, {1234.5, "1234.5", " 1234.5 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WriteNumberText(c.x), c.write) << c.x;
    EXPECT_EQ(PrintNumberText(c.x), c.print) << c.x;
  }
  // Widened to double, 0.1f is about 0.10000000149, so the digits have to be chosen from the float
  // itself.
  EXPECT_EQ(PrintNumberText(0.1f), " .1 ");  // a single keeps its own digits
}

// Text padded to the 14 columns of one print zone.
std::string Zone14(std::string s) {
  // resize would also cut longer text, so this helper suits only items shorter than a zone.
  s.resize(kPrintZoneWidth, ' ');
  return s;
}

TEST(ListFilePrint, NumbersFillFourteenColumnZones) {
  struct Case {
    const char* name;
    std::vector<ListItem> items;
    std::string line;
  };
  // Zones start at multiples of 14. The 16-letter item runs into the second zone, so 12 blanks
  // bring the next item to column 28, the start of the third.
  const Case cases[] = {
      {"three singles", {1.5f, -2.0f, 0.0f}, Zone14(" 1.5 ") + Zone14("-2 ") + " 0 \r\n"},
      {"doubles", {123.0, -4.5, 6.0}, Zone14(" 123 ") + Zone14("-4.5 ") + " 6 \r\n"},
      {"a long item pushes the next one a zone on", {"ABCDEFGHIJKLMNOP", 1.0},
       "ABCDEFGHIJKLMNOP" + std::string(12, ' ') + " 1 \r\n"},
      {"text is printed bare", {"x", "y"}, Zone14("x") + "y\r\n"},
  };
  for (const Case& c : cases) {
    ListWriter w;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      // The zone step goes between items only; before the first it would shift the whole line by
      // 14 columns.
      if (i) w.Zone();
      w.Print(c.items[i]);
    }
    w.EndLine();
    EXPECT_EQ(w.bytes(), c.line) << c.name;
  }
  ListWriter joined;
  joined.Print(1.0).Print("a").Print(-2.0).EndLine();  // ';' adds nothing between items
  EXPECT_EQ(joined.bytes(), " 1 a-2 \r\n");
  ListWriter lead;
  lead.Zone().Print("z").EndLine();  // a leading ',' skips the first zone
  EXPECT_EQ(lead.bytes(), std::string(14, ' ') + "z\r\n");
}

TEST(ListFileRead, LfAndCrLfFilesReadTheSame) {
  // The lines mix quoted commas, numbers parted by blanks or commas, text with inner blanks, an
  // empty item, hexadecimal and a quoted number. &H1F is 1 * 16 + 15 = 31.
  const std::string lines[] = {
      "\"Lab, north\",12",
      "  7   8.5,9",
      "Sawing_line_abcde= 1 2 3 ,next",
      "12abc,,.5",
      "&H1F , \"3.25\"",
  };
  for (const char* eol : {"\n", "\r\n"}) {
    std::string text;
    for (const std::string& l : lines) text += l + eol;
    ListReader r(text);
    EXPECT_EQ(*r.ReadString(), "Lab, north") << "eol " << eol[0];
    EXPECT_EQ(*r.ReadNumber(), 12);
    EXPECT_EQ(*r.ReadNumber(), 7);  // blanks separate numbers
    EXPECT_EQ(*r.ReadNumber(), 8.5);
    EXPECT_EQ(*r.ReadNumber(), 9);
    EXPECT_EQ(*r.ReadString(), "Sawing_line_abcde= 1 2 3");  // text ends at the comma only
    EXPECT_EQ(*r.ReadString(), "next");
    EXPECT_EQ(*r.ReadNumber(), 12);  // junk reads as Val reads it
    EXPECT_EQ(*r.ReadNumber(), 0);   // an empty item
    EXPECT_EQ(*r.ReadNumber(), 0.5);
    EXPECT_EQ(*r.ReadNumber(), 31);
    EXPECT_EQ(*r.ReadNumber(), 3.25);  // a quoted number
    EXPECT_TRUE(r.Eof());
    // Reading on after the last item is an error, unlike the empty item above, which gives 0.
    Result<double> past = r.ReadNumber();
    ASSERT_FALSE(past.ok());
    EXPECT_EQ(past.error().code, kInputPastEnd);
  }
}

TEST(ListFileRead, LineInputAcceptsEveryLineEnd) {
  // CR LF counts as one line end but a lone CR is one too, so the two CRs after "third" enclose an
  // empty line.
  ListReader r("first, with comma\r\nsecond\nthird\r\rfifth");
  EXPECT_EQ(*r.LineInput(), "first, with comma");
  EXPECT_EQ(*r.LineInput(), "second");
  EXPECT_EQ(*r.LineInput(), "third");
  EXPECT_EQ(*r.LineInput(), "");
  EXPECT_EQ(*r.LineInput(), "fifth");
  EXPECT_TRUE(r.Eof());
  EXPECT_EQ(r.LineInput().error().code, kInputPastEnd);
}

TEST(ListFileRead, BlankLinesAndTrailingBlanksBetweenItems) {
  // Blank lines before an item are skipped, and blanks after an unquoted text are dropped. The
  // last line end is consumed with its item, so Eof holds at once.
  ListReader r("  \r\n\r\n  -3  \r\nabc   \r\n");
  EXPECT_EQ(*r.ReadNumber(), -3);
  EXPECT_EQ(*r.ReadString(), "abc");
  EXPECT_TRUE(r.Eof());
  ListReader empty("");
  EXPECT_TRUE(empty.Eof());
  EXPECT_EQ(empty.ReadString().error().code, kInputPastEnd);
  ListReader only_blank_lines("\r\n\r\n");
  // Characters are still left, so Eof is false, yet they contain no item and the read fails. A
  // loop that tests only Eof must therefore still check the result.
  EXPECT_FALSE(only_blank_lines.Eof());
  EXPECT_EQ(only_blank_lines.ReadNumber().error().code, kInputPastEnd);
}

TEST(ListFileRead, NumbersPastEveryRangeAreError6AtTheirLine) {
  struct Case {
    const char* text;
    int line;  // of the bad item
  };
  const Case cases[] = {
      {"2d330", 1}, {"1,\r\n1E999,\"x\"", 2}, {"\"1e400\"", 1}, {"1\n2\n&HFFFFFFFFF", 3}, {"1\r\r-9e9999", 3},
  };
  for (const Case& c : cases) {
    ListReader r(c.text);
    // Valid items before the bad one are read and discarded. The loop ends in any case, since a
    // text without overflow would fail at its end with a different code.
    Result<double> v = r.ReadNumber();
    while (v) v = r.ReadNumber();
    EXPECT_EQ(v.error().code, kOverflow) << c.text;
    EXPECT_EQ(v.error().message, "Overflow") << c.text;
    EXPECT_EQ(r.Line(), c.line) << c.text;
  }
  // Past the smallest range a number reads as zero, no error.
  ListReader tiny("1e-999");
  EXPECT_EQ(*tiny.ReadNumber(), 0);
}

TEST(ListFileRead, MissingFileIsFileNotFound) {
  // Here the folder itself is missing, which gives another code than a missing file in an existing
  // folder, tried next.
  Result<ListReader> r = ListReader::Open("/nonexistent-dorva-folder-for-test/x.txt");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().code, kPathNotFound);
  Result<ListReader> r2 = ListReader::Open(std::filesystem::temp_directory_path() / "dorva-no-such-file.txt");
  ASSERT_FALSE(r2.ok());
  EXPECT_EQ(r2.error().code, kFileNotFound);
}

}  // namespace
}  // namespace dorva::vb
