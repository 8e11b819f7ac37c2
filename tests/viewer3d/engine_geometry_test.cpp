// Mesh geometry: removing vertices and faces inside a block, the clean of a
// loaded mesh, transforms, the bounding box, generators and subdivisions.
#include <gtest/gtest.h>

#include <set>

#include "viewer3d/engine/mesh_geometry.h"
#include "viewer3d/engine_fixture.h"

namespace dorva::viewer3d::test {
namespace {

// Reads the block's start and count at the time of the call, so after a deletion it returns the
// faces that are left, as copies.
std::vector<Face> FacesOf(EngineRig& r, int m) {
  std::vector<Face> out;
  for (int i = r.mesh(m).FaceFirst; i < r.mesh(m).FaceFirst + r.mesh(m).FaceCount; ++i) out.push_back(r.e.FaceAt(i));
  return out;
}

TEST(viewer3d_EngineGeometry, DeleteVertexLowersCornersOnceAfterTheReplacement) {
  EngineRig r;
  // Block 1..10; faces use 1..4 and 6..10.
  const int m = r.e.CreateMesh(10, 3);
  // X holds the vertex's first number, so after entries have moved it still tells which vertex
  // lies where.
  for (int v = 1; v <= 10; ++v) r.e.Vertex(v) = {static_cast<float>(v), 0, 0};
  r.e.FaceAt(1) = Face{1, 2, 3, {}, 0};
  r.e.FaceAt(2) = Face{4, 6, 7, {}, 0};
  r.e.FaceAt(3) = Face{8, 9, 10, {}, 0};
  // The 0 means no replacement. No face uses vertex 5, so all three stay and only corners above 5
  // fall by one.
  DeleteVertex(r.e, 5, 0);
  EXPECT_EQ(r.mesh(m).VertexCount, 9);
  // Entry 5 now holds what was vertex 6: the later entries have moved down to close the gap.
  EXPECT_EQ(r.e.Vertex(5), (Vec3{6, 0, 0}));
  EXPECT_EQ(r.e.Vertex(10), (Vec3{0, 0, 0}));  // the freed last entry is cleared
  EXPECT_EQ(FacesOf(r, m), (std::vector<Face>{{1, 2, 3, {}, 0}, {4, 5, 6, {}, 0}, {7, 8, 9, {}, 0}}));

  // A replacement above the vertex lands where that vertex now lies.
  DeleteVertex(r.e, 2, 6);
  // Corner 2 is first replaced by 6, then corners above 2 fall by one: {1, 2, 3} becomes {1, 6, 3}
  // and then {1, 5, 2}. Lowering the replacement twice, or not at all, would point at a neighbour.
  EXPECT_EQ(FacesOf(r, m)[0], (Face{1, 5, 2, {}, 0}));
  EXPECT_EQ(FacesOf(r, m)[1], (Face{3, 4, 5, {}, 0}));
  // Without a replacement, the faces that used it go.
  DeleteVertex(r.e, 4, 0);
  // Only {3, 4, 5} used vertex 4 at this point, so one face of three is lost.
  EXPECT_EQ(r.mesh(m).FaceCount, 2);
  // The faces behind the removed one move up, and the freed last entry is cleared like a freed
  // vertex.
  EXPECT_EQ(r.e.FaceAt(3), Face{});
}

TEST(viewer3d_EngineGeometry, CleanWeldsDropsLooseVerticesAndBrokenFaces) {
  // Corners count from 0 here and are moved to pool numbers when the mesh is filled.
  struct Case {
    const char* name;
    std::vector<Vec3> vertices;
    std::vector<EngineRig::Tri> faces;
    int vertices_after, faces_after;
  };
  // In the first case 6 vertices hold two positions twice, which leaves 4. In the second, 0.00005
  // is under the limit, and both faces then have the same corners; equal faces are not merged, so
  // 2 remain. In the last, corner 3 is one past a block of three.
  const std::vector<Case> cases = {
      {"two triangles with the shared corners twice",
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
       {{0, 1, 2}, {3, 4, 5}},
       4,
       2},
      {"closer than 0.0001 welds", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1.00005f, 0}}, {{0, 1, 2}, {0, 1, 3}}, 3, 2},
      {"0.0002 apart stay", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1.0002f, 0}}, {{0, 1, 2}, {0, 1, 3}}, 4, 2},
      {"a vertex no face uses", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}}, {{0, 1, 2}}, 3, 1},
      // The loose vertices go before the broken faces: its last corner stays.
      {"two equal corners", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, 3, 3}}, {{0, 1, 2}, {2, 2, 3}}, 4, 1},
      {"a corner past the block", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 1, 3}}, 3, 1},
  };
  for (const Case& c : cases) {
    EngineRig r;
    const int m = r.e.CreateMesh(static_cast<int>(c.vertices.size()), static_cast<int>(c.faces.size()));
    // The engine is new, so the mesh's blocks start at entry 1 of both pools, and relative index 0
    // goes to entry 1.
    for (size_t i = 0; i < c.vertices.size(); ++i) r.e.Vertex(1 + static_cast<int>(i)) = c.vertices[i];
    for (size_t i = 0; i < c.faces.size(); ++i)
      r.e.FaceAt(1 + static_cast<int>(i)) = Face{static_cast<int16_t>(1 + c.faces[i].a),
                                                 static_cast<int16_t>(1 + c.faces[i].b),
                                                 static_cast<int16_t>(1 + c.faces[i].c), {}, 0};
    CleanMesh(r.e, m);
    EXPECT_EQ(r.mesh(m).VertexCount, c.vertices_after) << c.name;
    EXPECT_EQ(r.mesh(m).FaceCount, c.faces_after) << c.name;
    for (const Face& f : FacesOf(r, m)) {
      for (int corner : {f.A, f.B, f.C}) {
        // After vertices are removed, the corners must be renumbered into the shortened block,
        // which still starts at 1.
        EXPECT_GE(corner, 1) << c.name;
        EXPECT_LE(corner, c.vertices_after) << c.name;
      }
    }
  }
}

TEST(viewer3d_EngineGeometry, CornerZeroFacesGo) {
  EngineRig r;
  r.e.CreateMesh(0, 0);  // blocks of the next mesh start at 1; a hand-made face points at 0
  const int m = r.e.CreateMesh(3, 2);
  r.mesh(m).VertexFirst = 0;  // a block reaching entry 0, as a broken file could leave it
  r.mesh(m).VertexCount = 4;
  // The points lie on a parabola, so no two coincide and welding has nothing to do.
  for (int v = 0; v <= 3; ++v) r.e.Vertex(v) = {static_cast<float>(v), static_cast<float>(v * v), 0};
  r.e.FaceAt(1) = Face{1, 2, 3, {}, 0};
  r.e.FaceAt(2) = Face{0, 2, 3, {}, 0};
  CleanMesh(r.e, m);
  // Corner 0 lies within this block of 0 to 3, so a range check alone would keep the second face.
  // It has to go because 0 is not accepted as a corner.
  EXPECT_EQ(r.mesh(m).FaceCount, 1);
  EXPECT_EQ(r.e.FaceAt(1).A, 1);
}

TEST(viewer3d_EngineGeometry, TransformsAndTheBoundingBox) {
  EngineRig r;
  const int m = r.AddMesh({{2, -1, 0}, {6, 3, 4}, {4, 1, -2}}, {{0, 1, 2}});
  EXPECT_EQ(MeshMaxCorner(r.e, m), (Vec3{6, 3, 4}));
  EXPECT_EQ(MeshMinCorner(r.e, m), (Vec3{2, -1, -2}));
  // The middle of the box, not the mean of the vertices: in Z the box gives (-2 + 4) / 2 = 1, the
  // mean would be 2/3.
  EXPECT_EQ(MeshCentre(r.e, m), (Vec3{4, 1, 1}));
  CenterMesh(r.e, m);
  EXPECT_EQ(MeshMinCorner(r.e, m), (Vec3{-2, -2, -3}));
  EXPECT_EQ(MeshMaxCorner(r.e, m), (Vec3{2, 2, 3}));
  MoveMeshOrigin(r.e, m, {10, 0, 0});
  // Centring has taken (2, -1, 0) to (-2, -2, -1). Moving the origin by 10 takes 10 off each X and
  // adds it to the position, so the mesh stays where it was in the world.
  EXPECT_EQ(r.e.Vertex(1), (Vec3{-12, -2, -1}));
  EXPECT_EQ(r.mesh(m).Position, (Vec3{10, 0, 0}));
  EXPECT_TRUE(r.mesh(m).Dirty);
  FlipFaces(r.e, m);
  // Exchanging A and B reverses the winding; colour and reflectivity stay with the face.
  EXPECT_EQ(r.e.FaceAt(1), (Face{2, 1, 3, {200, 100, 0}, 0.5f}));
  ClearMesh(r.e, m);
  EXPECT_EQ(r.e.Vertex(2), Vec3{});
  EXPECT_EQ(r.e.FaceAt(1), Face{});
}

TEST(viewer3d_EngineGeometry, GeneratorsStayInTheirBlock) {
  EngineRig r;
  const int m = r.e.CreateMesh(20, 30);
  RandomMesh(r.e, m, {10, 5, 2});
  for (const Face& f : FacesOf(r, m)) {
    EXPECT_TRUE(f.A != f.B && f.B != f.C && f.A != f.C);
    for (int c : {f.A, f.B, f.C}) EXPECT_TRUE(c >= 1 && c <= 20);
  }
  // The size is an upper end that is not reached: X lies from 0 up to but not including 10.
  for (int v = 1; v <= 20; ++v) EXPECT_TRUE(r.e.Vertex(v).X >= 0 && r.e.Vertex(v).X < 10);
  RandomHeights(r.e, m, 3);
  WaveMesh(r.e, m, 10, 4, 0);
  // The limit 2 is half of the 4 passed to WaveMesh, and it has to hold whatever heights
  // RandomHeights left before.
  for (int v = 1; v <= 20; ++v) EXPECT_LE(std::fabs(r.e.Vertex(v).Y), 2);

  // Fewer than three vertices: no three different corners, nothing changes.
  const int small = r.AddMesh({{1, 1, 1}, {2, 2, 2}}, {{0, 1, 0}});
  // Copied before the call, so the comparison does not read the changed entry on both sides.
  const Face before = r.e.FaceAt(r.mesh(small).FaceFirst);
  RandomMesh(r.e, small, {10, 10, 10});
  EXPECT_EQ(r.e.FaceAt(r.mesh(small).FaceFirst), before);
  EXPECT_EQ(r.e.Vertex(r.mesh(small).VertexFirst), (Vec3{1, 1, 1}));
}

TEST(viewer3d_EngineGeometry, SubdivisionsSplitEveryFace) {
  EngineRig r;
  const int m = r.AddMesh({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}, {{0, 1, 2}});
  const int once = SubdivideCentroid(r.e, m, 1);
  // The finer mesh carries the number of the one it came from, so a caller's number still fits.
  ASSERT_EQ(once, 1);
  EXPECT_EQ(r.mesh(once).VertexCount, 4);
  EXPECT_EQ(r.mesh(once).FaceCount, 3);
  const int first = r.mesh(once).VertexFirst;
  // The new fourth vertex is the mean of the corners: (0 + 3 + 0) / 3 = 1 in X and in Y.
  EXPECT_EQ(r.e.Vertex(first + 3), (Vec3{1, 1, 0}));
  std::set<std::tuple<int, int, int>> faces;
  // The set leaves the order of the faces open, but the corners stay in order, so a face with
  // reversed winding would fail.
  for (const Face& f : FacesOf(r, once)) faces.insert({f.A - first, f.B - first, f.C - first});
  EXPECT_EQ(faces, (std::set<std::tuple<int, int, int>>{{0, 1, 3}, {1, 2, 3}, {2, 0, 3}}));

  const int quads = SubdivideMidpoints(r.e, once, 1);
  ASSERT_NE(quads, 0);
  // Each face is split into four, so 3 become 12.
  EXPECT_EQ(r.mesh(quads).FaceCount, 12);
  // Shared midpoints are welded: 4 corners + 6 edge midpoints.
  EXPECT_EQ(r.mesh(quads).VertexCount, 10);
}

TEST(viewer3d_EngineGeometry, ASubdivisionWithoutRoomChangesNothing) {
  EngineRig r;
  const int m = r.AddMesh({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}, {{0, 1, 2}});
  // A copy, not a reference: it must keep the state from before the calls.
  const Mesh before = r.mesh(m);
  // Each pass triples the faces, and 3 to the 7th is more than a mesh of at most 1000 can take.
  // The request must be refused before the source is touched.
  EXPECT_EQ(SubdivideCentroid(r.e, m, 7), 0);  // 2187 faces
  EXPECT_EQ(r.TakeMessages(), std::vector<std::string>{"Unable to allocate memory for mesh!"});
  EXPECT_EQ(r.s.viewer3d.SceneRanges.MeshCount, 1);
  EXPECT_EQ(r.mesh(1), before);
  // Midpoints multiply by four: 4 to the 5th is 1024, just over 1000, while one pass fewer would
  // give 256.
  EXPECT_EQ(SubdivideMidpoints(r.e, m, 5), 0);
  EXPECT_EQ(r.mesh(1), before);
}

}  // namespace
}  // namespace dorva::viewer3d::test
