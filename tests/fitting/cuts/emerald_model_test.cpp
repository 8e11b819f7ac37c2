/*
 * Builds the emerald cut from one row of proportions and checks the finished model's vertices,
 * facets, skeleton and girdle outline. The first test pins numbers worked out by hand for an
 * ordinary stone; the second runs a table of extreme rows, each with its own check. Every model is
 * built afresh from its row, so no state passes between rows. Y is positive toward the pavilion
 * and negative toward the crown.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_test_support.h"

namespace dorva::fitting {
namespace {

using namespace testing;

// R 70 (L/W 1.4), girdle 3, crown 15, pavilion depth 43 %, crown angle 34, corner cut 12 %.
Proportions Example() { return Proportions{8, 34, 43, 3, 15, 1.4f, 12, 0}; }

TEST(EmeraldModel, WorkedExample) {
  BuiltCut b(Example());
  const clsPreDefObject& m = b.model;
  // Each row is vertex number, X, Y, Z. The keel ends lie at Z = 49 - 35 = 14, half the length
  // less half the width, and at Y = 2.1 + 30.1 = 32.20. The corner cut is 0.12 x 70 = 8.4, so
  // vertex 19 has X = 35 - 8.4 = 26.60 and vertex 20 has Z = 40.6, rounded to 41.
  ExpectVertices(m, {{1, 0, 32.20, 14},
                       {2, 0, 32.20, -14},
                       {3, 9.84, 23.41, 27},  // z0 = rnd(-14 - 12.95) = -27 before the mirror
                       {4, 12.95, 23.41, 24},
                       {19, 26.60, 2.10, 49},
                       {20, 35.00, 2.10, 41},
                       {22, 26.60, 2.10, -49},
                       {23, -26.60, 2.10, -49},
                       {26, -26.60, 2.10, 49},
                       {27, 26.60, 0, 49},
                       {51, 16.49, -10.50, 33},
                       {52, 19.43, -10.50, 30},
                       {58, -16.49, -10.50, 33}},
                 6e-3);
  EXPECT_NEAR(m.Height(), 10.5 + 2.1 + 30.1, 1e-4);
  EXPECT_FALSE(m.Circular());
  ASSERT_EQ(m.Polygons().size(), 59u);
  ASSERT_EQ(m.SkeletonPoints().size(), 58u);
  for (int v = 1; v <= 58; ++v) ExpectSkeletonIsVertex(m, static_cast<size_t>(v - 1), v);
  for (int face = 1; face <= 59; ++face) {
    // Faces 2 and 6 hold both keel ends, which makes them quads among the triangles around the
    // keel.
    const bool triangle = face == 1 || face == 3 || face == 4 || face == 5 || face == 7 || face == 8;
    EXPECT_EQ(m.Polygons()[static_cast<size_t>(face - 1)].POINTS().size(), triangle ? 3u : 4u) << face;
  }
  // Face 10 runs 4, 5, 13, 12; face 25 20, 28, 27, 19.
  EXPECT_EQ(m.FaceCorner(1, 10), 4);
  EXPECT_EQ(m.FaceCorner(4, 10), 12);
  EXPECT_EQ(m.FaceCorner(2, 25), 28);
  EXPECT_EQ(m.FaceCorner(4, 25), 19);
  ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 8u);
  for (int i = 0; i < 8; ++i) ExpectOutlineIsVertex(m, static_cast<size_t>(i), 27 + i);
}

// Exact comparison on purpose: merged points must match to the bit, not merely lie close.
bool Same(const clsPreDefObject& m, int a, int b) {
  return m.VertexX(a) == m.VertexX(b) && m.VertexY(a) == m.VertexY(b) && m.VertexZ(a) == m.VertexZ(b);
}

TEST(EmeraldModel, EdgeRows) {
  struct Case {
    const char* what;
    Proportions row;
    std::function<void(const clsPreDefObject&)> check;
  };
  const Case cases[] = {
      {"L/W 1: the keel is a point", {8, 34, 43, 3, 15, 1, 12, 0},
       [](const clsPreDefObject& m) {
         EXPECT_TRUE(Same(m, 1, 2));
         EXPECT_EQ(m.VertexZ(1), 0);
         for (size_t face : {1u, 5u}) {  // faces 2 and 6 each have two equal corners
           const auto& p = m.Polygons()[face].POINTS();
           EXPECT_TRUE(SamePosition(*p[0], *p[1])) << face + 1;
         }
       }},
      {"no corner cut: each ring a rectangle with doubled corners", {8, 34, 43, 3, 15, 1.4f, 0, 0},
       [](const clsPreDefObject& m) {
         // The seven rings of eight start at 3, 11, 19 and so on to 51. With no cut, the two ends
         // of a corner edge meet, as 19 with 20 and 23 with 24.
         for (int n = 3; n <= 51; n += 8) {
           EXPECT_TRUE(Same(m, n, n + 1)) << n;
           EXPECT_TRUE(Same(m, n + 4, n + 5)) << n;
         }
         EXPECT_FLOAT_EQ(m.VertexX(19), 35);
         EXPECT_EQ(m.VertexZ(19), 49);
       }},
      {"crown angle rounding to 0: the crown rings stand on the girdle outline", {8, 0.4f, 43, 3, 15, 1.4f, 12, 0},
       [](const clsPreDefObject& m) {
         for (int n : {35, 43, 51}) {
           EXPECT_FLOAT_EQ(m.VertexX(n + 1), 35) << n;  // the side seed on the girdle's side
           EXPECT_EQ(m.VertexZ(n), 49) << n;            // the end seed on the girdle's end
         }
         EXPECT_NEAR(m.Height(), 42.7, 1e-4);
       }},
      {"a corner cut past the half-width is built as given", {8, 34, 43, 3, 15, 1.4f, 80, 0},
       [](const clsPreDefObject& m) {
         EXPECT_NEAR(m.VertexX(19), -(-35 + 56), 1e-4);  // x0 = -0.5 R + c, beyond the centre line
         EXPECT_EQ(m.VertexZ(20), 49 - 56);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuiltCut b(c.row);
    const clsPreDefObject& m = b.model;
    // Fatal, because the row checks index into the facets; a wrong count ends the whole test,
    // later rows included.
    ASSERT_EQ(m.Polygons().size(), 59u);
    c.check(m);
  }
}

}  // namespace
}  // namespace dorva::fitting
