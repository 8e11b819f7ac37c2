/*
 * Builds baguette models from rows of proportions and checks their vertices, facets, outline and
 * height against hand-worked numbers. The tapered worked example fixes the numbering: vertices
 * count from 1, while the skeleton and polygon lists count from 0. The edge rows then vary taper,
 * depth, ratio and crown angle.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_test_support.h"

namespace dorva::fitting {
namespace {

using namespace testing;

// R 100 (L/W 2), girdle 3, crown 15, pavilion depth 45 %, crown angle 34,
// narrow end 60 % of the wide one: C 125, E 75.
Proportions Example() { return Proportions{7, 34, 45, 3, 15, 2, 60, 0}; }

TEST(BaguetteModel, WorkedExample) {
  // Each keel end lies half the local width inside the stone's end: 100 - 37.5 = 62.5 at the
  // narrow end, 100 - 62.5 = 37.5 at the wide one. Halves round to even, giving 62 and 38, yet the
  // expected depth fits the unrounded position: 3 + 0.9 x 42.19 = 40.97.
  BuiltCut b(Example());
  const clsPreDefObject& m = b.model;
  // The keel ran from Z -62 (rnd -62.5) to 38 (rnd 37.5) before the mirror.
  ExpectVertices(m, {{1, 0, 40.97, 62},
                       {2, 0, 52.22, -38},
                       {11, 37.50, 3.00, 100},
                       {12, 62.50, 3.00, -100},
                       {13, -62.50, 3.00, -100},
                       {14, -37.50, 3.00, 100},
                       {15, 37.50, 0, 100},
                       {27, 20.82, -15.00, 83},
                       {28, 34.70, -15.00, -72},
                       {30, -20.82, -15.00, 83}},
                 6e-3);
  // Down to the deeper keel end, at the wide end: 15 + 3 + 49.22.
  EXPECT_NEAR(m.Height(), 67.22, 5e-3);
  EXPECT_FALSE(m.Circular());
  ASSERT_EQ(m.Polygons().size(), 29u);
  ASSERT_EQ(m.SkeletonPoints().size(), 30u);
  for (int v = 1; v <= 30; ++v) ExpectSkeletonIsVertex(m, static_cast<size_t>(v - 1), v);
  for (int face = 1; face <= 29; ++face) {
    EXPECT_EQ(m.Polygons()[static_cast<size_t>(face - 1)].POINTS().size(), face == 7 || face == 10 ? 3u : 4u) << face;
  }
  // The outline is the girdle ring at Y 0, vertices 15 to 18, not the ring 11 to 14 at Y 3.
  ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 4u);
  for (int i = 0; i < 4; ++i) ExpectOutlineIsVertex(m, static_cast<size_t>(i), 15 + i);
}

TEST(BaguetteModel, EdgeRows) {
  struct Case {
    const char* what;
    Proportions row;
    std::function<void(const clsPreDefObject&)> check;
  };
  const Case cases[] = {
      {"no taper: a rectangle R wide and L long, the keel level", {7, 34, 45, 3, 15, 2, 100, 0},
       [](const clsPreDefObject& m) {
         // These are both girdle rings. Without taper their corners differ only in sign, hence the
         // absolute values.
         for (int n = 11; n <= 18; ++n) {
           EXPECT_FLOAT_EQ(std::fabs(m.VertexX(n)), 50) << n;
           EXPECT_EQ(std::abs(m.VertexZ(n)), 100) << n;
         }
         EXPECT_FLOAT_EQ(m.VertexY(1), m.VertexY(2));
         EXPECT_EQ(m.VertexZ(1), 50);
         EXPECT_EQ(m.VertexZ(2), -50);
         EXPECT_NEAR(m.Height(), 15 + 3 + 45, 1e-4);
       }},
      {"pavilion depth 44.5 is taken as 44", {7, 34, 44.5f, 3, 15, 2, 100, 0},
       [](const clsPreDefObject& m) {
         // Halves round to even, so 44.5 drops to 44 where rounding up would give 45.
         EXPECT_NEAR(m.VertexY(1), 3 + 44, 1e-4);
         EXPECT_NEAR(m.Height(), 15 + 3 + 44, 1e-4);
       }},
      {"L/W below 1: the keel's ends change places", {7, 34, 45, 3, 15, 0.8f, 100, 0},
       [](const clsPreDefObject& m) {
         // R 40, L 32: the narrow end's keel point at -0.5 (L - R) = 4 before the mirror.
         EXPECT_EQ(m.VertexZ(1), -4);
         EXPECT_EQ(m.VertexZ(2), 4);
       }},
      {"crown angle rounding to 0: the crown rings stand on the girdle corners", {7, 0.4f, 45, 3, 15, 2, 60, 0},
       [](const clsPreDefObject& m) {
         // Maps the three crown rings of four onto the girdle corners: 19, 23 and 27 all compare
         // with 15.
         for (int n = 19; n <= 30; ++n) {
           EXPECT_EQ(m.VertexX(n), m.VertexX(15 + (n - 15) % 4)) << n;
           EXPECT_EQ(m.VertexZ(n), m.VertexZ(15 + (n - 15) % 4)) << n;
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuiltCut b(c.row);
    const clsPreDefObject& m = b.model;
    ASSERT_EQ(m.Polygons().size(), 29u);
    c.check(m);
  }
}

}  // namespace
}  // namespace dorva::fitting
