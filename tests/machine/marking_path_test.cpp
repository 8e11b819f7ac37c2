// The marking path: ordering by angle, the points put in between, the
// polar form, the sawing lines, and the chain over the station's files and
// the angle table, byte for byte against files written here by hand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <random>

#include "machine/machine_rig.h"
#include "machine/marking_path.h"
#include "machine/path_table.h"
#include "platform/runtime/list_file.h"
#include "platform/sqlite/sqlite_db.h"

namespace dorva::machine {
namespace {

using test::Rig;

// One print line by hand: each item in its 14-column zone, the last one
// as it is, CR LF.
std::string Zones(std::initializer_list<std::string> items) {
  // The padding count is unsigned, so an item before the last must have at most 14 characters; a
  // longer one would wrap the count to a huge number and std::string would throw.
  std::string line;
  std::size_t i = 0;
  for (const std::string& item : items) {
    line += item;
    if (++i < items.size()) line += std::string(14 - item.size(), ' ');
  }
  return line + "\r\n";
}

TEST(marking_Path, PointsPutInBetweenNeighboursTooFarApart) {
  struct Case {
    const char* what;
    PointList in;
    int32_t limit;
    PointList out;
  } cases[] = {
      {"1250 apart: two at thirds", {{0, 0, 0}, {1250, 0, 0}}, 500,
       {{0, 0, 0}, {417, 0, 0}, {833, 0, 0}, {1250, 0, 0}, {833, 0, 0}, {417, 0, 0}, {0, 0, 0}}},
      {"exactly the limit: none", {{0, 0, 0}, {0, 500, 0}}, 500, {{0, 0, 0}, {0, 500, 0}, {0, 0, 0}}},
      {"one point: twice", {{7, 8, 9}}, 500, {{7, 8, 9}, {7, 8, 9}}},
      // The largest coordinate decides; the others follow at the same fractions.
      {"diagonal", {{0, 0, 0}, {-1001, 300, 30}}, 500,
       {{0, 0, 0}, {-334, 100, 10}, {-667, 200, 20}, {-1001, 300, 30}, {-667, 200, 20}, {-334, 100, 10}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    Result<PointList> got = InterpolatePath(c.in, c.limit);
    ASSERT_TRUE(got.ok()) << c.what;
    EXPECT_EQ(*got, c.out) << c.what;
  }
  // A limit of 0 gives no usable step count, so it has to come back as an error result rather than
  // as a path.
  EXPECT_FALSE(InterpolatePath({{0, 0, 0}, {9, 9, 9}}, 0).ok());

  // A path that would fill memory is refused before a point is made.
  const struct {
    // The first three cases fail on the step between two points, the last two on the coordinates
    // themselves: a lone point or two equal points need nothing in between and are refused all the
    // same, with the same message.
    const char* what;
    PointList in;
    int32_t limit;
  } refused[] = {
      {"1000001 points", {{0, 0, 0}, {499999, 0, 0}}, 1},
      {"a kilometre step", {{0, 0, 0}, {0, 1e9, 0}}, 500},
      {"no number", {{0, 0, 0}, {0, 0, std::numeric_limits<double>::infinity()}}, 500},
      {"a lone point past any stone", {{0, 5, 1.3e168}}, 500},
      {"two points a kilometre out, no step", {{1e9, 0, 0}, {1e9, 0, 0}}, 500},
  };
  for (const auto& c : refused) {
    Result<PointList> got = InterpolatePath(c.in, c.limit);
    ASSERT_FALSE(got.ok()) << c.what;
    EXPECT_NE(got.error().message.find("would hold more than 1000000 points"), std::string::npos)
        << got.error().message;
  }
  // The longest path of this shape that still fits. Each way gets 499998 points in between, so
  // both ways give 999996, and the start, the far point and the repeated start make 999999. One
  // unit further, as in the first refused case, gives 1000001.
  Result<PointList> largest = InterpolatePath({{0, 0, 0}, {499998, 0, 0}}, 1);
  ASSERT_TRUE(largest.ok());
  EXPECT_EQ(largest->size(), 999999u);
}

TEST(marking_Path, RandomRingsCloseWithNoStepOverTheLimit) {
  std::mt19937 random(26);
  std::uniform_real_distribution<double> coordinate(-6000, 6000);
  std::uniform_int_distribution<int> limit_of(50, 900), count_of(1, 40);
  for (int ring = 0; ring < 40; ++ring) {
    PointList in;
    // One point is a valid ring too; it comes back as the same point twice, so front and back
    // still match.
    const int n = count_of(random);
    for (int i = 0; i < n; ++i)
      in.push_back({std::round(coordinate(random)), std::round(coordinate(random)), std::round(coordinate(random))});
    const int32_t limit = limit_of(random);
    Result<PointList> out = InterpolatePath(in, limit);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out->front(), in.front());
    EXPECT_EQ(out->back(), in.front());
    for (std::size_t i = 1; i < out->size(); ++i) {
      const PathPoint& p = (*out)[i - 1];
      const PathPoint& q = (*out)[i];
      // The step is measured as the largest difference in a single coordinate, as the limit is,
      // and not as the straight distance, which may be longer than the limit.
      const double d = std::max({std::fabs(q.a - p.a), std::fabs(q.b - p.b), std::fabs(q.c - p.c)});
      EXPECT_LE(d, limit) << "ring " << ring << " point " << i;
    }
  }
}

// In the result, a is the radius across the x-z plane, b the unchanged height and c the angle in
// degrees from +x towards +z, from 0 up to 360. For (50, 0, -50) the radius is 50 times the root
// of 2, or 70.71, and the angle 315. A point on the axis has no angle of its own and gets 270.
TEST(marking_Path, PolarFormAndItsAngles) {
  struct Case {
    PathPoint in, out;
  } cases[] = {
      {{0, 50, 0}, {0, 50, 270}},       // on the axis
      {{0, 1, 10}, {10, 1, 90}},
      {{0, 1, -10}, {10, 1, 270}},
      {{-100, 2, 0}, {100, 2, 180}},
      {{100, 2, 0}, {100, 2, 0}},
      {{50, 0, -50}, {70.71, 0, 315}},
      {{-50, 0, -50}, {70.71, 0, 225}},
      {{1000, 0.125, 1}, {1000, 0.12, 0.06}},  // 2 decimals, halves to even
  };
  for (const Case& c : cases) {
    const PathPoint got = PathToPolar({c.in}).front();
    EXPECT_NEAR(got.a, c.out.a, 1e-9) << c.in.a << " " << c.in.c;
    // The height is compared exactly because it is only rounded: 0.125 is a true half in binary,
    // so rounding to even must give 0.12 and not 0.13.
    EXPECT_EQ(got.b, c.out.b);
    EXPECT_NEAR(got.c, c.out.c, 1e-9) << c.in.a << " " << c.in.c;
  }
}

// The axis with the smallest extent is left out of the plane. The first outline spans 20, 1 and 20
// in x, y and z, so y drops out; the second spans 1, 20 and 20, the third 20, 16 and 1.
TEST(marking_Path, TheAnglePlaneIsAcrossTheSmallestSpan) {
  struct Case {
    const char* what;
    PointList cut;
    int plane;
  } cases[] = {
      {"flat in height: x-z", {{-10, 5, 0}, {10, 5, 0}, {0, 6, 10}, {0, 5, -10}}, 0},
      {"nearly vertical in x: y-z", {{1, -10, 0}, {0, 10, 0}, {1, 0, 10}, {0, 0, -10}}, 1},
      {"thin in depth: x-y", {{-10, 0, 1}, {10, 0, 0}, {0, 8, 1}, {0, -8, 0}}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(AnglePlane(c.cut), c.plane) << c.what;
  // The y-z outline by its angle about the centre (0.5, 0, 0) in that plane:
  // u = cy - y, v = cz - z.
  const std::vector<AngledPoint> rows = AnglesAboutCentre(cases[1].cut);
  // The angle runs from +v towards +u, and the rows stay in input order. The first point (1, -10,
  // 0) has u = 10 and v = 0, which gives 90; the third, (1, 0, 10), has u = 0 and v = -10, which
  // gives 180.
  const double angles[] = {90, 270, 180, 0};
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(rows[i].ang, angles[i], 1e-12) << i;
}

TEST(marking_Path, SawingLinesBecomePointsInMicrometres) {
  // The first line shows that the key may stand inside a quoted field after other text, and that
  // the closing quote does not spoil the last number. A line that can't be used is passed over
  // without failing the rest.
  const std::string osf =
      "Header,\"Sawing_line_00012= 1.5 2.25 -0.75\"\r\n"
      "Sawing_line_00013=0.001 -2 3\r\n"
      "Sawing_line_0001=1 2 3\r\n"       // four characters: not a point
      "Cutting_line_00001=1 2 3\r\n"     // another key
      "Sawing_line_00014 1 2 3\r\n"      // no "="
      "Sawing_line_00015=1 2D330 3\r\n"  // past every range
      "Sawing_line_00016=1E306 2 3\r\n"; // past every range in micrometres
  const PointList points = SawingLinePoints(osf);
  // Millimetres times 1000, with the second and third numbers swapped, since the third is the
  // height here: 1.5 2.25 -0.75 becomes (1500, -750, 2250).
  const PointList expected = {{1500, -750, 2250}, {1, 3000, -2000}};
  EXPECT_EQ(points, expected);
}

TEST(marking_Path, PointFilesAreThreeNumbersALine) {
  // Blanks and commas both separate numbers, empty lines are skipped, and the last line needs no
  // line end.
  EXPECT_EQ(*ParsePointList(" 1.5           -2            .5 \r\n\r\n4,5,6"), (PointList{{1.5, -2, 0.5}, {4, 5, 6}}));
  // One bad line fails the whole list; in the last case the good first line is not returned by
  // itself.
  for (const char* bad : {"1 2\r\n", "1 2 3 4\r\n", "1 x 3\r\n", "1 2 3\r\n4 5\r\n"})
    EXPECT_FALSE(ParsePointList(bad).ok()) << bad;
  // The cut line as the plan scene prints it: singles to seven digits,
  // some only in the exponent form ("1E-05", "-1.234568E+07").
  const float printed[][3] = {{123.4567f, -0.5f, 0}, {1e-5f, -12345678.f, 3.25e10f}, {-0.001f, 7, -1e-20f}};
  // A round trip through the print format. Seven digits do not always bring back the exact float,
  // which is why the values are compared with EXPECT_FLOAT_EQ and not for equality.
  vb::ListWriter out;
  for (const auto& p : printed) out.PrintLine({p[0], p[1], p[2]});
  Result<PointList> read = ParsePointList(out.bytes());
  ASSERT_TRUE(read.ok()) << out.bytes();
  ASSERT_EQ(read->size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const PathPoint& q = (*read)[i];
    EXPECT_FLOAT_EQ(static_cast<float>(q.a), printed[i][0]) << out.bytes();
    EXPECT_FLOAT_EQ(static_cast<float>(q.b), printed[i][1]) << out.bytes();
    EXPECT_FLOAT_EQ(static_cast<float>(q.c), printed[i][2]) << out.bytes();
  }
  // This angle is in radians from 0 up to a full turn, so (0, -1) gives three quarters of a turn
  // and not a negative angle. The origin gives 0, unlike the 270 degrees that the polar form gives
  // a point on the axis.
  struct Case {
    float p, q, angle;
  } cases[] = {{1, 0, 0}, {0, 1, std::numbers::pi_v<float> / 2}, {-1, 0, std::numbers::pi_v<float>},
               {0, -1, 3 * std::numbers::pi_v<float> / 2}, {0, 0, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(PointPolarAngle(c.p, c.q), c.angle) << c.p << " " << c.q;
}

// A ring of four points in the x-z plane, 10 picture units round the axis
// at height 5, shuffled; 100 picture units a mm and a step limit of 60.
std::string SmallCutLine() {
  // Numbers carry a leading blank in place of a minus sign and a trailing blank. At 100 picture
  // units a millimetre, 10 units are 0.1 mm, so 10 and 5 here become 100 and 50 micrometres in the
  // path files.
  return Zones({" 0 ", " 5 ", " 10 "}) + Zones({" 10 ", " 5 ", " 0 "}) + Zones({"-10 ", " 5 ", " 0 "}) +
         Zones({" 0 ", " 5 ", "-10 "});
}

// Follows one cut line through the whole chain: "abc4.txt" is ordered by angle into "abc1.txt",
// filled up and closed into "abc3.txt", then turned into polar form in "abc.txt". The mesh and the
// table are checked as well, as they are filled by the same call.
TEST(marking_Chain, ASmallCutLineGivesTheThreePathFilesByteForByte) {
  Rig r;
  r.s.machine.PathStepLimit = 60;
  r.Write("abc4.txt", SmallCutLine());
  ASSERT_TRUE(r.machine.PrepareMarkingPath()) << (r.op.texts().empty() ? "" : r.op.texts().back());
  // About the centre (0, 5, 0): (0,5,-10) at 0, (-10,5,0) at 90, (0,5,10) at
  // 180, (10,5,0) at 270 degrees.
  const std::string abc1 = Zones({" 0 ", " 50 ", "-100 "}) + Zones({"-100 ", " 50 ", " 0 "}) +
                           Zones({" 0 ", " 50 ", " 100 "}) + Zones({" 100 ", " 50 ", " 0 "});
  // 100 apart in two coordinates: 100 \ 60 = 1 point at the middle.
  const std::string abc3 = Zones({" 0 ", " 50 ", "-100 "}) + Zones({"-50 ", " 50 ", "-50 "}) +
                           Zones({"-100 ", " 50 ", " 0 "}) + Zones({"-50 ", " 50 ", " 50 "}) +
                           Zones({" 0 ", " 50 ", " 100 "}) + Zones({" 50 ", " 50 ", " 50 "}) +
                           Zones({" 100 ", " 50 ", " 0 "}) + Zones({" 50 ", " 50 ", "-50 "}) +
                           Zones({" 0 ", " 50 ", "-100 "});
  // Line for line the polar form of "abc3.txt": (0, 50, -100) is radius 100 at 270, (-50, 50, -50)
  // is 70.71 at 225. The angles fall along the path because the ordering angle starts at -z and
  // turns the other way. The last line repeats the first and closes the ring.
  const std::string abc = Zones({" 100 ", " 50 ", " 270 "}) + Zones({" 70.71 ", " 50 ", " 225 "}) +
                          Zones({" 100 ", " 50 ", " 180 "}) + Zones({" 70.71 ", " 50 ", " 135 "}) +
                          Zones({" 100 ", " 50 ", " 90 "}) + Zones({" 70.71 ", " 50 ", " 45 "}) +
                          Zones({" 100 ", " 50 ", " 0 "}) + Zones({" 70.71 ", " 50 ", " 315 "}) +
                          Zones({" 100 ", " 50 ", " 270 "});
  EXPECT_EQ(r.Read("abc1.txt"), abc1);
  EXPECT_EQ(r.Read("abc3.txt"), abc3);
  EXPECT_EQ(r.Read("abc.txt"), abc);
  EXPECT_EQ(r.host.messages.back(), kOrderingOver);
  // The marking mesh (VertexPool from 317 on) holds the points in path
  // order, in picture units.
  const std::vector<Vec3>& pool = r.s.viewer3d.VertexPool;
  // The mesh gets the four ordered points at 317 to 320, without the points in between or the
  // closing one, so entry 321 must still be zero.
  EXPECT_EQ(pool[317], (Vec3{0, 5, -10}));
  EXPECT_EQ(pool[318], (Vec3{-10, 5, 0}));
  EXPECT_EQ(pool[320], (Vec3{10, 5, 0}));
  EXPECT_EQ(pool[321], Vec3{});
  // The table holds the points.
  sqlite::Database db;
  ASSERT_TRUE(db.Open(r.dir.path / "db1.mdb", false).ok());
  sqlite::Statement count(db, "select count(*) from [ABC-TBL]");
  ASSERT_TRUE(count.ok());
  ASSERT_TRUE(*count.Next());
  // The table is used for ordering, before the points in between exist: 4 rows, not the 9 of
  // "abc3.txt".
  EXPECT_EQ(count.Integer(0), 4);
}

// SQL promises no order among rows with equal sort keys, so input order has to be kept explicitly.
// Here x carries the input position: the twenty rows at 5 degrees must come out as 1, 2, 4, 5 and
// so on to 29, then the ten at 10 degrees as 0, 3, 6 up to 27.
TEST(marking_Chain, EqualAnglesKeepTheOrderTheyCameIn) {
  ::dorva::test::TempDir dir;
  std::vector<AngledPoint> rows;
  for (int i = 0; i < 30; ++i) rows.push_back({static_cast<double>(i), 0, 0, i % 3 == 0 ? 10.0 : 5.0});
  Result<std::vector<AngledPoint>> ordered = OrderThroughTable(dir.path / "db1.mdb", rows);
  ASSERT_TRUE(ordered.ok()) << ordered.error().message;
  std::vector<double> xs;
  for (const AngledPoint& p : *ordered) xs.push_back(p.x);
  std::vector<double> expected;
  for (int i = 0; i < 30; ++i)
    if (i % 3 != 0) expected.push_back(i);
  for (int i = 0; i < 30; i += 3) expected.push_back(i);
  EXPECT_EQ(xs, expected);
}

// The outputs are filled with old contents first, so a run that fails at any of these points shows
// whether it touched them. The refusals come from reading the cut line, from the step limit and
// from the database.
TEST(marking_Chain, BadInputsAreToldAndChangeNothing) {
  // Another program holding the database, as a locked one is.
  using Holder = std::unique_ptr<sqlite::Database>;
  struct Case {
    const char* what;
    std::function<void(Rig&, Holder&)> arrange;
    const char* told;  // start of the message
  } cases[] = {
      {"no cut line", [](Rig&, Holder&) {}, kFileNotFound},
      {"shorter than 10 bytes", [](Rig& r, Holder&) { r.Write("abc4.txt", " 1 2 3\r\n"); }, kFileNotProper},
      {"a bad line", [](Rig& r, Holder&) { r.Write("abc4.txt", SmallCutLine() + " 1 2\r\n"); }, kFileNotProper},
      {"a cut line past any stone",
       [](Rig& r, Holder&) { r.Write("abc4.txt", SmallCutLine() + Zones({" 1E+300 ", " 5 ", " 0 "})); },
       "the cut line is too long for the path step limit"},
      {"a foreign database",
       [](Rig& r, Holder&) {
         r.Write("abc4.txt", SmallCutLine());
         // 4096 bytes that do not begin with the SQLite file header, so the file can't be read as
         // a database.
         r.Write("db1.mdb", std::string(4096, 'J'));
       },
       "The path points could not be ordered in db1.mdb"},
      {"a locked database",
       [](Rig& r, Holder& other) {
         r.Write("abc4.txt", SmallCutLine());
         other = std::make_unique<sqlite::Database>();
         ASSERT_TRUE(other->Open(r.dir.path / "db1.mdb", true).ok());
         // The transaction is left open, and the holder keeps the connection alive beyond this
         // lambda, so the lock is still held while the machine tries to order its points.
         ASSERT_TRUE(other->Exec("CREATE TABLE t (a); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1)").ok());
       },
       "The path points could not be ordered in db1.mdb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    // Declared after the rig and therefore destroyed before it, so the connection is closed before
    // the rig's temporary folder goes.
    Holder other;
    r.Write("abc1.txt", "old 1");
    r.Write("abc3.txt", "old 3");
    r.Write("abc.txt", "old path");
    c.arrange(r, other);
    EXPECT_FALSE(r.machine.PrepareMarkingPath());
    ASSERT_FALSE(r.op.texts().empty());
    // rfind with position 0 tests for a prefix; the message may go on with details after the
    // expected start.
    EXPECT_EQ(r.op.texts().back().rfind(c.told, 0), 0u) << r.op.texts().back();
    EXPECT_EQ(r.Read("abc1.txt"), "old 1");
    EXPECT_EQ(r.Read("abc3.txt"), "old 3");
    EXPECT_EQ(r.Read("abc.txt"), "old path");
  }
}

// The new contents must not replace any old file until all have been written: the write for
// "abc1.txt" succeeds here, yet its old text has to survive the failure of the second file. The
// old path is moved to its backup name, so it can't be marked by mistake.
TEST(marking_Chain, AFullDiskKeepsTheOldFilesAndTheOldPathOnlyAsBackup) {
  Rig r;
  r.Write("abc4.txt", SmallCutLine());
  r.Write("abc1.txt", "old 1");
  r.Write("abc3.txt", "old 3");
  r.Write("abc.txt", "old path");
  int writes = 0;
  // The second file's write finds the disk full.
  r.machine.SetFileWrite([&writes](int fd, const void* data, std::size_t size) -> ssize_t {
    if (++writes == 2) {
      // The hook fails as write() itself does, with -1 and the reason in errno; other calls go to
      // the real write().
      errno = ENOSPC;
      return -1;
    }
    return ::write(fd, data, size);
  });
  EXPECT_FALSE(r.machine.PrepareMarkingPath());
  ASSERT_FALSE(r.op.texts().empty());
  EXPECT_NE(r.op.texts().back().find("abc3.txt"), std::string::npos) << r.op.texts().back();
  EXPECT_EQ(r.Read("abc1.txt"), "old 1");
  EXPECT_EQ(r.Read("abc3.txt"), "old 3");
  EXPECT_FALSE(r.Exists("abc.txt"));
  EXPECT_EQ(r.Read("abc.txt.bak"), "old path");
  // The half-finished set leaves no temporary file behind.
  EXPECT_FALSE(r.Exists("abc1.txt.new"));
  // MARK then finds no path rather than an older stone's.
  r.s.machine.HomingState = 2;
  r.op.clear();
  // Homing state 2 is what a finished homing leaves, so it is the missing path that stops the run,
  // and it must do so before a motor moves.
  r.machine.RunLaserMarking();
  EXPECT_EQ(r.op.texts(), std::vector<std::string>{kFileNotFound});
  EXPECT_TRUE(r.host.steps.empty());
}

// Two routes share "abc3.txt": the import writes it along with "abc1.txt" and "abc.txt", and the
// older route then reads it. The import therefore has to come first.
TEST(marking_Chain, TheSawingLinesMakeThePathAndTheOlderRouteItsTwoFiles) {
  Rig r;
  r.machine.ImportSawingLines();
  EXPECT_EQ(r.op.texts(), std::vector<std::string>{kFileNotFound});
  std::filesystem::create_directories(r.dir.path / "tuli" / "QuasolDorva");
  // In micrometres with the height second, these two lines are (1000, 0, 0) and (0, 1000, 0); the
  // second lies on the axis.
  r.Write("tuli/QuasolDorva/plane1.osf", "Sawing_line_00001= 1 0 0\r\nSawing_line_00002= 0 0 1\r\n");
  r.op.clear();
  ASSERT_TRUE(r.machine.ImportSawingLines());
  EXPECT_TRUE(r.op.texts().empty());
  EXPECT_EQ(r.Read("abc1.txt"), Zones({" 1000 ", " 0 ", " 0 "}) + Zones({" 0 ", " 1000 ", " 0 "}));
  // 1000 apart: two points at thirds each way.
  EXPECT_EQ(*ParsePointList(r.Read("abc.txt")), (PointList{{1000, 0, 0},
                                                           {667, 333, 0},
                                                           {333, 667, 0},
                                                           {0, 1000, 270},
                                                           {333, 667, 0},
                                                           {667, 333, 0},
                                                           {1000, 0, 0}}));
  // "abc3.txt" by angle about the axis (x-z plane) into "abc2.txt" and
  // "abc0.txt"; the point on the axis comes last, at 270.
  ASSERT_TRUE(r.machine.OrderPathToPolarList());
  EXPECT_EQ(r.op.texts().back(), kOrderingOver);
  // The six points at angle 0 keep their path order, and the axis point, fourth in the path, moves
  // to the end. Unlike "abc.txt", this list no longer closes on its first point.
  EXPECT_EQ(*ParsePointList(r.Read("abc0.txt")), (PointList{{1000, 0, 0},
                                                            {667, 333, 0},
                                                            {333, 667, 0},
                                                            {333, 667, 0},
                                                            {667, 333, 0},
                                                            {1000, 0, 0},
                                                            {0, 1000, 270}}));
}

}  // namespace
}  // namespace dorva::machine
