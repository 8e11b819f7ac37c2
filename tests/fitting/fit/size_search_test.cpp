// The fit test on its own rough geometry and the size search against a
// scripted oracle.
#include <gtest/gtest.h>

#include "fit_test_support.h"

namespace dorva::fitting {
namespace {

using namespace fittest;

// A shape whose eight skeleton points all sit at its origin: the probe of a
// single placed point (its shifts), at any size.
std::shared_ptr<clsPreDefObject> PointProbe(SharedState& s) {
  auto m = std::make_shared<clsPreDefObject>(s);
  m->SetShapeType(21);
  m->SetMaxRadius(0);
  m->SetGirdle(0);
  m->rectv();
  return m;
}

std::vector<float> Sizes(const OracleFitter& f) {
  std::vector<float> out;
  for (const auto& t : f.tests) out.push_back(t.size);
  return out;
}

void ExpectSizes(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << "test " << i;
}

TEST(FitterSizeSearch, StepsByTenthsThenHundredthsInSinglePrecision) {
  struct Case {
    const char* name;
    float before;  // BestSize left by an earlier search (fitted up to it)
    float start;
    float limit;   // the oracle fits at sizes up to this
    float result;
    std::vector<float> trace;
  };
  const Case cases[] = {
      {"grows, then refines once", 0, 1.00f, 1.045f, 1.04f, {1.00f, 1.10f, 1.09f, 1.08f, 1.07f, 1.06f, 1.05f, 1.04f, 1.05f}},
      {"a start that does not fit goes down in tenths", 0, 1.25f, 1.045f, 1.04f,
       {1.25f, 1.15f, 1.05f, 0.95f, 1.05f, 1.04f, 1.05f}},
      {"nothing fits: down to BestSize", 0, 0.35f, -1.0f, 0.0f, {0.35f, 0.25f, 0.15f, 0.05f, -0.05f}},
      {"BestSize above every fit stays the result", 2.0f, 1.00f, 1.045f, 2.0f, {1.00f, 1.10f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharedState s = StartedState();
    RecordingHost host(s);
    OracleFitter f(s, host);
    f.SetRough(SquareStack(20, -20, 5, 30));
    f.SetShape(host.shape);
    if (c.before > 0) {
      f.oracle = [&](const clsPreDefObject& m) { return m.Enlargement() <= c.before + 0.0001f; };
      host.shape->SetEnlargement(c.before);
      f.FindBestSize();
      ASSERT_NEAR(f.BestSize(), c.before, 1e-4);
      f.tests.clear();
    }
    f.oracle = [&](const clsPreDefObject& m) { return m.Enlargement() <= c.limit; };
    host.shape->SetEnlargement(c.start);
    const int32_t before = f.Iterations();
    const float r = f.FindBestSize();
    EXPECT_NEAR(r, c.result, 1e-4);
    EXPECT_NEAR(f.BestSize(), std::max(c.result, c.before), 1e-4);
    ExpectSizes(Sizes(f), c.trace);
    EXPECT_EQ(f.Iterations() - before, static_cast<int32_t>(c.trace.size()));
    // The shape is left at the last size tested.
    EXPECT_FLOAT_EQ(host.shape->Enlargement(), f.tests.back().size);
  }
}

TEST(FitterSizeSearch, CancelEndsAfterTheCurrentTestKeepingTheBestSoFar) {
  SharedState s = StartedState();
  RecordingHost host(s);
  OracleFitter f(s, host);
  f.SetRough(SquareStack(20, -20, 5, 30));
  f.SetShape(host.shape);
  f.oracle = [](const clsPreDefObject& m) { return m.Enlargement() <= 3.0f; };
  f.onTest = [&] {
    if (f.tests.size() == 4) f.Cancel();
  };
  host.shape->SetEnlargement(1.0f);
  EXPECT_NEAR(f.FindBestSize(), 1.3f, 1e-4);
  EXPECT_EQ(f.tests.size(), 4u);
}

TEST(FitterSizeSearch, AShapeThatFitsEverywhereStopsAtTheLargestSize) {
  SharedState s = StartedState();
  RecordingHost host(s);
  // The real fit test: a point at the centre of the rough fits at any size
  // but the size box's upper bound.
  clsFitter f(s, host);
  f.SetRough(SquareStack(20, -20, 5, 30));
  f.SetShape(PointProbe(s));
  f.Shape()->SetEnlargement(1);
  const float r = f.FindBestSize();
  EXPECT_GE(r, 9.95f);
  EXPECT_LE(r, clsFitter::kLargestSize);
  EXPECT_LT(f.Iterations(), 200);
  // An oracle that fits at every size is held to the same bound.
  OracleFitter o(s, host);
  o.SetRough(f.Rough());
  o.SetShape(f.Shape());
  o.oracle = [](const clsPreDefObject&) { return true; };
  o.Shape()->SetEnlargement(9.5f);
  EXPECT_LE(o.FindBestSize(), clsFitter::kLargestSize);
}

TEST(FitterSizeSearch, WithoutRoughOrShapeGivesZeroAndTouchesNothing) {
  SharedState s = StartedState();
  RecordingHost host(s);
  host.shape->SetEnlargement(1.5f);
  clsFitter noRough(s, host);
  noRough.SetShape(host.shape);
  EXPECT_EQ(noRough.FindBestSize(), 0.0f);
  EXPECT_FALSE(noRough.TestFit());
  clsFitter noShape(s, host);
  noShape.SetRough(SquareStack(20, -20, 5, 30));
  EXPECT_EQ(noShape.FindBestSize(), 0.0f);
  EXPECT_FALSE(noShape.TestFit());
  EXPECT_EQ(host.shape->Enlargement(), 1.5f);
  EXPECT_EQ(noRough.Iterations() + noShape.Iterations(), 0);
}

TEST(FitterTestFit, APointBetweenPlanesMustLieWithinTheSurfaceJoiningThem) {
  // Planes every 5 from 20 down to -20; all squares of half-width 30 but
  // the plane at 0 and the base plane at -20, which are only 5 wide. Between
  // a wide and a narrow plane the room along x shrinks straight from 30 to 5.
  SharedState s = StartedState();
  RecordingHost host(s);
  auto rough = StackOf(20, -20, 5, [](int32_t y) {
    const double w = (y == 0 || y == -20) ? 5 : 30;
    return std::vector<P2>{{w, w}, {-w, w}, {-w, -w}, {w, -w}};
  });
  clsFitter f(s, host);
  f.SetRough(rough);
  f.SetShape(PointProbe(s));
  struct Case {
    int x, y, z;
    float size;
    bool fits;
    const char* why;
  };
  const Case cases[] = {
      {10, 10, 0, 1, true, "at a wide plane"},
      {10, 5, 0, 1, true, "at a plane's height only that plane counts"},
      {10, 0, 0, 1, false, "at the narrow plane"},
      {10, 3, 0, 1, true, "above the narrow plane, 20 of room"},
      {22, 3, 0, 1, false, "above the narrow plane, beyond its 20"},
      {10, -2, 0, 1, true, "below the narrow plane, 15 of room"},
      {16, -2, 0, 1, false, "below the narrow plane, beyond its 15"},
      {14, -19, 0, 1, false, "in the last slab, near the base plane: 10 of room"},
      {29, -16, 0, 1, false, "in the last slab, inside only the wide plane"},
      {2, -18, 0, 1, true, "inside the base plane too"},
      {10, 20, 0, 1, true, "at the top plane"},
      {10, 21, 0, 1, false, "above the top plane"},
      {2, -21, 0, 1, false, "below the base plane"},
      {29, 10, -30, 1, true, "last pixel inside"},
      {30, 10, 0, 1, false, "first pixel outside"},
      {10, 10, 0, 10, true, "the largest size"},
      {10, 10, 0, 10.01f, false, "above the largest size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    clsPreDefObject& m = *f.Shape();
    m.SetShiftX(static_cast<int16_t>(c.x));
    m.SetShiftY(static_cast<int16_t>(c.y));
    m.SetShiftZ(static_cast<int16_t>(c.z));
    m.SetEnlargement(c.size);
    EXPECT_EQ(f.TestFit(), c.fits);
  }
}

TEST(FitterTestFit, APointOutsideTheOutlineFailsWhateverItsPixelSays) {
  // Squares of half-width 30 every 5 from 20 down to -20. The raster test
  // takes the whole point a corner rounds to and looks at that pixel's
  // centre, which lends up to a unit on the low side; the outer bound takes
  // the corner itself.
  SharedState s = StartedState();
  RecordingHost host(s);
  clsFitter f(s, host);
  f.SetRough(SquareStack(20, -20, 5, 30));
  auto probe = std::make_shared<clsPreDefObject>(s);
  probe->SetShapeType(21);
  clsPolygon corner;
  corner.AddPoint(NewPoint(1, 0, 0));  // one corner, a unit along x at size 1
  probe->Polygons().push_back(corner);
  f.SetShape(probe);
  struct Case {
    int shift_x, y;
    float size;  // the corner at x = shift + size
    bool fits;
    const char* why;
  };
  const Case cases[] = {
      {-31, 10, 1.3f, true, "0.3 inside the left side, at a plane"},
      {-31, 10, 0.6f, false, "0.4 outside the left side, its pixel inside"},
      {-31, 8, 0.6f, false, "the same between two planes inside both by their pixels"},
      {28, 8, 1.4f, true, "0.6 inside the right side"},
      {28, 8, 1.6f, false, "0.4 inside the right side, its pixel outside"},
      {-1, 8, 1, true, "in the middle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    probe->SetShiftX(static_cast<int16_t>(c.shift_x));
    probe->SetShiftY(static_cast<int16_t>(c.y));
    probe->SetShiftZ(0);
    probe->SetEnlargement(c.size);
    EXPECT_EQ(f.TestFit(), c.fits);
  }
}

TEST(FitterTestFit, ShapesWithoutSkeletonPointsAreTestedOnTheirCorners) {
  SharedState s = StartedState();
  RecordingHost host(s);
  clsFitter f(s, host);
  f.SetRough(SquareStack(100, -100, 5, 60));
  auto simple = std::make_shared<clsPreDefObject>(s);
  simple->SetShapeType(20);
  simple->SetAspectRatio(1);
  simple->SetTopAngle(34);
  simple->SetBottomAngle(40);
  simple->SetGirdle(2);
  simple->SetCrownHeight(15);
  simple->CreateShape();
  ASSERT_TRUE(simple->SkeletonPoints().empty());
  auto empty = std::make_shared<clsPreDefObject>(s);
  empty->SetShapeType(21);
  empty->CreateShape();
  struct Case {
    std::shared_ptr<clsPreDefObject> shape;
    float size;
    bool fits;
    const char* why;
  };
  const Case cases[] = {
      {simple, 0.5f, true, "small simple model inside"},
      {simple, 1.3f, false, "radius 65 sticks out of the 60 square"},
      {empty, 0.5f, false, "no points at all"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    c.shape->SetEnlargement(c.size);
    f.SetShape(c.shape);
    EXPECT_EQ(f.TestFit(), c.fits);
  }
}

}  // namespace
}  // namespace dorva::fitting
