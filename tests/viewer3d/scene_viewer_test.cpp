// The viewer services over the engine: what the shell's start-up and menus
// call reaches the scene tables.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/operator/scripted_operator.h"
#include "support/temp_dir.h"
#include "viewer3d/scene_viewer.h"

namespace dorva::viewer3d {
namespace {

// ValidateDensity is not overridden, so the base version runs and leaves no "density" entry in the
// expected calls.
struct RecordingHost : ViewerHost {
  std::vector<std::string> calls;
  void MakeActivePair() override { calls.push_back("pair"); }
  void ApplyDisplayScheme() override { calls.push_back("scheme"); }
  void ReadEntryFields() override { calls.push_back("entry"); }
  void FocusMainWindow() override { calls.push_back("focus"); }
};

struct ViewerRig {
  dorva::test::TempDir dir{"dorva-viewer"};
  SharedState s = MakeStartState();
  ScriptedOperator op;
  RecordingHost host;
  PathLayer paths{dir.path};
  SeededRandom random{5};
  // Built from the members above it, so it must stay last in the declaration order.
  SceneViewer v{s, op, host, paths, &random};
};

TEST(viewer3d_EngineViewer, PlanMeshesAndTheirActivation) {
  ViewerRig r;
  r.v.InitScene();
  EXPECT_EQ(r.v.AddPlanMesh(), 1);
  EXPECT_EQ(r.v.AddPlanMesh(), 2);
  EXPECT_EQ(r.s.viewer3d.CurrentMesh, 2);
  // The first plan mesh takes vertices 1 to 158, so the second starts at 159.
  EXPECT_EQ(r.s.viewer3d.Meshes[2].VertexFirst, 159);
  EXPECT_EQ(r.s.viewer3d.Meshes[2].FaceCount, 322);
  EXPECT_EQ(r.host.calls, (std::vector<std::string>{"pair", "scheme", "entry", "focus", "pair", "scheme", "entry",
                                                   "focus"}));
  // The rig sets no picture source, yet the redraw must still run and count as one frame.
  r.v.RedrawPlans3D();
  EXPECT_EQ(r.v.frames_drawn(), 1);
}

TEST(viewer3d_EngineViewer, CameraMeshAndColourCallsReachTheTables) {
  ViewerRig r;
  r.v.InitScene();
  const int cam = r.v.CreateCamera();
  r.v.SetOrthographic(cam, true);
  r.v.SetOrthoScale(cam, 2);
  r.v.SetRenderMode(cam, 5);
  EXPECT_TRUE(r.v.Orthographic(cam));
  EXPECT_EQ(r.v.RenderMode(cam), 5);
  EXPECT_EQ(r.v.engine().Cameras[1].OrthoScale, 2);
  // Queries for a camera or mesh number not in use answer false instead of failing.
  EXPECT_FALSE(r.v.Orthographic(9));  // no such camera yet
  r.v.SetRenderMode(-1, 3);           // ignored
  const int m = r.v.CreateMesh(3, 1);
  r.v.SetMeshVisible(m, false);
  EXPECT_FALSE(r.v.MeshVisible(m));
  EXPECT_FALSE(r.v.MeshVisible(6));
  r.v.SetMeshColor(m, {1, 2, 3}, 0.25);
  // The mesh is the first one in the scene, so its only face is entry 1 of the pool.
  EXPECT_EQ(r.s.viewer3d.FacePool[1].Color, (ColorRGB{1, 2, 3}));
  EXPECT_EQ(r.s.viewer3d.FacePool[1].Reflectivity, 0.25f);
  // Only the camera's number is passed to be kept; the 0 in the mesh place keeps no mesh.
  r.v.DeleteAllExcept(0, cam, 0);
  EXPECT_EQ(r.s.viewer3d.SceneRanges.MeshCount, 0);
  EXPECT_EQ(r.s.viewer3d.SceneRanges.CameraCount, 1);
}

TEST(viewer3d_EngineViewer, AMeshFileByItsLegacyNameBecomesTheCurrentMesh) {
  ViewerRig r;
  r.v.InitScene();
  // "TRI.DEX" in the program folder, asked for in another letter case.
  const unsigned char tri[] = {'t', 'r', 'i', 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 128, 63, 0, 0, 0, 0,
                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 128, 63, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 2, 0, 9, 0, 9, 0,
                               9, 0, 0, 0, 0, 0};
  // Written with an explicit length because the data contains zero bytes.
  std::ofstream(r.dir.path / "TRI.DEX", std::ios::binary).write(reinterpret_cast<const char*>(tri), sizeof tri);
  // The drive and folder do not exist here: the file must be found by its name in the program
  // folder, ignoring letter case.
  const int m = r.v.LoadMeshFile("c:\\kovtal\\tri.dex");
  ASSERT_EQ(m, 1);
  EXPECT_EQ(r.s.viewer3d.CurrentMesh, 1);
  r.v.CenterMesh(m);
  // Centring is visible in the vertices themselves, so it rewrites the pool and not just the mesh
  // position.
  EXPECT_EQ(r.s.viewer3d.VertexPool[static_cast<size_t>(r.s.viewer3d.Meshes[1].VertexFirst)], (Vec3{-0.5f, -0.5f, 0}));
  EXPECT_EQ(r.v.LoadMeshFile("none.dex"), 0);
  // A failed load does not fall back to the mesh loaded before; it leaves no current mesh.
  EXPECT_EQ(r.s.viewer3d.CurrentMesh, 0);
  // One text in all, so the successful load and the centring reported nothing.
  EXPECT_EQ(r.op.texts(), std::vector<std::string>{"File not found"});
}

}  // namespace
}  // namespace dorva::viewer3d
