// Scene tables: first-fit blocks, numbering, deletes that shift entries,
// Parent repair, copies and the allocation failures.
#include <gtest/gtest.h>

#include "viewer3d/engine_fixture.h"

namespace dorva::viewer3d::test {
namespace {

// Meshes, cameras and lights are created, copied, merged and deleted, and the tests check which
// table entry and which pool range each one ends up with. A mesh entry owns a run of vertices and
// a run of faces in two shared pools, and entries, vertices and faces are all numbered from 1,
// with 0 meaning none or failure. Deleting an entry renumbers the later ones but leaves their pool
// ranges in place, so table order and pool order can drift apart. Each test starts from a fresh
// EngineRig, which also collects the messages raised by failed allocations.
struct Block {
  int vertex_first, vertex_count, face_first, face_count;
};

// The number serves only to label a failure.
void ExpectBlock(const Mesh& m, const Block& b, int number) {
  EXPECT_EQ(m.VertexFirst, b.vertex_first) << "mesh " << number;
  EXPECT_EQ(m.VertexCount, b.vertex_count) << "mesh " << number;
  EXPECT_EQ(m.FaceFirst, b.face_first) << "mesh " << number;
  EXPECT_EQ(m.FaceCount, b.face_count) << "mesh " << number;
}

TEST(viewer3d_EnginePools, PlanSceneLayoutThenTheSixthMeshFails) {
  EngineRig r;
  EXPECT_EQ(r.e.CreateMesh(158, 322), 1);
  EXPECT_EQ(r.e.CreateMesh(158, 322), 2);
  EXPECT_EQ(r.e.CreateMesh(1000, 0), 3);
  EXPECT_EQ(r.e.CreateMesh(5000, 0), 4);
  // Each block starts where the one before ends: 1 + 158 = 159, 159 + 158 = 317, 317 + 1000 =
  // 1317. A mesh without faces still gets a FaceFirst, but uses up nothing, so meshes 3 and 4
  // share 645.
  const Block expected[] = {{1, 158, 1, 322}, {159, 158, 323, 322}, {317, 1000, 645, 0}, {1317, 5000, 645, 0}};
  for (int m = 1; m <= 4; ++m) ExpectBlock(r.mesh(m), expected[m - 1], m);
  for (int m = 1; m <= 4; ++m) {
    EXPECT_TRUE(r.mesh(m).Visible);
    EXPECT_TRUE(r.mesh(m).Dirty);
    EXPECT_EQ(r.mesh(m).Scale, (Vec3{1, 1, 1}));
  }
  EXPECT_EQ(r.s.viewer3d.SceneRanges.MeshCount, 4);
  EXPECT_TRUE(r.TakeMessages().empty());

  EXPECT_EQ(r.e.CreateMesh(1, 1), 5);
  // Both pools still have plenty of room here, so it is the mesh table with its five entries that
  // is full. The count must stay at 5 after the failure.
  EXPECT_EQ(r.e.CreateMesh(1, 1), 0);
  ASSERT_EQ(r.op.shown().size(), 1u);
  EXPECT_EQ(r.op.shown()[0].text, "Unable to allocate memory for mesh!");
  EXPECT_EQ(r.op.shown()[0].title, "Error");
  EXPECT_EQ(r.op.shown()[0].icon, Icon::Critical);
  EXPECT_EQ(r.s.viewer3d.SceneRanges.MeshCount, 5);
}

TEST(viewer3d_EnginePools, PoolLimits) {
  struct Case {
    int vertices, faces;
    int result;
  };
  // The pools hold 12000 vertices and 1000 faces. An exact fit succeeds, one more fails, and so
  // does a negative count; zero is a valid request.
  const Case cases[] = {{12000, 0, 1}, {12001, 0, 0}, {0, 1000, 1}, {0, 1001, 0}, {-1, 0, 0}, {0, -5, 0}};
  for (const Case& c : cases) {
    // A new rig for each case keeps blocks from earlier cases out of the pools.
    EngineRig r;
    EXPECT_EQ(r.e.CreateMesh(c.vertices, c.faces), c.result) << c.vertices << " " << c.faces;
    EXPECT_EQ(r.TakeMessages().size(), c.result == 0 ? 1u : 0u);
    EXPECT_EQ(r.s.viewer3d.SceneRanges.MeshCount, c.result == 0 ? 0 : 1);
  }
}

TEST(viewer3d_EnginePools, FreedBlocksAreReusedFirstFitInTableOrder) {
  EngineRig r;
  for (int i = 0; i < 3; ++i) r.e.CreateMesh(100, 0);
  r.e.DeleteMesh(1);
  EXPECT_EQ(r.s.viewer3d.SceneRanges.MeshCount, 2);
  EXPECT_EQ(r.mesh(1).VertexFirst, 101);  // the later entries moved down
  EXPECT_EQ(r.mesh(3), Mesh{});           // the freed last entry is blank
  // Vertices 1..100 are free after the delete, so 50 fit at the start.
  const int small = r.e.CreateMesh(50, 0);
  EXPECT_EQ(small, 3);
  EXPECT_EQ(r.mesh(small).VertexFirst, 1);
  // Only 51..100 is left of the gap, too little for 150, so the block goes after the last used
  // vertex, 300.
  const int large = r.e.CreateMesh(150, 0);
  EXPECT_EQ(r.mesh(large).VertexFirst, 301);
  EXPECT_EQ(r.e.FindVertexRoom(0), 451);  // nothing asked: after the highest block
}

// The search for room walks the table entries and looks at the gap below each block, so the winner
// depends on entry order and not on the lowest address.
TEST(viewer3d_EnginePools, TheGapBelowTheEarlierTableEntryWinsEvenWhenHigher) {
  EngineRig r;
  r.e.CreateMesh(50, 0);   // 1..50
  r.e.CreateMesh(100, 0);  // 51..150
  r.e.CreateMesh(50, 0);   // 151..200
  r.e.DeleteMesh(2);
  const int low = r.e.CreateMesh(40, 0);  // into the gap below 151: 51..90
  EXPECT_EQ(r.mesh(low).VertexFirst, 51);
  r.e.DeleteMesh(1);
  // Mesh 1 (151..200) has 91..150 below it, mesh 2 (51..90) has 1..50.
  EXPECT_EQ(r.mesh(1).VertexFirst, 151);
  // Both gaps hold 40, but entry 1 is looked at first and its gap starts at 91.
  EXPECT_EQ(r.e.FindVertexRoom(40), 91);
  EXPECT_EQ(r.e.FindVertexRoom(55), 91);
  // The gap 91..150 is exactly 60 long, so 60 still fits, while 61 has to go behind the highest
  // block at 201.
  EXPECT_EQ(r.e.FindVertexRoom(60), 91);
  EXPECT_EQ(r.e.FindVertexRoom(61), 201);
}

// Deleting a mesh gives up its table entry and leaves the pool contents alone, and creating one
// does not clear its block. Code that creates a mesh must therefore write every vertex and face it
// relies on.
TEST(viewer3d_EnginePools, BlocksKeepStaleDataAcrossDeleteAndCreate) {
  EngineRig r;
  const int m = r.e.CreateMesh(3, 1);
  r.e.Vertex(2) = {7, 8, 9};
  r.e.FaceAt(1) = Face{1, 2, 3, {10, 20, 30}, 0.25f};
  r.e.DeleteMesh(m);
  EXPECT_EQ(r.e.Vertex(2), (Vec3{7, 8, 9}));
  const int again = r.e.CreateMesh(3, 1);
  EXPECT_EQ(r.mesh(again).VertexFirst, 1);
  EXPECT_EQ(r.e.Vertex(2), (Vec3{7, 8, 9}));
  EXPECT_EQ(r.e.FaceAt(1).Color, (ColorRGB{10, 20, 30}));
}

TEST(viewer3d_EnginePools, DeletingRepairsParentsOnly) {
  EngineRig r;
  for (int i = 0; i < 4; ++i) r.e.CreateMesh(10, 0);
  // Mesh 4 hangs on 3 and 3 on 2, so deleting 2 tests both repairs: a link to the deleted mesh
  // becomes 0, and a link to a higher number drops by one.
  r.mesh(3).Parent = 2;
  r.mesh(4).Parent = 3;
  r.mesh(4).Name = "FOUR";
  r.s.viewer3d.CurrentMesh = 4;
  r.e.DeleteMesh(2);
  EXPECT_EQ(r.mesh(2).Parent, 0);  // its parent went
  EXPECT_EQ(r.mesh(3).Parent, 2);  // its parent moved down with it
  EXPECT_EQ(r.mesh(3).Name, "FOUR");
  EXPECT_EQ(r.s.viewer3d.CurrentMesh, 4);  // handles outside are not repaired
}

TEST(viewer3d_EnginePools, DeleteAllExceptShiftsTheKeptCameraAndLight) {
  EngineRig r;
  for (int i = 0; i < 3; ++i) r.e.CreateMesh(10, 0);
  for (int i = 0; i < 3; ++i) r.e.CreateCamera();
  for (int i = 0; i < 2; ++i) r.e.CreateLight();
  r.e.Cameras[3].Name = "KEPT";
  r.e.Lights[1].Name = "LAMP";
  // The arguments are the mesh, camera and light to keep, and 0 keeps none of that kind.
  r.e.DeleteAllExcept(0, 3, 1);
  // This is a reference, so the checks after the second delete see the updated counts.
  const SceneRangeRecord& sr = r.s.viewer3d.SceneRanges;
  EXPECT_EQ(sr.MeshCount, 0);
  EXPECT_EQ(sr.CameraCount, 1);
  EXPECT_EQ(sr.LightCount, 1);
  EXPECT_EQ(r.e.Cameras[1].Name, "KEPT");  // number 3 is stale now
  EXPECT_EQ(r.e.Lights[1].Name, "LAMP");

  r.e.DeleteAllExcept(0, 0, 0);
  EXPECT_EQ(sr.CameraCount, 0);
  EXPECT_EQ(sr.LightCount, 0);
}

TEST(viewer3d_EnginePools, KeepingOneMeshKeepsItAsEntryOne) {
  EngineRig r;
  for (int i = 0; i < 4; ++i) r.e.CreateMesh(10, 0);
  r.mesh(3).Name = "THREE";
  r.e.DeleteMeshesExcept(3);
  EXPECT_EQ(r.s.viewer3d.SceneRanges.MeshCount, 1);
  EXPECT_EQ(r.mesh(1).Name, "THREE");
  // The third block of ten began at 21 and stays there; only its table number changes.
  EXPECT_EQ(r.mesh(1).VertexFirst, 21);
}

TEST(viewer3d_EnginePools, CompactCopiesIntoFirstFitAndBecomesTheLastEntry) {
  EngineRig r;
  for (int i = 0; i < 3; ++i) r.e.CreateMesh(100, 2);
  r.mesh(1).Name = "ONE";
  r.mesh(1).Position = {1, 2, 3};
  for (int v = 1; v <= 100; ++v) r.e.Vertex(v) = {static_cast<float>(v), 0, 0};
  r.e.FaceAt(1) = Face{1, 2, 100, {1, 2, 3}, 0.5f};
  r.e.FaceAt(2) = Face{5, 6, 7, {4, 5, 6}, 0.75f};
  // The copy is made while the original still holds its block, so it lands at vertex 301 and face
  // 7. Then the original entry is deleted, the others move down, and the copy ends as entry 3.
  EXPECT_EQ(r.e.CompactMesh(1), 3);
  const Mesh& m = r.mesh(3);
  EXPECT_EQ(m.Name, "ONE");
  EXPECT_EQ(m.Position, (Vec3{1, 2, 3}));
  ExpectBlock(m, {301, 100, 7, 2}, 3);
  EXPECT_EQ(r.e.Vertex(301), (Vec3{1, 0, 0}));
  EXPECT_EQ(r.e.Vertex(400), (Vec3{100, 0, 0}));
  // Faces store absolute pool numbers, so copying must shift each corner by the distance moved,
  // here 300: (1, 2, 100) becomes (301, 302, 400). Colour and reflectivity carry over unchanged.
  EXPECT_EQ(r.e.FaceAt(7), (Face{301, 302, 400, {1, 2, 3}, 0.5f}));
  EXPECT_EQ(r.e.FaceAt(8), (Face{305, 306, 307, {4, 5, 6}, 0.75f}));

  // A second compact now finds the gap at the bottom.
  EXPECT_EQ(r.e.CompactMesh(3), 3);
  EXPECT_EQ(r.mesh(3).VertexFirst, 1);
  EXPECT_EQ(r.e.FaceAt(1), (Face{1, 2, 100, {1, 2, 3}, 0.5f}));
}

TEST(viewer3d_EnginePools, CopiesThatDoNotFitChangeNothing) {
  EngineRig r;
  // A second block of 7000 would need 14000 vertices, more than the pool holds. Each of the three
  // operations needs room for a full copy, so each fails with one message.
  r.e.CreateMesh(7000, 0);
  EXPECT_EQ(r.e.DuplicateMesh(1), 0);
  EXPECT_EQ(r.e.CompactMesh(1), 0);
  EXPECT_EQ(r.e.MoveMeshToEnd(1), 0);
  EXPECT_EQ(r.TakeMessages().size(), 3u);
  EXPECT_EQ(r.s.viewer3d.SceneRanges.MeshCount, 1);
  EXPECT_EQ(r.mesh(1).VertexFirst, 1);
}

TEST(viewer3d_EnginePools, MoveToEndAndMerge) {
  EngineRig r;
  r.e.CreateMesh(2, 1);  // 1..2
  r.e.CreateMesh(3, 1);  // 3..5
  r.e.FaceAt(1) = Face{1, 2, 1, {}, 0};
  r.e.FaceAt(2) = Face{3, 4, 5, {}, 0};
  r.mesh(1).Name = "A";
  // Vertices 1..5 are in use during the copy, so the new block starts at 6 and the corners (1, 2,
  // 1) shift by 5 to (6, 7, 6).
  EXPECT_EQ(r.e.MoveMeshToEnd(1), 2);
  ExpectBlock(r.mesh(2), {6, 2, 3, 1}, 2);
  EXPECT_EQ(r.mesh(2).Name, "A");
  EXPECT_EQ(r.e.FaceAt(3), (Face{6, 7, 6, {}, 0}));

  // The merged mesh needs 5 vertices and 2 faces in one piece. The gaps left by the move, vertices
  // 1..2 and face 1, are too small, so it starts at vertex 8 and face 4.
  const int merged = r.e.MergeMeshes(1, 2);
  EXPECT_EQ(merged, 1);
  EXPECT_EQ(r.s.viewer3d.SceneRanges.MeshCount, 1);
  ExpectBlock(r.mesh(1), {8, 5, 4, 2}, 1);
  EXPECT_EQ(r.e.FaceAt(4), (Face{8, 9, 10, {}, 0}));
  // The second mesh follows the three vertices of the first, at 11 and 12. The merged entry does
  // not take over the name "A".
  EXPECT_EQ(r.e.FaceAt(5), (Face{11, 12, 11, {}, 0}));
  EXPECT_EQ(r.mesh(1).Name, "");
}

TEST(viewer3d_EnginePools, CamerasAndLightsStartWithTheirDefaults) {
  EngineRig r;
  const int c = r.e.CreateCamera();
  const Camera& cam = r.e.Cameras[static_cast<size_t>(c)];
  // This is the tangent of 30 degrees, half of the 60 degree field of view that CameraFov returns
  // in radians below.
  EXPECT_FLOAT_EQ(cam.TanHalfFov, 0.57735026f);
  EXPECT_EQ(cam.Near, 1);
  EXPECT_EQ(cam.Far, 1600);
  EXPECT_EQ(cam.FogNear, 1);
  EXPECT_EQ(cam.FogFar, 1600);
  EXPECT_TRUE(cam.Dirty);
  EXPECT_FALSE(cam.Orthographic);
  EXPECT_EQ(cam.OrthoScale, 0);
  EXPECT_NEAR(r.e.CameraFov(c), 60 * kPi / 180, 1e-6);
  const int l = r.e.CreateLight();
  const Light& light = r.e.Lights[static_cast<size_t>(l)];
  EXPECT_EQ(light.Color, (ColorRGB{255, 255, 255}));
  EXPECT_EQ(light.Far, 1600);
  EXPECT_TRUE(light.Enabled);
  EXPECT_EQ(light.ConeOuter, 0);
}

TEST(viewer3d_EnginePools, FullCameraAndLightTablesFail) {
  EngineRig r;
  // Asserting each returned number shows that entries fill in order from 1, and stops the test if
  // a table fills early.
  for (int i = 1; i <= kCameraTableLast; ++i) ASSERT_EQ(r.e.CreateCamera(), i);
  for (int i = 1; i <= kLightTableLast; ++i) ASSERT_EQ(r.e.CreateLight(), i);
  EXPECT_EQ(r.e.CreateCamera(), 0);
  EXPECT_EQ(r.e.CreateLight(), 0);
  EXPECT_EQ(r.TakeMessages(), (std::vector<std::string>{"Unable to allocate memory for camera!",
                                                       "Unable to allocate memory for light!"}));
  // Duplicating needs a free entry too, so it fails in the same way and raises one message of its
  // own.
  EXPECT_EQ(r.e.DuplicateCamera(1), 0);
  EXPECT_EQ(r.TakeMessages().size(), 1u);
}

TEST(viewer3d_EnginePools, FindByNameAndQueries) {
  EngineRig r;
  r.e.CreateMesh(4, 2);
  r.e.CreateMesh(4, 2);
  r.mesh(1).Name = "BOX";
  r.mesh(2).Name = "box";
  // Names match without regard to case, and the lowest entry wins: "box" finds "BOX" in entry 1
  // although entry 2 is spelled exactly so.
  EXPECT_EQ(r.e.FindMesh("box"), 1);
  EXPECT_EQ(r.e.FindMesh("Sphere"), 0);
  r.e.CreateCamera();
  r.e.Cameras[1].Name = "Cam01";
  EXPECT_EQ(r.e.FindCamera("CAM01"), 1);

  // Mesh 1 owns vertices 1..4 and faces 1..2, mesh 2 owns 5..8 and 3..4. The corners are pool
  // numbers, so those of mesh 2 start at 5.
  r.e.FaceAt(1) = Face{1, 2, 3, {}, 0};
  r.e.FaceAt(2) = Face{2, 3, 4, {}, 0};
  r.e.FaceAt(3) = Face{5, 6, 7, {}, 0};
  r.e.FaceAt(4) = Face{6, 7, 8, {}, 0};
  EXPECT_TRUE(r.e.VertexInMesh(4, 1));
  EXPECT_FALSE(r.e.VertexInMesh(5, 1));
  EXPECT_TRUE(r.e.FaceInMesh(3, 2));
  EXPECT_EQ(r.e.MeshOfVertex(6), 2);
  EXPECT_EQ(r.e.MeshOfFace(2), 1);
  EXPECT_EQ(r.e.MeshOfFace(9), 0);
  // Vertex 3 belongs to faces 1 and 2, and vertex 7 to faces 3 and 4; the lower face number is
  // returned, or 0 if no face uses the vertex.
  EXPECT_EQ(r.e.FaceOfVertex(3), 1);
  EXPECT_EQ(r.e.FaceOfVertex(7), 3);
  EXPECT_EQ(r.e.FaceOfVertex(9), 0);
}

TEST(viewer3d_EnginePools, RootMeshStopsOnLoops) {
  EngineRig r;
  for (int i = 0; i < 3; ++i) r.e.CreateMesh(1, 0);
  r.mesh(3).Parent = 2;
  r.mesh(2).Parent = 1;
  EXPECT_EQ(r.e.RootMesh(3), 1);
  r.mesh(1).Parent = 3;  // a loop
  // With 3 -> 2 -> 1 -> 3 there is no real root. The walk has to end and name some existing mesh,
  // but which one is left open.
  const int root = r.e.RootMesh(3);
  EXPECT_GE(root, 1);
  EXPECT_LE(root, 3);
}

TEST(viewer3d_EnginePools, ColouringAMeshTouchesOnlyItsFaces) {
  EngineRig r;
  r.e.CreateMesh(3, 2);
  r.e.CreateMesh(3, 2);
  // Mesh 2 owns faces 3 and 4, so faces 2 and 5 are the neighbours that would show a range that is
  // off by one.
  r.e.SetMeshColor(2, {1, 2, 3}, 0.5f);
  EXPECT_EQ(r.e.FaceAt(2).Color, ColorRGB{});
  EXPECT_EQ(r.e.FaceAt(3).Color, (ColorRGB{1, 2, 3}));
  EXPECT_EQ(r.e.FaceAt(4).Reflectivity, 0.5f);
  EXPECT_EQ(r.e.FaceAt(5).Color, ColorRGB{});
  r.e.SetAllFaceColors({9, 9, 9}, 1);
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(r.e.FaceAt(f).Color, (ColorRGB{9, 9, 9}));
}

}  // namespace
}  // namespace dorva::viewer3d::test
