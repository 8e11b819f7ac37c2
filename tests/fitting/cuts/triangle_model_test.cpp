/*
 * Builds the triangle cut, shape code 9, from rows of proportions and compares it with figures
 * worked out by hand. BuiltCut takes a row through to a finished model, which the tests then read
 * by vertex and face number. Vertices count from 1 at the tip with the largest Y and go on in
 * threes, level by level, through the girdle to the table at negative Y. The edge rows repeat that
 * build and look only at the vertices their proportions move.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"
#include "fitting/cuts/cut_test_support.h"

namespace dorva::fitting {
namespace {

using namespace testing;

// R = W = 50 (L/W 1), girdle 3, crown 15, pavilion depth 43 %, crown angle 34.
Proportions Example() { return Proportions{9, 34, 43, 3, 15, 1, 0, 0}; }

TEST(TriangleModel, WorkedExample) {
  BuiltCut b(Example());
  const clsPreDefObject& m = b.model;
  // No mirror: the table is as computed. R - th = 40.06, so the table's
  // corner stands at -14.45 + 0.334 x 40.06: a very small table.
  ExpectVertices(m, {{1, 0, 23.00, 0},
                       {2, -5.35, 16.72, -9},
                       {3, -5.35, 16.72, 9},
                       {4, 10.70, 16.72, 0},
                       {5, -10.40, 9.84, -18},
                       {8, -14.45, 1.50, -25},
                       {9, -14.45, 1.50, 25},
                       {10, 28.90, 1.50, 0},
                       {11, -14.45, 0, -25},
                       {14, -10.24, -2.78, -18},
                       {20, -1.07, -7.50, -2},
                       {21, -1.07, -7.50, 2},
                       {22, 2.14, -7.50, 0}},
                 6e-3);
  // Y grows from the table towards the tip. The tip is at 1.5 + 21.5 = 23 (3 % and 43 % of 50) and
  // the table at -7.5 (15 %), so the height spans both signs.
  EXPECT_NEAR(m.Height(), 23 + 7.5, 1e-4);
  EXPECT_FALSE(m.Circular());
  ASSERT_EQ(m.Polygons().size(), 22u);
  ASSERT_EQ(m.SkeletonPoints().size(), 22u);
  for (int v = 1; v <= 22; ++v) ExpectSkeletonIsVertex(m, static_cast<size_t>(v - 1), v);
  for (int face = 1; face <= 22; ++face) {
    // The three facets at the tip and the table are triangles; the 18 quads between them are six
    // bands of three, joining seven levels.
    EXPECT_EQ(m.Polygons()[static_cast<size_t>(face - 1)].POINTS().size(), face <= 3 || face == 22 ? 3u : 4u) << face;
  }
  // Between levels: face 4 is 2, 3, 6, 5; face 21 19, 17, 20, 22.
  EXPECT_EQ(m.FaceCorner(3, 4), 6);
  EXPECT_EQ(m.FaceCorner(1, 21), 19);
  EXPECT_EQ(m.FaceCorner(4, 21), 22);
  ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 3u);
  for (int i = 0; i < 3; ++i) ExpectOutlineIsVertex(m, static_cast<size_t>(i), 11 + i);
  // Every level's third corner is at exactly -x / 0.5 of its first.
  for (int n = 2; n <= 20; n += 3) EXPECT_EQ(m.VertexX(n + 2), -2 * m.VertexX(n)) << n;
}

TEST(TriangleModel, EdgeRows) {
  struct Case {
    const char* what;
    Proportions row;
    std::function<void(const clsPreDefObject&)> check;
  };
  const Case cases[] = {
      {"the pavilion depth is not rounded", {9, 34, 43.5f, 3, 15, 1, 0, 0},
       [](const clsPreDefObject& m) { EXPECT_NEAR(m.VertexY(1), 1.5 + 21.75, 1e-4); }},
      {"crown angle rounding to 0: th = 0.866 R, the crown set in by 0.134 R fractions", {9, 0.4f, 43, 3, 15, 1, 0, 0},
       [](const clsPreDefObject& m) {
         // Vertex 20 lands at -14.45 + 0.167 x 13.4 = -12.21, against -1.07 in the worked example.
         EXPECT_NEAR(m.VertexX(20), -14.45 + 0.334 * 0.01 * 50 * (100 - 86.6), 1e-4);
       }},
      {"a high crown at a low angle: the crown levels cross the centre", {9, 10, 43, 3, 30, 1, 0, 0},
       [](const clsPreDefObject& m) {
         EXPECT_GT(m.VertexX(20), 0);  // th < 0, offsets beyond the girdle's reach
         EXPECT_LT(m.VertexX(22), 0);
       }},
      {"a longer girdle side: W = 1.15 R", {9, 34, 41, 4, 12, 1.15f, 0, 0},
       [](const clsPreDefObject& m) {
         // The aspect ratio counts twice: the radius becomes 50 x 1.15 = 57.5 and W 1.15 times
         // that, 66.125. Vertex 8 then has z rounded from -33.06 to -33, while vertex 10 keeps its
         // fraction at x 38.22.
         const double W = 1.15 * 57.5;
         EXPECT_EQ(m.VertexZ(8), RoundToInt16(-0.5 * W));
         EXPECT_NEAR(m.VertexX(10), 0.578 * W, 1e-3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuiltCut b(c.row);
    const clsPreDefObject& m = b.model;
    ASSERT_EQ(m.Polygons().size(), 22u);
    c.check(m);
  }
}

}  // namespace
}  // namespace dorva::fitting
