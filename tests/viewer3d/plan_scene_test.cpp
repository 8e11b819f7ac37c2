// The builder contract: which pool entries a store writes and how, the
// top-view diameter, the builds that must not store, and the plan slot of
// a picked face.
#include <gtest/gtest.h>

#include "viewer3d/plan/cut_meshes.h"
#include "viewer3d/plan/plan_meshes.h"

namespace dorva::viewer3d {
namespace {

const ColorRGB kSentinelColour{11, 22, 33};

// A pool whose every plan-block face and vertex holds a marker.
void MarkPools(Viewer3dState& scene) {
  // The markers run past the two plan blocks, which end at face 644 and vertex 316, so a write
  // beyond slot 1 would show too.
  for (size_t f = 1; f <= 700; ++f) scene.FacePool[f] = Face{7, 7, 7, kSentinelColour, 0.25f};
  for (size_t v = 1; v <= 400; ++v) scene.VertexPool[v] = Vec3{-1, -2, -3};
}

// Facet k of a made-up cut has the corners k, k+1, k+2, k+3.
BuilderScratch CountingFacets(int count) {
  BuilderScratch b;
  b.ShapeFacetCount = count;
  // Four different corners per facet make a swapped or shifted corner visible in the stored faces.
  for (int k = 1; k <= count; ++k) SetFacet(b, k, k, k + 1, k + 2, k + 3);
  return b;
}

struct StoreCase {
  int slot;
  int facets;
  bool reversed;
};

// Runs one store per StoreCase over marked pools and compares the whole marked face range, inside
// and outside the slot's block.
class viewer3d_PlanScene_Store : public ::testing::TestWithParam<StoreCase> {};

TEST_P(viewer3d_PlanScene_Store, TrianglesFillTheirFacesAndEmptyTheRestOfTheBlock) {
  const StoreCase& c = GetParam();
  SharedState s = MakeStartState();
  MarkPools(s.viewer3d);
  StoreShapeTriangles(s.viewer3d, c.slot, c.reversed, CountingFacets(c.facets));
  // Each slot owns 158 vertices and 322 faces, counted from 1: slot 1 has base 158 and faces 323
  // to 644.
  const int base = 158 * c.slot, first = 322 * c.slot + 1, last = 322 * c.slot + 322;
  for (int k = 1; k <= c.facets; ++k) {
    // Facet k fills two neighbouring faces. In slot 0 facet 1 gives faces 1 and 2, and facet 91
    // gives 181 and 182.
    const Face& t1 = s.viewer3d.FacePool[static_cast<size_t>(first + 2 * k - 2)];
    const Face& t2 = s.viewer3d.FacePool[static_cast<size_t>(first + 2 * k - 1)];
    // Corners C1..C4 are k..k+3.
    const int c1 = base + k, c2 = c1 + 1, c3 = c1 + 2, c4 = c1 + 3;
    // Reversing does more than flip the order: the normal split runs along the diagonal C2-C4, the
    // reversed one along C1-C3.
    const std::array<int, 6> want = c.reversed ? std::array<int, 6>{c4, c3, c1, c3, c2, c1}
                                               : std::array<int, 6>{c1, c2, c4, c2, c3, c4};
    const std::array<int, 6> got = {t1.A, t1.B, t1.C, t2.A, t2.B, t2.C};
    ASSERT_EQ(got, want) << "facet " << k;
  }
  // A face left alone would still sum to 21 from its three 7s. With 161 facets the block is full
  // and this loop has nothing to check.
  for (int f = first + 2 * c.facets; f <= last; ++f)
    ASSERT_EQ(s.viewer3d.FacePool[static_cast<size_t>(f)].A + s.viewer3d.FacePool[static_cast<size_t>(f)].B +
                  s.viewer3d.FacePool[static_cast<size_t>(f)].C,
              0)
        << "face " << f;
  for (int f = 1; f <= 700; ++f) {
    const Face& face = s.viewer3d.FacePool[static_cast<size_t>(f)];
    ASSERT_EQ(face.Color, kSentinelColour) << "face " << f;  // colours stay
    ASSERT_EQ(face.Reflectivity, 0.25f);
    if (f < first || f > last) {
      ASSERT_EQ(face.A, 7) << "face " << f << " outside the block";
    }
  }
}

// 161 facets is the upper limit of a block, since 2 x 161 = 322 faces.
INSTANTIATE_TEST_SUITE_P(Blocks, viewer3d_PlanScene_Store,
                         ::testing::Values(StoreCase{0, 91, false}, StoreCase{1, 91, false}, StoreCase{0, 91, true},
                                           StoreCase{1, 59, true}, StoreCase{0, 161, false},
                                           StoreCase{1, 161, true}),
                         [](const ::testing::TestParamInfo<StoreCase>& i) {
                           return "Slot" + std::to_string(i.param.slot) + "Facets" + std::to_string(i.param.facets) +
                                  (i.param.reversed ? "Reversed" : "Normal");
                         });

TEST(viewer3d_PlanScene, VerticesAreSinglesThenZerosToTheEndOfTheBlockOnly) {
  for (int slot : {0, 1}) {
    SharedState s = MakeStartState();
    MarkPools(s.viewer3d);
    BuilderScratch b;
    b.ShapeVertexCount = 122;
    // These doubles mostly have no exact single value, so the comparison below pins the rounding
    // to single, and the tiny Y values must not become zero.
    for (int i = 1; i <= 122; ++i) b.ShapeVertices[static_cast<size_t>(i)] = {i + 0.1, -i * 1e-9, 1.0 / i};
    b.ShapeVertices[130] = {99, 99, 99};  // a construction point past the count
    ASSERT_TRUE(StoreShapeVertices(s.viewer3d, slot, b));
    const int base = 158 * slot;
    for (int i = 1; i <= 122; ++i) {
      const Vec3 want{static_cast<float>(i + 0.1), static_cast<float>(-i * 1e-9), static_cast<float>(1.0 / i)};
      ASSERT_EQ(s.viewer3d.VertexPool[static_cast<size_t>(base + i)], want) << i;
    }
    // This range includes vertex 130, whose scratch value of 99 must not reach the pool.
    for (int i = 123; i <= 158; ++i) ASSERT_EQ(s.viewer3d.VertexPool[static_cast<size_t>(base + i)], Vec3{}) << i;
    // The direct neighbours of the block: 159 for slot 0, 158 and 317 for slot 1. Entry 0 is
    // skipped because MarkPools starts at 1.
    for (int v : {base, base + 159}) {
      if (v >= 1) {
        EXPECT_EQ(s.viewer3d.VertexPool[static_cast<size_t>(v)], (Vec3{-1, -2, -3})) << v;
      }
    }
  }
}

TEST(viewer3d_PlanScene, ANonFiniteResultIsNotStored) {
  SharedState s = MakeStartState();
  MarkPools(s.viewer3d);
  BuilderScratch b;
  b.ShapeVertexCount = 3;
  // The bad value sits in the second vertex, so a store that wrote while checking would already
  // have overwritten the first one.
  b.ShapeVertices[2] = {1, std::numeric_limits<double>::infinity(), 0};
  EXPECT_FALSE(StoreShapeVertices(s.viewer3d, 0, b));
  // Finite as a double, but the largest single is about 3.4e38, so the conversion would overflow.
  b.ShapeVertices[2] = {1e39, 0, 0};  // beyond a single
  EXPECT_FALSE(StoreShapeVertices(s.viewer3d, 0, b));
  for (size_t v = 1; v <= 158; ++v) ASSERT_EQ(s.viewer3d.VertexPool[v], (Vec3{-1, -2, -3}));
}

// A brilliant of the workstation's defaults in slot `slot`.
void Brilliant(SharedState& s, int slot, double diameter) {
  const auto i = static_cast<size_t>(slot);
  s.plan.ShapeType[i] = 1;
  s.plan.Diameter[i] = diameter;
  s.plan.Girdle[i] = 3;
  s.plan.CrownHeight[i] = 15;
  s.plan.BottomAngle[i] = 41;
  s.plan.TopAngle[i] = 34.5f;
  s.plan.AspectRatio[i] = 1;
}

TEST(viewer3d_PlanScene, TheTopViewBuildsOnTheRescaledDiameterAndLeavesThePlanAsItWas) {
  SharedState s = MakeStartState();
  // The top view scales the diameter by 50 / 100, so 300 becomes 150. The girdle of 3 is a
  // percentage: 4.5 on 150 and 9 on 300.
  s.shell.calibration.PixelsPerMm = 100;
  s.shell.calibration.TopPixelsPerMm = 50;
  Brilliant(s, 0, 300);
  PlanMeshes meshes(s);
  s.shell.SideView = 0;
  ASSERT_TRUE(meshes.BuildVertices(0));
  // The girdle point at D/2 and g of a diameter of 150.
  EXPECT_EQ(s.viewer3d.VertexPool[10].X, -75);
  EXPECT_EQ(s.viewer3d.VertexPool[10].Y, 4.5f);
  // The rescaled diameter serves the build alone; the plan must keep its own value.
  EXPECT_EQ(s.plan.Diameter[0], 300);
  s.shell.SideView = 1;
  EXPECT_FALSE(meshes.VerticesCurrent(0));  // the view changed what the block holds
  ASSERT_TRUE(meshes.BuildVertices(0));
  EXPECT_EQ(s.viewer3d.VertexPool[10].X, -150);
  EXPECT_EQ(s.viewer3d.VertexPool[10].Y, 9);
  EXPECT_TRUE(meshes.VerticesCurrent(0));
}

TEST(viewer3d_PlanScene, BuildsThatStoreNothing) {
  struct Case {
    const char* what;
    int16_t shape;
    double diameter;
    float top_angle;
  };
  const Case cases[] = {
      {"diameter 0", 1, 0, 34.5f},
      {"ShapeType 0", 0, 100, 34.5f},
      {"ShapeType 13", 13, 100, 34.5f},
      {"crown angle 0 before the clamp", 1, 100, 0},
  };
  for (const Case& c : cases) {
    SharedState s = MakeStartState();
    MarkPools(s.viewer3d);
    Brilliant(s, 1, c.diameter);
    s.plan.ShapeType[1] = c.shape;
    s.plan.TopAngle[1] = c.top_angle;
    PlanMeshes meshes(s);
    EXPECT_FALSE(meshes.BuildVertices(1)) << c.what;
    // Only an unknown shape type is expected to stop the facets as well. For the diameter and
    // angle cases the shape is valid, so just the vertices are checked.
    if (c.shape != 1) {
      EXPECT_FALSE(meshes.BuildFacets(1)) << c.what;
    }
    for (size_t v = 159; v <= 316; ++v) ASSERT_EQ(s.viewer3d.VertexPool[v], (Vec3{-1, -2, -3})) << c.what;
    if (c.shape != 1) {
      for (size_t f = 323; f <= 644; ++f) ASSERT_EQ(s.viewer3d.FacePool[f].A, 7) << c.what;
    }
    EXPECT_FALSE(meshes.VerticesCurrent(1)) << c.what;  // a later build still owes it
  }
}

TEST(viewer3d_PlanScene, SlotsTwoAndThreeHaveNoBlock) {
  SharedState s = MakeStartState();
  MarkPools(s.viewer3d);
  // The plan values are valid, so the refusal can come from the slot number alone.
  Brilliant(s, 2, 100);
  PlanMeshes meshes(s);
  EXPECT_FALSE(meshes.BuildFacets(2));
  EXPECT_FALSE(meshes.BuildVertices(2));
  for (size_t v = 1; v <= 400; ++v) ASSERT_EQ(s.viewer3d.VertexPool[v], (Vec3{-1, -2, -3})) << v;
}

TEST(viewer3d_PlanScene, APickedFaceNamesItsPlanSlot) {
  struct Case {
    int face, slot;
  };
  // The cases sit on both sides of each block edge: 322 is the last face of slot 0, 323 the first
  // of slot 1, and 645 lies past both.
  for (const Case& c : {Case{0, -1}, Case{1, 0}, Case{322, 0}, Case{323, 1}, Case{644, 1}, Case{645, -1},
                        Case{-3, -1}})
    EXPECT_EQ(PlanSlotOfFace(c.face), c.slot) << c.face;
}

TEST(viewer3d_PlanScene, TheRowExpanderWrapsWithinEachRing) {
  BuilderScratch b;
  // Each ring is a first vertex and a count: {3, 8} covers 3 to 10 and {11, 8} covers 11 to 18.
  const Ring rings[] = {{1, 2}, {3, 8}, {11, 8}};
  // Each corner moves by its step per facet. Facet 16 is six steps on: 4 becomes 10 and 12 becomes
  // 18, while 13 and 5 would reach 19 and 11 and wrap to 11 and 3.
  ExpandFacetRow(b, 10, 16, {4, 12, 13, 5}, {1, 1, 1, 1}, rings, 3);
  // A step of 0 holds the first and last corners at vertex 2, so this row is a fan of triangles
  // stored as facets with a repeated corner.
  ExpandFacetRow(b, 3, 5, {2, 5, 6, 2}, {0, 1, 1, 0}, rings, 3);
  EXPECT_EQ(b.ShapeFacets[10].C, (std::array<int16_t, 4>{4, 12, 13, 5}));
  EXPECT_EQ(b.ShapeFacets[15].C, (std::array<int16_t, 4>{9, 17, 18, 10}));
  EXPECT_EQ(b.ShapeFacets[16].C, (std::array<int16_t, 4>{10, 18, 11, 3}));
  EXPECT_EQ(b.ShapeFacets[5].C, (std::array<int16_t, 4>{2, 7, 8, 2}));
}

TEST(viewer3d_PlanScene, TheTableByShapeTypeAndItsWindings) {
  for (int shape : {1, 8}) {
    const CutBuilder* c = FindCutBuilder(shape);
    ASSERT_NE(c, nullptr) << shape;
    // Both cuts fit a block of 158 vertices and 322 faces: 91 facets need 182 faces, 59 need 118.
    EXPECT_EQ(c->vertex_count, shape == 1 ? 122 : 58);
    EXPECT_EQ(c->facet_count, shape == 1 ? 91 : 59);
  }
  for (int shape : {-1, 0, 13}) EXPECT_EQ(FindCutBuilder(shape), nullptr) << shape;
  for (int shape = 1; shape <= 12; ++shape)
    EXPECT_EQ(ReversedWinding(shape), shape == 2 || shape == 3 || shape == 5 || shape == 6) << shape;
}

}  // namespace
}  // namespace dorva::viewer3d
