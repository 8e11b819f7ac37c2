// Picking on the last frame.
#include <gtest/gtest.h>

#include "viewer3d/engine/picking.h"
#include "viewer3d/engine_fixture.h"

namespace dorva::viewer3d::test {
namespace {

// A 40 x 40 square split on its diagonal, on screen at (320, 240) ..
// (360, 280), and a back face to its left.
struct PickRig : SceneRig {
  PickRig() {
    AddMesh({{0, 0, 0}, {40, 0, 0}, {40, -40, 0}, {0, -40, 0}, {-100, 0, 0}, {-60, 0, 0}, {-100, -40, 0}},
            {{0, 1, 2}, {0, 2, 3}, {4, 6, 5}});
    Render();
  }
  int Pick(int x, int y) const { return PickFace(e, MakeIntPoint(x, y)); }
};

TEST(viewer3d_EnginePicking, TheFaceUnderThePointOnTheLastFrame) {
  PickRig r;
  ASSERT_EQ(r.Drawn().size(), 2u);
  struct Case {
    const char* name;
    int x, y, face;
  };
  const Case cases[] = {
      {"first centroid", 346, 253, 1}, {"second centroid", 333, 266, 2}, {"shared edge", 340, 260, 0},
      {"outer edge", 340, 240, 0},     {"corner", 320, 240, 0},          {"outside", 100, 100, 0},
      {"culled face", 233, 253, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(r.Pick(c.x, c.y), c.face) << c.name;
}

TEST(viewer3d_EnginePicking, NearestByDepthSumWhateverTheDrawingOrder) {
  PickRig r;
  // Two triangles over one another, drawn in this order with sums 0.9, 1.2.
  auto& sv = r.e.ScreenVertices;
  sv[1] = {100, 100, 0.3f}, sv[2] = {200, 100, 0.3f}, sv[3] = {100, 200, 0.3f};
  sv[4] = {90, 90, 0.4f}, sv[5] = {210, 90, 0.4f}, sv[6] = {90, 210, 0.4f};
  r.e.FaceAt(1) = Face{1, 2, 3, {}, 0};
  r.e.FaceAt(2) = Face{4, 5, 6, {}, 0};
  r.e.DrawList[0] = 1, r.e.DrawList[1] = 2, r.e.DrawList[2] = 0;
  EXPECT_EQ(r.Pick(120, 120), 1);
  r.e.DrawList[0] = 2, r.e.DrawList[1] = 1;
  EXPECT_EQ(r.Pick(120, 120), 1);
  sv[4].Z = sv[5].Z = sv[6].Z = 0.3f;  // a tie: the one met first
  EXPECT_EQ(r.Pick(120, 120), 2);
  EXPECT_EQ(r.Pick(200, 95), 2);  // only under the larger
}

TEST(viewer3d_EnginePicking, ZeroAreaAndBackFacesAreNeverPicked) {
  PickRig r;
  auto& sv = r.e.ScreenVertices;
  sv[1] = {100, 100, 0.3f}, sv[2] = {150, 150, 0.3f}, sv[3] = {200, 200, 0.3f};  // on one line
  sv[4] = {100, 100, 0.3f}, sv[5] = {100, 200, 0.3f}, sv[6] = {200, 100, 0.3f};  // counter-clockwise
  r.e.FaceAt(1) = Face{1, 2, 3, {}, 0};
  r.e.FaceAt(2) = Face{4, 5, 6, {}, 0};
  r.e.DrawList[0] = 1, r.e.DrawList[1] = 2, r.e.DrawList[2] = 0;
  EXPECT_EQ(r.Pick(150, 150), 0);
  EXPECT_EQ(r.Pick(120, 120), 0);
  EXPECT_TRUE(EdgeSideTest(MakeIntPoint(0, 0), MakeIntPoint(10, 0), MakeIntPoint(5, -1)));
  EXPECT_FALSE(EdgeSideTest(MakeIntPoint(0, 0), MakeIntPoint(10, 0), MakeIntPoint(5, 0)));
}

TEST(viewer3d_EnginePicking, NearestCornerOfADrawnFace) {
  PickRig r;
  EXPECT_EQ(PickVertex(r.e, MakeIntPoint(358, 243)), 2);
  EXPECT_EQ(PickVertex(r.e, MakeIntPoint(320, 280)), 4);
  EXPECT_EQ(PickVertex(r.e, MakeIntPoint(0, 240)), 1);  // the back face's corners are not drawn
  for (int16_t& d : r.e.DrawList) d = 0;
  EXPECT_EQ(PickVertex(r.e, MakeIntPoint(358, 243)), 0);
}

}  // namespace
}  // namespace dorva::viewer3d::test
