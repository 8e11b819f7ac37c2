/*
 * Checks how a cut model is saved to and loaded from its text file of tagged records. The fixture
 * gives each test its own folder and one shared state on which the models are built. Saving is
 * compared with a stored file and by a round trip; loading is fed small handwritten files, both
 * odd but acceptable and broken. A good load rebuilds the facets and raises SizeChange once, while
 * a failed one does neither but keeps the values read before the fault. Saving goes through a
 * temporary file beside the target, so a failed save leaves the old file as it was.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <locale>
#include <sstream>
#include <unistd.h>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_test_support.h"

namespace dorva::fitting {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class ShapeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run at the same time apart. The folder is emptied
    // first because process ids get reused, and a leftover from an aborted run could otherwise be
    // read as this test's output.
    dir_ = fs::temp_directory_path() /
           ("dorva-shp-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir_ / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a caller opens the path. Binary mode keeps the CR LF pairs as given.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  // A file that cannot be opened reads as an empty string.
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
  SharedState state_ = StartedState();
};

// A decimal comma wherever the C++ locale is asked: the file must not care.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST_F(ShapeFile, MarquiseExampleIsWrittenByteForByte) {
  // The locale owns the new facet and deletes it. Streams take the global locale when they are
  // constructed, so it has to be in place before the save and is put back afterwards.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  clsPreDefObject m(state_);
  m.SetShapeType(2);
  m.SetAspectRatio(1.5f);
  m.SetTopAngle(34);
  m.SetBottomAngle(41);
  m.SetGirdle(2);
  m.SetCrownHeight(14);
  // Zero is set explicitly because a corner that was never set is written as an empty field.
  m.SetCorner(0);
  const fs::path out = dir_ / "marquise.shp";
  ASSERT_TRUE(m.SaveToFile(out).ok());
  std::locale::global(before);
  EXPECT_EQ(Read(out), Read(fs::path(DORVA_SOURCE_DIR) / "tests/fitting/cuts/fixtures/marquise.shp"));
  EXPECT_FALSE(fs::exists(dir_ / "marquise.shp.tmp"));
}

// Floats are compared exactly, so the saved text must carry enough digits to restore each one.
// Points are compared by position, as the two models hold separate points. CornerIsSet is left out
// on purpose: an unset corner comes back from the file as a set 0.
void ExpectSameModel(const clsPreDefObject& a, const clsPreDefObject& b) {
  EXPECT_EQ(a.ShapeType(), b.ShapeType());
  EXPECT_EQ(a.MaxRadius(), b.MaxRadius());
  EXPECT_EQ(a.AspectRatio(), b.AspectRatio());
  EXPECT_EQ(a.TopAngle(), b.TopAngle());
  EXPECT_EQ(a.BottomAngle(), b.BottomAngle());
  EXPECT_EQ(a.Girdle(), b.Girdle());
  EXPECT_EQ(a.GirdleThickness(), b.GirdleThickness());
  EXPECT_EQ(a.CrownHeight(), b.CrownHeight());
  EXPECT_EQ(a.CrownThickness(), b.CrownThickness());
  EXPECT_EQ(a.Corner(), b.Corner());
  EXPECT_EQ(a.TaperAngle(), b.TaperAngle());
  EXPECT_EQ(a.S4Value(), b.S4Value());
  EXPECT_EQ(a.RotationX(), b.RotationX());
  EXPECT_EQ(a.RotationY(), b.RotationY());
  EXPECT_EQ(a.RotationZ(), b.RotationZ());
  EXPECT_EQ(a.ShiftX(), b.ShiftX());
  EXPECT_EQ(a.ShiftY(), b.ShiftY());
  EXPECT_EQ(a.ShiftZ(), b.ShiftZ());
  EXPECT_EQ(a.Enlargement(), b.Enlargement());
  EXPECT_EQ(a.Placement().Forward(), b.Placement().Forward());
  EXPECT_EQ(a.Height(), b.Height());
  ASSERT_EQ(a.Polygons().size(), b.Polygons().size());
  for (size_t i = 0; i < a.Polygons().size(); ++i) {
    const auto& pa = a.Polygons()[i].POINTS();
    const auto& pb = b.Polygons()[i].POINTS();
    ASSERT_EQ(pa.size(), pb.size());
    for (size_t k = 0; k < pa.size(); ++k) EXPECT_TRUE(SamePosition(*pa[k], *pb[k])) << i << "/" << k;
  }
}

TEST_F(ShapeFile, SavedShapesReopenIdentical) {
  // The rows reach for the edges: shifts of 32767 and -32768, rotations of 180 and -180, an
  // eight-digit enlargement and a ratio below 1. The radius in the expected line already includes
  // the ratio, as in 50 x 1.37 = 68.5.
  struct Case {
    Proportions p;
    float taper, s4, enlargement;
    int16_t rx, ry, rz, sx, sy, sz;
    const char* s2Line;  // what the unset corner makes of the S2 record
  } cases[] = {
      {{1, 34.5f, 40.75f, 2.3f, 15.1f, 1}, 0, 0, 0.065f, -30, 45, 179, -300, 15, 7,
       "\"S2\",50,1,34.5,40.75,2.3,15.1,\r\n"},
      {{12, 29, 43, 6, 12, 1.37f}, 0, 3.25f, 2.5f, 0, -170, 12, 1, -1, 32767,
       "\"S2\",68.5,1.37,29,43,6,12,\r\n"},
      {{20, 0.3f, 89.9f, 0.1f, 30, 0.7f}, 0, -1.5f, 1, 180, -180, 0, 0, 0, -32768,
       "\"S2\",35,0.7,0.3,89.9,0.1,30,\r\n"},
      {{6, 34, 41, 2, 14, 1}, 58.5f, 0, 1.2345678f, 1, 2, 3, 4, 5, 6, "\"S2\",50,1,34,41,2,14,\r\n"},
  };
  for (const Case& c : cases) {
    clsPreDefObject a(state_);
    Apply(a, c.p);
    a.SetTaperAngle(c.taper);
    a.SetS4Value(c.s4);
    a.SetEnlargement(c.enlargement);
    a.SetRotationX(c.rx);
    a.SetRotationY(c.ry);
    a.SetRotationZ(c.rz);
    a.SetShiftX(c.sx);
    a.SetShiftY(c.sy);
    a.SetShiftZ(c.sz);
    // The saved model has to be built by hand so that it has facets and a height to compare; the
    // loaded one is rebuilt by the load itself.
    a.CreateShape();
    const fs::path file = dir_ / "shape.shp";
    ASSERT_TRUE(a.SaveToFile(file).ok());
    const std::string text = Read(file);
    EXPECT_NE(text.find(c.s2Line), std::string::npos) << text;
    // The S3 record appears only for a taper above 0; without it the taper must still load as 0.
    EXPECT_EQ(text.find("\"S3\"") != std::string::npos, c.taper > 0) << text;

    clsPreDefObject b(state_);
    int raised = 0;
    b.SizeChange = [&raised] { ++raised; };
    ASSERT_TRUE(b.LoadFromFile(file).ok()) << text;
    EXPECT_EQ(raised, 1);
    ExpectSameModel(a, b);
    EXPECT_TRUE(b.CornerIsSet()) << "an empty corner field loads as 0";
  }
}

TEST_F(ShapeFile, ReaderSkipsWhatItDoesNotKnow) {
  // One known record is enough for a load to succeed, even without S1; what is absent keeps its
  // default, such as radius 50. Angles wrap by whole turns: 190 becomes -170, 540 becomes 180, and
  // -2510 plus seven turns becomes 10.
  struct Case {
    const char* name;
    std::string bytes;
    int16_t shape, rx, ry, rz;
    float enlargement, s4, maxRadius, top;
  } cases[] = {
      {"stray values", "\"S1\",12\r\n5,7\r\n,\r\n\"S4\",3\r\n", 12, 0, 0, 0, 1, 3, 50, 0},
      {"unknown tag", "\"S7\",1,2\r\n\"S1\",20\r\n\"S5\",\"S6\"\r\n", 20, 0, 0, 0, 1, 0, 50, 0},
      {"tags are exact", "\"s1\",5\r\n\"S1 \",6\r\n\"S1\",1\r\n\"s12\",4\r\n", 1, 0, 0, 0, 1, 0, 50, 0},
      {"rotations wrap into a half turn", "\"S10\",190,-200,540\r\n", 0, -170, 160, 180, 1, 0, 50, 0},
      // A far angle is wrapped whole, so a load and save do not move it again.
      {"far rotations wrap whole", "\"S10\",-2510,1270,32767\r\n", 0, 10, -170, 7, 1, 0, 50, 0},
      {"no leading zero", "\"S12\",.5\r\n\"S2\",+60,1,-.25,41,2,14,\r\n", 0, 0, 0, 0, 0.5f, 0, 60, -0.25f},
      {"LF line ends, blanks, blank lines", "\n\"S1\", 12 \n\n \"S12\" ,2.5\n", 12, 0, 0, 0, 2.5f, 0, 50, 0},
      {"unquoted tag", "S1,12\r\n", 12, 0, 0, 0, 1, 0, 50, 0},
  };
  for (const Case& c : cases) {
    const fs::path file = Write("skip.shp", c.bytes);
    clsPreDefObject m(state_);
    int raised = 0;
    m.SizeChange = [&raised] { ++raised; };
    const Status st = m.LoadFromFile(file);
    ASSERT_TRUE(st.ok()) << c.name << ": " << st.error().message;
    EXPECT_EQ(raised, 1) << c.name;
    EXPECT_EQ(m.ShapeType(), c.shape) << c.name;
    EXPECT_EQ(m.RotationX(), c.rx) << c.name;
    EXPECT_EQ(m.RotationY(), c.ry) << c.name;
    EXPECT_EQ(m.RotationZ(), c.rz) << c.name;
    // The placement holds the X rotation with the opposite sign, so -170 in the model is 170
    // there.
    EXPECT_EQ(m.Placement().RotationX(), -c.rx) << c.name;
    EXPECT_EQ(m.Enlargement(), c.enlargement) << c.name;
    EXPECT_EQ(m.Placement().Scaling(), c.enlargement) << c.name;
    EXPECT_EQ(m.S4Value(), c.s4) << c.name;
    EXPECT_EQ(m.MaxRadius(), c.maxRadius) << c.name;
    EXPECT_EQ(m.TopAngle(), c.top) << c.name;
    EXPECT_EQ(m.TaperAngle(), 0) << c.name;
    // Rows without an S1 record stay at shape 0, and those must yield facets too.
    EXPECT_FALSE(m.Polygons().empty() && c.shape != 21) << c.name << ": rebuilt";
  }
}

TEST_F(ShapeFile, LoadsMaxRadiusAsStoredWithoutTheAspectRatioSetter) {
  const fs::path file = Write("r.shp", "\"S1\",2\r\n\"S2\",80,1.5,34,41,2,14,3\r\n");
  clsPreDefObject m(state_);
  ASSERT_TRUE(m.LoadFromFile(file).ok());
  // The aspect ratio setter would scale the default radius to 50 x 1.5 = 75. The file already
  // holds the final radius, so going through the setter would lose the stored 80.
  EXPECT_EQ(m.MaxRadius(), 80);  // not 75
  EXPECT_EQ(m.AspectRatio(), 1.5f);
  EXPECT_FLOAT_EQ(m.GirdleThickness(), 2);
  EXPECT_FLOAT_EQ(m.CrownThickness(), 14);
  EXPECT_FLOAT_EQ(m.CornerSize(), 3);
}

TEST_F(ShapeFile, FailedLoadsSayWhereAndKeepWhatWasRead) {
  struct Case {
    const char* name;
    std::string bytes;  // empty name below: no file at all
    int code, line, field;
    int16_t shape;
    float maxRadius;
  } cases[] = {
      {"missing", "", 53, 0, 0, 0, 50},
      {"ends inside a record", "\"S1\",2\r\n\"S2\",75,1.5", 62, 2, 4, 2, 75},
      {"not a number", "\"S1\",abc\r\n", 13, 1, 2, 0, 50},
      {"number with trailing text", "\"S1\",2\r\n\"S2\",75,1.5,34x,41,2,14,0\r\n", 13, 2, 4, 2, 75},
      {"next tag where a value is due", "\"S1\",2\r\n\"S10\",1,2\r\n\"S11\",0,0,0\r\n", 13, 3, 1, 2, 50},
      {"outside 16 bits", "\"S1\",2\r\n\"S11\",0,40000,0\r\n", 6, 2, 3, 2, 50},
      {"shape code outside 16 bits", "\"S1\",-32769\r\n", 6, 1, 2, 0, 50},
      {"beyond the single range", "\"S2\",1e39,1,34,41,2,14,0\r\n", 6, 1, 2, 0, 50},
      {"ends after a tag", "\"S1\",2\r\n\"S12\"\r\n", 62, 2, 2, 2, 50},
      // An empty or foreign file is no shape at all, not the default one.
      {"empty file", "", 62, 0, 0, 0, 50},
      {"no shape record", "hello,world\r\n\x01\x02\r\n", 62, 0, 0, 0, 50},
      {"negative taper", "\"S1\",6\r\n\"S3\",-5\r\n", 5, 2, 2, 6, 50},
  };
  for (const Case& c : cases) {
    // The row's name decides whether a file is written, not its bytes, because the empty file row
    // has no bytes either yet must exist.
    const fs::path file = std::string(c.name) == "missing" ? dir_ / "none.shp" : Write("bad.shp", c.bytes);
    clsPreDefObject m(state_);
    int raised = 0;
    m.SizeChange = [&raised] { ++raised; };
    ShapeFileFault fault;
    const Status st = m.LoadFromFile(file, &fault);
    ASSERT_FALSE(st.ok()) << c.name;
    EXPECT_EQ(st.error().code, c.code) << c.name;
    EXPECT_EQ(fault.code, c.code) << c.name;
    EXPECT_EQ(fault.path, file) << c.name;
    EXPECT_EQ(fault.line, c.line) << c.name;
    EXPECT_EQ(fault.field, c.field) << c.name;
    EXPECT_NE(st.error().message.find(file.string()), std::string::npos) << c.name;
    if (c.line > 0) {
      const std::string where = "line " + std::to_string(c.line) + ", field " + std::to_string(c.field);
      EXPECT_NE(st.error().message.find(where), std::string::npos) << st.error().message;
    }
    EXPECT_EQ(raised, 0) << c.name;
    // A new model has no facets until it is built, so an empty list proves that the failed load
    // did not build any.
    EXPECT_TRUE(m.Polygons().empty()) << c.name << ": not rebuilt";
    EXPECT_EQ(m.ShapeType(), c.shape) << c.name;
    EXPECT_EQ(m.MaxRadius(), c.maxRadius) << c.name;
  }

  // A folder where the file should be.
  clsPreDefObject m(state_);
  ShapeFileFault fault;
  // A folder exists but cannot be read as a file, so its code differs from the 53 of a missing
  // file.
  EXPECT_EQ(m.LoadFromFile(dir_, &fault).error().code, 75);
  EXPECT_EQ(fault.line, 0);
}

TEST_F(ShapeFile, FailedSaveKeepsTheOldFile) {
  clsPreDefObject m(state_);
  Apply(m, Proportions{1});
  const fs::path file = Write("keep.shp", "old bytes");
  // The temporary file cannot be created: a folder holds its name.
  fs::create_directory(dir_ / "keep.shp.tmp");
  // The save has to fail before it touches the target, and the message names the target rather
  // than the temporary file.
  const Status st = m.SaveToFile(file);
  ASSERT_FALSE(st.ok());
  EXPECT_NE(st.error().message.find(file.string()), std::string::npos);
  EXPECT_EQ(Read(file), "old bytes");

  // A missing parent folder has its own code, and the save does not create the folder.
  EXPECT_EQ(m.SaveToFile(dir_ / "no-such-folder" / "x.shp").error().code, 76);

  // Saving over an existing file replaces it and leaves no temporary behind.
  fs::remove(dir_ / "keep.shp.tmp");
  ASSERT_TRUE(m.SaveToFile(file).ok());
  // Searching backwards from position 0 can match only at the very start, so this tests that the
  // new file begins with the S1 record.
  EXPECT_EQ(Read(file).rfind("\"S1\",1\r\n", 0), 0u);
  EXPECT_FALSE(fs::exists(dir_ / "keep.shp.tmp"));
}

}  // namespace
}  // namespace dorva::fitting
