/*
 * Pins the numeric behaviour of the geometry types with small inputs whose results can be worked
 * out by hand: angles, line and segment crossings, point transforms and polygon operations. Points
 * are held by shared pointer, so a vector taken from a polygon follows that polygon's corners,
 * while mirrored and transformed polygons get points of their own. Slopes and normals are computed
 * once and kept, so the order of reading them and moving points matters in these tests. Transforms
 * and corner ordering are also compared with separate reference versions written here. Exact
 * comparison is used where the single-precision result itself is the rule, a tolerance where only
 * rounding noise is expected.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fitting/geometry/cls_polygon.h"
#include "fitting/geometry/cls_transformer.h"
#include "fitting/geometry/cls_vector.h"
#include "fitting/geometry/global3d.h"

namespace dorva::fitting {
namespace {

// The result lies in (-pi, pi], with the jump on the negative p axis: (-1, 0) gives +pi, while
// (-1, -0.0001) gives almost -pi. The origin has no direction and is defined as -pi/2, the same as
// a point straight down.
TEST(GeometryAngles, AngleOfPointQuadrantsAndAxes) {
  struct Case {
    float p, q;
    double want;
  } cases[] = {
      {0, 0, -kPi / 2},    {0, -3, -kPi / 2},  {0, 2, kPi / 2},         {-1, 0, kPi},
      {-1, -0.0001f, -kPi + 0.0001}, {1, 1, kPi / 4}, {-1, 1, 3 * kPi / 4}, {-1, -1, -3 * kPi / 4},
      {2, -2, -kPi / 4},
  };
  for (const Case& c : cases) EXPECT_NEAR(AngleOfPoint(c.p, c.q), c.want, 2e-6) << c.p << "," << c.q;
}

TEST(GeometryAngles, SingleDegreeFactorKeepsCosineOfNinetyNonZero) {
  // The single nearest to pi/2 lies about 4.4e-8 above it, so widening it to double shows this
  // exact value, and its cosine is tiny but not zero.
  EXPECT_EQ(static_cast<double>(DegreesToRadians(90)), 1.5707963705062866);
  EXPECT_NE(std::cos(static_cast<double>(DegreesToRadians(90))), 0.0);
  EXPECT_EQ(std::sin(static_cast<double>(DegreesToRadians(0))), 0.0);
  EXPECT_EQ(RadiansToDegrees(1.0f), 57.29578f);
  float p = 10, q = 0;
  // The pair is turned in place, and a positive angle goes from the p axis towards the q axis:
  // (10, 0) becomes (0, 10).
  RotateInPlane(DegreesToRadians(90), p, q);
  EXPECT_NEAR(p, 0, 1e-5);
  EXPECT_NEAR(q, 10, 1e-5);
}

// Builds a segment in the XZ plane; Y is 0 at both ends.
clsVector Seg(float x1, float z1, float x2, float z2) { return clsVector(NewPoint(x1, 0, z1), NewPoint(x2, 0, z2)); }

TEST(GeometryVector, SlopeOfVerticalLinesAndCaching) {
  clsVector up = Seg(3, 0, 3, 5), down = Seg(3, 5, 3, 0);
  // A vertical line would divide by zero, so its slope is fixed at 1e8, with the sign taken from
  // the direction in z.
  EXPECT_EQ(up.A(), 1e8f);
  EXPECT_EQ(down.A(), -1e8f);
  // The horizontal segment ends at x = 2 and the other stands at x = 3, so a point comes back only
  // because both are treated as endless lines.
  EXPECT_NE(Seg(0, 0, 2, 0).IntersectionPoint(up), nullptr) << "not parallel: must cross";
  clsVector up2 = Seg(7, 0, 7, 9);
  // Both slopes are the same 1e8, which makes two vertical lines parallel like any other pair of
  // equal slopes.
  EXPECT_EQ(up.IntersectionPoint(up2), nullptr);

  // The line stays cached when a point moves, until Reset.
  clsVector v = Seg(0, 0, 2, 2);
  // This first read stores the slope 2/2 = 1. Moving the end to z = 4 does not change it; after
  // Reset the next read gives 4/2 = 2.
  EXPECT_EQ(v.A(), 1.0f);
  v.Point2()->z = 4;
  EXPECT_EQ(v.A(), 1.0f);
  v.Reset();
  EXPECT_EQ(v.A(), 2.0f);
  EXPECT_NEAR(v.Angle(), std::atan(2.0), 1e-6);
}

TEST(GeometryVector, IntersectionPointThresholdsAndRounding) {
  struct Case {
    clsVector self, other;
    bool found;
    float x, z;
  } cases[] = {
      // Plain crossing, rounded to 4 decimals: x = 1/3.
      {Seg(0, 0, 3, 3), Seg(0, 1, 3, -2), true, 0.5f, 0.5f},
      {Seg(0, 0, 3, 1), Seg(0, 1, 1, 0), true, 0.75f, 0.25f},
      {Seg(0, 0, 1, 3), Seg(0, 1, 1, 0), true, 0.25f, 0.75f},
      // Other line vertical (|A2| > 999998): x from its first point.
      {Seg(0, 0, 10, 5), Seg(4, -1, 4, 9), true, 4.0f, 2.0f},
      // This line vertical (|A1| > 99998): x from this first point.
      {Seg(4, -1, 4, 9), Seg(0, 0, 10, 5), true, 4.0f, 2.0f},
      // Slope 500000 on this line counts as vertical (above 99998) ...
      {Seg(1, 0, 1.000002f, 1), Seg(0, 3, 10, 3), true, 1.0f, 3.0f},
      // ... but on the other line it does not (below 999998): x from (b2-b1)/(A1-A2).
      {Seg(0, 3, 10, 3), Seg(1, 0, 1.000002f, 1), true, 1.0f, 3.0f},
      {Seg(0, 0, 2, 2), Seg(5, 5, 7, 7), false, 0, 0},
  };
  for (Case& c : cases) {
    PointRef p = c.self.IntersectionPoint(c.other);
    ASSERT_EQ(p != nullptr, c.found);
    // Parallel lines give a null pointer, so there are no coordinates left to compare.
    if (!p) continue;
    EXPECT_NEAR(p->X, c.x, 1e-4);
    EXPECT_NEAR(p->z, c.z, 1e-4);
    EXPECT_EQ(p->Y, 0.0f);
  }
  // 4-decimal half-even rounding of the crossing: 1/3 -> 0.3333.
  clsVector a = Seg(0, 0, 3, 1), b = Seg(0, 1, 3, 0);  // meet at x = 1.5, z = 0.5
  PointRef m = a.IntersectionPoint(b);
  EXPECT_EQ(m->X, RoundTo4(1.5f));
  clsVector c = Seg(0, 0, 1, 1), d = Seg(0, 1, 2, 0);  // x = 2/3
  EXPECT_EQ(c.IntersectionPoint(d)->X, 0.6667f);
  EXPECT_EQ(RoundTo4(0.00005f), 0.0f) << "0.00005f sits below the half";
  EXPECT_EQ(RoundTo4(0.125f), 0.125f);
  // Exact halves after scaling: 1/32 -> 312.5 -> 312, 3/32 -> 937.5 -> 938.
  EXPECT_EQ(RoundTo4(0.03125f), 0.0312f);
  EXPECT_EQ(RoundTo4(0.09375f), 0.0938f);
  // -312.5 goes to the even -312; rounding halves away from zero would give -313.
  EXPECT_EQ(RoundTo4(-0.03125f), -0.0312f);
}

// Here the segments' ends count, unlike in IntersectionPoint. The lines of (0,0)-(4,4) and
// (3,0)-(5,-2) meet at (1.5, 1.5), which is outside the second segment, so they do not cross.
// Equal slopes never count as crossing, even when the segments overlap.
TEST(GeometryVector, CrossesSharedEndCollinearAndMisses) {
  struct Case {
    clsVector a, b;
    bool crosses;
  } cases[] = {
      {Seg(0, 0, 4, 4), Seg(0, 4, 4, 0), true},
      {Seg(0, 0, 2, 2), Seg(2, 2, 4, 0), true},   // meet at a shared end
      {Seg(0, 0, 2, 2), Seg(3, 3, 5, 5), false},  // collinear, separate
      {Seg(0, 0, 4, 4), Seg(2, 2, 6, 6), false},  // collinear, overlapping: equal slopes
      {Seg(0, 0, 4, 0), Seg(5, -1, 5, 1), false}, // boxes apart
      {Seg(0, 0, 4, 4), Seg(3, 0, 5, -2), false}, // lines meet outside the segments
      {Seg(0, 0, 4, 0), Seg(2, -1, 2, 1), true},  // vertical through a horizontal
  };
  for (Case& c : cases) EXPECT_EQ(c.a.Crosses(c.b), c.crosses);
}

// The end with the larger coordinate belongs to the span and the smaller one does not, whichever
// way the segment runs: here x = 4 hits and x = 0 misses. Two segments joined end to end and both
// rising in X therefore give one hit at the joint, not two.
TEST(GeometryVector, HalfOpenSpanOfPlaneIntersections) {
  clsVector down = clsVector(NewPoint(4, 10, 8), NewPoint(0, 0, 0));  // X1 > X2
  clsVector up = clsVector(NewPoint(0, 0, 0), NewPoint(4, 10, 8));    // X1 < X2
  EXPECT_NE(down.XIntersection(4), nullptr) << "first end from above";
  EXPECT_EQ(up.XIntersection(0), nullptr) << "first end from below";
  EXPECT_EQ(down.XIntersection(0), nullptr);
  EXPECT_NE(up.XIntersection(4), nullptr);
  // x = 1 is a quarter of the way from 0 to 4, so Y is 10/4 = 2.5 and z is 8/4 = 2.
  PointRef p = up.XIntersection(1);
  EXPECT_EQ(p->X, 1.0f);
  EXPECT_EQ(p->Y, 2.5f);
  EXPECT_EQ(p->z, 2.0f);
  PointRef y = up.YIntersection(5);
  EXPECT_EQ(y->X, 2.0f);
  EXPECT_EQ(y->z, 4.0f);
  PointRef z = up.ZIntersection(2);
  EXPECT_EQ(z->X, 1.0f);
  EXPECT_EQ(z->Y, 2.5f);
  // A segment lying in the plane itself has an empty half-open span, so it gives no point.
  EXPECT_EQ(clsVector(NewPoint(1, 0, 0), NewPoint(1, 5, 0)).XIntersection(1), nullptr);
  EXPECT_FLOAT_EQ(up.Length(), std::sqrt(16.0f + 100.0f + 64.0f));
  // X cross Y gives +Z, the right-handed sign; the result is read from the second end of the
  // returned vector.
  clsVector cp = Seg(0, 0, 1, 0).CrossProduct(clsVector(NewPoint(), NewPoint(0, 1, 0)));
  EXPECT_EQ(cp.Point2()->z, 1.0f);
}

// Independent double reference: p scaled, turned about Y, Z, X, then shifted.
struct D3 {
  double x, y, z;
};
D3 Reference(D3 p, double s, int rx, int ry, int rz, D3 t) {
  const double k = M_PI / 180;
  p = {p.x * s, p.y * s, p.z * s};
  double c = std::cos(ry * k), n = std::sin(ry * k);
  // A positive turn about Y takes x towards z, the opposite of the right-handed sense. The turns
  // about Z (x towards y) and X (y towards z) are right-handed. Changing a sign or the order of
  // the three turns changes the expected points.
  p = {c * p.x - n * p.z, p.y, n * p.x + c * p.z};
  c = std::cos(rz * k), n = std::sin(rz * k);
  p = {c * p.x - n * p.y, n * p.x + c * p.y, p.z};
  c = std::cos(rx * k), n = std::sin(rx * k);
  p = {p.x, c * p.y - n * p.z, n * p.y + c * p.z};
  return {p.x + t.x, p.y + t.y, p.z + t.z};
}

TEST(GeometryTransformer, ForwardMatchesDoubleReferenceAndReverseUndoesRotations) {
  struct Case {
    float s;
    int16_t rx, ry, rz, tx, ty, tz;
  } cases[] = {
      {1, 0, 0, 0, 0, 0, 0},      {1, 0, 90, 0, 0, 0, 0},    {2.5f, 30, 0, 0, 0, 0, 0},
      {1, 0, 0, -45, 10, -3, 7},  {0.75f, 17, -63, 121, 5, 9, -12}, {1.3f, -170, 44, 3, -100, 0, 250},
  };
  const D3 pts[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {12.5, -3, 7.25}, {-40, 22, -9}};
  for (const Case& c : cases) {
    clsTransformer t;
    t.SetScaling(c.s);
    t.SetRotationX(c.rx);
    t.SetRotationY(c.ry);
    t.SetRotationZ(c.rz);
    t.SetShiftX(c.tx);
    t.SetShiftY(c.ty);
    t.SetShiftZ(c.tz);
    for (const D3& p : pts) {
      const D3 want = Reference(p, c.s, c.rx, c.ry, c.rz, {double(c.tx), double(c.ty), double(c.tz)});
      const PointRef got = t.TransformedPoint(clsPoint{float(p.x), float(p.y), float(p.z)});
      // The tolerance grows with the size of the result because singles have relative precision:
      // coordinates adding up to 350 allow 0.035, and it never drops below 1e-4.
      const double tol = 1e-4 * std::max(1.0, std::abs(want.x) + std::abs(want.y) + std::abs(want.z));
      EXPECT_NEAR(got->X, want.x, tol);
      EXPECT_NEAR(got->Y, want.y, tol);
      EXPECT_NEAR(got->z, want.z, tol);
      // Reverse undoes only the rotations: scale and shift stay.
      const D3 back = Reference(p, c.s, 0, 0, 0, {0, 0, 0});
      // A separate copy, since t needs its shifts for the next point. The reverse is then given a
      // point that was only scaled and turned, and must return the scaled one.
      clsTransformer unshift = t;
      unshift.SetShiftX(0);
      unshift.SetShiftY(0);
      unshift.SetShiftZ(0);
      const PointRef rev = t.ReverseTransform(*unshift.TransformedPoint(clsPoint{float(p.x), float(p.y), float(p.z)}));
      EXPECT_NEAR(rev->X, back.x, tol);
      EXPECT_NEAR(rev->Y, back.y, tol);
      EXPECT_NEAR(rev->z, back.z, tol);
    }
  }
  // Shift only: the reverse leaves the shifted point as it is.
  clsTransformer t;
  t.SetShiftX(10);
  const PointRef shifted = t.TransformedPoint(clsPoint{1, 2, 3});
  const PointRef rev = t.ReverseTransform(*shifted);
  EXPECT_EQ(rev->X, 11.0f);
  EXPECT_EQ(rev->Y, 2.0f);
  EXPECT_EQ(rev->z, 3.0f);
}

TEST(GeometryTransformer, RotationYNinetySendsXToZ) {
  clsTransformer t;
  t.SetRotationY(90);
  const PointRef p = t.TransformedPoint(clsPoint{1, 0, 0});
  EXPECT_NEAR(p->X, 0, 1e-6);
  EXPECT_NE(p->X, 0.0f) << "single factor: cos 90 is not 0";
  EXPECT_EQ(p->Y, 0.0f);
  EXPECT_EQ(p->z, 1.0f);
}

// Each corner becomes a new shared point, in the order given. The first corner is not repeated at
// the end; the closing edge is implied.
clsPolygon Ring(std::initializer_list<clsPoint> pts) {
  clsPolygon g;
  for (const clsPoint& p : pts) g.AddPoint(std::make_shared<clsPoint>(p));
  return g;
}

TEST(GeometryPolygon, MirrorKeepsWindingAndAreaIgnoresY) {
  const clsPolygon ring = Ring({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
  // Bit 1 negates X. A single mirror would flip the winding, so the corners also come out in
  // reverse order, and the first corner of the result is the mirrored last one.
  const clsPolygon m1 = ring.Mirror(1);
  const clsPoint want1[] = {{-1, 0, 1}, {-1, 0, 0}, {0, 0, 0}};
  ASSERT_EQ(m1.POINTS().size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(SamePosition(*m1.POINTS()[i], want1[i])) << i;
  // 5 is 1 + 4, negating X and z. Two mirrors make a half turn, which keeps the winding, so the
  // order stays.
  const clsPolygon m5 = ring.Mirror(5);  // two bits: order kept
  EXPECT_TRUE(SamePosition(*m5.POINTS()[1], clsPoint{-1, 0, 0}));
  EXPECT_TRUE(SamePosition(*m5.POINTS()[2], clsPoint{-1, 0, -1}));
  EXPECT_NE(m1.POINTS()[2], ring.POINTS()[0]) << "mirror makes new points";

  EXPECT_EQ(Ring({{0, 3, 0}, {10, -8, 0}, {10, 1, 10}, {0, 99, 10}}).Area(), 100.0f);
  // The same square running the other way round still gives a positive area.
  EXPECT_EQ(Ring({{0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {0, 0, 0}}).Area(), 100.0f);
  EXPECT_EQ(Ring({{0, 0, 0}, {1, 0, 1}}).Area(), 0.0f);
}

TEST(GeometryPolygon, VectorSharesPointsAndNormalIsCached) {
  clsPolygon g = Ring({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}});
  // Edges are numbered from 1, so 0 and 4 are out of range for a triangle, and edge 3 closes it
  // from the last corner to the first.
  ASSERT_FALSE(g.Vector(0));
  ASSERT_FALSE(g.Vector(4));
  const auto last = g.Vector(3);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->Point1(), g.POINTS()[2]);
  EXPECT_EQ(last->Point2(), g.POINTS()[0]);
  // (p1 - p2) x (p3 - p2) = (-2,0,0) x (0,3,0) = (0,0,-6)
  EXPECT_EQ(g.NormalVector().Point2()->z, -6.0f);
  // A fresh calculation would now give -60, so the unchanged -6 shows that the first result is
  // being reused.
  g.POINTS()[2]->Y = 30;
  EXPECT_EQ(g.NormalVector().Point2()->z, -6.0f) << "kept for the polygon's life";
  clsPolygon two = Ring({{0, 0, 0}, {1, 1, 1}});
  // Fewer than three corners span no plane, and the normal is then a vector of length zero.
  EXPECT_EQ(two.NormalVector().Length(), 0.0f);
}

TEST(GeometryPolygon, OrderPointsSortsByAngleAndDropsExactDuplicates) {
  clsPolygon g = Ring({{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 5, 1}});
  g.SetCentrePoint(NewPoint(0, 0, 0));
  g.OrderPoints();
  // Ascending angle from -pi: (-1,0) is +pi, so it comes last.
  const clsPoint want[] = {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {0, 5, 1}, {-1, 0, 0}};
  // Seven points become five: one repeat each of (1,0,0) and (0,0,1) goes. (0,5,1) has the same
  // angle as (0,0,1) but another Y, so it stays, behind the point that was added before it.
  ASSERT_EQ(g.POINTS().size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(SamePosition(*g.POINTS()[i], want[i])) << i;

  // Without a centre the mean point is used; a second call reorders what is there now.
  clsPolygon h = Ring({{10, 0, 10}, {12, 0, 10}, {11, 0, 12}});
  h.OrderPoints();
  ASSERT_TRUE(h.CentrePoint());
  EXPECT_FLOAT_EQ(h.CentrePoint()->X, 11.0f);
  h.AddPoint(NewPoint(11, 0, 9));
  // The added point lies straight towards -z from the mean, at -pi/2, and so moves from last place
  // to second.
  h.OrderPoints();
  ASSERT_EQ(h.POINTS().size(), 4u);
  EXPECT_TRUE(SamePosition(*h.POINTS()[0], clsPoint{10, 0, 10}));
  EXPECT_TRUE(SamePosition(*h.POINTS()[1], clsPoint{11, 0, 9}));
  EXPECT_TRUE(SamePosition(*h.POINTS()[3], clsPoint{11, 0, 12}));
}

// The ordering written as the passes it is defined by: swap the first pair
// out of order and start again; drop a point equal to its predecessor.
std::vector<clsPoint> OrderByPasses(std::vector<clsPoint> pts, clsPoint c) {
  // Angles run parallel to the points, so every swap or erase below must be done on both lists.
  std::vector<float> ang;
  for (const clsPoint& p : pts) ang.push_back(AngleOfPoint(p.X - c.X, p.z - c.z));
  for (bool moved = true; moved;) {
    moved = false;
    for (size_t i = 1; i < pts.size() && !moved;) {
      // The strict comparison leaves points of equal angle in their input order. The outcome is
      // that of a stable sort followed by dropping equal neighbours; equal points with a different
      // one of the same angle between them both stay.
      if (ang[i] < ang[i - 1]) {
        std::swap(ang[i], ang[i - 1]);
        std::swap(pts[i], pts[i - 1]);
        moved = true;
      } else if (ang[i] == ang[i - 1] && SamePosition(pts[i], pts[i - 1])) {
        // The index stays put after an erase, so a whole run of duplicates is removed against the
        // same predecessor.
        ang.erase(ang.begin() + long(i));
        pts.erase(pts.begin() + long(i));
      } else {
        ++i;
      }
    }
  }
  return pts;
}

TEST(GeometryPolygon, OrderPointsMatchesThePassDefinition) {
  uint32_t seed = 12345;
  // A fixed seed gives the same inputs on every run. The unsigned product wraps by definition, and
  // the upper 16 bits are used.
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int round = 0; round < 50; ++round) {
    std::vector<clsPoint> pts;
    const int n = 3 + int(next() % 40);
    for (int i = 0; i < n; ++i) {
      // Few distinct values: duplicates and points on one ray from the centre.
      const float x = float(int(next() % 5) - 2), z = float(int(next() % 5) - 2), y = float(next() % 2);
      pts.push_back({x, y, z});
      // For a point with x = z = 0 the doubled copy is identical, which puts an exact duplicate
      // right behind it.
      if (next() % 4 == 0) pts.push_back({2 * x, y, 2 * z});
    }
    clsPolygon g;
    for (const clsPoint& p : pts) g.AddPoint(std::make_shared<clsPoint>(p));
    // All coordinates are whole numbers, so no point can coincide with this centre and every point
    // has a real direction from it.
    g.SetCentrePoint(NewPoint(0.5f, 0, 0.25f));
    g.OrderPoints();
    const std::vector<clsPoint> want = OrderByPasses(pts, {0.5f, 0, 0.25f});
    ASSERT_EQ(g.POINTS().size(), want.size()) << round;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(SamePosition(*g.POINTS()[i], want[i])) << round << " " << i;
  }
}

TEST(GeometryPolygon, TransformedKeepsOrderWithNewPoints) {
  clsPolygon g = Ring({{1, 2, 3}, {4, 5, 6}});
  clsTransformer t;
  t.SetShiftZ(-3);
  const clsPolygon m = g.Transformed(t);
  ASSERT_EQ(m.POINTS().size(), 2u);
  EXPECT_TRUE(SamePosition(*m.POINTS()[1], clsPoint{4, 5, 3}));
  // The source keeps its own corners, so moving the transformed polygon's points cannot change it.
  EXPECT_NE(m.POINTS()[0], g.POINTS()[0]);
}

}  // namespace
}  // namespace dorva::fitting
