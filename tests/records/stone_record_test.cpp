// The stone record's bytes against records written from the field table,
// and reading records back.
#include "records/stone_record.h"

#include <gtest/gtest.h>

#include <cmath>

#include "records/record_fields.h"
#include "records/records_fixture.h"

namespace dorva::records {
namespace {

using testing::ExpectedRecord;
using testing::FieldBytes;
using testing::FieldText;

// A princess planned in slot 1 with an 8-character Kapan at 37.5 picture
// units per mm, every field given a value of its own.
void PrincessInSlotOne(SharedState& s) {
  // The build reads the per-plan arrays at CurrentPlan, so the plan values below go to index 1,
  // and field 4 becomes "1".
  s.CurrentPlan = 1;
  // Lengths are held in pixels and stored in mm: Diameter 240 / 37.5 gives "6.40", DiameterMax 250
  // / 37.5 gives "06.67".
  s.shell.calibration.PixelsPerMm = 37.5;
  RecordsState& r = s.records;
  // Eight lower-case characters, to show both the upper-casing and the cut to seven: the record
  // gets "KP12345".
  r.Kapan = "kp123456";
  r.Packet = " pk9";
  r.Serial = 40000;
  r.RoughWeight = 2.5f;
  r.ExpectedPercent = 45.678;
  r.SaveDate = "050312";
  r.SaveTime = "101530";
  r.CompanyName = "DORVACOMPANY";
  r.DataFileName = "stones";
  r.OperatorName = "ravi";
  r.Purity = "VS1-G";
  r.SheetNo = "S12";
  r.StoneDirectory = ".";
  r.StoneColour = "G";
  r.CurrentRecord = 6;
  PlanRecord& p = s.plan;
  p.ShapeType[1] = 6;
  p.AspectRatio[1] = 1.05;
  p.Diameter[1] = 240;
  p.CrownHeight[1] = 11.2;
  p.RotationZ[1] = -12.5;
  p.BottomAngle[1] = 41;
  p.TopAngle[1] = 18;
  p.Girdle[1] = 2.5;
  p.TablePercent[1] = 68.4f;
  p.TotalDepth[1] = 70.2f;
  p.Weight[1] = 1.2345;
  p.RotationX[1] = 5;
  p.RotationY[1] = -2.5;
  p.TaperAngle[1] = 58;
  p.Corner[1] = 7.5;
  p.SideX[1] = 400;
  p.SideY[1] = 250.4;
  p.TopX[1] = 380;
  p.TopY[1] = 300;
  AcquisitionState& a = s.acq;
  // Stored as a percentage of the plan diameter: 180 / 240 x 100 gives "75.0" in field 14.
  a.ActualHeight = 180;
  a.DiameterMax = 250;
  // The spread in field 73 comes from these three: (250 - 225) / 237 x 100 = 10.5.
  a.DiameterMin = 225;
  a.DiameterMean = 237;
  a.TopMin = 33.1, a.TopMax = 34.2, a.TopMean = 33.6;
  a.TopHgtMin = 10.1, a.TopHgtMax = 12.3, a.TopHgtMean = 11.2;
  a.BotMin = 40.5, a.BotMax = 41.5, a.BotMean = 41;
  a.PavMin = 42.1, a.PavMax = 44.4, a.PavMean = 43.3;
  a.TblMin = 60.2, a.TblMax = 64.8, a.TblMean = 62.5;
  a.ThinGirdleMin = 8.5, a.ThinGirdleMax = 12.5, a.ThinGirdleMean = 10.5;
  a.GrdMin = 2.1, a.GrdMax = 3.9, a.GrdMean = 3.0;
  a.TikOpn = 1.5, a.TikOut = 2.25, a.TblOut = 3.1;
  for (int j = 0; j < 8; ++j) {
    a.Direction.Diameter[j] = 225 + 3 * j;
    a.Direction.PavilionAngle[j] = 40.1 + 0.1 * j;
    a.Direction.CrownAngle[j] = 33.1 + 0.1 * j;
    a.Direction.CrownHeightPercent[j] = 9.1 + 0.1 * j;
    a.Direction.GirdlePercent[j] = 2.1 + 0.1 * j;
    // A princess record takes four table values and then four girdle angles, from the even
    // entries. The 99s mark entries that must not reach the record; j = 2 gives 71.1 + 1.1 =
    // "72.2" in field 146.
    a.Direction.TablePercent[j] = j < 4 ? 61.1 + 0.1 * j : 99;
    a.Direction.NearGirdleAngle[j] = j % 2 == 0 ? 71.1 + 0.55 * j : 99;
    // Second-face diameters are stored as they stand, not divided by the pixel scale: 230.1 stays
    // "230.1".
    a.SecondFaceDirection.Diameter[j] = 230.1 + j;
    a.SecondFaceDirection.PavilionAngle[j] = 41.1 + 0.1 * j;
    a.SecondFaceDirection.CrownAngle[j] = 34.1 + 0.1 * j;
    a.SecondFaceDirection.CrownHeightPercent[j] = 12.1 + 0.1 * j;
  }
  // The first four go to fields 189 to 192; a 9 in the record would mean that the build read too
  // far.
  a.DirectionGirdleThickness = {1.25f, 1.5f, 1.75f, 2.0f, 9, 9, 9, 9, 9};
  a.CuletShift1 = 0.4, a.CuletShift2 = -0.6, a.TableShift1 = 1.2, a.TableShift2 = 2.3;
  PlanningState& pl = s.planning;
  pl.CuletLine = 1.234;
  pl.TableLine = 0.5;
  pl.Charni = 6.5f;
  pl.SizeText = "ABCDEFGHI";
  pl.ShapeName = "Princess";
  pl.CriticalFlag = 1;
  pl.GirdleAllowance = 130;
  GradeResult& g = pl.GradeResult;
  // Grades 1 to 5 become EX, VG, G, F and P, so using a different number for each of the first
  // five classes exposes two fields that are swapped.
  g.ClassB = 1, g.ClassT = 2, g.ClassG = 3, g.ClassL = 4, g.ClassTH = 5, g.ClassO = 19, g.ClassLD = 6;
  g.ClassStar = 7, g.ClassUpper = 8;
  g.TopSym = 1, g.TopHgtSym = 2, g.BotSym = 3, g.PavSym = 4, g.TblSym = 5, g.GrdSym = 1;
  g.TikOpnSym = 2, g.OvrallSym = 3, g.TikOutSym = 4, g.DiaSym = 5;
  // 75 / 37.5 gives the "2.00" of field 91.
  s.machine.BrutingRadius = 75;
}

// The princess record written from the field table by hand.
std::vector<FieldText> PrincessRows() {
  // Some rows are worked out from several values: field 74 is 240 x 1.05 / 37.5 = 6.72, and field
  // 75 is the bottom angle 41 x 1.5 = 61.5. Field 100 has no row because the first line end lies
  // in it.
  std::vector<FieldText> rows = {
      {0, "KP12345"}, {1, "PK9"},      {2, "40000"},    {3, "6"},       {4, "1"},        {5, "1.0500"},
      {6, "6.40"},    {7, "11.2"},     {8, "-12.5"},    {9, "41.0"},    {10, "18.0"},    {11, "2.5"},
      {12, "68.4"},   {13, "70.2"},    {14, "75.0"},    {15, "1.2345"}, {16, "2.5000"},  {17, "1.23"},
      {18, "0.50"},   {19, "6.5"},     {20, "ABCDEFG"}, {21, "EX"},     {22, "VG"},      {23, "G"},
      {24, "F"},      {25, "P"},       {26, "IDEAL"},   {27, "050312"}, {28, "101530"},  {29, "C6"},
      {30, "06.67"},  {31, "DORVACOM"}, {32, "Princes"}, {33, "stones"}, {34, "ravi"},    {35, "VS1-G"},
      {36, "45.68"},  {37, "1"},       {38, "S12"},     {39, "."},      {40, "6.00"},    {41, "6.32"},
      {42, "3750"},   {43, "33.1"},    {44, "34.2"},    {45, "33.6"},   {46, "EX"},      {47, "10.1"},
      {48, "12.3"},   {49, "11.2"},    {50, "VG"},      {51, "40.5"},   {52, "41.5"},    {53, "41.0"},
      {54, "G"},      {55, "42.1"},    {56, "44.4"},    {57, "43.3"},   {58, "F"},       {59, "60.2"},
      {60, "64.8"},   {61, "62.5"},    {62, "P"},       {63, "8.5"},    {64, "12.5"},    {65, "10.5"},
      {66, "EX"},     {67, "2.1"},     {68, "3.9"},     {69, "3.0"},    {70, "THIN"},    {71, "C7"},
      {72, "C8"},     {73, "10.5"},    {74, "6.72"},    {75, "61.5"},   {76, "VG"},      {77, "G"},
      {78, "1.50"},   {79, "VSMALL"},  {80, "2.25"},    {81, "F"},      {82, "3.10"},    {83, "G"},
      {84, "5.0"},    {85, "-2.5"},    {86, "P"},       {87, "MEDIUM"}, {88, "6"},       {89, "1.2345"},
      {90, "21"},     {91, "2.00"},    {92, "7"},       {93, "58.0"},   {94, "400"},     {95, "250"},
      {96, "380"},    {97, "300"},     {98, "130"},     {99, "F"},
      {101, "06.00"}, {102, "06.08"},  {103, "06.16"},  {104, "06.24"}, {105, "06.32"},  {106, "06.40"},
      {107, "06.48"}, {108, "06.56"},
      {141, "61.1"},  {142, "61.2"},   {143, "61.3"},   {144, "61.4"},
      {145, "71.1"},  {146, "72.2"},   {147, "73.3"},   {148, "74.4"},
      {189, "01.25"}, {190, "01.50"},  {191, "01.75"},  {192, "02.00"},
      {193, "00.4"},  {194, "-00.6"},  {195, "01.2"},   {196, "02.3"},  {197, "58.00"},  {198, "07.50"},
      {199, "IDEAL"},
  };
  const char* pav[8] = {"40.1", "40.2", "40.3", "40.4", "40.5", "40.6", "40.7", "40.8"};
  const char* crn[8] = {"33.1", "33.2", "33.3", "33.4", "33.5", "33.6", "33.7", "33.8"};
  const char* hgt[8] = {"09.1", "09.2", "09.3", "09.4", "09.5", "09.6", "09.7", "09.8"};
  const char* grd[8] = {"02.1", "02.2", "02.3", "02.4", "02.5", "02.6", "02.7", "02.8"};
  const char* sfd[8] = {"230.1", "231.1", "232.1", "233.1", "234.1", "235.1", "236.1", "237.1"};
  const char* sfp[8] = {"41.1", "41.2", "41.3", "41.4", "41.5", "41.6", "41.7", "41.8"};
  const char* sfc[8] = {"34.1", "34.2", "34.3", "34.4", "34.5", "34.6", "34.7", "34.8"};
  const char* sfh[8] = {"12.1", "12.2", "12.3", "12.4", "12.5", "12.6", "12.7", "12.8"};
  // Each group fills eight fields in a row, one per direction: j = 2 puts "40.3" in field 111 and
  // "33.3" in field 119. The gap from 141 to 148 is already covered by the rows above.
  for (int j = 0; j < 8; ++j) {
    rows.push_back({109 + j, pav[j]});
    rows.push_back({117 + j, crn[j]});
    rows.push_back({125 + j, hgt[j]});
    rows.push_back({133 + j, grd[j]});
    rows.push_back({149 + j, sfd[j]});
    rows.push_back({157 + j, sfp[j]});
    // PrincessInSlotOne sets no second-face value for this group, so all eight hold zero, which is
    // written out and not left blank.
    rows.push_back({165 + j, "00.0"});
    rows.push_back({173 + j, sfc[j]});
    rows.push_back({181 + j, sfh[j]});
  }
  return rows;
}

// s has to stay declared before services: members are initialised in that order, and services is
// built from s.
struct Built {
  SharedState s = MakeStartState();
  testing::FakeServices services{s};
  Built() {
    testing::FillNames(s.planning);
    s.DegToRad = 0.017453292519943278;
  }
};

TEST(Layout_records, PrincessInSlotOneMatchesTheFieldTable) {
  Built b;
  PrincessInSlotOne(b.s);
  // A hidden plan is recorded in field 90, which becomes "21" for slot 1.
  b.services.shown[1] = false;
  BuildStoneRecord(b.s, b.services);
  const std::string expected = ExpectedRecord(PrincessRows());
  const std::string& got = b.s.records.StoneRecordOut;
  // Fields are cut out by position, so the length must be right before they are compared.
  ASSERT_EQ(got.size(), 1608u);
  // Going field by field names the one that differs; the comparison of the whole string afterwards
  // also covers the line ends.
  for (int f = 0; f < kFieldCount; ++f)
    EXPECT_EQ(FieldBytes(got, f), FieldBytes(expected, f)) << "field " << f;
  EXPECT_EQ(got, expected);
  // The build grades first and keeps Kapan and Packet upper-cased in place.
  EXPECT_EQ(b.services.grades, 1);
  // The state keeps all eight characters, and Packet its leading blank; the cut and the trim apply
  // to the record alone.
  EXPECT_EQ(b.s.records.Kapan, "KP123456");
  EXPECT_EQ(b.s.records.Packet, " PK9");
  EXPECT_EQ(b.s.planning.GirdleClass, 3);  // the mean girdle's class, classified last
}

TEST(Layout_records, EmeraldPavilionDepthAndStepCorners) {
  Built b;
  // For shape 8 the angle goes into field 75 unchanged, "41.0", where the princess record has 1.5
  // times as much.
  b.s.plan.ShapeType[0] = 8;
  b.s.plan.BottomAngle[0] = 41;
  b.s.plan.TaperAngle[0] = 22.5;
  // A corner of 0 is a real value and is written as "00.00", not as blanks.
  b.s.plan.Corner[0] = 0;
  BuildStoneRecord(b.s, b.services);
  const std::string& got = b.s.records.StoneRecordOut;
  EXPECT_EQ(FieldBytes(got, 75), "41.0    ");
  EXPECT_EQ(FieldBytes(got, 197), "22.50   ");
  EXPECT_EQ(FieldBytes(got, 198), "00.00   ");
  EXPECT_EQ(FieldBytes(got, 88), "8       ");
}

// Values that cannot be worked out leave blanks, never the stone before.
TEST(Layout_records, UncomputableValuesGiveBlankFields) {
  Built b;
  PrincessInSlotOne(b.s);
  BuildStoneRecord(b.s, b.services);  // a previous stone fills every field
  // Zero divisors: the plan diameter divides the rough height (field 14), the mean diameter
  // divides the spread (field 73). Fields 6 and 74 merely scale the plan diameter, so they show
  // 0.00.
  b.s.plan.Diameter[1] = 0;
  b.s.acq.DiameterMean = 0;
  // Grade 0 has no name, so field 21 goes blank, and field 76 does the same for the zero mark
  // below.
  b.s.planning.GradeResult.ClassB = 0;
  b.s.planning.GradeResult.TikOpnSym = 0;
  // NaN stands for a measurement that does not exist; field 80 must come out blank, not as the
  // text of a NaN.
  b.s.acq.TikOut = std::nan("");
  BuildStoneRecord(b.s, b.services);
  const std::string& got = b.s.records.StoneRecordOut;
  const std::vector<std::pair<int, std::string>> cases = {
      {6, "0.00    "},  // Diameter 0 is a value
      {14, "        "},  // rough height per diameter
      {73, "        "},  // spread per mean diameter
      {74, "0.00    "},  {21, "        "}, {76, "        "}, {79, "        "}, {80, "        "},
  };
  for (const auto& [field, bytes] : cases) EXPECT_EQ(FieldBytes(got, field), bytes) << "field " << field;
  // Without a scale no pixel length can be turned into mm, so those fields go blank, the diameters
  // by direction (101 to 108) among them.
  b.s.shell.calibration.PixelsPerMm = 0;
  BuildStoneRecord(b.s, b.services);
  for (int field : {6, 30, 40, 41, 74, 91, 101, 108})
    EXPECT_EQ(FieldBytes(b.s.records.StoneRecordOut, field), "        ") << "field " << field;
}

// ---- reading back ----

struct ReadCase {
  // One read test: the changes are laid over a copy of the princess record, and check sees the
  // state and services after unpacking.
  const char* name;
  std::vector<FieldText> changes;  // over the princess record
  int16_t keep_plan_axis;
  std::function<void(const SharedState&, const testing::FakeServices&)> check;
};

TEST(Read_records, FieldsGoBackWhereTheyCameFrom) {
  const std::vector<ReadCase> cases = {
      {"as built", {}, 0,
       [](const SharedState& s, const testing::FakeServices& f) {
         EXPECT_EQ(s.records.Kapan, "KP12345 ");  // seven of eight characters and a blank
         EXPECT_EQ(s.records.Packet, "PK9     ");
         EXPECT_EQ(s.records.Serial, 40000);  // 32-bit: restored
         EXPECT_EQ(s.plan.ShapeType[1], 6);
         // The diameter is compared with the stored text times the scale, since a record gives
         // back only the decimals it keeps.
         EXPECT_DOUBLE_EQ(s.plan.Diameter[1], 6.40 * 37.5);
         // The height is rebuilt from the percentage in field 14 and the diameter just loaded: 75
         // x 240 x 0.01 = 180.
         EXPECT_DOUBLE_EQ(s.acq.ActualHeight, 75 * 240 * 0.01);
         EXPECT_FLOAT_EQ(s.plan.TopAngle[1], 18.0f);
         // 6.67 x 37.5 is 250.125, not the 250 that was saved, because the field keeps two
         // decimals.
         EXPECT_DOUBLE_EQ(s.acq.DiameterMax, 6.67 * 37.5);
         EXPECT_DOUBLE_EQ(s.records.ExpectedPercent, 45.68);
         EXPECT_DOUBLE_EQ(s.plan.SideX[1], 400);
         EXPECT_DOUBLE_EQ(s.plan.TopX[1], 380);
         // 250.4 was saved; field 95 holds whole units, so the fraction is gone.
         EXPECT_DOUBLE_EQ(s.plan.SideY[1], 250);
         EXPECT_DOUBLE_EQ(s.plan.TaperAngle[1], 58);
         EXPECT_DOUBLE_EQ(s.plan.Corner[1], 7.5);
         EXPECT_FALSE(f.shown[1]);  // "21"
         EXPECT_EQ(f.shape_label, "Princes ");
         // Princess 145..148 land in the table entries 4..7.
         EXPECT_DOUBLE_EQ(s.acq.Direction.TablePercent[4], 71.1);
         EXPECT_DOUBLE_EQ(s.acq.Direction.TablePercent[7], 74.4);
         EXPECT_DOUBLE_EQ(s.acq.Direction.Diameter[2], 6.16 * 37.5);
         // Read back without the pixel scale, just as it was written.
         EXPECT_DOUBLE_EQ(s.acq.SecondFaceDirection.Diameter[3], 233.1);
         EXPECT_FLOAT_EQ(s.acq.DirectionGirdleThickness[1], 1.5f);
         EXPECT_DOUBLE_EQ(s.acq.CuletShift2, -0.6);
         // The record's field 4 picks slot 1 for the loaded values, and this must not move the
         // current plan.
         EXPECT_EQ(s.CurrentPlan, 0);  // the caller's slot stays current
         EXPECT_EQ(f.table_loads, std::vector<int>{6});  // tables of the loaded cut
       }},
      {"serial 12a", {{2, "12a"}}, 0, [](const SharedState& s, const testing::FakeServices&) {
         // The serial is read leniently, taking the digits in front. The strict fields of the next
         // case refuse "12x" as a whole.
         EXPECT_EQ(s.records.Serial, 12);
       }},
      {"strict fields keep their values on text", {{30, "abc"}, {36, "12x"}, {40, ""}, {94, "4o0"}}, 0,
       [](const SharedState& s, const testing::FakeServices&) {
         EXPECT_DOUBLE_EQ(s.acq.DiameterMax, -1);
         EXPECT_DOUBLE_EQ(s.records.ExpectedPercent, -1);
         EXPECT_DOUBLE_EQ(s.acq.DiameterMin, -1);
         EXPECT_DOUBLE_EQ(s.plan.SideX[1], -1);
         // A refused field does not hold up the ones after it: 94 is bad, 96 still loads.
         EXPECT_DOUBLE_EQ(s.plan.TopX[1], 380);
       }},
      {"blank 197 and 198", {{197, ""}, {198, ""}}, 0, [](const SharedState& s, const testing::FakeServices&) {
         // Blank taper and corner fields give 10, not 0.
         EXPECT_DOUBLE_EQ(s.plan.TaperAngle[1], 10);
         EXPECT_DOUBLE_EQ(s.plan.Corner[1], 10);
       }},
      {"field 90 blank", {{90, ""}}, 0, [](const SharedState&, const testing::FakeServices& f) {
         // A blank field 90 leaves the plan visible; of the texts tried here, "21" alone hides it.
         EXPECT_TRUE(f.shown[1]);
       }},
      {"field 90 20", {{90, "20"}}, 0, [](const SharedState&, const testing::FakeServices& f) {
         EXPECT_TRUE(f.shown[1]);
       }},
      {"keep plan axis", {}, 1, [](const SharedState& s, const testing::FakeServices&) {
         // With KeepPlanAxis on, the two x values keep their old -1 while the y values still come
         // from the record.
         EXPECT_DOUBLE_EQ(s.plan.SideX[1], -1);
         EXPECT_DOUBLE_EQ(s.plan.TopX[1], -1);
         EXPECT_DOUBLE_EQ(s.plan.SideY[1], 250);
         EXPECT_DOUBLE_EQ(s.plan.TopY[1], 300);
       }},
      {"serial beyond 32 bits", {{2, "9999999"}}, 0, [](const SharedState& s, const testing::FakeServices&) {
         EXPECT_EQ(s.records.Serial, 9999999);
       }},
      // 1e308 times 37.5 pixels a mm is past any double: the field is not read.
      {"diameter past the double range once in pixels", {{6, "1e308"}, {30, "1e308"}}, 0,
       [](const SharedState& s, const testing::FakeServices&) {
         // The slot must keep its start value, which a fresh Built supplies for comparison.
         EXPECT_DOUBLE_EQ(s.plan.Diameter[1], Built().s.plan.Diameter[1]);
         EXPECT_DOUBLE_EQ(s.acq.DiameterMax, -1);
         EXPECT_TRUE(std::isfinite(s.acq.ActualHeight));
       }},
      // A depth of 1e30 % of a diameter of 1e300 mm puts the level lines past any double: they stay.
      {"level lines past the double range", {{6, "1e300"}, {13, "1e30"}, {14, ""}, {7, "1e30"}}, 0,
       [](const SharedState& s, const testing::FakeServices&) {
         EXPECT_TRUE(std::isfinite(s.planning.TopLevelY));
         EXPECT_TRUE(std::isfinite(s.planning.GirdleLevelY));
       }},
  };
  Built source;
  PrincessInSlotOne(source.s);
  source.services.shown[1] = false;
  BuildStoneRecord(source.s, source.services);
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so that one case's changes do not leak into the next.
    std::string rec = source.s.records.StoneRecordOut;
    for (const FieldText& f : c.changes) PutField(rec, f.field, T8(f.text));
    // The cases are about the handling of fields, so the changed record must still pass the damage
    // check before it is unpacked.
    ASSERT_FALSE(RecordDamage(rec).has_value());
    Built b;
    // The scale must equal the one the record was built with, or the expected pixel values would
    // not come back.
    b.s.shell.calibration.PixelsPerMm = 37.5;
    b.s.shell.settings.KeepPlanAxis = c.keep_plan_axis;
    // -1 is not in the record, so a field that kept its value can be told from one that was
    // loaded.
    b.s.acq.DiameterMax = b.s.acq.DiameterMin = -1;
    b.s.records.ExpectedPercent = -1;
    b.s.records.Serial = 77;
    b.s.plan.SideX[1] = b.s.plan.TopX[1] = -1;
    // Unpacking takes the record from the state, so it has to be in place before the call.
    b.s.records.StoneRecordIn = rec;
    EntryFields entry;
    UnpackStoneRecord(b.s, b.services, entry);
    c.check(b.s, b.services);
  }
}

TEST(Read_records, EntryFieldsShowTheLoadedIdentity) {
  Built source;
  PrincessInSlotOne(source.s);
  BuildStoneRecord(source.s, source.services);
  Built b;
  // The record says "stones" in field 33; a different name here shows which of the two is used.
  b.s.records.DataFileName = "current";
  b.s.records.StoneRecordIn = source.s.records.StoneRecordOut;
  EntryFields entry;
  UnpackStoneRecord(b.s, b.services, entry);
  // The record's own file name (field 33) is not used.
  const std::vector<std::pair<int, std::string>> want = {{7, "current"}, {0, "KP12345 "}, {1, "PK9     "},
                                                          {2, "40000"},  {3, "2.500"},    {4, "45.68"},
                                                          {5, "VS1-G   "}, {8, "G       "}, {6, "1"}};
  for (const auto& [i, text] : want) EXPECT_EQ(entry.Text(i), text) << "field " << i;
  EXPECT_EQ(b.s.records.DataFileName, "current");
  // The record holds "DORVACOM" in field 31, but loading a stone does not take over its company
  // name.
  EXPECT_EQ(b.s.records.CompanyName, "");
}

TEST(Read_records, DamagedRecordsAreRefused) {
  Built source;
  BuildStoneRecord(source.s, source.services);
  const std::string good = source.s.records.StoneRecordOut;
  struct Case {
    const char* name;
    std::size_t at;
    std::string bytes;
  };
  // Byte 806 is where the first line end starts, and byte 32 is field 4, the plan slot. A slot on
  // either side of the range is refused, and so is "1e9", which is not a plain slot number.
  const Case cases[] = {{"first line end", 806, "  "},  {"second line end", 1600, "x"},
                        {"slot 4", 32, "4       "},     {"slot -1", 32, "-1      "},
                        {"slot text", 32, "1e9     "}};
  for (const Case& c : cases) {
    std::string rec = good;
    // The replacement is as long as what it covers, so the record is refused for its content and
    // not for its length.
    rec.replace(c.at, c.bytes.size(), c.bytes);
    EXPECT_TRUE(RecordDamage(rec).has_value()) << c.name;
  }
  // Without this, a check that refused every record would pass the loop above.
  EXPECT_FALSE(RecordDamage(good).has_value());
  // The first 1000 bytes still contain an intact first line end, so the missing remainder is what
  // gets this one refused.
  EXPECT_TRUE(RecordDamage(good.substr(0, 1000)).has_value());
}

}  // namespace
}  // namespace dorva::records
