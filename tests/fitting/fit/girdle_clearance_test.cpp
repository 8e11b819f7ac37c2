// The girdle clearance of a fitted round in stacks of rectangles.
#include <gtest/gtest.h>

#include "fit_test_support.h"

namespace dorva::fitting {
namespace {

using namespace fittest;

struct Rect {
  int x0, x1, z0, z1;  // pixels x0 .. x1 - 1, z0 .. z1 - 1 are inside
  bool Holds(long x, long z) const { return x >= x0 && x < x1 && z >= z0 && z < z1; }
};

RoughRef RectStack(const Rect& r) {
  return StackOf(20, -20, 5, [=](int32_t) {
    return std::vector<P2>{{double(r.x1), double(r.z1)}, {double(r.x0), double(r.z1)}, {double(r.x0), double(r.z0)},
                           {double(r.x1), double(r.z0)}};
  });
}

struct Clearances {
  int touches = 0, smallest = 1000, largest = -1000;
  double sum = 0;
};

// The walk outward from the axis, by the rectangle's own rule.
Clearances Expected(const clsPreDefObject& shape, const Rect& r) {
  Clearances c;
  for (const PointRef& g : shape.GirdlePoly()->POINTS()) {
    const clsPoint p = shape.TransformPoint(*g, false);
    const double d = std::hypot(double(p.X), double(p.z));
    const double ux = d > 0 ? p.X / d : 1, uz = d > 0 ? p.z / d : 0;
    int k = 0;
    if (r.Holds(std::lround(p.X), std::lround(p.z))) {
      int j = 0;
      while (r.Holds(std::lround(ux * (d + j)), std::lround(uz * (d + j)))) ++j;
      k = j - 1;
    }
    c.touches += k <= 1;
    c.smallest = std::min(c.smallest, k);
    c.largest = std::max(c.largest, k);
    c.sum += k;
  }
  return c;
}

TEST(FitterGirdleClearance, TouchesSmallestLargestAndMean) {
  struct Case {
    const char* why;
    Rect rough;
    int shiftX;
    int touches, smallest, largest;  // -1: as the independent walk gives
  };
  const Case cases[] = {
      {"room all round", {-60, 60, -60, 60}, 0, 0, 9, -1},
      {"touching on two sides", {-51, 51, -51, 51}, 0, -1, 0, -1},
      // Fourteen girdle points lie outside the thin strip and touch it; the
      // one on the axis walks along +X (39 to the strip's end, 119 the other
      // way), the one at x = -100 outward along -X.
      {"outside points and one on the axis", {-120, 40, -2, 2}, -50, 14, 0, 39},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SharedState s = StartedState();
    RecordingHost host(s);
    clsFitter f(s, host);
    f.SetRough(RectStack(c.rough));
    f.SetShape(host.shape);
    PlacePlan(s, 0.5f, 0, 0, 0);
    host.ShapeRef();
    host.shapeRefs = 0;
    // The fit is in the plan; golai takes the shape from there.
    PlacePlan(s, 1.0f, c.shiftX, 0, 0);
    s.fitting.GirdleTouchCount = 99;
    f.golai();
    ASSERT_EQ(host.shapeRefs, 1);
    const Clearances want = Expected(*host.shape, c.rough);
    const double D = s.plan.Diameter[0];
    EXPECT_EQ(s.fitting.GirdleTouchCount, c.touches >= 0 ? c.touches : want.touches);
    EXPECT_EQ(s.acq.DiameterMin, D + (c.smallest >= 0 ? c.smallest : want.smallest));
    EXPECT_EQ(s.acq.DiameterMax, D + (c.largest >= 0 ? c.largest : want.largest));
    EXPECT_EQ(s.fitting.GirdleTouchCount, want.touches);
    EXPECT_EQ(s.acq.DiameterMin, D + want.smallest);
    EXPECT_EQ(s.acq.DiameterMax, D + want.largest);
    EXPECT_NEAR(s.acq.DiameterMean, D + want.sum / 16, 1e-9);
    EXPECT_LE(s.acq.DiameterMin, s.acq.DiameterMax);
    // golai measures; it moves nothing.
    EXPECT_EQ(host.Count("Finished"), 0);
  }
}

}  // namespace
}  // namespace dorva::fitting
