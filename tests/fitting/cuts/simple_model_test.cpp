#include <gtest/gtest.h>

#include <cmath>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_test_support.h"
#include "fitting/geometry/global3d.h"

namespace dorva::fitting {
namespace {

using namespace testing;

const clsPoint& Corner(const clsPreDefObject& m, size_t polygon, size_t corner) {
  return *m.Polygons().at(polygon).POINTS().at(corner);
}

TEST(SimpleModel, WorkedExample) {
  SharedState s = StartedState();
  clsPreDefObject m(s);
  Apply(m, Proportions{20});
  m.CreateShape();
  ASSERT_EQ(m.Polygons().size(), 25u);
  EXPECT_TRUE(m.SkeletonPoints().empty());
  EXPECT_NEAR(m.Height(), 60.464, 1e-3);
  const double s2 = 1 / std::sqrt(2.0);
  struct Case {
    size_t polygon, corner;
    double x, y, z;
  } cases[] = {
      {0, 0, 27.762, -15, 0},             // T0
      {0, 1, 27.762 * s2, -15, -27.762 * s2},  // T1
      {0, 2, 0, -15, -27.762},            // T2
      {0, 6, 0, -15, 27.762},             // T6
      {1, 2, 50 * s2, 0, 50 * s2},        // U45
      {9, 3, 50, 2, 0},                   // L0
      {17, 2, 0, 45.464, 0},              // culet
  };
  for (const Case& c : cases) {
    const clsPoint& p = Corner(m, c.polygon, c.corner);
    EXPECT_NEAR(p.X, c.x, 1.5e-3) << c.polygon << "/" << c.corner;
    EXPECT_NEAR(p.Y, c.y, 1.5e-3) << c.polygon << "/" << c.corner;
    EXPECT_NEAR(p.z, c.z, 1.5e-3) << c.polygon << "/" << c.corner;
  }
  // Unrounded: T1 is not a whole number in z.
  EXPECT_NE(Corner(m, 0, 1).z, std::nearbyint(Corner(m, 0, 1).z));
  ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 8u);
  EXPECT_EQ(m.GirdlePoly()->POINTS()[0]->z, 50);
  ASSERT_TRUE(m.CentreAxis().has_value());
}

TEST(SimpleModel, ClosedAndWoundOneWayThroughItsMirrors) {
  SharedState s = StartedState();
  clsPreDefObject m(s);
  Apply(m, Proportions{20, 34.5f, 40.75f, 2, 15, 1.3f});
  m.CreateShape();
  const auto edges = DirectedEdges(FacesOf(m.Polygons()));
  for (const auto& [edge, count] : edges) {
    EXPECT_EQ(count, 1);
    EXPECT_EQ(edges.count({edge.second, edge.first}), 1u);
  }
}

TEST(SimpleModel, FirstQuarterSharesItsPointsAndMirrorsOwnTheirs) {
  SharedState s = StartedState();
  clsPreDefObject m(s);
  Apply(m, Proportions{20});
  m.CreateShape();
  const auto& P = m.Polygons();
  auto pt = [&](size_t poly, size_t corner) { return P.at(poly).POINTS().at(corner).get(); };
  struct Same {
    size_t polyA, cornerA, polyB, cornerB;
  } shared[] = {
      {1, 0, 0, 0},   // T0: crown facet 1 and the table
      {1, 1, 0, 7},   // T7
      {5, 0, 0, 7},   // T7: crown facet 2
      {5, 1, 0, 6},   // T6
      {5, 3, 1, 2},   // U45
      {9, 0, 1, 3},   // U0: girdle band 1
      {13, 1, 5, 2},  // U90: girdle band 2
      {13, 3, 9, 2},  // L45
      {17, 0, 9, 3},  // L0: pavilion facet 1
      {21, 2, 17, 2}, // culet
  };
  for (const Same& c : shared) EXPECT_EQ(pt(c.polyA, c.cornerA), pt(c.polyB, c.cornerB)) << c.polyA << "/" << c.cornerA;
  // Mirror images (polygons 2-4 of each group of four) have points no one else holds.
  for (size_t i = 1; i < P.size(); ++i) {
    if ((i - 1) % 4 == 0) continue;
    for (const PointRef& p : P[i].POINTS()) EXPECT_EQ(p.use_count(), 1) << "polygon " << i + 1;
  }
}

TEST(SimpleModel, AspectRatioAndFlatCrown) {
  struct Case {
    int16_t shape;
    float aspect, top;
    double girdleX, girdleZ, tableX, tableZ;
  } cases[] = {
      // A code without a model of its own: R 100 across X, the base radius along Z.
      {99, 2.0f, 34.5f, 100, 50, 100 - 15 / std::tan(34 * kDegToRadSingle), (100 - 15 / std::tan(34 * kDegToRadSingle)) / 2},
      // A crown angle below half a degree: the table takes the full radius.
      {20, 1.0f, 0.4f, 50, 50, 50, 50},
      {20, 1.0f, -0.3f, 50, 50, 50, 50},
  };
  for (const Case& c : cases) {
    SharedState s = StartedState();
    clsPreDefObject m(s);
    Apply(m, Proportions{c.shape, c.top, 40.75f, 2, 15, c.aspect});
    m.CreateShape();
    double maxX = 0, maxZ = 0;
    for (const PointRef& p : m.GirdlePoly()->POINTS()) {
      maxX = std::max(maxX, std::fabs(double(p->X)));
      maxZ = std::max(maxZ, std::fabs(double(p->z)));
    }
    EXPECT_NEAR(maxX, c.girdleX, 1e-4) << c.shape;
    EXPECT_NEAR(maxZ, c.girdleZ, 1e-4) << c.shape;
    EXPECT_NEAR(Corner(m, 0, 0).X, c.tableX, 1e-3) << c.shape;  // T0
    EXPECT_NEAR(-Corner(m, 0, 2).z, c.tableZ, 1e-3) << c.shape; // T2
  }
}

TEST(SimpleModel, LeavesCircularAsTheLastBuildSetIt) {
  for (float aspect : {1.0f, 1.2f}) {
    SharedState s = StartedState();
    clsPreDefObject m(s);
    Apply(m, Proportions{1, 34.5f, 40.75f, 2, 15, aspect});
    m.CreateShape();
    const bool circular = m.Circular();
    m.SetShapeType(20);
    m.CreateShape();
    EXPECT_EQ(m.Circular(), circular) << aspect;
  }
}

}  // namespace
}  // namespace dorva::fitting
