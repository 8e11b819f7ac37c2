#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>

#include "fitting/rough/cls_splitter.h"
#include "split_roughs.h"

namespace dorva::fitting {
namespace {

using namespace splittest;

constexpr float kDepth = 768;  // the capture picture's width

std::shared_ptr<clsTransformer> View(int rotX = 0, int rotY = 0, int rotZ = 0) {
  auto t = std::make_shared<clsTransformer>();
  t->SetRotationX(static_cast<int16_t>(rotX));
  t->SetRotationY(static_cast<int16_t>(rotY));
  t->SetRotationZ(static_cast<int16_t>(rotZ));
  return t;
}

struct Line {
  int16_t x1, y1, x2, y2;
};

clsSplitter Splitter(RoughRef rough, Line l, std::shared_ptr<clsTransformer> view, clsPoint centre = {}) {
  clsSplitter s(kDepth);
  s.SetRough(std::move(rough));
  s.SetView(std::move(view));
  s.SetShapeCentre(centre);
  s.SetSplitX1(l.x1);
  s.SetSplitY1(l.y1);
  s.SetSplitX2(l.x2);
  s.SetSplitY2(l.y2);
  return s;
}

double VolumeOf(const clsObject& r) {
  double v = 0;
  for (const PlaneRef& p : r.Planes()) v += Area(Points(*p));
  return v * r.PlaneHeight;
}

const clsPlane* PlaneAt(const clsObject& r, int32_t y) {
  for (const PlaneRef& p : r.Planes())
    if (p->Y() == y) return p.get();
  return nullptr;
}

// ---- ground truth: convex roughs cut along many lines and views

struct GroundCase {
  const char* name;
  const char* rough;  // "cylinder", "cone", "ellipse"
  int h;
  Line line;
  int rotX, rotY, rotZ;
};

// Named in test listings by its case, not by its bytes.
void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.rough << " h" << c.h << " " << c.name; }

RoughRef MakeRough(const std::string& kind, int h) {
  if (kind == "cone") return ConeRough(h);
  if (kind == "ellipse") return OffAxisEllipseRough(h);
  return CylinderRough(h);
}

std::vector<GroundCase> GroundCases() {
  struct LineCase {
    const char* name;
    Line line;
    int rotX, rotY, rotZ;
  };
  const LineCase lines[] = {
      {"Horizontal", {-200, 17, 200, 17}, 0, 0, 0},       {"VerticalOnAxis", {0, -150, 0, 150}, 0, 0, 0},
      {"VerticalOffAxis", {60, -150, 60, 150}, 0, 0, 0},  {"Diagonal", {-120, -100, 100, 90}, 0, 0, 0},
      {"ThroughAVertex", {121, -150, 121, 150}, 0, 0, 0}, {"ViewTurned30", {40, -150, 40, 150}, 0, 30, 0},
      {"ViewTilted20", {-200, 10, 200, 10}, 20, 0, 0},    {"ViewRolled10", {30, -150, 30, 150}, 0, 0, 10},
      {"ViewTurned1", {20, -150, 20, 150}, 0, 1, 0},      {"TurnedAndTilted", {-50, -150, 70, 150}, 15, -40, 0},
  };
  std::vector<GroundCase> cases;
  for (const char* rough : {"cylinder", "cone", "ellipse"}) {
    for (int h : {5, 1}) {
      for (const LineCase& l : lines) cases.push_back({l.name, rough, h, l.line, l.rotX, l.rotY, l.rotZ});
    }
  }
  return cases;
}

class SplitGroundTruth : public ::testing::TestWithParam<GroundCase> {};

// Every piece point lies on its side of the saw's plane, each piece outline
// has the area of the original outline clipped by that plane, the volumes
// add up, the fitted cut's centre lands in split1 whichever side it is on,
// and the rough is left as it was.
TEST_P(SplitGroundTruth, PiecesFollowThePlane) {
  const GroundCase& c = GetParam();
  const RoughRef rough = MakeRough(c.rough, c.h);
  const std::string bytes = rough->FileBytes();
  const SawPlane saw = PlaneThrough(c.line.x1, c.line.y1, c.line.x2, c.line.y2, kDepth, c.rotX, c.rotY, c.rotZ);
  const bool horizontal = std::fabs(saw.n.x) < 5e-4 && std::fabs(saw.n.z) < 5e-4;
  const double whole = VolumeOf(*rough);

  for (int side : {-1, 1}) {
    SCOPED_TRACE(side);
    // The centre: the middle of the largest part of an outline on this side.
    double best = 0;
    clsPoint centre;
    for (const PlaneRef& p : rough->Planes()) {
      const std::vector<XZ> part = Clip(Points(*p), p->Y(), saw, side);
      const double a = part.size() >= 3 ? Area(part) : 0;
      if (a <= best) continue;
      double sx = 0, sz = 0;
      for (const XZ& q : part) sx += q.x, sz += q.z;
      const clsPoint mid{static_cast<float>(std::lround(sx / part.size())), static_cast<float>(p->Y()),
                         static_cast<float>(std::lround(sz / part.size()))};
      if (side * saw.Signed(mid.X, mid.Y, mid.z) < 1) continue;  // a plane lying in the saw
      best = a;
      centre = mid;
    }
    ASSERT_GT(best, 0);
    clsSplitter s = Splitter(rough, c.line, View(c.rotX, c.rotY, c.rotZ), centre);
    const RoughRef one = s.split1(), two = s.split2();
    ASSERT_EQ(s.Status(), "OK");
    ASSERT_TRUE(one && two);

    // split1 is the piece on the centre's side.
    const int first = saw.Signed(centre.X, centre.Y, centre.z) >= 0 ? 1 : -1;
    EXPECT_EQ(first, side);
    for (const auto& [piece, sign] : {std::pair{one, first}, std::pair{two, -first}}) {
      // The worst of each check over the piece, so a failure names one place.
      double deepest = 0;
      std::string deepestAt, repeatAt, areaAt;
      double worstArea = 0;
      for (const PlaneRef& p : piece->Planes()) {
        const std::vector<XZ> pts = Points(*p);
        ASSERT_GE(pts.size(), 3u) << "plane " << p->Y();
        for (size_t i = 0; i < pts.size(); ++i) {
          const double on = sign * saw.Signed(pts[i].x, p->Y(), pts[i].z);
          if (on < deepest) {
            deepest = on;
            deepestAt = std::to_string(p->Y()) + ": " + std::to_string(pts[i].x) + ", " + std::to_string(pts[i].z);
          }
          const XZ& next = pts[(i + 1) % pts.size()];
          if (pts[i].x == next.x && pts[i].z == next.z) repeatAt = std::to_string(p->Y());
        }
        const clsPlane* original = PlaneAt(*rough, p->Y());
        ASSERT_TRUE(original);
        const double truth = Area(Clip(Points(*original), p->Y(), saw, sign));
        const double off = std::fabs(Area(pts) - truth) / std::max(5.0, 0.01 * Area(Points(*original)));
        if (off > worstArea) {
          worstArea = off;
          areaAt = std::to_string(p->Y());
        }
      }
      EXPECT_GE(deepest, -1.0) << "on the wrong side at plane " << deepestAt;
      EXPECT_EQ(repeatAt, "") << "a repeated point in plane " << repeatAt;
      EXPECT_LE(worstArea, 1.0) << "the outline's area at plane " << areaAt;
    }
    const double sum = VolumeOf(*one) + VolumeOf(*two);
    EXPECT_NEAR(sum, whole, whole * (horizontal ? 1e-5 : 1e-3));
    EXPECT_NEAR(one->Volume() + two->Volume(), sum, sum * 1e-5) << "the pieces' own volumes";
    EXPECT_EQ(two->ObjectName, rough->ObjectName);
    EXPECT_EQ(two->Comments, rough->Comments);
    EXPECT_EQ(two->SourceDir, rough->SourceDir);
    EXPECT_EQ(two->PlaneHeight, rough->PlaneHeight);

    // The cut line: a ring of the lowest plane above a horizontal saw,
    // else the two crossings of each cut plane, on the plane.
    const CutLinePoints& line = s.CutLine();
    EXPECT_EQ(line.IsRing, horizontal);
    ASSERT_GT(line.Count, 0);
    if (horizontal) {
      int32_t lowest = INT32_MAX;
      for (const PlaneRef& p : rough->Planes())
        if (p->Y() > c.line.y1) lowest = std::min(lowest, p->Y());
      const clsPlane* ring = PlaneAt(*rough, lowest);
      ASSERT_EQ(line.Count, ring->Count());
      for (int i = 1; i <= line.Count; ++i) {
        EXPECT_EQ(line.Y[i], lowest);
        EXPECT_EQ(line.X[i], ring->PointsArrX(i - 1));
        EXPECT_EQ(line.Z[i], ring->PointsArrY(i - 1));
      }
    } else {
      EXPECT_EQ(line.Count % 2, 0);
      for (int i = 1; i <= line.Count; ++i)
        EXPECT_LE(std::fabs(saw.Signed(line.X[i], line.Y[i], line.Z[i])), 1.0) << "point " << i;
    }
  }
  EXPECT_EQ(rough->FileBytes(), bytes);
}

INSTANTIATE_TEST_SUITE_P(Roughs, SplitGroundTruth, ::testing::ValuesIn(GroundCases()),
                         [](const ::testing::TestParamInfo<GroundCase>& i) {
                           return std::string(i.param.rough) + "_h" + std::to_string(i.param.h) + "_" + i.param.name;
                         });

// ---- what the status says

TEST(Splitter, StatusFollowsTheInputs) {
  clsSplitter s(kDepth);
  EXPECT_EQ(s.Status(), "NOTREADY");
  EXPECT_FALSE(s.split1());
  EXPECT_EQ(s.Status(), "NOTREADY");  // no rough
  s.SetRough(CylinderRough(5));
  EXPECT_FALSE(s.split1());
  EXPECT_EQ(s.Status(), "NOTREADY");  // no view

  // Both screen points the same: no plane; the pieces are the clone and an
  // empty rough.
  s.SetView(View());
  EXPECT_EQ(s.Status(), "NOTREADY");  // a view alone computes nothing
  s.SetSplitX1(10);
  s.SetSplitX2(10);
  ASSERT_TRUE(s.split1());
  EXPECT_EQ(s.Status(), "WAIT");
  EXPECT_EQ(s.split1()->Planes().size(), 41u);
  ASSERT_TRUE(s.split2());
  EXPECT_TRUE(s.split2()->Planes().empty());
  EXPECT_EQ(s.CutLine().Count, 0);

  // A line beside the rough: one piece would be empty.
  s.SetSplitX1(300);
  s.SetSplitY1(-150);
  s.SetSplitX2(300);
  s.SetSplitY2(150);
  EXPECT_FALSE(s.split1());
  EXPECT_FALSE(s.split2());
  EXPECT_EQ(s.Status(), "FAILED");

  // Every setter but the view's makes the pieces stale.
  s.SetSplitX1(0);
  s.SetSplitX2(0);
  ASSERT_TRUE(s.split1());
  EXPECT_EQ(s.Status(), "OK");
  const RoughRef before = s.split1();
  s.SetView(View(0, 90, 0));
  EXPECT_EQ(s.split1(), before);
  struct Setter {
    const char* name;
    std::function<void(clsSplitter&)> set;
  };
  const Setter setters[] = {
      {"Rough", [](clsSplitter& t) { t.SetRough(CylinderRough(5)); }},
      {"YRotation", [](clsSplitter& t) { t.SetYRotation(7); }},
      {"SplitX1", [](clsSplitter& t) { t.SetSplitX1(1); }},
      {"SplitY1", [](clsSplitter& t) { t.SetSplitY1(-149); }},
      {"SplitX2", [](clsSplitter& t) { t.SetSplitX2(1); }},
      {"SplitY2", [](clsSplitter& t) { t.SetSplitY2(149); }},
      {"ShapeCentre",
       [](clsSplitter& t) {
         t.SetShapeCentre({-50, 0, 0});
       }},
  };
  for (const Setter& set : setters) {
    SCOPED_TRACE(set.name);
    s.SetView(View());
    const RoughRef old = s.split1();
    set.set(s);
    EXPECT_NE(s.split1(), old);
    EXPECT_EQ(s.Status(), "OK");
  }
  EXPECT_EQ(s.YRotation(), 7);
}

// A line along a face of the rough leaves nothing on one side.
TEST(Splitter, ALineAlongAFaceFails) {
  auto box = Stack([](int) { return std::vector<XZ>{{-100, -60}, {100, -60}, {100, 60}, {-100, 60}}; }, 5);
  for (int16_t x : {int16_t{100}, int16_t{-100}}) {
    clsSplitter s = Splitter(box, {x, -150, x, 150}, View());
    EXPECT_FALSE(s.split1()) << x;
    EXPECT_EQ(s.Status(), "FAILED");
  }
  // Along a face seen from a turned view: the face z = 60 edge-on at 90°.
  clsSplitter s = Splitter(box, {-60, -150, -60, 150}, View(0, 90, 0));
  EXPECT_FALSE(s.split1());
  EXPECT_EQ(s.Status(), "FAILED");
}

// ---- the cut line's mends

// A picture 1280 pixels wide: outlines reach past 500 units, and the saw
// still meets every plane twice.
TEST(SplitterCutLine, AWideRoughSplitsEveryPlane) {
  const RoughRef wide = CylinderRough(5, 600);
  clsSplitter s(1280);
  s.SetRough(wide);
  s.SetView(View(0, 30, 0));
  s.SetSplitX1(400);
  s.SetSplitY1(-150);
  s.SetSplitX2(400);
  s.SetSplitY2(150);
  ASSERT_TRUE(s.split1());
  ASSERT_EQ(s.Status(), "OK");
  EXPECT_EQ(s.split1()->Planes().size(), wide->Planes().size());
  EXPECT_EQ(s.split2()->Planes().size(), wide->Planes().size());
  EXPECT_EQ(s.CutLine().Count, 2 * static_cast<int32_t>(wide->Planes().size()));
  float widest = 0;
  for (int i = 1; i <= s.CutLine().Count; ++i) widest = std::max(widest, std::fabs(s.CutLine().X[i]));
  EXPECT_GT(widest, 500);
}

// A tilted saw through a tall rough of 600 planes keeps at most 1000 points,
// every k-th plane's pair with the least k, over the whole height.
TEST(SplitterCutLine, ATallRoughKeepsTheWholeHeightWithinTheRoom) {
  const RoughRef tall = CylinderRough(1, 150, 299, -300);
  ASSERT_EQ(tall->Planes().size(), 600u);
  clsSplitter s = Splitter(tall, {-100, -300, 100, 300}, View());
  ASSERT_TRUE(s.split1());
  const CutLinePoints& line = s.CutLine();
  EXPECT_EQ(line.Count, 600);  // 1200 crossings: every second plane's pair
  int32_t top = INT32_MIN, bottom = INT32_MAX;
  const SawPlane saw = PlaneThrough(-100, -300, 100, 300, kDepth, 0, 0, 0);
  for (int i = 1; i <= line.Count; i += 2) {
    EXPECT_EQ(line.Y[i], line.Y[i + 1]);
    EXPECT_LE(std::fabs(saw.Signed(line.X[i], line.Y[i], line.Z[i])), 1.0);
    if (i > 1) {
      EXPECT_EQ(line.Y[i - 2] - line.Y[i], 2);
    }
    top = std::max(top, line.Y[i]);
    bottom = std::min(bottom, line.Y[i]);
  }
  EXPECT_EQ(top, 299);
  EXPECT_LE(bottom, -298);
}

// Two planes within one plane height above a horizontal saw (a rough read
// from a file, unevenly spaced and unsorted): the ring is the lower one.
TEST(SplitterCutLine, TheRingIsTheLowestPlaneAbove) {
  auto rough = std::make_shared<clsObject>();
  rough->PlaneHeight = 5;
  for (int y : {22, 10, 40, 21, 0}) {
    auto p = std::make_shared<clsPlane>();
    p->SetY(y);
    for (const XZ& c : Ellipse(100 + y, 80))
      p->AddPoint(static_cast<int16_t>(std::lround(c.x)), static_cast<int16_t>(std::lround(c.z)));
    rough->Planes().push_back(p);
  }
  clsSplitter s = Splitter(rough, {-200, 18, 200, 18}, View(), {0, 5, 0});
  ASSERT_TRUE(s.split1());
  EXPECT_TRUE(s.CutLine().IsRing);
  ASSERT_GT(s.CutLine().Count, 0);
  for (int i = 1; i <= s.CutLine().Count; ++i) EXPECT_EQ(s.CutLine().Y[i], 21);
  EXPECT_EQ(s.CutLine().Count, PlaneAt(*rough, 21)->Count());
  EXPECT_EQ(s.split1()->Planes().size(), 2u);  // 10 and 0, the centre's side
  EXPECT_EQ(s.split2()->Planes().size(), 3u);
}

// Roughs from files: empty planes, planes of one or two points, a rough
// without planes. Nothing crashes and nothing is not a number.
TEST(Splitter, OddRoughsFromFiles) {
  auto odd = std::make_shared<clsObject>();
  odd->PlaneHeight = 0;
  const std::vector<std::vector<XZ>> outlines = {
      {}, {{5, 5}}, {{-40, 0}, {40, 0}}, {{-50, -50}, {50, -50}, {50, 50}}, {{0, 0}, {0, 0}, {0, 0}}};
  int y = 30;
  for (const auto& o : outlines) {
    auto p = std::make_shared<clsPlane>();
    p->SetY(y -= 7);
    std::vector<EdgePointRef> pts;
    for (const XZ& c : o)
      pts.push_back(std::make_shared<clsEdgePoint>(static_cast<int32_t>(c.x), static_cast<int32_t>(c.z)));
    p->SetPOINTS(pts);
    odd->Planes().push_back(p);
  }
  const Line lines[] = {{0, -100, 0, 100}, {-100, 5, 100, 5}, {-90, -90, 80, 100}, {5, -100, 5, 100}};
  for (const Line& l : lines) {
    for (int rot : {0, 45}) {
      clsSplitter s = Splitter(odd, l, View(rot, rot, 0));
      const RoughRef a = s.split1(), b = s.split2();
      EXPECT_TRUE(s.Status() == "OK" || s.Status() == "FAILED") << s.Status();
      for (const RoughRef& piece : {a, b}) {
        if (!piece) continue;
        EXPECT_TRUE(std::isfinite(piece->Volume()));
        for (const PlaneRef& p : piece->Planes())
          for (int i = 0; i < p->Count(); ++i) EXPECT_TRUE(std::isfinite(p->PointsArrX(i)));
      }
      for (int i = 1; i <= s.CutLine().Count; ++i) EXPECT_TRUE(std::isfinite(s.CutLine().X[i]));
    }
  }
  clsSplitter none = Splitter(std::make_shared<clsObject>(), {0, -100, 0, 100}, View());
  EXPECT_FALSE(none.split1());
  EXPECT_EQ(none.Status(), "FAILED");
}

// ---- one outline

TEST(PlaneSplit, SideOfLineByDirection) {
  struct Case {
    const char* name;
    clsPoint a, b;  // the cut line (x, z in X and z)
    int32_t x, z;
    int16_t side;
  };
  const Case cases[] = {
      {"flat line, below it", {-500, 0, 10}, {500, 0, 10}, 0, 0, -1},
      {"flat line, above it", {-500, 0, 10}, {500, 0, 10}, 0, 20, 1},
      {"flat line, on it", {-500, 0, 10}, {500, 0, 10}, 3, 10, 0},
      {"along depth, left", {7, 0, -500}, {7, 0, 500}, 6, 300, -1},
      {"along depth, right", {7, 0, -500}, {7, 0, 500}, 8, -300, 1},
      // Within a degree of the depth direction the line's x at the point's
      // depth decides, on both sides of the depth direction.
      {"0.6 degrees off depth, near end", {-5, 0, -500}, {5, 0, 500}, -3, -400, 1},
      {"0.6 degrees off depth, far end", {-5, 0, -500}, {5, 0, 500}, 3, 400, -1},
      {"-0.6 degrees off depth, near end", {5, 0, -500}, {-5, 0, 500}, 3, -400, -1},
      {"-0.6 degrees off depth, far end", {5, 0, -500}, {-5, 0, 500}, -3, 400, 1},
  };
  for (const Case& c : cases) {
    clsVector cut(NewPoint(c.a.X, 0, c.a.z), NewPoint(c.b.X, 0, c.b.z));
    EXPECT_EQ(clsPlane::SideOfLine(clsEdgePoint(c.x, c.z), cut), c.side) << c.name;
  }
}

// Each walk start and a point on the line: both outlines come out as rings
// in order, sharing the crossing points.
TEST(PlaneSplit, RingsInOrderWhereverTheWalkStarts) {
  const std::vector<std::pair<int, int>> square = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
  for (size_t start = 0; start < square.size(); ++start) {
    auto p = std::make_shared<clsPlane>();
    p->SetY(4);
    for (size_t k = 0; k < square.size(); ++k) {
      const auto [x, z] = square[(start + k) % square.size()];
      p->AddPoint(static_cast<int16_t>(x), static_cast<int16_t>(z));
    }
    clsVector cut(NewPoint(2, 4, -500), NewPoint(2, 4, 500));
    PlaneRef moved;
    std::vector<EdgePointRef> met;
    p->split(cut, 3, moved, &met);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->Y(), 4);
    EXPECT_DOUBLE_EQ(Area(Points(*p)), 12.0 * 20);
    EXPECT_DOUBLE_EQ(Area(Points(*moved)), 8.0 * 20);
    ASSERT_EQ(met.size(), 2u);
    for (const EdgePointRef& c : met) {
      EXPECT_EQ(c->Xi(), 2);
      EXPECT_NE(std::find(p->POINTS().begin(), p->POINTS().end(), c), p->POINTS().end());
      EXPECT_NE(std::find(moved->POINTS().begin(), moved->POINTS().end(), c), moved->POINTS().end());
    }
  }
  // Through two corners: they stay, join the other outline and are where
  // the saw met it; no new points.
  auto p = std::make_shared<clsPlane>();
  for (const auto& [x, z] : square) p->AddPoint(static_cast<int16_t>(x), static_cast<int16_t>(z));
  clsVector diagonal(NewPoint(-500, 0, -500), NewPoint(500, 0, 500));
  PlaneRef moved;
  std::vector<EdgePointRef> met;
  p->split(diagonal, 3, moved, &met);
  ASSERT_TRUE(moved);
  ASSERT_EQ(met.size(), 2u);
  EXPECT_EQ(met[0], p->POINTS()[0]);
  EXPECT_EQ(p->Count(), 3);
  EXPECT_EQ(moved->Count(), 3);
  EXPECT_DOUBLE_EQ(Area(Points(*p)) + Area(Points(*moved)), 400);
  // All on one side: nothing moves, or everything does.
  clsVector beside(NewPoint(50, 0, -500), NewPoint(50, 0, 500));
  p->split(beside, 3, moved);
  EXPECT_FALSE(moved);
  EXPECT_EQ(p->Count(), 3);
  clsVector other(NewPoint(-50, 0, -500), NewPoint(-50, 0, 500));
  p->split(other, 3, moved);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->Count(), 3);
  EXPECT_EQ(p->Count(), 0);
}

}  // namespace
}  // namespace dorva::fitting
