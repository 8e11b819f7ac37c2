// The rough outlines the window hands to the main 3D view: the thinning
// step per object, the end table, the pieces chosen, and the bounds of the
// vertex pool's outline block, read back as the 3D view reads them.
#include <gtest/gtest.h>

#include "../rough/split_roughs.h"
#include "window_fixture.h"

namespace dorva::fitting {
namespace {

using wintest::Window;

constexpr int kFirst = 1316;  // the pool index before the first outline point
constexpr int kBlock = 5000;

// n planes of `corners` points each, one unit apart from y = n down.
RoughRef Tower(int n, int corners) {
  auto rough = std::make_shared<clsObject>();
  rough->PlaneHeight = 1;
  for (int p = 0; p < n; ++p) {
    auto plane = std::make_shared<clsPlane>();
    plane->SetY(n - p);
    std::vector<EdgePointRef> pts;
    for (int k = 0; k < corners; ++k) pts.push_back(std::make_shared<clsEdgePoint>(k * 3, -(k % 7) - p % 5));
    plane->SetPOINTS(pts);
    rough->Planes().push_back(plane);
  }
  return rough;
}

// The 3D view's reading of the list: plane p runs from OutlineStarts(p - 1)
// + 1 to OutlineStarts(p) while the entry is not negative.
struct Outline {
  int32_t first, last;
  float y;
};
std::vector<Outline> Read(const SharedState& s) {
  std::vector<Outline> out;
  const auto& starts = s.viewer3d.OutlineStarts;
  for (size_t p = 1; p < starts.size() && starts[p] >= 0; ++p) {
    const int32_t first = starts[p - 1] + 1, last = starts[p];
    EXPECT_GT(last, starts[p - 1]) << "entries rise, plane " << p;
    EXPECT_LE(last, kBlock) << "plane " << p;
    for (int32_t j = first; j <= last; ++j)
      EXPECT_FLOAT_EQ(s.viewer3d.VertexPool[static_cast<size_t>(kFirst + j)].Y,
                      s.viewer3d.VertexPool[static_cast<size_t>(kFirst + first)].Y)
          << "one plane's points share its height, plane " << p;
    out.push_back({first, last, s.viewer3d.VertexPool[static_cast<size_t>(kFirst + first)].Y});
  }
  return out;
}

struct RoughOutlineWindow : ::testing::Test {
  Window w;
  FittingCore& f = w.Loaded();
  RoughOutlineCounters& list = w.s.fitting.RoughOutlineList;
};

TEST_F(RoughOutlineWindow, StepsThinTheFirstObjectsMost) {
  struct Case {
    const char* name;
    int planes;
    int objectsBefore;
    int step;
  };
  const Case cases[] = {
      {"first of 100", 100, 0, 2}, {"first of 250", 250, 0, 5}, {"third of 250", 250, 2, 3}, {"first of 35", 35, 0, 1},
      {"eighth of 40", 40, 7, 1},  {"ninth of 300", 300, 8, 1},  // past the seventh every plane
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.s.viewer3d.OutlineStarts.fill(-1);
    w.s.viewer3d.OutlineStarts[0] = 0;
    list = {};
    list.ObjectCount = c.objectsBefore;
    const RoughRef tower = Tower(c.planes, 4);
    f.SetCurrentRough(tower);
    f.plandraw();
    const int taken = (c.planes - 1) / c.step + 1;
    EXPECT_EQ(list.PlaneCount, taken);
    EXPECT_EQ(list.PointCount, 4 * taken);
    EXPECT_EQ(list.ObjectCount, c.objectsBefore + 1);
    const std::vector<Outline> read = Read(w.s);
    ASSERT_EQ(read.size(), static_cast<size_t>(taken));
    for (int i = 0; i < taken; ++i)
      EXPECT_EQ(read[static_cast<size_t>(i)].y, tower->Planes()[static_cast<size_t>(i * c.step)]->Y());
    // A point is (x, plane height, -z).
    const clsPlane& top = *tower->Planes()[0];
    const Vec3& p = w.s.viewer3d.VertexPool[kFirst + 2];
    EXPECT_EQ(p.X, top.PointsArrX(1));
    EXPECT_EQ(p.Y, top.Y());
    EXPECT_EQ(p.Z, -top.PointsArrY(1));
  }
}

// 500 planes of 80 points, every eighth taken: the 62nd plane taken ends
// at point 4960 and gets its entry, the 63rd (5040) none, and nothing is
// written past the block.
TEST_F(RoughOutlineWindow, TheBlockEndsAtFiveThousandPoints) {
  const Vec3 mark{1234, 5678, 9};
  for (int j = kBlock + 1; j <= kBlock + 40; ++j) w.s.viewer3d.VertexPool[static_cast<size_t>(kFirst + j)] = mark;
  w.UseRough(splittest::CylinderRough(1, 150, 499, 0));
  ASSERT_EQ(f.CurrentRough()->Planes().size(), 500u);
  f.Draw3D();
  EXPECT_EQ(list.PlaneCount, 63);
  EXPECT_EQ(list.PointCount, 5040);
  EXPECT_EQ(w.s.viewer3d.OutlineStarts[62], 4960);
  EXPECT_EQ(w.s.viewer3d.OutlineStarts[63], -1);
  EXPECT_EQ(Read(w.s).size(), 62u);
  for (int j = kBlock + 1; j <= kBlock + 40; ++j)
    EXPECT_EQ(w.s.viewer3d.VertexPool[static_cast<size_t>(kFirst + j)], mark) << j;
  EXPECT_EQ(list.ObjectEnd[0], 5040);
}

TEST_F(RoughOutlineWindow, PiecesSixAndOneWhenThoseAreSelected) {
  // Without a split: the current rough, or nothing.
  f.Draw3D();
  EXPECT_EQ(list.ObjectCount, 0);
  EXPECT_EQ(w.s.viewer3d.OutlineStarts[1], -1);
  w.UseRough(splittest::CylinderRough(5));
  f.Draw3D();
  EXPECT_EQ(list.ObjectCount, 1);

  for (int i = 1; i <= 6; ++i) {
    f.SplitPiece[static_cast<size_t>(i)] = Tower(20 + i, 10 + i);
    w.host->SetSplitEntry(i - 1, true, i == 1 || i == 6);
  }
  f.Draw3D();
  EXPECT_EQ(list.ObjectCount, 2);
  EXPECT_EQ(list.ObjectEnd[0], 26 * 16);  // piece 6 first: 26 planes of 16
  EXPECT_EQ(list.ObjectEnd[1], 26 * 16 + 21 * 11);
  EXPECT_EQ(f.CurrentRough(), f.SplitPiece[1]);  // the last one appended stays
  EXPECT_EQ(Read(w.s).size(), 26u + 21u);
}

// Six pieces at their largest: the list stays in the block and its table,
// and the reader finds its end.
TEST_F(RoughOutlineWindow, SixTallPiecesStayInBounds) {
  struct Case {
    int corners;
    int entries;  // planes that get an entry
  };
  // 200 points a plane: the points run out first (24 planes end below 5000);
  // 3 points: 545 planes, entries stop at 399 and entry 400 stays -1.
  const Case cases[] = {{200, 24}, {3, 399}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.corners);
    for (int i = 1; i <= 6; ++i) {
      f.SplitPiece[static_cast<size_t>(i)] = Tower(300, c.corners);
      w.host->SetSplitEntry(i - 1, true, true);
    }
    f.Draw3D();
    EXPECT_EQ(list.ObjectCount, 6);
    EXPECT_EQ(Read(w.s).size(), static_cast<size_t>(c.entries));
    EXPECT_EQ(w.s.viewer3d.OutlineStarts[400], -1);
    for (int k = 1; k < 6; ++k)
      EXPECT_GE(list.ObjectEnd[static_cast<size_t>(k)], list.ObjectEnd[static_cast<size_t>(k - 1)]);
  }
}

}  // namespace
}  // namespace dorva::fitting
