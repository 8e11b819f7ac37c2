// Plan import files: the keyed and the comma-separated file applied whole,
// the fields of a sequential text file with their lines, and files that
// are faulty at some line changing nothing.
#include "planning/plan_import.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace dorva::planning {
namespace {

namespace fs = std::filesystem;

// Keeps the host calls that act on the program in one list, so their order can be checked, and
// status lines and messages to the user in two others. A test can thus demand that a faulty file
// leads to one message and no action.
class RecordingHost : public PlanImportHost {
 public:
  void LoadAndUnload(std::string_view window) override { calls.push_back("load " + std::string(window)); }
  void ActivatePlanShape() override { calls.push_back("activate"); }
  void SetEntryRoughWeight(const std::string& text) override { calls.push_back("weight " + text); }
  void ShowStatus(const std::string& text) override { statuses.push_back(text); }
  void Tell(const std::string& text) override { told.push_back(text); }
  std::vector<std::string> calls, statuses, told;
};

class PlanImport : public ::testing::Test {
 protected:
  PlanImport() {
    // Slot 1 is current, so a write to slot 0 by mistake would show. The axes and the base row are
    // round numbers from which the expected positions are worked out, and the view angles are not
    // zero, so that a view reset can be told from none.
    s = MakeStartState();
    s.CurrentPlan = 1;
    s.shell.calibration.SideAxisX = 300;
    s.shell.calibration.TopAxisY = 250;
    s.plan.BaseRow[0] = 400;
    s.shell.ViewAngle = 33;
    s.shell.ViewRotX = 4;
  }
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path p = dir.path / name;
    // Binary mode keeps the line ends as the test wrote them on every platform. The stream is a
    // temporary, so the file is flushed and closed before the path is returned.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  ::dorva::test::TempDir dir{"plan-import"};
  SharedState s;
  RecordingHost host;
};

TEST(PlanImportFields, FieldsKeepTheirLines) {
  const std::vector<TextField> f = ReadTextFields("  \"S1\", 3\r\n\r\n\"a,b\" ,x y ,\n\"two\nlines\",7");
  ASSERT_EQ(f.size(), 7u);
  const std::pair<const char*, int> want[] = {{"S1", 1}, {"3", 1}, {"a,b", 3}, {"x y", 3}, {"", 3}, {"two\nlines", 4}, {"7", 5}};
  for (std::size_t i = 0; i < f.size(); ++i) {
    EXPECT_EQ(f[i].text, want[i].first) << i;
    EXPECT_EQ(f[i].line, want[i].second) << i;
  }
}

// The file is read as a run of fields, not line by line, so the values of S2 may follow on the
// next line. An unknown text is passed over, and so is the lower-case s12: the diameter stays at
// the 600 of S2.
TEST_F(PlanImport, KeyedFileSetsTheCurrentPlanWhole) {
  const fs::path p = Write("plan.txt",
                           "\"S1\",3\r\n\"S2\"\r\n600,1.25,34.5,41,3,15\r\n\"note, with comma\",\"S3\",2\r\n"
                           "\"S4\",230000\r\n\"S10\",1,2,3\r\n\"S11\",10,30,0\r\n\"s12\",9\r\n");
  ImportPlanKeyed(s, p, host);
  ASSERT_TRUE(host.told.empty()) << host.told[0];
  // Comparing the whole record also shows that no other field and no other slot was touched.
  PlanRecord want = MakeStartState().plan;
  want.BaseRow[0] = 400;
  want.ShapeType[1] = 3;
  want.Diameter[1] = 600;
  want.AspectRatio[1] = 1.25;
  want.TopAngle[1] = 34.5f;
  want.BottomAngle[1] = 41;
  want.Girdle[1] = 3;
  want.CrownHeight[1] = 15;
  want.TaperAngle[1] = 2;
  want.RotationX[1] = 1;
  want.RotationY[1] = 2;
  want.RotationZ[1] = 3;
  want.SideX[1] = 310;
  want.SideY[1] = 200;
  want.TopY[1] = 250;
  EXPECT_TRUE(s.plan == want);
  EXPECT_FLOAT_EQ(s.records.RoughWeight, 1);
  EXPECT_EQ(s.shell.ViewAngle + s.shell.ViewRotX + s.shell.ViewRotZ, 0);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"weight 1.000", "load mxmn1", "load clas", "activate"}));
}

// The file names no cut, so the one already in the plan decides: 3.2 gives 320 for cuts 1 and 2
// and half of that for cuts 3 and 12.
TEST_F(PlanImport, DiameterOfS12FollowsTheCut) {
  const std::pair<int16_t, double> cuts[] = {{1, 320}, {2, 320}, {3, 160}, {12, 160}};
  for (const auto& [cut, diameter] : cuts) {
    s.plan.ShapeType[1] = cut;
    ImportPlanKeyed(s, Write("s12.txt", "\"S12\",3.2\r\n"), host);
    EXPECT_NEAR(s.plan.Diameter[1], diameter, 1e-4) << cut;
  }
}

TEST_F(PlanImport, MissingFileIsOnlyAStatus) {
  const SharedState before = s;
  ImportPlanKeyed(s, dir.path / "none.txt", host);
  ImportPlanCsv(s, dir.path / "none.csv", host);
  EXPECT_TRUE(s.plan == before.plan);
  EXPECT_EQ(s.shell.ViewAngle, 33);
  EXPECT_TRUE(host.told.empty());
  EXPECT_EQ(host.statuses.size(), 2u);
  EXPECT_TRUE(host.calls.empty());
}

// One message naming the file and the line; the plan, the weight and the
// view stay, nothing is reloaded.
TEST_F(PlanImport, FaultyFilesChangeNothing) {
  // Several files begin with a valid line, so nothing may be applied until the whole file has been
  // read. The number 1e999 is beyond a double's range, 0.4 rounds to cut 0, and a file that ends
  // too early is reported at the line after its last.
  const struct {
    const char* name;
    bool csv;
    const char* text;
    const char* line;
  } cases[] = {
      {"letters", false, "\"S1\",2\r\n\"S3\",abc\r\n", "line 2"},
      {"missing value", false, "\"S1\",2\r\n\"S2\",600,1,34\r\n", "line 2"},
      {"empty value", false, "\"S4\",\r\n\"S1\",2\r\n", "line 1"},
      {"infinite", false, "\"S1\",2\r\n\r\n\"S10\",1,1e999,0\r\n", "line 3"},
      {"cut 13", false, "\"S1\",13\r\n", "line 1"},
      {"cut 0", false, "\"S3\",1\r\n\"S1\",0.4\r\n", "line 2"},
      {"diameter 0", false, "\"S2\",0,1,34,41,3,15\r\n", "line 1"},
      {"S12 negative", false, "\"S1\",1\r\n\"S12\",-2\r\n", "line 2"},
      {"csv short", true, "x,0\r\n,600,1,34,41,3,15\r\n,1,2,3\r\n", "line 4"},
      {"csv letters", true, "x,0\r\n,600,1,34,abc,3,15\r\n,1,2,3\r\n,1,2,3\r\n,1\r\n", "line 2"},
      {"csv missing field", true, "x,0\r\n,600,1,34\r\n,1,2,3\r\n,1,2,3\r\n,1\r\n", "line 2"},
      {"csv cut", true, "x,A\r\n,600,1,34,41,3,15\r\n,1,2,3\r\n,1,2,3\r\n,1\r\n", "line 1"},
      {"csv diameter 0", true, "x,0\r\n,600,1,34,41,3,15\r\n,1,2,3\r\n,1,2,3\r\n,0\r\n", "line 5"},
  };
  for (const auto& c : cases) {
    RecordingHost h;
    SharedState before = s;
    const fs::path p = Write(c.csv ? "bad.csv" : "bad.txt", c.text);
    c.csv ? ImportPlanCsv(s, p, h) : ImportPlanKeyed(s, p, h);
    EXPECT_TRUE(s.plan == before.plan) << c.name;
    EXPECT_EQ(s.records.RoughWeight, before.records.RoughWeight) << c.name;
    EXPECT_EQ(s.shell.ViewAngle, 33) << c.name;
    EXPECT_TRUE(h.calls.empty()) << c.name;
    ASSERT_EQ(h.told.size(), 1u) << c.name;
    EXPECT_NE(h.told[0].find(c.line), std::string::npos) << c.name << ": " << h.told[0];
    EXPECT_NE(h.told[0].find(c.csv ? "bad.csv" : "bad.txt"), std::string::npos) << c.name;
  }
}

// The lines are taken by position and their first field is a mere label. Values are rounded to
// whole numbers (1.5 to 2, 40.6 to 41, 15.5 to 16), the cut is stored one higher than in the file,
// and the third rotation changes its sign.
TEST_F(PlanImport, CommaSeparatedFileInWholeNumbers) {
  const fs::path p = Write("plan.csv",
                           "cut,4\r\n"
                           "d,100,1.5,34.4,40.6,3,15.5\r\n"
                           "r,10,20,5\r\n"
                           "p,7,8,9\r\n"
                           "s,2\r\n");
  ImportPlanCsv(s, p, host);
  ASSERT_TRUE(host.told.empty()) << host.told[0];
  const PlanRecord& q = s.plan;
  EXPECT_EQ(q.ShapeType[1], 5);
  EXPECT_DOUBLE_EQ(q.AspectRatio[1], 2);
  EXPECT_FLOAT_EQ(q.TopAngle[1], 34);
  EXPECT_DOUBLE_EQ(q.BottomAngle[1], 41);
  EXPECT_DOUBLE_EQ(q.Girdle[1], 3);
  EXPECT_DOUBLE_EQ(q.CrownHeight[1], 16);
  EXPECT_DOUBLE_EQ(q.RotationZ[1], -5);
  EXPECT_DOUBLE_EQ(q.SideX[1], 307);
  // Crown and girdle together are 19 %, and 19 % of 480 is 91.2, so the plan ends at 400 - 91.2 +
  // 8 = 316.8.
  EXPECT_DOUBLE_EQ(q.SideY[1], 400 - (16 + 3) * 480 * 0.01 + 8);
  EXPECT_DOUBLE_EQ(q.TopY[1], 259);
  EXPECT_DOUBLE_EQ(q.Diameter[1], 960);
  EXPECT_EQ(s.shell.ViewAngle, 33);  // no view reset
  EXPECT_TRUE(host.calls.empty());
}

}  // namespace
}  // namespace dorva::planning
