// The cut line of a split: the order its points take in mesh 3, the bytes
// of "abc4.txt", and what a split does when that file cannot be written.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/operator/scripted_operator.h"
#include "support/temp_dir.h"
#include "viewer3d/plan/cut_line.h"

namespace dorva::viewer3d {
namespace {

using dorva::test::ReadText;
using dorva::test::TempDir;

// One point as a test spells it out: x may carry a fraction such as -2.5, y and z are whole
// numbers.
struct Point {
  float x;
  int32_t y;
  int16_t z;
};

// Fills the cut line from slot 1, as its points count from 1. Slots past the new count keep what
// an earlier call put there.
void SetCut(SharedState& s, std::initializer_list<Point> points, bool ring) {
  CutLinePoints& c = s.fitting.CutLine;
  c.Count = static_cast<int32_t>(points.size());
  c.IsRing = ring;
  int i = 1;
  for (const Point& p : points) {
    c.X[static_cast<size_t>(i)] = p.x;
    c.Y[static_cast<size_t>(i)] = p.y;
    c.Z[static_cast<size_t>(i)] = p.z;
    ++i;
  }
}

// A field of the file: the number's text padded to its 14-column zone.
std::string Zone(const std::string& text) { return text + std::string(14 - text.size(), ' '); }

struct Rig {
  // Declared before the path layer, which is built from its path; members are made in this order.
  TempDir dir{"dorva-cutline"};
  SharedState s = MakeStartState();
  PathLayer paths{dir.path};
  ScriptedOperator op;
};

TEST(viewer3d_CutLine, ARingIsStoredWithItsDepthTurnedAndWrittenInPrintZones) {
  Rig r;
  SetCut(r.s, {{1, 10, 2}, {5, 10, -3}, {0, 12, 0}, {-2.5f, 12, 7}}, true);
  ASSERT_TRUE(StoreCutLine(r.s, r.paths, r.op));
  // Point 1 lands in slot 317. A ring keeps its order and just the sign of z turns, so 2 becomes
  // -2 and -3 becomes 3.
  const Vec3 want[] = {{1, 10, -2}, {5, 10, 3}, {0, 12, 0}, {-2.5f, 12, -7}};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(r.s.viewer3d.VertexPool[static_cast<size_t>(317 + k)], want[k]) << k;
  // A number that is not negative leads with a blank where the minus would stand. The last number
  // of a row gets no padding: its one blank is followed by the line end.
  const std::string expected = Zone(" 1 ") + Zone(" 10 ") + "-2 \r\n" +     //
                               Zone(" 5 ") + Zone(" 10 ") + " 3 \r\n" +     //
                               Zone(" 0 ") + Zone(" 12 ") + " 0 \r\n" +     //
                               Zone("-2.5 ") + Zone(" 12 ") + "-7 \r\n";
  EXPECT_EQ(ReadText(r.dir.path / "abc4.txt"), expected);
  EXPECT_TRUE(r.op.shown().empty());
  // The marking reads it under the old fixed path: the same file.
  EXPECT_EQ(*r.paths.Find("c:\\kovtal\\abc4.txt"), *r.paths.Find(".\\ABC4.TXT"));
}

TEST(viewer3d_CutLine, PairsCloseIntoOneRing) {
  struct Case {
    int n;
    std::vector<int> order;  // the point at each place
  };
  // Without the ring flag the odd points come first, going up, then the even ones coming back
  // down: five points give 1, 3, 5, 4, 2.
  const Case cases[] = {
      {1, {1}}, {2, {1, 2}}, {4, {1, 3, 4, 2}}, {5, {1, 3, 5, 4, 2}}, {6, {1, 3, 5, 6, 4, 2}}};
  for (const Case& c : cases) {
    Rig r;
    CutLinePoints& cut = r.s.fitting.CutLine;
    cut.Count = c.n;
    cut.IsRing = false;
    // X holds the point's own number, so the X read back from the pool tells which point took that
    // place.
    for (int i = 1; i <= c.n + 1; ++i) cut.X[static_cast<size_t>(i)] = static_cast<float>(i);
    cut.X[static_cast<size_t>(c.n + 1)] = 99;  // past the count: never read
    // A marker in the first slot after the n stored points, slot 322 for five; it must survive the
    // store.
    r.s.viewer3d.VertexPool[static_cast<size_t>(317 + c.n)] = {-7, -7, -7};
    ASSERT_TRUE(StoreCutLine(r.s, r.paths, r.op));
    for (int k = 0; k < c.n; ++k)
      EXPECT_EQ(r.s.viewer3d.VertexPool[static_cast<size_t>(317 + k)].X, c.order[static_cast<size_t>(k)])
          << "n " << c.n << " place " << k + 1;
    EXPECT_EQ(r.s.viewer3d.VertexPool[static_cast<size_t>(317 + c.n)], (Vec3{-7, -7, -7})) << c.n;
  }
}

TEST(viewer3d_CutLine, NoPointsGiveAnEmptyFileAndAShorterSplitLeavesTheRestOfTheBlock) {
  Rig r;
  SetCut(r.s, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, true);
  ASSERT_TRUE(StoreCutLine(r.s, r.paths, r.op));
  SetCut(r.s, {{7, 7, 7}}, true);
  ASSERT_TRUE(StoreCutLine(r.s, r.paths, r.op));
  // Slot 318 still holds point 2 of the first split, as a store overwrites no more slots than it
  // has points, while the file is replaced whole.
  EXPECT_EQ(r.s.viewer3d.VertexPool[318], (Vec3{2, 2, -2}));
  EXPECT_EQ(ReadText(r.dir.path / "abc4.txt"), Zone(" 7 ") + Zone(" 7 ") + "-7 \r\n");
  SetCut(r.s, {}, true);
  ASSERT_TRUE(StoreCutLine(r.s, r.paths, r.op));
  EXPECT_EQ(ReadText(r.dir.path / "abc4.txt"), "");
  EXPECT_EQ(r.s.viewer3d.VertexPool[317], (Vec3{7, 7, -7}));
}

TEST(viewer3d_CutLine, MoreThanAThousandPointsNeverLeaveTheBlock) {
  Rig r;
  // The count asks for 5000, but the block has 1000 slots, 317 to 1316; the markers in 316 and
  // 1317 show a write past either end.
  r.s.fitting.CutLine.Count = 5000;
  r.s.fitting.CutLine.IsRing = false;
  // The same X in all 1000 points makes the last slot's check independent of the pair order.
  for (size_t i = 1; i <= 1000; ++i) r.s.fitting.CutLine.X[i] = 1;
  r.s.viewer3d.VertexPool[316] = r.s.viewer3d.VertexPool[1317] = {-7, -7, -7};
  ASSERT_TRUE(StoreCutLine(r.s, r.paths, r.op));
  EXPECT_EQ(r.s.viewer3d.VertexPool[316], (Vec3{-7, -7, -7}));
  EXPECT_EQ(r.s.viewer3d.VertexPool[1317], (Vec3{-7, -7, -7}));
  EXPECT_EQ(r.s.viewer3d.VertexPool[1316].X, 1);
  const std::string text = ReadText(r.dir.path / "abc4.txt");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1000);
}

TEST(viewer3d_CutLine, AFileThatCannotBeWrittenKeepsTheOldOneSaysSoAndFails) {
  Rig r;
  SetCut(r.s, {{1, 1, 1}}, true);
  ASSERT_TRUE(StoreCutLine(r.s, r.paths, r.op));
  const std::string old = ReadText(r.dir.path / "abc4.txt");
  SetCut(r.s, {{4, 5, 6}, {7, 8, 9}}, true);
  AtomicWriteOptions full;
  // Stands in for the system write and fails as on a full disk: -1 with errno set.
  full.write = [](int, const void*, size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  EXPECT_FALSE(StoreCutLine(r.s, r.paths, r.op, full));
  EXPECT_EQ(ReadText(r.dir.path / "abc4.txt"), old);
  // The pool takes the new points even though the store returns false, so after a failure the pool
  // and the file differ.
  EXPECT_EQ(r.s.viewer3d.VertexPool[318], (Vec3{7, 8, -9}));  // the scene shows the new line
  ASSERT_EQ(r.op.shown().size(), 1u);
  EXPECT_NE(r.op.shown()[0].text.find((r.dir.path / "abc4.txt").string()), std::string::npos) << r.op.shown()[0].text;
}

}  // namespace
}  // namespace dorva::viewer3d
