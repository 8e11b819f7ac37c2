/*
 * Edits meshes in place inside the engine's shared vertex and face pools, where a mesh is one run
 * of vertices and one run of faces. Face corners are pool indices, not offsets within the mesh, so
 * moving a vertex means renumbering corners. DeleteFace and DeleteVertex keep the runs unbroken,
 * and CleanMesh is built on them. Subdivision first moves the mesh to the end of the pools so that
 * it can grow there, then compacts it and returns its new number. Operations on a number that is
 * not a mesh do nothing or return zero.
 */
#include "viewer3d/engine/mesh_geometry.h"

#include <algorithm>
#include <cmath>

namespace dorva::viewer3d {
namespace {

// In model units; only points strictly closer than this are merged.
constexpr float kWeldDistance = 0.0001f;

bool Valid(const Engine& e, int mesh) { return e.IsMesh(mesh); }

// Vertex and face index ranges of a mesh, clipped to the pools.
int VEnd(const Mesh& m) { return std::min(m.VertexFirst + m.VertexCount, kVertexPoolLast + 1); }
int FEnd(const Mesh& m) { return std::min(m.FaceFirst + m.FaceCount, kFacePoolLast + 1); }
int VBegin(const Mesh& m) { return std::max<int>(m.VertexFirst, 0); }
int FBegin(const Mesh& m) { return std::max<int>(m.FaceFirst, 0); }

bool UsesVertex(const Face& f, int v) { return f.A == v || f.B == v || f.C == v; }

// f gets a reference into the pool, so what it assigns changes the mesh directly.
template <typename F>
void ForEachVertex(Engine& e, int mesh, F&& f) {
  const Mesh& m = e.MeshAt(mesh);
  for (int v = VBegin(m); v < VEnd(m); ++v) f(e.Vertex(v));
}

template <typename F>
void ForEachFace(Engine& e, int mesh, F&& f) {
  const Mesh& m = e.MeshAt(mesh);
  for (int i = FBegin(m); i < FEnd(m); ++i) f(e.FaceAt(i));
}

// Deletes, from the last face down, every face the predicate picks.
template <typename P>
void DeleteFacesWhere(Engine& e, int mesh, P&& pick) {
  const Mesh& m = e.MeshAt(mesh);
  // DeleteFace pulls the later faces down one slot. Walking downward, those have already been
  // tested; walking upward would skip the face that slides into slot i.
  for (int i = FEnd(m) - 1; i >= FBegin(m); --i)
    if (pick(e.FaceAt(i))) DeleteFace(e, i);
}

// Room for a mesh of vertices x faces placed after the highest used blocks.
bool RoomAtEnd(const Engine& e, long long vertices, long long faces) {
  return e.FindVertexRoom(0) + vertices - 1 <= kVertexPoolLast && e.FindFaceRoom(0) + faces - 1 <= kFacePoolLast;
}

// Stops multiplying once past a million, so a huge pass count cannot overflow or loop for long.
// Power(3, 40) returns 1594323, which serves the room check as well as the true value would.
long long Power(long long base, int exponent) {
  long long r = 1;
  for (int i = 0; i < exponent && r <= 1'000'000; ++i) r *= base;
  return r;
}

}  // namespace

// Closes the gap by shifting, so the remaining faces keep their order. With faces 10 to 13,
// deleting 11 moves 12 and 13 to 11 and 12 and blanks slot 13. A face that belongs to no mesh is
// ignored.
void DeleteFace(Engine& e, int face) {
  const int mesh = e.MeshOfFace(face);
  if (mesh == 0) return;
  Mesh& m = e.MeshAt(mesh);
  const int last = FEnd(m) - 1;
  for (int i = face; i < last; ++i) e.FaceAt(i) = e.FaceAt(i + 1);
  e.FaceAt(last) = Face{};
  m.FaceCount--;
}

// Removes a vertex and repairs the mesh's faces. With replacement 0 the faces using it are
// deleted; otherwise their corners move to the replacement, which is given by its number before
// the deletion.
void DeleteVertex(Engine& e, int vertex, int replacement) {
  const int mesh = e.MeshOfVertex(vertex);
  if (mesh == 0) return;
  Mesh& m = e.MeshAt(mesh);
  const int last = VEnd(m) - 1;
  for (int v = vertex; v < last; ++v) e.Vertex(v) = e.Vertex(v + 1);
  e.Vertex(last) = ZeroVec3();
  m.VertexCount--;
  // Runs downward because DeleteFace shifts the later faces.
  for (int i = FEnd(m) - 1; i >= FBegin(m); --i) {
    Face& f = e.FaceAt(i);
    if (UsesVertex(f, vertex)) {
      if (replacement == 0) {
        DeleteFace(e, i);
        // Slot i now holds the following face, whose corners were already renumbered; going on
        // would lower them twice.
        continue;
      }
      for (int16_t* c : {&f.A, &f.B, &f.C})
        if (*c == vertex) *c = static_cast<int16_t>(replacement);
    }
    // Deleting 5 with replacement 8 first turns corner 5 into 8, then lowers it to 7, where the
    // old vertex 8 now lies.
    for (int16_t* c : {&f.A, &f.B, &f.C})
      if (*c > vertex) --*c;
  }
}

// Welding comes first because it can leave faces with two equal corners, which a later step
// removes. Indices change throughout, so vertex and face numbers kept from before the call are no
// longer valid.
void CleanMesh(Engine& e, int mesh) {
  if (!Valid(e, mesh)) return;
  Mesh& m = e.MeshAt(mesh);
  // Weld: a later vertex takes over the faces of an earlier one at its place.
  for (int v = VEnd(m) - 1; v >= VBegin(m); --v) {
    if (v >= VEnd(m)) continue;
    const Vec3 at = e.Vertex(v);
    for (int i = VBegin(m); i < VEnd(m); ++i) {
      if (i != v && Distance(e.Vertex(i), at) < kWeldDistance) {
        DeleteVertex(e, i, v);
        // One deletion per step: removing an earlier vertex slides the one at v to v - 1, which
        // the next step visits, so several duplicates are taken one after another. Three equal
        // points at 4, 5 and 6 end as one at 4.
        break;
      }
    }
  }
  // Vertices no face uses.
  for (int v = VEnd(m) - 1; v >= VBegin(m); --v) {
    bool used = false;
    for (int i = FBegin(m); i < FEnd(m) && !used; ++i) used = UsesVertex(e.FaceAt(i), v);
    // No face uses v, so replacement 0 deletes none here; the call only closes the gap and lowers
    // the higher corners.
    if (!used) DeleteVertex(e, v, 0);
  }
  const int first = m.VertexFirst;
  DeleteFacesWhere(e, mesh, [&](const Face& f) {
    // A corner past the end stays past it through the deletions above, as both drop by one. With
    // vertices 10 to 14 and a corner 15, deleting 12 leaves end 14 and corner 14, still outside.
    const int end = m.VertexFirst + m.VertexCount;
    auto outside = [&](int c) { return c < first || c >= end; };
    return outside(f.A) || outside(f.B) || outside(f.C);
  });
  DeleteFacesWhere(e, mesh, [](const Face& f) { return f.A == f.B || f.B == f.C || f.C == f.A; });
  DeleteFacesWhere(e, mesh, [](const Face& f) { return f.A == 0 || f.B == 0 || f.C == 0; });
}

// Rewrites the vertices themselves, so repeated calls add up; the mesh's Position and Dirty flag
// stay as they are.
void TransformMesh(Engine& e, int mesh, const Matrix4& matrix) {
  if (!Valid(e, mesh)) return;
  ForEachVertex(e, mesh, [&](Vec3& v) { v = TransformPoint(v, matrix); });
}

void MoveMeshOrigin(Engine& e, int mesh, Vec3 point) {
  if (!Valid(e, mesh)) return;
  Mesh& m = e.MeshAt(mesh);
  // Must run before Position changes, since the shift is old minus new. From position 5 to 2 on X,
  // a vertex at 1 moves to 4, and 5 + 1 = 2 + 4 keeps it in place for an unrotated mesh.
  TransformMesh(e, mesh, TranslationMatrix(SubVec3(m.Position, point)));
  m.Position = point;
  m.Dirty = true;
}

namespace {

// Per-axis extreme of the block's vertices by pick, starting from the first.
template <typename Pick>
Vec3 Extreme(const Engine& e, int mesh, Pick pick) {
  if (!Valid(e, mesh)) return ZeroVec3();
  const Mesh& m = e.MeshAt(mesh);
  // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
  // lies wholly to one side of it.
  Vec3 r = e.scene.VertexPool[static_cast<size_t>(std::clamp<int>(m.VertexFirst, 0, kVertexPoolLast))];
  for (int v = VBegin(m); v < VEnd(m); ++v) {
    const Vec3& p = e.scene.VertexPool[static_cast<size_t>(v)];
    r = {pick(r.X, p.X), pick(r.Y, p.Y), pick(r.Z, p.Z)};
  }
  return r;
}

}  // namespace

Vec3 MeshMaxCorner(const Engine& e, int mesh) {
  return Extreme(e, mesh, [](float a, float b) { return std::max(a, b); });
}

Vec3 MeshMinCorner(const Engine& e, int mesh) {
  return Extreme(e, mesh, [](float a, float b) { return std::min(a, b); });
}

// The middle of the bounding box, not the mean of the vertices: X values 0, 0 and 10 give 5.
Vec3 MeshCentre(const Engine& e, int mesh) {
  return ScaleVec3(AddVec3(MeshMaxCorner(e, mesh), MeshMinCorner(e, mesh)), 0.5f);
}

// Position is not adjusted in return, so unlike MoveMeshOrigin this shifts the mesh in the world.
void CenterMesh(Engine& e, int mesh) {
  if (!Valid(e, mesh)) return;
  TransformMesh(e, mesh, TranslationMatrix(ScaleVec3(MeshCentre(e, mesh), -1)));
}

// Keeps the mesh's blocks and counts; only their contents are reset.
void ClearMesh(Engine& e, int mesh) {
  if (!Valid(e, mesh)) return;
  ForEachVertex(e, mesh, [](Vec3& v) { v = ZeroVec3(); });
  ForEachFace(e, mesh, [](Face& f) { f = Face{}; });
}

void RandomHeights(Engine& e, int mesh, float height) {
  if (!Valid(e, mesh)) return;
  ForEachVertex(e, mesh, [&](Vec3& v) { v.Y = e.random.Next() * height; });
}

// Exchanging two corners reverses the winding and so turns the face's front to the other side; a
// second call restores it.
void FlipFaces(Engine& e, int mesh) {
  if (!Valid(e, mesh)) return;
  ForEachFace(e, mesh, [](Face& f) { std::swap(f.A, f.B); });
}

void WaveMesh(Engine& e, int mesh, float wavelength, float amplitude, float phase) {
  if (!Valid(e, mesh)) return;
  const double k = wavelength / 6.28318530717958;
  ForEachVertex(e, mesh, [&](Vec3& v) {
    // Amplitude is the full height from trough to crest, so 4 gives -2 to 2. The length includes
    // the vertex's old Y, so a second call on a waved mesh gives a different shape.
    v.Y = static_cast<float>(amplitude / 2.0 * std::sin(LengthVec3(v) / k + phase));
  });
}

void RandomMesh(Engine& e, int mesh, Vec3 size) {
  if (!Valid(e, mesh)) return;
  const Mesh& m = e.MeshAt(mesh);
  if (m.VertexCount < 3) return;  // no three different corners to draw
  ClearMesh(e, mesh);
  ForEachVertex(e, mesh, [&](Vec3& v) {
    const float x = e.random.Next() * size.X;
    const float y = e.random.Next() * size.Y;
    v = {x, y, e.random.Next() * size.Z};
  });
  auto corner = [&] {
    // The cap keeps the index inside the mesh should the product reach VertexCount.
    return static_cast<int16_t>(m.VertexFirst + std::min(static_cast<int>(e.random.Next() * m.VertexCount),
                                                         m.VertexCount - 1));
  };
  ForEachFace(e, mesh, [&](Face& f) {
    for (int tries = 0;; ++tries) {
      f.A = corner();
      f.B = corner();
      f.C = corner();
      if (f.A != f.B && f.B != f.C && f.C != f.A) break;
      if (tries == 1000) {  // a generator stuck on one value: take the first three
        f.A = m.VertexFirst;
        f.B = static_cast<int16_t>(m.VertexFirst + 1);
        f.C = static_cast<int16_t>(m.VertexFirst + 2);
        break;
      }
    }
  });
}

namespace {

// Splits every face of the mesh (now the last and highest) once.
void SplitCentroid(Engine& e, Mesh& m) {
  // Fixed before the loop, so faces appended in this pass wait for the next one.
  const int faces = m.FaceCount;
  int next_vertex = m.VertexFirst + m.VertexCount;
  int next_face = m.FaceFirst + m.FaceCount;
  for (int i = m.FaceFirst; i < m.FaceFirst + faces; ++i) {
    Face& f = e.FaceAt(i);
    const int mid = next_vertex++;
    e.Vertex(mid) = ScaleVec3(AddVec3(AddVec3(e.Vertex(f.A), e.Vertex(f.B)), e.Vertex(f.C)), 1.0f / 3.0f);
    const auto M = static_cast<int16_t>(mid);
    e.FaceAt(next_face++) = Face{f.B, f.C, M, f.Color, f.Reflectivity};
    e.FaceAt(next_face++) = Face{f.C, f.A, M, f.Color, f.Reflectivity};
    // Changed last because the two new faces still need the old corner. A, B, C becomes A, B, M
    // with B, C, M and C, A, M, all wound the same way.
    f.C = M;
  }
  m.VertexCount = static_cast<int16_t>(next_vertex - m.VertexFirst);
  m.FaceCount = static_cast<int16_t>(next_face - m.FaceFirst);
}

void SplitMidpoints(Engine& e, Mesh& m) {
  const int faces = m.FaceCount;
  int next_vertex = m.VertexFirst + m.VertexCount;
  int next_face = m.FaceFirst + m.FaceCount;
  for (int i = m.FaceFirst; i < m.FaceFirst + faces; ++i) {
    Face& f = e.FaceAt(i);
    const Vec3 a = e.Vertex(f.A), b = e.Vertex(f.B), c = e.Vertex(f.C);
    // Each face makes its own three midpoints, so neighbours sharing an edge produce duplicates;
    // the weld after the last pass joins them.
    const auto ab = static_cast<int16_t>(next_vertex++);
    const auto bc = static_cast<int16_t>(next_vertex++);
    const auto ca = static_cast<int16_t>(next_vertex++);
    e.Vertex(ab) = LerpVec3(a, b, 0.5f);
    e.Vertex(bc) = LerpVec3(b, c, 0.5f);
    e.Vertex(ca) = LerpVec3(c, a, 0.5f);
    e.FaceAt(next_face++) = Face{f.A, ab, ca, f.Color, f.Reflectivity};
    e.FaceAt(next_face++) = Face{f.B, bc, ab, f.Color, f.Reflectivity};
    e.FaceAt(next_face++) = Face{f.C, ca, bc, f.Color, f.Reflectivity};
    // The old face becomes the middle one, after the three corner faces have read its corners.
    f.A = bc;
    f.B = ca;
    f.C = ab;
  }
  m.VertexCount = static_cast<int16_t>(next_vertex - m.VertexFirst);
  m.FaceCount = static_cast<int16_t>(next_face - m.FaceFirst);
}

// Moves the mesh to the end, runs the passes there, welds when asked and
// compacts; the room for the last pass is checked before anything moves.
template <typename Split>
int Subdivide(Engine& e, int mesh, int passes, long long vertices_after, long long faces_after, bool weld,
              Split&& split) {
  if (!Valid(e, mesh)) return 0;
  // Testing the final size up front means the passes cannot run out of room halfway, and a refusal
  // leaves the mesh untouched.
  if (!RoomAtEnd(e, vertices_after, faces_after)) {
    e.EngineError(kNoMeshRoom);
    return 0;
  }
  const int moved = e.MoveMeshToEnd(mesh);
  if (moved == 0) return 0;
  Mesh& m = e.MeshAt(moved);
  for (int p = 0; p < passes; ++p) split(e, m);
  if (weld) CleanMesh(e, moved);
  return e.CompactMesh(moved);
}

}  // namespace

int SubdivideCentroid(Engine& e, int mesh, int passes) {
  if (!Valid(e, mesh)) return 0;
  passes = std::max(passes, 0);
  const Mesh& m = e.MeshAt(mesh);
  // Each pass adds one vertex per face and triples the faces. With 8 vertices, 12 faces and 2
  // passes, that is 8 + 12 * 8 / 2 = 56 vertices and 108 faces.
  const long long grow = Power(3, passes);
  return Subdivide(e, mesh, passes, m.VertexCount + m.FaceCount * (grow - 1) / 2, m.FaceCount * grow, false,
                   SplitCentroid);
}

int SubdivideMidpoints(Engine& e, int mesh, int passes) {
  if (!Valid(e, mesh)) return 0;
  passes = std::max(passes, 0);
  const Mesh& m = e.MeshAt(mesh);
  // Each pass adds three vertices per face and makes four faces of one. With 8 vertices, 12 faces
  // and 2 passes, room is needed for 8 + 12 * 15 = 188 vertices before welding, and 192 faces.
  const long long grow = Power(4, passes);
  return Subdivide(e, mesh, passes, m.VertexCount + m.FaceCount * (grow - 1), m.FaceCount * grow, true,
                   SplitMidpoints);
}

// ---- colouring ----

void RandomFaceColors(Engine& e, int mesh) {
  if (!Valid(e, mesh)) return;
  ForEachFace(e, mesh, [&](Face& f) {
    f.Color = RandomColor(e.random);
    f.Reflectivity = e.random.Next();
  });
}

void GradientFaceColors(Engine& e, int mesh, int axis, ColorRGB colour1, ColorRGB colour2, float reflectivity) {
  if (!Valid(e, mesh)) return;
  // Any other axis measures 0 everywhere, so the extent is 0 and the whole mesh gets colour1.
  auto along = [axis](const Vec3& v) { return axis == 1 ? v.X : axis == 2 ? v.Y : axis == 3 ? v.Z : 0.0f; };
  const float lo = along(MeshMinCorner(e, mesh));
  const float extent = along(MeshMaxCorner(e, mesh)) - lo;
  ForEachFace(e, mesh, [&](Face& f) {
    auto corner = [&](int v) { return along(e.scene.VertexPool[static_cast<size_t>(std::clamp(v, 0, kVertexPoolLast))]); };
    // The face is placed by the mean of its corners: 4, 6 and 8 with lo 2 give 4, which is halfway
    // along an extent of 8.
    const float at = (corner(f.A) + corner(f.B) + corner(f.C)) / 3 - lo;
    f.Color = extent == 0 ? colour1 : BlendColors(colour1, colour2, at / extent);
    f.Reflectivity = reflectivity;
  });
}

// Works from the present values, so repeated calls move further toward the target. Reflectivity
// 0.2 toward 0.6 with t 0.5 becomes 0.4, then 0.5.
void TintMesh(Engine& e, int mesh, ColorRGB colour, float reflectivity, float t) {
  if (!Valid(e, mesh)) return;
  ForEachFace(e, mesh, [&](Face& f) {
    f.Color = BlendColors(f.Color, colour, t);
    f.Reflectivity = f.Reflectivity + (reflectivity - f.Reflectivity) * t;
  });
}

}  // namespace dorva::viewer3d
