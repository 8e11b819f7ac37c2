/*
 * Checks the rough model's plane, polygon and object classes against small integer outlines whose
 * answers can be worked out by hand. Outlines start as lists of corners, become planes through one
 * shared builder, and the results are compared with literals or, for the inside test, with a
 * separate exact-integer computation. Several tests depend on call order, because planes and
 * objects keep their first computed region, area or volume, so querying before or after a change
 * gives different answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "fitting/geometry/cls_polygon.h"
#include "fitting/rough/cls_object.h"
#include "fitting/rough/cls_plane.h"
#include "fitting/rough/cls_slice.h"

namespace dorva::fitting {
namespace {

// Corner in whole units. The z value goes into the edge point's second coordinate, which is why
// the tests read it back through Yi().
struct XZ {
  int x, z;
};

// Pushes straight into POINTS() instead of calling AddPoint, so its one-unit rule cannot drop a
// corner and the plane holds the list exactly as written.
std::shared_ptr<clsPlane> PlaneOf(const std::vector<XZ>& pts, int y = 0) {
  auto p = std::make_shared<clsPlane>();
  p->SetY(y);
  for (const XZ& q : pts) p->POINTS().push_back(std::make_shared<clsEdgePoint>(q.x, q.z));
  return p;
}

// Independent even-odd truth in exact integers: pixel (c, r) is inside when
// a ray from its centre (c + .5, r + .5) to +x crosses an odd number of edges
// (an edge counts when one end lies above the centre row and the crossing is
// strictly right of the centre).
bool Truth(const std::vector<XZ>& poly, int c, int r) {
  if (poly.size() < 3) return false;
  // Doubling keeps the pixel centre whole: column 3 has its centre at 3.5, held as 7.
  const int64_t px2 = 2 * int64_t{c} + 1, pz2 = 2 * int64_t{r} + 1;
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const XZ a = poly[j], b = poly[i];
    // 2 * z is even and pz2 is odd, so no corner ever lies on the centre row. Horizontal edges are
    // skipped here too, which guarantees d is not zero below.
    if ((2 * a.z > pz2) == (2 * b.z > pz2)) continue;
    const int64_t d = b.z - a.z;
    // This is 2 * d times the distance from the centre to the crossing, so no division is needed,
    // but its sign must be read together with d's. For pixel (0, 0) of the 10 square, edge (10,
    // 0)-(10, 10) gives 19 * 10 = 190 with d = 10, a crossing to the right; edge (0, 10)-(0, 0)
    // gives 10 with d = -10, a crossing to the left.
    const int64_t lhs = (2 * int64_t{a.x} - px2) * d + (pz2 - 2 * int64_t{a.z}) * (b.x - a.x);
    if (d > 0 ? lhs > 0 : lhs < 0) inside = !inside;
  }
  return inside;
}

std::vector<XZ> RingOf(int n, double radius, int cx, int cz) {
  std::vector<XZ> pts;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    pts.push_back({cx + static_cast<int>(std::lround(radius * std::cos(a))),
                   cz + static_cast<int>(std::lround(radius * std::sin(a)))});
  }
  return pts;
}

TEST(RoughModelPlane, IsInsideFollowsTheOnePixelRuleOnEveryEdgeAndVertex) {
  const std::vector<std::vector<XZ>> shapes = {
      {{0, 0}, {10, 0}, {10, 10}, {0, 10}},                    // square
      {{0, 10}, {10, 10}, {10, 0}, {0, 0}},                    // the other winding
      {{0, 0}, {20, 0}, {20, 8}, {8, 8}, {8, 20}, {0, 20}},    // L-shape
      {{-7, -3}, {9, -11}, {15, 4}, {2, 13}, {-12, 6}},        // slanted edges through pixel centres
      RingOf(120, 60, 5, -4),                                  // more than 100 points: all of them count
  };
  for (size_t s = 0; s < shapes.size(); ++s) {
    const auto& poly = shapes[s];
    auto plane = PlaneOf(poly);
    int lo = 1000, hi = -1000;
    // One range serves both axes, so the scan is a square around the shape. With the margin of 2
    // it also covers pixels that must be outside: the L-shape is scanned from -2 to 22 both ways.
    for (const XZ& p : poly) lo = std::min({lo, p.x, p.z}), hi = std::max({hi, p.x, p.z});
    int mismatches = 0;
    for (int z = lo - 2; z <= hi + 2; ++z) {
      for (int x = lo - 2; x <= hi + 2; ++x) {
        if (plane->IsInside(static_cast<int16_t>(x), static_cast<int16_t>(z)) != Truth(poly, x, z)) ++mismatches;
      }
    }
    EXPECT_EQ(mismatches, 0) << "shape " << s;
  }
  // The boundary rule written out on the square: left and top edges in,
  // right and bottom edges out.
  auto sq = PlaneOf(shapes[0]);
  EXPECT_TRUE(sq->IsInside(0, 0));
  EXPECT_TRUE(sq->IsInside(9, 9));
  EXPECT_FALSE(sq->IsInside(10, 5));
  EXPECT_FALSE(sq->IsInside(5, 10));
  EXPECT_FALSE(sq->IsInside(-1, 5));
  EXPECT_FALSE(PlaneOf({{0, 0}, {10, 0}})->IsInside(5, 0)) << "fewer than 3 points: empty";
}

TEST(RoughModelPlane, RegionIsFixedAtFirstUseAndCloneSharesPoints) {
  auto plane = PlaneOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  // These two queries must come before the points move: they fix the region and the area that the
  // later checks expect to find unchanged.
  EXPECT_FALSE(plane->IsInside(15, 5));
  EXPECT_EQ(plane->Area(), 100.0f);
  // The outline is now 20 by 10, so a fresh computation would hold (15, 5) and give an area of
  // 200.
  plane->POINTS()[1]->SetX(20);
  plane->POINTS()[2]->SetX(20);
  EXPECT_FALSE(plane->IsInside(15, 5)) << "stale region";
  EXPECT_EQ(plane->Area(), 100.0f) << "stale area";
  // The clone sees the moved points because it shares them, but it works out its own region and
  // area instead of taking over the kept ones.
  auto clone = plane->Clone();
  EXPECT_TRUE(clone->IsInside(15, 5));
  EXPECT_EQ(clone->Area(), 200.0f);
  EXPECT_EQ(clone->POINTS()[0], plane->POINTS()[0]) << "shared, not copied";
  EXPECT_EQ(clone->Y(), plane->Y());
}

// A point is dropped when it differs from the existing one by at most 1 in both x and z, so a
// diagonal neighbour goes and a step of 2 along one axis stays. The pair -1 and 1 checks that the
// signed difference counts, not the difference of magnitudes.
TEST(RoughModelPlane, AddPointOneUnitRule) {
  struct Case {
    XZ existing, added;
    bool adds;
  } cases[] = {
      {{11, 9}, {10, 10}, false}, {{12, 10}, {10, 10}, true}, {{10, 10}, {10, 10}, false},
      {{9, 11}, {10, 10}, false}, {{10, 12}, {10, 10}, true}, {{-1, 0}, {1, 0}, true},
  };
  for (const Case& c : cases) {
    clsPlane p;
    p.AddPoint(static_cast<int16_t>(c.existing.x), static_cast<int16_t>(c.existing.z));
    p.AddPoint(static_cast<int16_t>(c.added.x), static_cast<int16_t>(c.added.z));
    EXPECT_EQ(p.Count(), c.adds ? 2 : 1) << c.existing.x << "," << c.existing.z;
    EXPECT_EQ(p.POINTS().back()->NextPoint, 0);
  }
}

// The L-shape splits into 20 x 8 and 8 x 12, area 160 + 96 = 256, with centroid x (160 * 10 + 96 *
// 4) / 256 = 7.75. The two-point case has no area to divide by and must give a zero centroid.
TEST(RoughModelPlane, AreaAndCentroidInBothWindings) {
  struct Case {
    std::vector<XZ> pts;
    float area;
    float cx, cy;  // centroid X and Y (= -z)
  } cases[] = {
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100, 5, -5},
      {{{0, 10}, {10, 10}, {10, 0}, {0, 0}}, 100, 5, -5},
      {{{0, 0}, {30, 0}, {0, 30}}, 450, 10, -10},
      {{{0, 0}, {20, 0}, {20, 8}, {8, 8}, {8, 20}, {0, 20}}, 256, 8, -8},  // 7.75 held whole
      {{{0, 0}, {5, 5}}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto p = PlaneOf(c.pts);
    EXPECT_EQ(p->Area(), c.area);
    EXPECT_EQ(p->Centroid().X(), c.cx);
    EXPECT_EQ(p->Centroid().Y(), c.cy);
  }
}

// Three points are left alone even with edges only 3 long, yet four close points may collapse to
// one, so a caller cannot count on three points remaining after Clean().
TEST(RoughModelPlane, CleanDropsShortEdgesAndBackwardTurns) {
  struct Case {
    const char* what;
    std::vector<XZ> in, out;
  } cases[] = {
      {"three points stay", {{0, 0}, {3, 0}, {0, 3}}, {{0, 0}, {3, 0}, {0, 3}}},
      {"point 5 after its predecessor goes",
       {{0, 0}, {0, 100}, {5, 100}, {100, 100}, {100, 0}},
       {{0, 0}, {0, 100}, {100, 100}, {100, 0}}},
      {"short closing edge drops point 1",
       {{100, 0}, {0, 0}, {0, 100}, {100, 100}, {103, 3}},
       {{0, 0}, {0, 100}, {100, 100}, {103, 3}}},
      {"backward turn goes",
       {{0, 0}, {0, 100}, {100, 100}, {-40, 60}, {100, 0}},
       {{0, 0}, {0, 100}, {100, 100}, {100, 0}}},
      {"a cluster collapses without walking past the end", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{0, 0}}},
  };
  for (const Case& c : cases) {
    auto p = PlaneOf(c.in);
    p->Clean();
    ASSERT_EQ(p->Count(), static_cast<int>(c.out.size())) << c.what;
    for (size_t i = 0; i < c.out.size(); ++i) {
      EXPECT_EQ(p->POINTS()[i]->Xi(), c.out[i].x) << c.what << " " << i;
      EXPECT_EQ(p->POINTS()[i]->Yi(), c.out[i].z) << c.what << " " << i;
    }
  }
}

TEST(RoughModelPlane, SetBoundaryRingAndChords) {
  auto p = PlaneOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 7);
  p->SetBoundary();
  // Links are 1-based: the first point leads to point 2 and the last back to point 1.
  EXPECT_EQ(p->POINTS()[0]->NextPoint, 2);
  EXPECT_EQ(p->POINTS()[3]->NextPoint, 1);
  EdgePointRef a, b;
  bool end = false;
  int edges = 0;
  p->NextPoint(a, b, end, true);
  // The first ++edges counts the call above. The end flag is raised by the call that delivers the
  // last edge, so the square gives 1 + 3 = 4.
  for (++edges; !end; ++edges) p->NextPoint(a, b, end, false);
  EXPECT_EQ(edges, 4);
  clsPlane empty;
  empty.SetBoundary();
  EXPECT_EQ(empty.RingStart(), -1);

  const auto chord = p->ZVector(5);
  ASSERT_TRUE(chord);
  EXPECT_EQ(chord->Point1()->X, 0.0f);
  EXPECT_EQ(chord->Point2()->X, 10.0f);
  EXPECT_EQ(chord->Point1()->Y, 7.0f);
  EXPECT_FALSE(p->ZVector(11));
  // Edges are numbered from 1 as well; edge 4 is the closing one, from (0, 10) back to (0, 0).
  const auto v = p->Vector(4);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Point2()->X, 0.0f);
  EXPECT_EQ(v->Point2()->z, 0.0f);
  EXPECT_FALSE(p->Vector(5));
}

TEST(RoughModelPlane, PolygonInsideTestRoundsPointsAndNamesTheFailure) {
  auto plane = PlaneOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  clsPolygon g;
  g.AddPoint(NewPoint(1, 99, 1));
  g.AddPoint(NewPoint(9.4f, 0, 9.4f));
  EXPECT_TRUE(g.IsInside(*plane));
  g.AddPoint(NewPoint(9.5f, 0, 5));  // 9.5 -> 10 (halves to even): right edge, outside
  g.AddPoint(NewPoint(-3, 0, 5));
  EXPECT_FALSE(g.IsInside(*plane));
  // The last point, at x -3, fails too, but the first failure is the one reported.
  EXPECT_EQ(g.FailPoint(), g.POINTS()[2]);
  // Top and bottom start at non-zero values so that an untouched argument can be told from one
  // reset to 0.
  float left = 0, right = 0, top = 7, bottom = 8;
  g.FailPointShifts(*plane, left, right, top, bottom);
  EXPECT_EQ(left, 3.0f);
  EXPECT_EQ(right, 0.0f) << "x 10 sits on the chord end";
  EXPECT_EQ(top, 7.0f);
  EXPECT_TRUE(clsPolygon().IsInside(*plane));
}

TEST(RoughModelPlane, SliceCheckCleanupDropsPointsOutsideTheFacingSilhouette) {
  // Every view sees a silhouette of radius 50 about the centre column 400.
  SliceCollection slices;
  for (int k = 0; k < 80; ++k) {
    auto s = std::make_unique<clsSlice>();
    s->ImageWidth = 800;
    s->Angle = static_cast<float>(k * 4.5);
    s->EdgePoints = {clsEdgePoint(350, -100), clsEdgePoint(350, 100), clsEdgePoint(450, 100), clsEdgePoint(450, -100)};
    slices.Add(k, std::move(s));
  }
  // Distances from the centre are 54, 56, 40, 60, 42.4 and 56.6. The 4.5 degree steps include
  // every multiple of 45, so a view faces each of these points squarely.
  auto p = PlaneOf({{54, 0}, {56, 0}, {0, 40}, {0, -60}, {-30, -30}, {-40, -40}});
  p->SetCentre(400, 0);
  p->SliceCheckCleanup(slices);
  // r <= 55 stays; (56, 0): r 56 > 55, facing view exactly: removed.
  const std::vector<XZ> want = {{54, 0}, {0, 40}, {-30, -30}};
  ASSERT_EQ(p->Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p->POINTS()[i]->Xi(), want[i].x) << i;
}

TEST(RoughModelObject, VolumeCacheCalibrationAndClone) {
  clsObject rough;
  rough.PlaneHeight = 2;
  rough.calibration = 0.1f;
  rough.Planes().push_back(PlaneOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 5));
  // Area 100 times plane height 2 is 200 cubic units, times 0.1 cubed gives 0.2. The call also
  // stores the uncalibrated sum, which is why the plane added next does not count.
  EXPECT_NEAR(rough.Volume(), 0.2, 1e-6);
  rough.calibration = 1;
  rough.Planes().push_back(PlaneOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 3));
  EXPECT_EQ(rough.Volume(), 200.0f) << "cached sum, new calibration";
  rough.SetVolume(1000);
  rough.Density = 3;
  EXPECT_EQ(rough.Weight(), 3000.0f);
  EXPECT_EQ(rough.MaxY(), 5);
  EXPECT_EQ(rough.MinY(), 3);

  rough.ObjectName = "A";
  rough.offset = 4;
  rough.BestDiameters().push_back({});
  // Calibration, name and plane height carry over, while density, offset and best diameters return
  // to their defaults. The volume set to 1000 is not taken along either: two planes of 100 * 2
  // give 400.
  const auto c = rough.Clone();
  EXPECT_EQ(c->calibration, 1.0f);
  EXPECT_EQ(c->Density, 1.0f);
  EXPECT_EQ(c->offset, 0.0f);
  EXPECT_FALSE(c->HasBestDiameters());
  EXPECT_EQ(c->ObjectName, "A");
  ASSERT_EQ(c->Planes().size(), 2u);
  EXPECT_EQ(c->Planes()[0]->Y(), 5);
  EXPECT_NE(c->Planes()[0], rough.Planes()[0]);
  EXPECT_EQ(c->Planes()[0]->POINTS()[0], rough.Planes()[0]->POINTS()[0]);
  EXPECT_EQ(c->Volume(), 400.0f) << "the clone sums its own planes";
  EXPECT_EQ(clsObject().MaxY(), 0);
}

}  // namespace
}  // namespace dorva::fitting
