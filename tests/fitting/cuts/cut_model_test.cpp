/*
 * Checks what the cut model promises whatever the cut: setter side effects, dispatch by cut code,
 * placement of points, plane sections and finite output for extreme input. Setters feed either the
 * next build or the placement; CreateShape fills polygons, skeleton, outline and height, and
 * TransformedPoint and IntersectionPoly then read the built facets through the placement.
 * Table-driven tests mostly make a new state and model per row, so no row inherits values from the
 * one before. Some tests skip CreateShape and call a single builder or hand in polygons directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_test_support.h"

namespace dorva::fitting {
namespace {

using testing::Apply;
using testing::Proportions;

TEST(CutModel, NewInstanceHoldsItsCreationValues) {
  SharedState s = testing::StartedState();
  clsPreDefObject m(s);
  EXPECT_EQ(m.Diameter(), 100.0f);
  EXPECT_EQ(m.Corner(), 0.0f);
  EXPECT_FALSE(m.CornerIsSet());
  EXPECT_EQ(m.Enlargement(), 1.0f);
  EXPECT_EQ(m.MaxRadius(), 50.0f);
  EXPECT_EQ(m.BaseRadius(), 50.0f);
  EXPECT_EQ(m.AspectRatio(), 1.0f);
  EXPECT_EQ(m.Density(), 1.0f);
  EXPECT_EQ(m.calibration(), 1.0f);
  EXPECT_EQ(m.GirdlePoly(), nullptr);
  EXPECT_TRUE(m.Polygons().empty());
  EXPECT_TRUE(m.SkeletonPoints().empty());
  // Diameter is twice the radius times enlargement times calibration: 100 * 6.5 * 0.01 = 6.5.
  m.Setcalibration(0.01f);
  m.SetEnlargement(6.5f);
  EXPECT_FLOAT_EQ(m.Diameter(), 6.5f);
}

// A value beyond 180 either way is moved by 360 one time only: 190 becomes -170 and 540 becomes
// 180, but 900 stops at 540. Both 180 and -180 are kept as given. The model reports the X rotation
// with the sign it was set with, while the placement holds it negated.
TEST(CutModel, RotationSettersWrapOnceAndTiltGoesInNegated) {
  struct Case {
    int16_t set, held;
  } cases[] = {{190, -170}, {-200, 160}, {540, 180}, {180, 180}, {-180, -180}, {0, 0}, {900, 540}};
  for (const Case& c : cases) {
    SharedState s = testing::StartedState();
    clsPreDefObject m(s);
    m.SetRotationX(c.set);
    m.SetRotationY(c.set);
    m.SetRotationZ(c.set);
    EXPECT_EQ(m.RotationX(), c.held) << c.set;
    EXPECT_EQ(m.RotationY(), c.held) << c.set;
    EXPECT_EQ(m.RotationZ(), c.held) << c.set;
    EXPECT_EQ(m.Placement().RotationX(), -c.held) << c.set;
    EXPECT_EQ(m.Placement().RotationY(), c.held) << c.set;
    EXPECT_EQ(m.Placement().RotationZ(), c.held) << c.set;
  }

  // RotationX 30 turns (0, 1, 0) by -30 degrees about X: z goes negative.
  SharedState s = testing::StartedState();
  clsPreDefObject m(s);
  m.SetRotationX(30);
  const clsPoint p = m.TransformPoint(clsPoint{0, 1, 0}, false);
  EXPECT_NEAR(p.X, 0, 1e-6);
  EXPECT_NEAR(p.Y, std::cos(std::numbers::pi / 6), 1e-6);
  EXPECT_NEAR(p.z, -0.5, 1e-6);
}

TEST(CutModel, SizeChangeOnlyOnARealEnlargementChange) {
  SharedState s = testing::StartedState();
  clsPreDefObject m(s);
  int raised = 0;
  // Counts the notifications. The first step sets the creation value 1 again and must stay silent;
  // after that only a value different from the held one counts, so six steps give three calls.
  m.SizeChange = [&raised] { ++raised; };
  struct Step {
    float enlargement;
    int raisedAfter;
  } steps[] = {{1.0f, 0}, {2.0f, 1}, {2.0f, 1}, {0.5f, 2}, {0.5f, 2}, {1.0f, 3}};
  for (const Step& st : steps) {
    m.SetEnlargement(st.enlargement);
    EXPECT_EQ(raised, st.raisedAfter) << st.enlargement;
    EXPECT_EQ(m.Placement().Scaling(), st.enlargement);
  }
  // Neither placement moves nor a rebuild raise it.
  m.SetRotationY(45);
  m.SetShiftX(10);
  Apply(m, Proportions{});
  m.CreateShape();
  EXPECT_EQ(raised, 3);
}

// The cut code goes in first because the ratio setter reads it. Code 1 stores the ratio but leaves
// the radius at 50, while code 2 stretches it to 50 * 1.5 = 75 and code 12 to 50 * 2 = 100.
TEST(CutModel, AspectRatioReadsTheCutCode) {
  struct Case {
    int16_t shape;
    float ratio, maxRadius;
  } cases[] = {{1, 1.5f, 50}, {2, 1.5f, 75}, {12, 2.0f, 100}, {20, 1.0f, 50}};
  for (const Case& c : cases) {
    SharedState s = testing::StartedState();
    clsPreDefObject m(s);
    m.SetShapeType(c.shape);
    m.SetAspectRatio(c.ratio);
    EXPECT_EQ(m.MaxRadius(), c.maxRadius) << c.shape;
    EXPECT_EQ(m.AspectRatio(), c.ratio);
  }
}

// At the creation size a percentage and its thickness are the same number.
TEST(CutModel, ThicknessSettersFollowTheirPercentages) {
  SharedState s = testing::StartedState();
  clsPreDefObject m(s);
  m.SetGirdle(2);
  m.SetCrownHeight(15);
  m.SetCorner(4);
  EXPECT_FLOAT_EQ(m.GirdleThickness(), 2);
  EXPECT_FLOAT_EQ(m.CrownThickness(), 15);
  EXPECT_TRUE(m.CornerIsSet());
  EXPECT_FLOAT_EQ(m.CornerSize(), 4);
  // Zero is a corner too: setting it leaves the flag on. This is why Apply skips the call for a
  // zero corner instead of passing it through.
  m.SetCorner(0);
  EXPECT_TRUE(m.CornerIsSet());
}

TEST(CutModel, WeightAndVolumeFollowTheCurrentPlan) {
  SharedState s = testing::StartedState();
  s.plan.Weight[0] = 1.25;
  s.plan.Weight[1] = 0.75;
  clsPreDefObject m(s);
  m.SetDensity(0.5f);
  struct Case {
    int16_t plan;
    float weight;
  } cases[] = {{0, 1.25f}, {1, 0.75f}};
  for (const Case& c : cases) {
    // The plan is switched after the model was made, so the weight has to be looked up in the
    // shared state on each call. Volume is that weight over the density: 1.25 / 0.5 = 2.5 for plan
    // 0 and 1.5 for plan 1.
    s.CurrentPlan = c.plan;
    EXPECT_EQ(m.Weight(), c.weight) << c.plan;
    EXPECT_EQ(m.Volume(), c.weight / 0.5f) << c.plan;
  }
}

// The pair of counts serves as the fingerprint of the builder that ran. Codes 0 and 99 give the
// same pair as 20, so an unknown code still yields a body, whereas 21 yields no facets at all.
TEST(CutModel, CreateShapeDispatchesByCutCode) {
  struct Case {
    int16_t shape;
    size_t polygons, skeleton;
  } cases[] = {{1, 65, 57}, {7, 29, 30}, {8, 59, 58}, {9, 22, 22}, {10, 61, 47}, {11, 73, 70}, {12, 40, 32}, {20, 25, 0}, {0, 25, 0}, {2, 159, 55}, {3, 124, 120}, {4, 89, 89}, {5, 103, 100}, {6, 61, 41}, {99, 25, 0}, {21, 0, 0}};
  for (const Case& c : cases) {
    SharedState s = testing::StartedState();
    clsPreDefObject m(s);
    Apply(m, Proportions{c.shape});
    m.CreateShape();
    EXPECT_EQ(m.Polygons().size(), c.polygons) << c.shape;
    EXPECT_EQ(m.SkeletonPoints().size(), c.skeleton) << c.shape;
  }
}

TEST(CutModel, PlaneCodeAndZeroRadiusKeepThePreviousOutlineAndHeight) {
  SharedState s = testing::StartedState();
  clsPreDefObject m(s);
  Apply(m, Proportions{1});
  m.CreateShape();
  const auto brilliantGirdle = m.GirdlePoly();
  const float brilliantHeight = m.Height();
  ASSERT_EQ(brilliantGirdle->POINTS().size(), 16u);

  m.SetShapeType(21);
  // The request is raised before the build to show that CreateShape resets it, even for a code
  // that produces no facets.
  m.CancelCreate();
  EXPECT_TRUE(m.CancelRequested());
  m.CreateShape();
  EXPECT_FALSE(m.CancelRequested());
  EXPECT_TRUE(m.Polygons().empty());
  EXPECT_TRUE(m.SkeletonPoints().empty());
  // Compares the pointers, not the corners: the outline must be the very object left by the round
  // build.
  EXPECT_EQ(m.GirdlePoly(), brilliantGirdle);
  EXPECT_EQ(m.Height(), brilliantHeight);
  EXPECT_TRUE(m.Circular());

  // Cut 12 with no radius builds facets at the origin and keeps the height.
  m.SetShapeType(12);
  m.SetMaxRadius(0);
  m.CreateShape();
  EXPECT_EQ(m.Polygons().size(), 40u);
  EXPECT_TRUE(m.SkeletonPoints().empty());
  EXPECT_EQ(m.Height(), brilliantHeight);
}

// Polygon and point numbers start at 1, so 0 is out of range and so is one past the end: polygon
// 66 of 65, or point 5 of a four-cornered facet.
TEST(CutModel, TransformedPointGivesNothingOutOfRange) {
  SharedState s = testing::StartedState();
  clsPreDefObject m(s);
  Apply(m, Proportions{1});
  m.CreateShape();
  m.SetEnlargement(2);
  m.SetShiftY(7);
  struct Case {
    int poly, point;
    bool found;
  } cases[] = {{0, 1, false}, {66, 1, false}, {1, 0, false}, {1, 5, false}, {9, 4, false},
               {9, 3, true},  {1, 4, true},   {65, 8, true},  {65, 9, false}};
  for (const Case& c : cases) {
    const auto p = m.TransformedPoint(c.poly, c.point, false);
    ASSERT_EQ(p.has_value(), c.found) << c.poly << "/" << c.point;
    // The lookup below subtracts 1 from both numbers, so a row with a 0 must not get there.
    if (!p) continue;
    const clsPoint& corner = *m.Polygons()[static_cast<size_t>(c.poly - 1)].POINTS()[static_cast<size_t>(c.point - 1)];
    EXPECT_FLOAT_EQ(p->X, corner.X * 2);
    // Scaling comes before the shift; the other way round the 7 would be doubled as well.
    EXPECT_FLOAT_EQ(p->Y, corner.Y * 2 + 7);
    EXPECT_FLOAT_EQ(p->z, corner.z * 2);
  }
}

TEST(CutModel, TransformPointAppliesTheViewOnlyWhenAsked) {
  SharedState s = testing::StartedState();
  clsPreDefObject m(s);
  m.SetShiftX(5);
  auto view = std::make_shared<clsTransformer>();
  // Both calls include the placement's X shift, 1 + 5 = 6. The view's Z shift turns 3 into 103
  // only in the call that asks for it.
  view->SetShiftZ(100);
  m.SetViewTransform(view);
  const clsPoint placed = m.TransformPoint(clsPoint{1, 2, 3}, false);
  const clsPoint viewed = m.TransformPoint(clsPoint{1, 2, 3}, true);
  EXPECT_EQ(placed.X, 6);
  EXPECT_EQ(placed.z, 3);
  EXPECT_EQ(viewed.X, 6);
  EXPECT_EQ(viewed.z, 103);
}

TEST(CutModel, IntersectionPolyTakesAtMostTwoPointsPerFacetInEdgeOrder) {
  SharedState s = testing::StartedState();
  clsPreDefObject m(s);
  // A zigzag facet crossing the plane four times gives its first two.
  clsPolygon zigzag;
  for (const clsPoint& p : {clsPoint{0, 0, 0}, clsPoint{10, 10, 0}, clsPoint{10, 0, 10}, clsPoint{0, 10, 10}}) {
    zigzag.AddPoint(NewPoint(p.X, p.Y, p.z));
  }
  // Puts the facet in without a build. Plane Y = 5 meets its edges at (5, 0), (10, 5), (5, 10) and
  // (0, 5) in X and z, and only the first two are kept.
  m.SetPolygons({zigzag});
  const clsPolygon cut = m.IntersectionPoly(5, false, false);
  ASSERT_EQ(cut.POINTS().size(), 2u);
  EXPECT_FLOAT_EQ(cut.POINTS()[0]->X, 5);
  EXPECT_FLOAT_EQ(cut.POINTS()[0]->z, 0);
  EXPECT_FLOAT_EQ(cut.POINTS()[1]->X, 10);
  EXPECT_FLOAT_EQ(cut.POINTS()[1]->z, 5);
}

TEST(CutModel, IntersectionPolyOfTheSlabOrdersAndDropsSharedCorners) {
  SharedState s = testing::StartedState();
  clsPreDefObject m(s);
  m.SetShapeType(2);
  m.SetAspectRatio(2);  // R 100, L 200
  m.SetGirdle(10);      // slab height 0.01 * 10 * 100 = 10
  // Called directly, so the slab is tested apart from the dispatch. It takes its size from the
  // setters above, which therefore have to run first.
  m.rectv();
  ASSERT_EQ(m.Polygons().size(), 6u);
  ASSERT_EQ(m.SkeletonPoints().size(), 8u);
  EXPECT_FLOAT_EQ(m.Height(), 10);
  EXPECT_FALSE(m.Circular());

  // Four side walls, two points each; every corner shows up twice.
  EXPECT_EQ(m.IntersectionPoly(4, false, false).POINTS().size(), 8u);
  const clsPolygon ordered = m.IntersectionPoly(4, false, true);
  ASSERT_EQ(ordered.POINTS().size(), 4u);
  EXPECT_FLOAT_EQ(ordered.Area(), 100 * 200);
  // Lies below the smallest angle atan2 can return, so the first corner passes. The strict
  // comparison then proves both the turning direction and that no corner is repeated.
  float lastAngle = -10;
  for (const PointRef& p : ordered.POINTS()) {
    EXPECT_FLOAT_EQ(std::fabs(p->X), 50);
    EXPECT_FLOAT_EQ(std::fabs(p->z), 100);
    const float angle = std::atan2(p->z, p->X);
    EXPECT_GT(angle, lastAngle);
    lastAngle = angle;
  }
  // Placed: shifted plane, shifted outline.
  m.SetShiftY(20);
  m.SetShiftX(3);
  // The shift by 20 carries the section from plane 4 to plane 24, and plane 4 now misses the slab.
  // X runs from -47 to 53, hence the 3 taken off before comparing.
  const clsPolygon placed = m.IntersectionPoly(24, true, true);
  ASSERT_EQ(placed.POINTS().size(), 4u);
  for (const PointRef& p : placed.POINTS()) EXPECT_FLOAT_EQ(std::fabs(p->X - 3), 50);
  EXPECT_TRUE(m.IntersectionPoly(4, true, true).POINTS().empty());
}

// The model's own ordering is held against OrderPoints applied to the raw section, over turned,
// scaled and shifted stones. The planes from -120 to 120 may also miss the stone; the two results
// must then agree in size as well.
TEST(CutModel, OrderedOutlineIsThePolygonOrderingOfTheRawOutline) {
  struct Case {
    int16_t shape, rx, ry, rz, shiftY;
    float enlargement;
  } cases[] = {{1, 0, 0, 0, 0, 1}, {1, 7, 33, -4, -40, 2.37f}, {12, 0, 0, 0, 0, 1}, {12, -20, 95, 11, 30, 1.5f},
               {20, 3, -120, 0, 10, 0.8f}};
  for (const Case& c : cases) {
    SharedState s = testing::StartedState();
    clsPreDefObject m(s);
    Apply(m, Proportions{c.shape, 34.5f, 40.75f, 2, 15});
    if (c.shape == 12) m.SetBottomAngle(43);
    m.CreateShape();
    m.SetEnlargement(c.enlargement);
    m.SetRotationX(c.rx);
    m.SetRotationY(c.ry);
    m.SetRotationZ(c.rz);
    m.SetShiftY(c.shiftY);
    for (int y = -120; y <= 120; y += 3) {
      clsPolygon raw = m.IntersectionPoly(static_cast<int16_t>(y), true, false);
      const clsPolygon ordered = m.IntersectionPoly(static_cast<int16_t>(y), true, true);
      // OrderPoints works in place, which is why raw is not const. One or two points form no ring
      // and are compared as they came.
      if (raw.POINTS().size() > 2) raw.OrderPoints();
      ASSERT_EQ(ordered.POINTS().size(), raw.POINTS().size()) << c.shape << " y " << y;
      for (size_t i = 0; i < raw.POINTS().size(); ++i) {
        EXPECT_TRUE(SamePosition(*ordered.POINTS()[i], *raw.POINTS()[i])) << c.shape << " y " << y << " #" << i;
      }
    }
  }
}

TEST(CutModel, AnyProportionsGiveFiniteCoordinates) {
  // Just under the largest float, about 3.4e38, so merely doubling it in float overflows to
  // infinity.
  constexpr float kHuge = 3e38f;
  struct Case {
    float top, bottom, girdle, crown, aspect;
    float radius;  // 0: as the aspect ratio makes it
    int16_t lowerPercent;
  } cases[] = {
      {0, 0, 0, 0, 1, 0, 0},          {90, 90, 2, 15, 1, 0, 0},        {-30, -40, 2, 15, 1, 0, 0},
      {180, 180, 30, 30, 1, 0, 0},    {0.4f, 89.6f, 2, 15, 1, 0, 0},   {34, 41, -5, -10, 1, 0, 0},
      {34, 41, 2, 15, 1, -50, 0},     {34, 41, 2, 15, -2, 0, 0},       {34, 41, 2, 15, 1, 0, -300},
      {34, 41, 2, 15, 1, 0, 32767},   {1e-40f, 1e-40f, 2, 15, 1, 0, 0}, {1e9f, -1e9f, 2, 15, 1, 0, 0},
      {34, 41, kHuge, kHuge, 1, 0, 0}, {34, 41, 2, 15, kHuge, 0, 0},    {270, 360, 2, 15, 1, 1e30f, 0},
      // Crown angles that zero a fancy cut's tangents; ratios no plan holds.
      {2, 41, 2, 15, 1.5f, 0, 0},      {5, 41, 2, 15, 1.5f, 0, 0},      {8, 41, 2, 15, 1.5f, 0, 0},
      {9, 41, 2, 15, 1.5f, 0, 0},      {-5, 41, 2, 15, 1.5f, 0, 0},     {10, 41, 30, 30, 1, 0, 0},
      {34, 41, 2, 15, 0, 0, 0},        {34, 41, 2, 15, 0.5f, 0, 0},     {34, 41, 2, 15, 1e-3f, 0, 0},
  };
  // Taper and corner cut of the same rows (read by the step cuts only):
  // the baguette's ends meet at -100, the radiant's tangents vanish at 5.
  const float tapers[] = {0,  5,   4.99f, -100, 100, 1e-40f, 1e9f, kHuge, -kHuge, 90, 10, 3,  95, 1e30f, -1,
                          15, 100, 58,    0,    60,  1,      2,    50,    100};
  // Matched to the cases by index, like the tapers: a new case needs an entry in both arrays at
  // the same position, and the assertion below catches a missing one. A 0 here leaves the corner
  // unset, because Apply skips it.
  const float corners[] = {0,  100, -50, kHuge, 1e30f, 10, -kHuge, 0,  200, 15, 1e-40f, 50, 0, 10, 1e9f,
                           10, 0,   15,  100,   0,     5,  10,     15, 0};
  static_assert(std::size(tapers) == std::size(cases) && std::size(corners) == std::size(cases));
  // Each code is built with each row. Code 21 is left out because it makes no polygons, and the
  // check for a non-empty mesh would fail.
  for (int16_t shape : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20}) {
    for (size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      SharedState s = testing::StartedState();
      s.shell.settings.GirdleLowerPercent = c.lowerPercent;
      clsPreDefObject m(s);
      Apply(m, Proportions{shape, c.top, c.bottom, c.girdle, c.crown, c.aspect, tapers[i], corners[i]});
      // Comes after Apply, which would otherwise replace the radius through the aspect ratio.
      if (c.radius != 0) m.SetMaxRadius(c.radius);
      m.CreateShape();
      // Without this an empty mesh would pass, since the loops below would have nothing to look
      // at.
      ASSERT_FALSE(m.Polygons().empty());
      auto finite = [](const clsPoint& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.z); };
      for (const clsPolygon& poly : m.Polygons()) {
        for (const PointRef& p : poly.POINTS()) ASSERT_TRUE(finite(*p)) << shape << ": " << c.top << "/" << c.bottom;
      }
      for (const PointRef& p : m.SkeletonPoints()) ASSERT_TRUE(finite(*p)) << shape;
      for (const PointRef& p : m.GirdlePoly()->POINTS()) ASSERT_TRUE(finite(*p)) << shape;
      EXPECT_TRUE(std::isfinite(m.Height())) << shape << ": " << c.top << "/" << c.bottom;
      // The sections only have to return for such input; their points are not compared.
      for (int16_t y : {-20, 0, 1, 30}) m.IntersectionPoly(y, true, true);
    }
  }
}

TEST(CutModel, OctagonIsBothTheOnePolygonAndTheGirdle) {
  SharedState s = testing::StartedState();
  clsPreDefObject m(s);
  m.SetMaxRadius(40);
  m.octv();
  ASSERT_EQ(m.Polygons().size(), 1u);
  ASSERT_NE(m.GirdlePoly(), nullptr);
  EXPECT_EQ(m.GirdlePoly()->POINTS().size(), 8u);
  EXPECT_TRUE(m.Circular());
  EXPECT_EQ(m.Height(), 0);
  // Regular octagon of radius 40: area 2 sqrt 2 R^2.
  EXPECT_NEAR(m.GirdlePoly()->Area(), 2 * std::sqrt(2.0) * 1600, 0.05);
}

}  // namespace
}  // namespace dorva::fitting
