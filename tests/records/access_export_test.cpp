// The export rows read back with SQLite: both column sets, the value rules,
// hostile text, missing values, and databases that are missing or broken.
#include <gtest/gtest.h>

#include <cmath>

#include "records/access_export.h"
#include "records/records_db.h"
#include "records/records_fixture.h"
#include "records/stone_file_ops.h"

namespace dorva::records {
namespace {

using testing::Column;
using testing::Query;
using testing::Station;

// Holds only the latest stone: each export replaces its one row, whereas stones.mdb gains a row
// for every confirmed export.
std::filesystem::path ReportDb(const Station& st) { return st.root / "dorva.mdb"; }

// One value of the report row.
std::optional<std::string> Report(const Station& st, const std::string& column) {
  // An empty table and a NULL value both come back as nullopt, so a check for nullopt alone does
  // not prove that the row exists.
  auto col = Column(ReportDb(st), column);
  return col.empty() ? std::optional<std::string>() : col.front();
}

// The flag decides whether the stone is also appended to stones.mdb; the report row is written
// either way.
void Export(Station& st, bool confirmed = true) {
  st.s.records.SaveConfirmed = confirmed ? 1 : 0;
  ExportStoneToAccess(st.ctx);
}

TEST(Export_records, SchemaHasTheColumnsInOrderWithTheirTypes) {
  Station st("schema");
  ASSERT_TRUE(CreateExportDatabase(st.root / "DBF.MDB", false).ok());
  const auto info = Query(st.root / "DBF.MDB", "PRAGMA table_info(\"DBF\")");
  // Stops the test on a mismatch, because the picks below index as far as 149.
  ASSERT_EQ(info.size(), 150u);
  const auto& cols = ExportColumns();
  // In the rows of table_info, field 1 is the column's name and field 2 its declared type.
  for (std::size_t i = 0; i < info.size(); ++i) EXPECT_EQ(*info[i][1], cols[i].name) << i;
  const std::vector<std::pair<std::size_t, std::string>> picks = {
      {0, "kapan"}, {2, "SER_NO"}, {11, "TABLE"}, {35, "DATE"}, {92, "Record"}, {93, "grdbrk"}, {149, "Tothgt8"}};
  for (const auto& [i, name] : picks) EXPECT_EQ(*info[i][1], name);
  for (const auto& [i, type] :
       std::vector<std::pair<std::size_t, std::string>>{{2, "INTEGER"}, {44, "INTEGER"}, {5, "REAL"}, {43, "REAL"}, {6, "TEXT"}})
    EXPECT_EQ(*info[i][2], type) << *info[i][1];
  EXPECT_EQ(testing::CountRows(st.root / "DBF.MDB"), 0);
}

TEST(Export_records, PavilionDepthPerCut) {
  // The same angle of 41 gives a different depth for each shape. 43.5 agrees with 50 * tan(41
  // degrees), 61.5 with that figure times the square root of 2, and shape 8 shows the angle
  // itself.
  const std::pair<int16_t, std::string> cases[] = {{1, "43.5"}, {6, "61.5"}, {8, "41.0"}};
  for (const auto& [shape, want] : cases) {
    // A new station for each case keeps stones.mdb at one row, so its whole column can be
    // compared.
    Station st("pav" + std::to_string(shape));
    st.s.plan.ShapeType[0] = shape;
    st.s.plan.BottomAngle[0] = 41;
    Export(st);
    EXPECT_EQ(Report(st, "PAV_DEPTH"), want) << shape;
    EXPECT_EQ(Column(st.root / "stones.mdb", "PAV_DEPTH"), std::vector<std::optional<std::string>>{want});
  }
}

TEST(Export_records, PurityWithADashSplitsIntoClarityAndColour) {
  struct Case {
    std::string purity, colour, clarity_want, colour_want;
  };
  // The part after the dash replaces the stone's own colour and is cut to two characters, so "HIJ"
  // becomes "HI". Without a dash the stone's colour is used.
  const Case cases[] = {{"VS1-G", "D", "VS1", "G"}, {"VVS1", "D", "VVS1", "D"}, {"SI2-HIJ", "D", "SI2", "HI"}};
  for (const Case& c : cases) {
    Station st("purity");
    st.s.records.Purity = c.purity;
    st.s.records.StoneColour = c.colour;
    Export(st, false);  // the split is the same without the append
    EXPECT_EQ(Report(st, "CLARITY"), c.clarity_want);
    EXPECT_EQ(Report(st, "COLOR"), c.colour_want);
  }
}

TEST(Export_records, SetUpAndMeasuredColumnSets) {
  Station st("sets");
  auto& s = st.s;
  s.shell.calibration.SideAxisX = 383.5;
  s.plan.RotationZ[0] = 0;
  s.plan.RotationX[0] = 3;
  // Its length is 160 - 100 = 60 units, which at 40 per mm is 1.5 mm, written as "01.5" because
  // these columns pad to two digits before the point.
  s.planning.MarkLine = {100, 100, 100, 160};  // vertical
  s.shell.calibration.PixelsPerMm = 40;
  s.shell.SideView = 1;
  // A different value in each direction shows which one a column took: "47.0" can only be the
  // eighth angle.
  for (int j = 0; j < 8; ++j) {
    s.acq.Direction.PavilionAngle[j] = 40 + j;
    s.acq.Direction.TablePercent[j] = 60 + j;
  }
  Export(st);
  // Before the first profile measurement: the set-up values.
  EXPECT_EQ(Report(st, "Bot1"), "383.5");
  EXPECT_EQ(Report(st, "Grd6"), "90.0");
  EXPECT_EQ(Report(st, "Grd5"), "01.5");  // 60 units at 40 per mm
  EXPECT_EQ(Report(st, "Tbl1"), "90.0");
  EXPECT_EQ(Report(st, "Tbl2"), "00.0");
  EXPECT_EQ(Report(st, "Tbl6"), "65.0");
  EXPECT_EQ(Report(st, "Hgt8"), "40.0");
  // After it: the per-direction values.
  s.shell.ProfileMeasured = -1;
  Export(st);
  EXPECT_EQ(Report(st, "Bot1"), "40.0");
  EXPECT_EQ(Report(st, "Bot8"), "47.0");
  EXPECT_EQ(Report(st, "Tbl5"), "64.0");
  s.plan.ShapeType[0] = 6;
  // The angles wanted are at the even positions, and the 99s between them would show up if the
  // export stepped through the array wrongly.
  s.acq.Direction.NearGirdleAngle = {71, 99, 72, 99, 73, 99, 74, 99, 99};
  Export(st);
  EXPECT_EQ(Report(st, "Tbl5"), "71.0");
  EXPECT_EQ(Report(st, "Tbl8"), "74.0");
  // The same three exports left three rows here and one in the report.
  EXPECT_EQ(testing::CountRows(st.root / "stones.mdb"), 3);
  EXPECT_EQ(testing::CountRows(ReportDb(st)), 1);
}

TEST(Export_records, HostileTextIsStoredVerbatim) {
  Station st("hostile");
  // Quotes, semicolons and comment dashes would end or alter a statement if they were pasted into
  // its text, so getting them back unchanged shows that they were handled as data. Reading the row
  // afterwards also shows that the table is still there.
  st.s.records.Kapan = "O'B\";--";
  st.s.records.Purity = "x'); DROP TABLE DBF;--";
  Export(st);
  EXPECT_EQ(Report(st, "kapan"), "O'B\";--");
  EXPECT_EQ(Column(st.root / "stones.mdb", "kapan"), std::vector<std::optional<std::string>>{"O'B\";--"});
  EXPECT_EQ(Report(st, "PURITY"), "x'); DROP TABLE DBF;--");
}

TEST(Export_records, ValuesThatCannotBeWorkedOutAreNullInBothRows) {
  Station st("nulls");
  // The first export fills the columns with real values, so that the second has something to
  // clear.
  st.s.planning.GradeResult.ClassB = 3;
  Export(st);
  EXPECT_EQ(Report(st, "CLASS_B"), "G    ");
  EXPECT_EQ(Report(st, "DIAMETER"), "3.84");
  // Without a scale, pixels cannot be turned into millimetres, so the sizes that depend on it have
  // to become NULL and not a division by zero.
  st.s.shell.calibration.PixelsPerMm = 0;
  st.s.planning.GradeResult.ClassB = 0;
  st.s.acq.TikOpn = std::nan("");
  Export(st);
  for (const char* col : {"DIAMETER", "WIDTH", "LENGTH", "DIAMIN", "Dia1", "CLASS_B", "TIKOPN"}) {
    EXPECT_EQ(Report(st, col), std::nullopt) << col << ": the previous stone's value must not stay";
    // stones.mdb holds both stones, and the last row is the one just exported.
    EXPECT_EQ(Column(st.root / "stones.mdb", col).back(), std::nullopt) << col;
  }
  // The ratio is the exception: it falls back to zero as text, not to NULL.
  EXPECT_EQ(Report(st, "RATIO"), "0.00");
}

TEST(Export_records, NumbersGoInAsNumbers) {
  Station st("numbers");
  // Larger than 32767, so a signed 16-bit value on the way would show as a wrong number.
  st.s.records.Serial = 40000;
  st.s.planning.Charni = 12.3f;
  st.s.records.ExpectedPercent = 45.5;
  st.s.planning.CriticalFlag = 1;
  st.s.records.SaveTime = "101530";
  Export(st);
  // TABLE is an SQL keyword and works as a column name only in quotes. The comparison with 12.3 is
  // made by SQLite on the stored number, so formatting cannot hide a difference.
  const auto row = Query(ReportDb(st),
                         "SELECT typeof(SER_NO), SER_NO, typeof(CHARNI), CHARNI = 12.3, EXPECTED, CRITICAL, \"TIME\", "
                         "typeof(\"TABLE\") FROM DBF");
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0][0], "integer");
  EXPECT_EQ(row[0][1], "40000");
  EXPECT_EQ(row[0][2], "real");
  EXPECT_EQ(row[0][3], "1");  // the single's shortest text, not 12.300000190734863
  EXPECT_EQ(row[0][4], "45.5");
  EXPECT_EQ(row[0][5], "1");
  // Text columns of fixed width are padded with blanks, here from six characters to ten.
  EXPECT_EQ(row[0][6], "101530    ");
  EXPECT_EQ(row[0][7], "text");
}

TEST(Export_records, MissingAndBrokenDatabases) {
  // A missing report database is made with its row; an empty DBF gets one.
  Station st("dbs");
  Export(st);
  EXPECT_EQ(testing::CountRows(ReportDb(st)), 1);
  std::filesystem::remove(ReportDb(st));
  // Now the file exists with a table but no row, so an export that only updated would change
  // nothing.
  ASSERT_TRUE(CreateExportDatabase(ReportDb(st), false).ok());
  Export(st);
  EXPECT_EQ(testing::CountRows(ReportDb(st)), 1);
  // Creating what is missing is normal work and must not bring up a message.
  EXPECT_TRUE(st.op.shown().empty());

  // A database that cannot be written is told, and the other is still written.
  testing::WriteAll(st.root / "stones.mdb", "this is an Access file, not SQLite");
  // A new value, so that the check below cannot be met by the row from an earlier export.
  st.s.records.Kapan = "NEXT    ";
  Export(st);
  ASSERT_EQ(st.op.shown().size(), 1u);
  EXPECT_NE(st.op.shown()[0].text.find((st.root / "stones.mdb").string()), std::string::npos);
  EXPECT_EQ(Report(st, "kapan"), "NEXT    ");

  testing::WriteAll(ReportDb(st), "garbage");
  Export(st);
  // One message from the previous export and two from this one. The report's message is the last,
  // so stones.mdb is tried first.
  ASSERT_EQ(st.op.shown().size(), 3u);  // both told now
  EXPECT_NE(st.op.shown()[2].text.find(ReportDb(st).string()), std::string::npos);
}

TEST(Export_records, SiteTableWithoutSomeColumnsIsWrittenSilently) {
  Station st("site");
  const auto db = st.root / "stones.mdb";
  {
    sqlite3* h = nullptr;
    sqlite3_open(db.c_str(), &h);
    // Only three columns, one in different case from the export's name and one the export does not
    // know. Matching ignores case, columns the table lacks are skipped, and EXTRA keeps its
    // default because the insert leaves it out.
    sqlite3_exec(h, "CREATE TABLE DBF (KAPAN TEXT, lot_no TEXT, EXTRA TEXT DEFAULT 'x')", nullptr, nullptr, nullptr);
    // Closed before the export opens the same file through its own connection.
    sqlite3_close(h);
  }
  Export(st);
  EXPECT_TRUE(st.op.shown().empty());
  const auto rows = Query(db, "SELECT KAPAN, lot_no, EXTRA FROM DBF");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "K1      ");
  EXPECT_EQ(rows[0][1], "P1");
  EXPECT_EQ(rows[0][2], "x");
}

TEST(Export_records, StoneDatabaseIsMadeFromTheTemplate) {
  Station st("template");
  // Opening creates the template if needed and then the stone database from it, both without rows.
  ASSERT_TRUE(OpenStoneFile(st.ctx).ok());
  EXPECT_TRUE(std::filesystem::exists(st.root / "DBF.MDB"));  // made from the schema when missing
  EXPECT_EQ(testing::CountRows(st.root / "DBF.MDB"), 0);
  EXPECT_EQ(testing::CountRows(st.root / "stones.mdb"), 0);
  Export(st);
  EXPECT_EQ(testing::CountRows(st.root / "stones.mdb"), 1);
  // Exports must not reach the template, or every stone database made from it later would start
  // with old rows.
  EXPECT_EQ(testing::CountRows(st.root / "DBF.MDB"), 0);
}

}  // namespace
}  // namespace dorva::records
