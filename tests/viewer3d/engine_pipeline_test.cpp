// The pipeline stage by stage: where a vertex lands, which faces survive
// culling and in what order, dirty matrices, the error box of a bad camera
// and the two overlays.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/palette.h"
#include "viewer3d/engine_fixture.h"

namespace dorva::viewer3d::test {
namespace {

constexpr raster::Colour kWhite = 0xFFFFFF;

TEST(viewer3d_EnginePipeline, SideViewPointLandsOnThePicture) {
  SceneRig r;
  r.AddMesh({{10, 20, 0}, {0, 0, 0}, {0, 0, 1}}, {});
  r.Render();
  const Vec3 p = r.e.ScreenVertices[1];
  EXPECT_FLOAT_EQ(p.X, 330);
  EXPECT_FLOAT_EQ(p.Y, 220);
  EXPECT_GT(p.Z, 0);
  EXPECT_LT(p.Z, 1);
  // The view matrix is rebuilt once; a later orbit marks it again.
  EXPECT_FALSE(r.cam().Dirty);
  r.Orbit(static_cast<float>(kPi / 2), 0, 640);
  r.Render();
  EXPECT_NEAR(r.e.ScreenVertices[1].X, 320, 1e-3);  // seen from the side, x is depth
}

TEST(viewer3d_EnginePipeline, TopViewCentresOnTheTopAxis) {
  SceneRig r;
  r.s.shell.SideView = 0;
  r.s.shell.calibration.TopAxisX = 200;
  r.s.shell.calibration.TopAxisY = 150;
  r.AddMesh({{10, 20, 0}}, {});
  OrbitCameraTop(r.e, r.camera, {0, 0, 0}, 640, 0);
  r.Render();
  EXPECT_FLOAT_EQ(r.e.ScreenVertices[1].X, 210);
  EXPECT_FLOAT_EQ(r.e.ScreenVertices[1].Y, 130);
}

TEST(viewer3d_EnginePipeline, PerspectiveConeEdgeLandsScaleRightOfTheCentreAndIsCulled) {
  SceneRig r;
  r.cam().Orthographic = false;
  const float t = r.cam().TanHalfFov;
  const float z = 100;
  // Camera space = world + (0, 0, 640): the point at x = t * z lies on the cone.
  const float depth = z + 640;
  r.AddMesh({{t * depth, 0, z}, {0, 0, z}, {0, -10, z}, {t * depth - 1, 0, z}},
            {{1, 0, 2}, {1, 3, 2}});  // the first touches the cone's edge
  r.Render();
  const float s = 320;  // the larger of 320 and half of 480
  EXPECT_NEAR(r.e.ScreenVertices[1].X, 320 + s, 1e-2);
  EXPECT_EQ(r.Drawn(), std::vector<int>{2});
}

TEST(viewer3d_EnginePipeline, ClockwiseOnScreenIsTheFront) {
  struct Case {
    bool swapped, double_sided, drawn;
  };
  for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
    SceneRig r;
    // Screen (320, 240) -> (340, 240) -> (320, 260): clockwise as seen.
    const int m = c.swapped ? r.AddMesh({{0, 0, 0}, {20, 0, 0}, {0, -20, 0}}, {{0, 2, 1}})
                            : r.AddMesh({{0, 0, 0}, {20, 0, 0}, {0, -20, 0}}, {{0, 1, 2}});
    ASSERT_EQ(m, 1);
    r.cam().DoubleSided = c.double_sided;
    r.Render();
    EXPECT_EQ(r.Drawn().size(), c.drawn ? 1u : 0u) << c.swapped << c.double_sided;
  }
}

TEST(viewer3d_EnginePipeline, FacesOutsideTheDepthRangeOrNotFiniteAreSkippedFarOnesClipped) {
  SceneRig r;
  const float nan = std::nanf(""), inf = INFINITY;
  r.AddMesh({{0, 0, 0}, {20, 0, 0}, {0, -20, 0}, {0, 0, 2000}, {20, 0, 2000}, {0, -20, 2000}, {nan, 0, 0},
             {1e6f, 0, 0}, {inf, 0, 0}},
            {{0, 1, 2}, {3, 4, 5}, {6, 1, 2}, {0, 7, 2}, {0, 8, 2}});
  r.cam().RenderMode = 1;
  r.Render();
  EXPECT_EQ(r.Drawn(), (std::vector<int>{1, 4}));
  // The far corner saturates; the fill reaches the picture's right edge.
  EXPECT_EQ(static_cast<raster::Colour>(r.Pixel(639, 241)), 0x0064C8u);
}

TEST(viewer3d_EnginePipeline, DrawListRunsFarToNearAndEndsWithZero) {
  SceneRig r;
  // Three faces on corners of their own whose depths sum to 1.5, 0.3, 0.9.
  const int m = r.AddMesh({{}, {}, {}, {}, {}, {}, {}, {}, {}}, {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}});
  ASSERT_EQ(m, 1);
  const float sums[3] = {1.5f, 0.3f, 0.9f};
  for (int f = 0; f < 3; ++f)
    for (int k = 0; k < 3; ++k)
      r.e.ScreenVertices[static_cast<size_t>(1 + 3 * f + k)] = {static_cast<float>(k), 0, sums[f] / 3};
  r.cam().DoubleSided = true;
  for (int i = 0; i < 10; ++i) r.e.DrawList[static_cast<size_t>(i)] = static_cast<int16_t>(i + 1);  // last frame's
  CullAndSort(r.e, r.camera);
  ASSERT_EQ(r.Drawn(), (std::vector<int>{1, 3, 2}));
  EXPECT_FLOAT_EQ(r.e.DepthKeys[0], -1.5f);
  for (size_t i = 3; i < 12; ++i) EXPECT_EQ(r.e.DrawList[i], 0) << i;
}

TEST(viewer3d_EnginePipeline, ShorterDrawListClearsTheOldTail) {
  SceneRig r;
  const int m = r.AddMesh({{0, 0, 0}, {20, 0, 0}, {0, -20, 0}}, {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2},
                                                               {0, 1, 2}, {0, 1, 2}});
  ASSERT_EQ(m, 1);
  for (int i = 0; i < 10; ++i) r.e.DrawList[static_cast<size_t>(i)] = static_cast<int16_t>(i + 1);
  r.Render();
  EXPECT_EQ(r.Drawn().size(), 6u);
  for (size_t i = 6; i < 10; ++i) EXPECT_EQ(r.e.DrawList[i], 0);
}

TEST(viewer3d_EnginePipeline, SortsAnyOrderOfKeys) {
  SceneRig r;
  SeededRandom keys_random(99);
  for (int n : {0, 1, 2, 3, 17, 1001}) {
    std::vector<float> keys(1001);
    std::vector<int16_t> items(1001);
    for (int i = 0; i < n; ++i) {
      keys[static_cast<size_t>(i)] = std::floor(keys_random.Next() * 20);  // many ties
      items[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    }
    const std::vector<float> before = keys;
    SortDepthKeys(r.e, keys, items, 0, n - 1);
    for (int i = 1; i < n; ++i) ASSERT_LE(keys[static_cast<size_t>(i - 1)], keys[static_cast<size_t>(i)]) << n;
    for (int i = 0; i < n; ++i)
      EXPECT_EQ(before[static_cast<size_t>(items[static_cast<size_t>(i)])], keys[static_cast<size_t>(i)]);
  }
}

TEST(viewer3d_EnginePipeline, WorldMatrixOrderAndDirtyParents) {
  SceneRig r;
  const int parent = r.AddMesh({{0, 0, 0}}, {});
  const int child = r.AddMesh({{1, 0, 0}}, {});
  r.mesh(child).Parent = static_cast<int16_t>(parent);
  r.mesh(child).Scale = {2, 2, 2};
  r.mesh(child).AngleZ = static_cast<float>(kPi / 2);  // (2, 0, 0) -> (0, 2, 0)
  r.mesh(child).Position = {10, 0, 0};
  r.mesh(parent).Position = {0, 100, 0};
  WorldTransform(r.e);
  EXPECT_NEAR(r.e.WorldVertices[2].X, 10, 1e-5);
  EXPECT_NEAR(r.e.WorldVertices[2].Y, 102, 1e-5);

  // Only the parent is marked: the child follows in the same frame.
  r.mesh(parent).Position = {0, 200, 0};
  r.mesh(parent).Dirty = true;
  ASSERT_FALSE(r.mesh(child).Dirty);
  WorldTransform(r.e);
  EXPECT_NEAR(r.e.WorldVertices[2].Y, 202, 1e-5);
  // A pose change without the mark keeps the old matrix.
  r.mesh(child).Position = {50, 0, 0};
  WorldTransform(r.e);
  EXPECT_NEAR(r.e.WorldVertices[2].X, 10, 1e-5);
  // Kept matrices multiply onto the old one: a second 200 on top.
  r.s.viewer3d.KeepWorldMatrices = true;
  r.mesh(parent).Dirty = true;
  WorldTransform(r.e);
  EXPECT_NEAR(r.e.WorldVertices[1].Y, 400, 1e-4);
}

TEST(viewer3d_EnginePipeline, RotationsRunYThenZThenX) {
  SceneRig r;
  const int m = r.AddMesh({{1, 0, 0}}, {});
  r.mesh(m).AngleY = static_cast<float>(kPi / 2);  // (1, 0, 0) -> (0, 0, -1)
  r.mesh(m).AngleX = static_cast<float>(kPi / 2);  // (0, 0, -1) -> (0, 1, 0); X first would give (0, 0, -1)
  WorldTransform(r.e);
  EXPECT_NEAR(r.e.WorldVertices[1].X, 0, 1e-6);
  EXPECT_NEAR(r.e.WorldVertices[1].Y, 1, 1e-6);
  EXPECT_NEAR(r.e.WorldVertices[1].Z, 0, 1e-6);
  // The origin of a mesh turns Z, X, Y and walks up its parents.
  const int child = r.AddMesh({{0, 0, 0}}, {});
  r.mesh(child).Parent = static_cast<int16_t>(m);
  r.mesh(child).Position = {0, 0, 5};
  r.mesh(m).Position = {1, 2, 3};
  const Vec3 o = MeshWorldOrigin(r.e, child);
  // (0, 0, 5) turned about X to (0, -5, 0), about Y unchanged, then moved.
  EXPECT_NEAR(o.X, 1, 1e-5);
  EXPECT_NEAR(o.Y, -3, 1e-5);
  EXPECT_NEAR(o.Z, 3, 1e-5);
  r.mesh(m).Parent = static_cast<int16_t>(child);  // a loop ends the walk
  (void)MeshWorldOrigin(r.e, child);
}

TEST(viewer3d_EnginePipeline, BadCameraShowsOneBoxAndKeepsOldPositions) {
  SceneRig r;
  r.AddMesh({{10, 20, 0}}, {});
  r.Render();
  const Vec3 before = r.e.ScreenVertices[1];
  r.mesh(1).Position = {50, 0, 0};
  r.mesh(1).Dirty = true;
  r.cam().Near = 0;
  r.Render();
  r.Render();
  EXPECT_EQ(r.TakeMessages(), std::vector<std::string>{"Bad camera settings!"});
  EXPECT_EQ(r.e.ScreenVertices[1], before);
  // After a good frame the bad setting is reported again.
  r.cam().Near = 1;
  r.Render();
  EXPECT_FLOAT_EQ(r.e.ScreenVertices[1].X, 380);
  r.cam().Far = 0.5f;
  r.Render();
  EXPECT_EQ(r.TakeMessages(), std::vector<std::string>{"Bad camera settings!"});
}

TEST(viewer3d_EnginePipeline, HiddenMeshesKeepTheirScreenPositions) {
  SceneRig r;
  r.AddMesh({{10, 20, 0}}, {});
  r.Render();
  r.mesh(1).Visible = false;
  r.mesh(1).Position = {100, 0, 0};
  r.mesh(1).Dirty = true;
  r.Render();
  EXPECT_FLOAT_EQ(r.e.ScreenVertices[1].X, 330);
  EXPECT_FLOAT_EQ(r.e.WorldVertices[1].X, 110);  // the world transform runs for hidden meshes
}

// ---- overlays ----

struct OverlayRig : SceneRig {
  OverlayRig() {
    r_plan = static_cast<int>(s.viewer3d.PlanMeshVertices);
    e.CreateMesh(r_plan, 0);
    e.CreateMesh(r_plan, 0);
    e.CreateMesh(1000, 0);
    e.CreateMesh(5000, 0);
    for (int m = 1; m <= 4; ++m) mesh(m).Visible = false;
    picture.Drawing().Fill(kWhite);
  }
  // Point i of a ring of n points of radius rad around world (cx, cy).
  static Vec3 RingPoint(int i, int n, float cx, float cy, float rad) {
    const double a = 2 * kPi * i / n;
    return {static_cast<float>(cx + rad * std::cos(a)), static_cast<float>(cy + rad * std::sin(a)), 0};
  }
  int CountColour(raster::Colour c, int x0, int x1) const {
    int n = 0;
    for (int y = 0; y < picture.PixelHeight(); ++y)
      for (int x = x0; x < x1; ++x)
        if (static_cast<raster::Colour>(Pixel(x, y)) == c) ++n;
    return n;
  }
  int r_plan = 0;
};

TEST(viewer3d_EnginePipeline, RoughOutlinesOnePolygonPerPlaneInItsObjectsColour) {
  OverlayRig r;
  const int base = 2 * r.r_plan + 1000;  // 1316
  for (int i = 1; i <= 40; ++i) r.e.Vertex(base + i) = OverlayRig::RingPoint(i, 40, -150, 0, 60);
  for (int i = 41; i <= 80; ++i) r.e.Vertex(base + i) = OverlayRig::RingPoint(i, 40, 150, 0, 60);
  auto& starts = r.s.viewer3d.OutlineStarts;
  starts.fill(-1);
  starts[0] = 0, starts[1] = 40, starts[2] = 80;
  auto& list = r.s.fitting.RoughOutlineList;
  list.ObjectCount = 2;
  list.ObjectEnd[0] = 40;
  list.ObjectEnd[1] = 80;
  r.mesh(4).Visible = true;
  r.Render();
  // The pen inverts its colour: palette 2 for the first object, 1 for the next.
  const raster::Colour first = ~vb::QBColor(2) & 0xFFFFFF, second = ~vb::QBColor(1) & 0xFFFFFF;
  EXPECT_GT(r.CountColour(first, 0, 320), 300);
  EXPECT_EQ(r.CountColour(second, 0, 320), 0);
  EXPECT_GT(r.CountColour(second, 320, 640), 300);
  EXPECT_EQ(r.CountColour(first, 320, 640), 0);

  // A list that ends at once draws nothing.
  r.picture.Drawing().Fill(kWhite);
  starts[1] = -1;
  r.Render();
  EXPECT_EQ(r.CountColour(kWhite, 0, 640), 640 * 480);
}

TEST(viewer3d_EnginePipeline, CutLineOfAThousandPointsIsOneClosedPolygon) {
  OverlayRig r;
  const int base = 2 * r.r_plan + 1;  // 317
  const int n = 1000;
  for (int i = 0; i < n; ++i) r.e.Vertex(base + i) = OverlayRig::RingPoint(i, n, 0, 0, 200);
  r.s.fitting.CutLine.Count = n;
  r.mesh(3).Visible = true;
  r.Render();
  const raster::Colour yellow = vb::QBColor(14);
  // Every stored point is on the drawn ring, the last ones included.
  for (int i : {0, 1, 499, 998, 999}) {
    const Vec3 p = r.e.ScreenVertices[static_cast<size_t>(base + i)];
    const IntPoint q = Vec3ToIntPoint(p);
    bool near = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) near = near || static_cast<raster::Colour>(r.Pixel(q.X + dx, q.Y + dy)) == yellow;
    EXPECT_TRUE(near) << i;
  }
  EXPECT_GT(r.CountColour(yellow, 0, 640), 1000);
}

}  // namespace
}  // namespace dorva::viewer3d::test
