// Report files: template lines into items, faulty lines into texts that
// name the file and the line.
#include <gtest/gtest.h>

#include <fstream>

#include "reports/engine/report_file.h"
#include "support/temp_dir.h"

namespace dorva::reports::engine {
namespace {

namespace fs = std::filesystem;

TEST(ReportsEngine, TemplateLinesBecomeItems) {
  const std::string text =
      "dorva-report 1\r\n"
      "# a comment\r\n"
      "\r\n"
      "page 148 105\r\n"
      "font \"Arial Narrow\" 8.25 bold italic\r\n"
      "text 20 15.5 Kapan {kapan} / {CAL_WT|0.00} ct {{not a field}}\r\n"
      "font Arial 12\r\n"
      "text 1 2   two  blanks kept\n"
      "line 10 20 190 20 0.5\n"
      "box 20 30 40 30\n"
      "picture 20 30 40 30 u1.bmp\n";
  Result<ReportTemplate> r = ParseReport(text, "rpt11.rpt");
  ASSERT_TRUE(r.ok()) << r.error().message;
  EXPECT_EQ(r->page_width, 148);
  EXPECT_EQ(r->page_height, 105);
  // Page and font lines set values for the template and for later items but make no item, so
  // eleven lines leave five. Asserted because the items are indexed below.
  ASSERT_EQ(r->items.size(), 5u);

  const ReportItem& t = r->items[0];
  EXPECT_EQ(t.kind, ItemKind::kText);
  EXPECT_EQ(t.line, 6);
  EXPECT_EQ(t.x, 20);
  EXPECT_EQ(t.y, 15.5);
  EXPECT_EQ(t.font, (FontSpec{"Arial Narrow", 8.25, true, true}));
  // A piece is either literal text or a column with an optional format after the bar. Doubled
  // braces give single ones inside the literal, so the tail stays one piece and names no column.
  const std::vector<TextPiece> pieces = {
      {"Kapan ", "", ""}, {"", "kapan", ""}, {" / ", "", ""}, {"", "CAL_WT", "0.00"}, {" ct {not a field}", "", ""}};
  EXPECT_EQ(t.pieces, pieces);

  // A font line replaces the whole font: bold and italic from the line before do not carry over.
  EXPECT_EQ(r->items[1].font, (FontSpec{"Arial", 12, false, false}));
  // One blank after y separates it from the text, and the rest belongs to the text. Of the three
  // blanks in the line two are kept.
  EXPECT_EQ(r->items[1].pieces, (std::vector<TextPiece>{{"  two  blanks kept", "", ""}}));

  const ReportItem& l = r->items[2];
  EXPECT_EQ(l.kind, ItemKind::kLine);
  EXPECT_EQ(std::make_tuple(l.x, l.y, l.x2, l.y2, l.pen), std::make_tuple(10.0, 20.0, 190.0, 20.0, 0.5));
  const ReportItem& b = r->items[3];
  EXPECT_EQ(b.kind, ItemKind::kBox);
  // The box line gives no pen width, so it gets the default, unlike the line item with its 0.5.
  EXPECT_EQ(std::make_tuple(b.x, b.y, b.w, b.h, b.pen), std::make_tuple(20.0, 30.0, 40.0, 30.0, kDefaultPen));
  const ReportItem& p = r->items[4];
  EXPECT_EQ(p.kind, ItemKind::kPicture);
  EXPECT_EQ(p.picture, "u1.bmp");
  EXPECT_EQ(p.line, 11);

  // The columns come in the order of their use, each with the line that names it, so a later fault
  // about a column can point into the file.
  const std::vector<ColumnUse> cols = ReportColumns(*r);
  ASSERT_EQ(cols.size(), 2u);
  EXPECT_EQ(cols[0].column, "kapan");
  EXPECT_EQ(cols[1].column, "CAL_WT");
  EXPECT_EQ(cols[1].line, 6);
}

TEST(ReportsEngine, FaultyLinesNameTheFileAndTheLine) {
  struct Case {
    const char* line;
    const char* what;
  };
  // Each row holds one faulty line and a part of the text it must give. The numbers cover a
  // decimal comma, a word that C++ parsers may accept as a number, and values outside a range; the
  // pictures cover both slashes, a drive letter and the parent folder.
  const Case cases[] = {
      {"txt 1 2 hello", "unknown keyword \"txt\""},
      {"text 1,5 2 x", "\"1,5\" is not a number"},
      {"text 1 nan x", "\"nan\" is not a number"},
      {"text -1 2 x", "\"-1\" is out of range"},
      {"text 1", "text needs x, y and the text"},
      {"text 1 2 {kapan", "\"{\" without its \"}\""},
      {"text 1 2 {}", "names no column"},
      {"text 1 2 {ka pan}", "\"ka pan\" is not a column name"},
      {"text 1 2 {k;--}", "is not a column name"},
      {"line 1 2 3", "line needs x1, y1, x2, y2"},
      {"line 1 2 3 4 0", "\"0\" is out of range"},
      {"box 1 2 0 4", "\"0\" is out of range"},
      {"picture 1 2 3 4 pics/u1.bmp", "the picture \"pics/u1.bmp\" must be a file name without a folder"},
      {"picture 1 2 3 4 ..\\u1.bmp", "must be a file name without a folder"},
      {"picture 1 2 3 4 c:u1.bmp", "must be a file name without a folder"},
      {"picture 1 2 3 4 ..", "must be a file name without a folder"},
      {"picture 1 2 3 4", "picture needs x, y, width, height and a file name"},
      {"font Arial", "font needs a name and a size"},
      {"font Arial 0.5", "\"0.5\" is out of range"},
      {"font Arial 10 heavy", "unknown font style \"heavy\""},
      {"font \"Arial 10", "without its closing"},
      {"page 210", "page needs a width and a height"},
      {"page 5 297", "\"5\" is out of range"},
      {"text 1 2 \xC3", "the line is not UTF-8 text"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("dorva-report 1\n# header\n") + c.line + "\n";
    Result<ReportTemplate> r = ParseReport(text, "/station/rpt11.rpt");
    ASSERT_FALSE(r.ok()) << c.line;
    // Searching backwards from position 0 can match only at the start, so the message must begin
    // with the file and the line.
    EXPECT_EQ(r.error().message.rfind("/station/rpt11.rpt, line 3: ", 0), 0u) << r.error().message;
    EXPECT_NE(r.error().message.find(c.what), std::string::npos) << c.line << " -> " << r.error().message;
  }
  // The page only once and before the items.
  EXPECT_NE(ParseReport("dorva-report 1\npage 210 297\npage 210 297\n", "f").error().message.find("line 3: the page is given twice"),
            std::string::npos);
  EXPECT_NE(ParseReport("dorva-report 1\nbox 1 1 1 1\npage 210 297\n", "f").error().message.find("line 3: the page must come"),
            std::string::npos);
}

TEST(ReportsEngine, OnlyFilesOfThisSystemAreRead) {
  ::dorva::test::TempDir dir("dorva-report-file");
  // The temporary stream is destroyed at the end of its statement, which flushes and closes the
  // file before the caller reads it. Binary mode keeps the bytes as given, so sizes near the limit
  // stay exact.
  const auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(dir.path / name, std::ios::binary) << bytes;
    return dir.path / name;
  };
  struct Case {
    const char* name;
    std::string bytes;
    const char* what;
  };
  // The legacy bytes contain zeros, so their length of 22 is passed; a plain literal would end at
  // the first zero. The big file is a 15-byte header plus a full limit of filler, so it is 15
  // bytes over.
  const Case cases[] = {
      {"legacy.rpt", std::string("\x01\x00\x02\x00PK\xff\xfe binary report", 22), "not a report file of this system"},
      {"other.rpt", "dorva-report 2\ntext 1 1 x\n", "not a report file of this system"},
      {"empty.rpt", "", "not a report file of this system"},
      {"big.rpt", "dorva-report 1\n" + std::string(kMaxReportFileBytes, '#'), "larger than 1 MB"},
  };
  for (const Case& c : cases) {
    Result<ReportTemplate> r = ReadReportFile(write(c.name, c.bytes));
    ASSERT_FALSE(r.ok()) << c.name;
    // The whole message is compared. The table's short text for the big file is widened to the
    // full sentence, while the other rows already hold theirs in full.
    EXPECT_EQ(r.error().message, (dir.path / c.name).string() + ": " + (std::string(c.what) == "larger than 1 MB"
                                                                           ? "the report file is larger than 1 MB"
                                                                           : c.what));
  }
  Result<ReportTemplate> missing = ReadReportFile(dir.path / "rpt99.rpt");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message, (dir.path / "rpt99.rpt").string() + ": the report file is missing");

  // A byte-order mark and trailing blanks on the header are fine; exactly 1 MB is read.
  std::string at_limit = "\xEF\xBB\xBF" "dorva-report 1 \n";
  // The mark and the header take 19 bytes, and the filler makes up the rest, so the mark counts
  // towards the limit. The filler is one long comment line without a line end, which leaves a
  // valid report with no items.
  at_limit += std::string(kMaxReportFileBytes - at_limit.size(), '#');
  Result<ReportTemplate> ok = ReadReportFile(write("limit.rpt", at_limit));
  ASSERT_TRUE(ok.ok()) << ok.error().message;
  EXPECT_TRUE(ok->items.empty());
}

}  // namespace
}  // namespace dorva::reports::engine
