/*
 * Checks the text layout of a saved rough and the rules for reading and writing it. TwoPlaneRough
 * and the handwritten fixture describe one rough twice, as an object and as bytes, so writer and
 * reader are held to the fixture and not merely to each other. Other cases feed ReadBytes damaged
 * text, make a save fail, and run the silhouette export on stubbed scans, whose file the same
 * reader then loads. Tests that write files use a folder of their own and remove it at the end.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fitting/rough/cls_object.h"
#include "fitting/rough/rough_creation.h"

namespace dorva::fitting {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps each CR LF as it stands on disk, which the byte comparisons rely on. A file
// that cannot be opened gives an empty string, not an error.
std::string Slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The process id keeps test processes running at the same time apart. The folder is cleared first
// because a failed ASSERT leaves a test before its own remove_all.
fs::path TempDir(const std::string& name) {
  const fs::path d = fs::temp_directory_path() / ("dorva_roughfile_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// The second number of a pair is z in the rough's frame, yet it is read back through Yi(). An
// empty list gives a plane without points.
PlaneRef Plane(int y, std::initializer_list<std::pair<int, int>> pts) {
  auto p = std::make_shared<clsPlane>();
  p->SetY(y);
  for (auto [x, z] : pts) p->POINTS().push_back(std::make_shared<clsEdgePoint>(x, z));
  return p;
}

// Values picked for the layout's edge cases: a comma inside quoted text, a two-byte UTF-8 letter
// that becomes the single byte E9, a backslash right before the closing quote, and a plane without
// points that still gets its "15" line. The volume is saved in millions, so 1234567 becomes
// 1.234567.
clsObject TwoPlaneRough() {
  clsObject r;
  r.ObjectName = "Rough, one";
  r.Comments = "Caf\xC3\xA9";  // UTF-8 in memory
  r.SourceDir = "D:\\s\\";
  r.PlaneHeight = 5;
  r.offset = 2.5f;
  r.SetVolume(1234567);
  r.Planes().push_back(Plane(37, {{-12, 5}, {0, 9}, {11, 4}, {1, -8}}));
  r.Planes().push_back(Plane(32, {}));
  r.BestDiameters().push_back({1, 2, 3, -4, 5, 6, 123.75f});
  return r;
}

// The layout written out by hand: CR LF lines, quoted tags and texts in
// Windows-1252, bare numbers, "15" lines ending in a comma.
const std::string kTwoPlaneFixture =
    "\"01\",\"Rough, one\"\r\n"
    "\"02\",\"Caf\xE9\"\r\n"
    "\"03\",5,1.234567\r\n"
    "\"04\",\"D:\\s\\\"\r\n"
    "\"05\",2.5\r\n"
    "\"10\",37,4\r\n"
    "\"15\",-12,5,0,9,11,4,1,-8,\r\n"
    "\"10\",32,0\r\n"
    "\"15\",\r\n"
    "\"20\",1,2,3,-4,5,6,123.75\r\n";

TEST(RoughFile, SavedBytesMatchTheFixtureAndReadBack) {
  const fs::path dir = TempDir("fixture");
  clsObject rough = TwoPlaneRough();
  ASSERT_TRUE(rough.SaveToFile(dir / "a.3dd"));
  EXPECT_EQ(Slurp(dir / "a.3dd"), kTwoPlaneFixture);
  EXPECT_EQ(rough.Filename(), (dir / "a.3dd").string());

  clsObject back;
  ASSERT_TRUE(back.LoadFromFile(dir / "a.3dd"));
  EXPECT_EQ(back.ObjectName, "Rough, one");
  EXPECT_EQ(back.Comments, "Caf\xC3\xA9");
  EXPECT_EQ(back.SourceDir, "D:\\s\\");
  EXPECT_EQ(back.PlaneHeight, 5);
  EXPECT_EQ(back.offset, 2.5f);
  EXPECT_TRUE(back.VolumeCached());
  // Exact comparison works because a float holds whole numbers up to 16777216 exactly; the
  // reader's scaling by a million has to land on 1234567 itself.
  EXPECT_EQ(back.VolumeCache(), 1234567.0f);
  ASSERT_EQ(back.Planes().size(), 2u);
  EXPECT_EQ(back.Planes()[0]->Y(), 37);
  ASSERT_EQ(back.Planes()[0]->Count(), 4);
  EXPECT_EQ(back.Planes()[0]->POINTS()[3]->Yi(), -8);
  EXPECT_EQ(back.Planes()[1]->Count(), 0);
  ASSERT_EQ(back.BestDiameters().size(), 1u);
  EXPECT_EQ(back.BestDiameters()[0].RotationX, -4);
  EXPECT_EQ(back.BestDiameters()[0].Enlargement, 123.75f);
  EXPECT_EQ(back.FileBytes(), kTwoPlaneFixture) << "a second save is byte-identical";
  fs::remove_all(dir);
}

TEST(RoughFile, RoundTripDropsNearPointsAndKeepsVolumeRules) {
  clsObject r;
  r.PlaneHeight = 2;
  r.ObjectName = "He said \"big\"";
  // (1,1) is lost by the time the rough is read back, although it is about 1.41 from (0,0) in a
  // straight line. The three corners left form a right triangle with legs of 40.
  r.Planes().push_back(Plane(10, {{0, 0}, {1, 1}, {40, 0}, {40, 40}}));
  const std::string bytes = r.FileBytes();
  // Double quotes delimit texts in the file, so those inside a name are written as apostrophes.
  // The change is one-way: loading does not bring them back.
  EXPECT_NE(bytes.find("\"01\",\"He said 'big'\"\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\"03\",2,0\r\n"), std::string::npos) << "never computed: 0";
  clsObject back;
  ASSERT_TRUE(back.ReadBytes(bytes));
  EXPECT_EQ(back.ObjectName, "He said 'big'");
  EXPECT_EQ(back.Planes()[0]->Count(), 3) << "(1,1) lies within 1 unit of (0,0)";
  EXPECT_FALSE(back.VolumeCached());
  // The saved 0 counts as no volume, so Volume() works it out: triangle area 40 * 40 / 2 = 800,
  // times the plane height 2, gives 1600.
  EXPECT_EQ(back.Volume(), 800.0f * 2) << "computed from the planes";

  clsObject flavour;
  // A single point encloses no area, so 4250000 can only come from the "03" line.
  ASSERT_TRUE(flavour.ReadBytes("\"03\",2,4.25\r\n\"10\",5,1\r\n\"15\",3,3,\r\n"));
  EXPECT_EQ(flavour.VolumeCache(), 4250000.0f) << "a positive volume is used as it is";
  EXPECT_EQ(flavour.Volume(), 4250000.0f);
  clsObject odd;
  // The reader skips a record with an unknown tag, takes exponent notation, and ignores blanks
  // before a tag and around numbers.
  ASSERT_TRUE(odd.ReadBytes("\"99\",1,2\r\n\"05\",1.5E-03\r\n\"10\",3,1\r\n  \"15\", 4 ,4,\r\n"));
  EXPECT_EQ(odd.offset, 0.0015f);
  ASSERT_EQ(odd.Planes().size(), 1u);
  EXPECT_EQ(odd.Planes()[0]->POINTS()[0]->Xi(), 4);
}

TEST(RoughFile, CorruptFilesStopWithTheLineAndKeepWhatWasRead) {
  // Lines count from 1, and reading stops at the first bad one. A plane is kept only once its "15"
  // line has been read in full: in the short line case the first plane stays, the second promises
  // 3 points but has 2, and the intact third is never reached.
  struct Case {
    const char* what;
    std::string bytes;
    int line;
    size_t planesKept;
  } cases[] = {
      {"not a number", "\"10\",5,2\r\n\"15\",1,2,x,4,\r\n", 2, 0},
      {"outside 16 bits", "\"10\",40000,1\r\n\"15\",1,2,\r\n", 1, 0},
      {"negative count", "\"10\",5,-1\r\n\"15\",\r\n", 1, 0},
      {"end inside a record", "\"01\",\"a\"\r\n\"03\",5", 2, 0},
      {"short 15 line", "\"10\",5,1\r\n\"15\",1,2,\r\n\"10\",6,3\r\n\"15\",1,2,5,5,\r\n\"10\",7,1\r\n\"15\",9,9,\r\n", 4, 1},
      {"points before their plane", "\"15\",1,2,\r\n", 1, 0},
      {"quoted number", "\"05\",\"1\"\r\n", 1, 0},
      // A negative plane spacing would weigh the rough below nothing.
      {"negative plane height", "\"01\",\"a\"\r\n\"03\",-5,1.5\r\n", 2, 0},
      // Millions of cubic units past a single's range once multiplied out.
      {"volume past a single", "\"01\",\"a\"\r\n\"03\",5,1.2e38\r\n", 2, 0},
  };
  for (const Case& c : cases) {
    clsObject r;
    const Status s = r.ReadBytes(c.bytes);
    ASSERT_FALSE(s) << c.what;
    EXPECT_NE(s.error().message.find("Line " + std::to_string(c.line) + ":"), std::string::npos)
        << c.what << ": " << s.error().message;
    EXPECT_EQ(r.Planes().size(), c.planesKept) << c.what;
  }
  clsObject missing;
  const Status s = missing.LoadFromFile(fs::temp_directory_path() / "no_such_dorva_rough.3dd");
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().code, 53);
}

TEST(RoughFile, FailedSaveKeepsTheOldFileAndSavesKeepABackup) {
  const fs::path dir = TempDir("save");
  clsObject first = TwoPlaneRough();
  ASSERT_TRUE(first.SaveToFile(dir / "r.3dd"));
  clsObject second;
  second.ObjectName = "second";
  AtomicWriteOptions failing;
  // Stands in for a full disk: every write fails with ENOSPC.
  failing.write = [](int, const void*, std::size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  const Status s = second.SaveToFile(dir / "r.3dd", failing);
  ASSERT_FALSE(s);
  EXPECT_EQ(Slurp(dir / "r.3dd"), kTwoPlaneFixture);
  ASSERT_TRUE(second.SaveToFile(dir / "r.3dd"));
  // The backup holds the file as it was before the last successful save.
  EXPECT_EQ(Slurp(dir / "r.3dd.bak"), kTwoPlaneFixture);
  EXPECT_NE(Slurp(dir / "r.3dd").find("second"), std::string::npos);
  fs::remove_all(dir);
}

// The "*" export, its scans stubbed: view k shows a left edge 100 + k/10
// columns left of the axis at every row.
struct StubScans : SilhouetteExportHost {
  double topRow = 100;
  // -1 never equals seen, which starts at 0 and only grows, so by default the export is not
  // stopped.
  int abortAtView = -1;
  int seen = 0;
  std::vector<std::string> told;
  std::vector<fs::path> opened;
  bool AbortRequested() override { return seen == abortAtView; }
  std::optional<SilhouetteScan> ScanView(int k) override {
    ++seen;
    SilhouetteScan s;
    s.TopRow = topRow;
    // The 300 must agree with SideAxisX in the test. View 25, for example, puts the edge at column
    // 197.5, which is 102.5 left of the axis.
    s.LeftEdgeX.assign(600, 300 - 100 - k / 10.0);
    return s;
  }
  void Tell(std::string_view m) override { told.emplace_back(m); }
  void OpenRoughFile(const fs::path& f) override { opened.push_back(f); }
};

TEST(RoughFile, SilhouetteExportBytesLayersAndRounding) {
  // Halves round away from zero, unlike nearbyint's default, which would turn 2.5 into 2. A small
  // negative value gives "0" without a minus sign.
  struct Case {
    double x;
    const char* text;
  } rounding[] = {{2.5, "3"}, {-2.5, "-3"}, {2.4999, "2"}, {-0.4, "0"}, {0.5, "1"}, {3.5, "4"}, {-199.5, "-200"}};
  for (const Case& c : rounding) EXPECT_EQ(ImageCreateRoutines::FormatWhole(c.x), c.text) << c.x;

  const fs::path dir = TempDir("export");
  std::ofstream(dir / "1.3DD") << "old";  // the station's file, whatever its case
  SilhouetteExportInput in;
  in.BaseRow = 400;
  in.SideAxisX = 300;
  in.CaptureHeight = 480;
  in.StationFolder = dir;
  StubScans host;
  host.topRow = 300;  // 100 rows: half 50, 49 layers, 20 written
  ImageCreateRoutines routines;
  ASSERT_TRUE(routines.WriteSilhouetteObjectFile(in, host));
  ASSERT_EQ(host.opened.size(), 1u);
  EXPECT_EQ(host.opened[0], dir / "1.3DD");
  const std::string bytes = Slurp(dir / "1.3DD");
  const std::string head = "\"01\",\"\"\r\n\"02\",\"\"\r\n\"03\",2,4.25\r\n\"04\",\"C:\\data\\6\\\"\r\n";
  ASSERT_EQ(bytes.substr(0, head.size()), head);
  // The head comparison above has to pass first: with fewer than 5 bytes the unsigned subtraction
  // would wrap and substr would throw.
  EXPECT_EQ(bytes.substr(bytes.size() - 5), ",\r\n\r\n") << "ends with an empty line";
  size_t records = 0;
  for (size_t at = bytes.find("\"10\","); at != std::string::npos; at = bytes.find("\"10\",", at + 1)) ++records;
  EXPECT_EQ(records, 20u) << "layers 19 down to 0: the 30 highest are dropped";
  // The first plane: layer 19 at height 240 - 400 + 40, 80 pairs.
  const size_t first = bytes.find("\"10\",");
  EXPECT_EQ(bytes.substr(first, bytes.find("\r\n", first) - first), "\"10\",-120,80");
  const size_t pts = bytes.find("\"15\",", first);
  const std::string line = bytes.substr(pts, bytes.find("\r\n", pts) - pts);
  // View 0: radius -100 * 2 at 190 degrees.
  const double r0 = -100.0 * 2;
  // Worked out: -200 * cos 190 is about 196.96 and -200 * sin 190 about 34.73, so the line starts
  // with 197,35. The radius is negative because the edge lies left of the axis.
  const std::string want0 = "\"15\"," + ImageCreateRoutines::FormatWhole(r0 * std::cos(190 * M_PI / 180)) + "," +
                            ImageCreateRoutines::FormatWhole(r0 * std::sin(190 * M_PI / 180)) + ",";
  EXPECT_EQ(line.substr(0, want0.size()), want0);
  // One comma after the tag, then one after each of the 80 * 2 numbers, the last included.
  EXPECT_EQ(std::count(line.begin(), line.end(), ','), 161);
  clsObject loaded;
  // The ordinary reader must accept the export as well, with its empty last line.
  ASSERT_TRUE(loaded.LoadFromFile(dir / "1.3DD"));
  EXPECT_EQ(loaded.Planes().size(), 20u);
  EXPECT_EQ(loaded.offset, 0.0f);

  // Too low a stone (29 layers or fewer): nothing written, the operator told.
  StubScans low;
  low.topRow = 340;  // half 30, 29 layers
  fs::remove(dir / "1.3DD");
  EXPECT_FALSE(routines.WriteSilhouetteObjectFile(in, low));
  EXPECT_FALSE(fs::exists(dir / "1.3dd"));
  EXPECT_EQ(low.told.size(), 1u);
  EXPECT_TRUE(low.opened.empty());

  // Esc during the scans: no file.
  StubScans stopped;
  stopped.topRow = 300;
  // The stop shows once 12 views have been scanned, well before the 80 of a full turn.
  stopped.abortAtView = 12;
  EXPECT_FALSE(routines.WriteSilhouetteObjectFile(in, stopped));
  EXPECT_FALSE(fs::exists(dir / "1.3dd"));
  fs::remove_all(dir);
}

TEST(RoughFile, AFolderInTheFilesPlaceIsNotFoundNotThrown) {
  const fs::path dir = TempDir("folder-in-place");
  fs::create_directories(dir / "1.3dd");
  clsObject r;
  // Starts as success, so a load that throws leaves no error behind and the check below fails too.
  Status s = Success();
  EXPECT_NO_THROW(s = r.LoadFromFile(dir / "1.3dd"));
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.error().code, 53);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dorva::fitting
