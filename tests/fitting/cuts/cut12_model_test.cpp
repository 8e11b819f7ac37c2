/*
 * Builds cut code 12 from known proportions and compares vertices, facets, skeleton and girdle
 * outline with expected numbers. Each model is bound to a started state, takes its proportions
 * through Apply, and is read after CreateShape. A test that wants another radius sets it between
 * those two calls, because Apply sets the aspect ratio and that setter writes the radius for this
 * cut. Where winding or the Circular flag matters, the round cut is built first on the same model
 * as the reference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_test_support.h"

namespace dorva::fitting {
namespace {

using namespace testing;

// The example stone: R 50, pavilion depth 43 %, girdle 6, crown 12, crown angle 29.
Proportions Example() { return Proportions{12, 29, 43, 6, 12}; }

struct Vertex {
  int n;
  double x, y;
  int z;
};

// Hides the helper of the same name in the testing namespace, so calls here need the label
// argument. X and Y get a tolerance because the tables list at most three decimals; Z is a whole
// number and must match exactly.
void ExpectVertices(const clsPreDefObject& m, std::initializer_list<Vertex> vertices, const char* what) {
  for (const Vertex& v : vertices) {
    EXPECT_NEAR(m.VertexX(v.n), v.x, 1e-3) << what << " vertex " << v.n;
    EXPECT_NEAR(m.VertexY(v.n), v.y, 1e-3) << what << " vertex " << v.n;
    EXPECT_EQ(m.VertexZ(v.n), v.z) << what << " vertex " << v.n;
  }
}

TEST(Cut12Model, WorkedExample) {
  SharedState s = StartedState();
  clsPreDefObject m(s);
  Apply(m, Example());
  m.CreateShape();
  // With R 50 the Y levels are percentages of the radius: girdle 6 gives 3, pavilion 43 adds 21.5
  // to reach 24.5 at vertex 1, and crown 12 puts the table at -6.
  ExpectVertices(m,
                 {{1, 0, 24.5, 0},
                  {2, -25, 3, -25},
                  {3, -25, 3, 25},
                  {4, 25, 3, 25},
                  {5, 10.35, 3, -10},
                  {21, -25, -6, 25},
                  {26, 11.115, -4.2, 10},
                  {27, -10, -4.2, -11},
                  {28, 3.351, -6, 25},
                  {29, -4.893, -6, -5},
                  {30, -25, -6, -3}},
                 "example");
  // From the tip at 24.5 to the table at -6.
  EXPECT_NEAR(m.Height(), 30.5, 1e-4);
  ASSERT_EQ(m.Polygons().size(), 40u);
  ASSERT_EQ(m.SkeletonPoints().size(), 32u);
  // No sign pass: the skeleton is the vertex table as written.
  for (int n = 1; n <= 32; ++n) {
    const clsPoint& p = *m.SkeletonPoints()[static_cast<size_t>(n - 1)];
    EXPECT_EQ(p.X, m.VertexX(n));
    EXPECT_EQ(p.Y, m.VertexY(n));
    EXPECT_EQ(p.z, m.VertexZ(n));
  }
  // Every facet has four corners; a repeated vertex makes a triangle.
  for (const clsPolygon& poly : m.Polygons()) EXPECT_EQ(poly.POINTS().size(), 4u);
  const auto& f5 = m.Polygons()[4].POINTS();  // (7, 2, 11, 11)
  EXPECT_TRUE(SamePosition(*f5[2], *f5[3]));
  EXPECT_NE(f5[2], f5[3]) << "each corner is a point of its own";
}

TEST(Cut12Model, EdgeCases) {
  {
    // Flat crown: table points 28 and 30 fall onto 21, 29 onto the far corner.
    SharedState s = StartedState();
    clsPreDefObject m(s);
    Proportions p = Example();
    p.top = 0;
    Apply(m, p);
    m.CreateShape();
    ExpectVertices(m, {{28, -25, -6, 25}, {30, -25, -6, 25}, {29, -25, -6, -25}, {26, -1.95, -4.2, 15}, {27, -15, -4.2, 2}},
                   "flat crown");
  }
  {
    // An odd radius: the halves round to even.
    SharedState s = StartedState();
    clsPreDefObject m(s);
    Proportions p = Example();
    Apply(m, p);
    // Must follow Apply, whose aspect ratio would overwrite it. Half of 45 is 22.5: Z becomes 22
    // or -22, where rounding away from zero would give 23, while X keeps the fraction.
    m.SetMaxRadius(45);
    m.CreateShape();
    EXPECT_EQ(m.VertexZ(2), -22);
    EXPECT_EQ(m.VertexZ(3), 22);
    EXPECT_EQ(m.VertexZ(4), 22);
    EXPECT_EQ(m.VertexZ(21), 22);
    EXPECT_EQ(m.VertexZ(20), -22);
    EXPECT_FLOAT_EQ(m.VertexX(4), 22.5f);
  }
  {
    // No radius: facets and girdle at the origin, no skeleton.
    SharedState s = StartedState();
    clsPreDefObject m(s);
    Apply(m, Example());
    m.SetMaxRadius(0);
    m.CreateShape();
    ASSERT_EQ(m.Polygons().size(), 40u);
    for (const clsPolygon& poly : m.Polygons()) {
      for (const PointRef& q : poly.POINTS()) EXPECT_TRUE(q->X == 0 && q->Y == 0 && q->z == 0);
    }
    EXPECT_TRUE(m.SkeletonPoints().empty());
    ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 6u);
    for (const PointRef& q : m.GirdlePoly()->POINTS()) EXPECT_TRUE(q->X == 0 && q->Y == 0 && q->z == 0);
  }
}

TEST(Cut12Model, SizeDoesNotDependOnTheViewShown) {
  ExpectSizeIndependentOfTheViewShown(Example(), 32);
}

// The round build turns the flag on first, so the second build has to clear it; a fresh model
// could pass with a flag nobody touched.
TEST(Cut12Model, QuarterDiscIsNotCircular) {
  SharedState s = StartedState();
  clsPreDefObject m(s);
  Apply(m, Proportions{1});
  m.CreateShape();
  ASSERT_TRUE(m.Circular());
  Apply(m, Example());
  m.CreateShape();
  EXPECT_FALSE(m.Circular()) << "the fitter must turn it about Y";
}

// Keeps the sign that tells the winding in the X-z plane: (0,0), (1,0), (1,1) gives 0.5, and the
// reverse order gives -0.5.
double SignedShoelace(const clsPolygon& poly) {
  double s = 0;
  const auto& p = poly.POINTS();
  for (size_t i = 0; i < p.size(); ++i) {
    const clsPoint& a = *p[i];
    const clsPoint& b = *p[(i + 1) % p.size()];
    s += double(a.X) * b.z - double(b.X) * a.z;
  }
  return s / 2;
}

TEST(Cut12Model, GirdleOutlineIsTheUpperRingWoundLikeTheRound) {
  SharedState s = StartedState();
  clsPreDefObject m(s);
  Apply(m, Proportions{1});
  m.CreateShape();
  const double roundArea = SignedShoelace(*m.GirdlePoly());
  Apply(m, Example());
  m.CreateShape();
  const clsPolygon& girdle = *m.GirdlePoly();
  const int order[] = {20, 25, 24, 23, 22, 3};
  ASSERT_EQ(girdle.POINTS().size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    const clsPoint& p = *girdle.POINTS()[i];
    EXPECT_EQ(p.X, m.VertexX(order[i]));
    EXPECT_EQ(p.Y, 0);
    EXPECT_EQ(p.z, m.VertexZ(order[i]));
  }
  EXPECT_GT(SignedShoelace(girdle) * roundArea, 0) << "same winding as the round";
  // Close to a quarter disc of radius R = 50 (the arc is cut by chords).
  EXPECT_NEAR(girdle.Area() / (std::numbers::pi * 2500 / 4), 1.0, 0.1);
  // The girdle slice of the stone has the same outline (the walls give the corner).
  const clsPolygon slice = m.IntersectionPoly(1, false, true);
  // Plane Y = 1 cuts the girdle walls, which stand between Y 0 and 3. The slice is unplaced, like
  // the outline, and ordered, since an area needs its corners in ring order.
  EXPECT_NEAR(slice.Area() / girdle.Area(), 1.0, 0.05);
}

}  // namespace
}  // namespace dorva::fitting
