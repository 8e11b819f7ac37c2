/*
 * Allocates, copies, recolours and removes the scene's meshes, cameras and lights, and answers
 * which mesh or face a pool index belongs to. A mesh record holds just a start and a count into
 * the shared vertex and face pools, and FindRoom works out free space from those records alone.
 * Creating fills the slot just past the range and then raises the count; deleting shifts later
 * entries down and blanks the freed slot, which the next create relies on. Failures go through
 * EngineError, which shows a box at once or, between BeginFrame and FinishFrame, collects the
 * code.
 */
#include "viewer3d/engine/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/picture_box.h"
#include "platform/runtime/vb_text.h"

namespace dorva::viewer3d {
namespace {

// Record fields are 16 bits wide, so sums made in int are held at the limits: 40000 becomes 32767
// instead of wrapping to a negative start or count.
int16_t ToInt16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

template <typename Table>
int FindByName(const Table& table, int first, int last, std::string_view name) {
  // Entry 0 is skipped even if the range starts there, which leaves 0 free to mean "not found".
  // Among duplicate names the lowest number wins.
  const std::string wanted = vb::UCase(name);
  for (int i = std::max(first, 1); i <= last; ++i)
    if (vb::UCase(table[static_cast<size_t>(i)].Name) == wanted) return i;
  return 0;
}

// Entries after `entry` move down one place; the freed last one is blank.
template <typename T>
void RemoveEntry(std::vector<T>& table, int entry, int last) {
  for (int i = entry; i < last; ++i) table[static_cast<size_t>(i)] = std::move(table[static_cast<size_t>(i) + 1]);
  table[static_cast<size_t>(last)] = T{};
}

}  // namespace

std::string EngineErrorText(int code) {
  switch (code) {
    case kNoMeshRoom: return "Unable to allocate memory for mesh!";
    case kNoCameraRoom: return "Unable to allocate memory for camera!";
    case kNoLightRoom: return "Unable to allocate memory for light!";
    case kBadCamera: return "Bad camera settings!";
    case kBadLight: return "Bad light settings!";
    default: return "Unknown error!";
  }
}

Engine::Engine(SharedState& state, Operator& oper, RandomSource& rnd)
    : s(state),
      scene(state.viewer3d),
      op(oper),
      random(rnd),
      Cameras(kCameraTableLast + 1),
      Lights(kLightTableLast + 1),
      WorldVertices(kVertexPoolLast + 1),
      ViewVertices(kVertexPoolLast + 1),
      ScreenVertices(kVertexPoolLast + 1),
      DepthKeys(kFacePoolLast + 1),
      DrawList(kFacePoolLast + 1),
      VertexNormals(kVertexPoolLast + 1),
      VertexColors(kVertexPoolLast + 1),
      FaceDrawColors(kFacePoolLast + 1),
      OverlayPoints(kVertexPoolLast + 1) {}

// ---- set-up ----

void Engine::PreparePicture(raster::PictureBox& picture) { picture.SetScaleMode(raster::ScaleMode::Pixel); }

// The counts keep their values here. With a start of 1 and a count of 0, RangeLast gives 0 and the
// next free slot is 1.
void Engine::InitScene(raster::PictureBox* picture) {
  if (picture) PreparePicture(*picture);
  SceneRangeRecord& r = scene.SceneRanges;
  r.MeshFirst = r.CameraFirst = r.LightFirst = 1;
}

void Engine::SetRangeLast(Range range, int last) {
  SceneRangeRecord& r = scene.SceneRanges;
  switch (range) {
    case Range::Meshes: r.MeshCount = ToInt16(last - r.MeshFirst + 1); break;
    case Range::Cameras: r.CameraCount = ToInt16(last - r.CameraFirst + 1); break;
    case Range::Lights: r.LightCount = ToInt16(last - r.LightFirst + 1); break;
  }
}

int Engine::NextMeshSlot() const {
  const int next = MeshLast() + 1;
  return next <= kMeshTableLast ? next : 0;
}

int Engine::NextCameraSlot() const {
  const int next = CameraLast() + 1;
  return next <= kCameraTableLast ? next : 0;
}

int Engine::NextLightSlot() const {
  const int next = LightLast() + 1;
  return next <= kLightTableLast ? next : 0;
}

// A gap is measured below each mesh start: k becomes the highest end among blocks that start
// lower, and start - k entries lie free. With vertex blocks 1..10 and 21..30, a request for 10
// finds k = 11 at start 21 and returns 11; a request for 11 fits no gap and gets 31, if the pool
// reaches 41. A request for 0 skips the gaps and gets the position after the highest used entry,
// which suits a block whose size is not known yet.
int Engine::FindRoom(int n, bool vertices) const {
  auto first = [&](const Mesh& m) { return vertices ? int{m.VertexFirst} : int{m.FaceFirst}; };
  auto end = [&](const Mesh& m) { return first(m) + (vertices ? m.VertexCount : m.FaceCount); };
  const int limit = vertices ? kVertexPoolLast : kFacePoolLast;
  const int lo = std::max(MeshFirst(), 1), hi = MeshLast();
  if (n > 0) {
    for (int i = lo; i <= hi; ++i) {
      const int start = first(MeshAt(i));
      int k = 1;
      for (int j = lo; j <= hi; ++j)
        if (first(MeshAt(j)) < start) k = std::max(k, end(MeshAt(j)));
      if (start - k >= n) return k;
    }
  }
  int c = 1;
  for (int j = lo; j <= hi; ++j) c = std::max(c, end(MeshAt(j)));
  return c + n - 1 <= limit ? c : 0;
}

int Engine::FindVertexRoom(int n) const { return FindRoom(n, true); }
int Engine::FindFaceRoom(int n) const { return FindRoom(n, false); }

// ---- meshes ----

int Engine::CreateMesh(int vertex_count, int face_count) {
  // The slot and both blocks are settled before anything is written, so a failure leaves the table
  // as it was.
  const int m = NextMeshSlot();
  const bool counts_ok = vertex_count >= 0 && face_count >= 0;
  const int v = counts_ok ? FindVertexRoom(vertex_count) : 0;
  const int f = counts_ok ? FindFaceRoom(face_count) : 0;
  if (m == 0 || v == 0 || f == 0) {
    EngineError(kNoMeshRoom);
    return 0;
  }
  Mesh& mesh = MeshAt(m);
  mesh.VertexFirst = ToInt16(v);
  mesh.VertexCount = ToInt16(vertex_count);
  mesh.FaceFirst = ToInt16(f);
  mesh.FaceCount = ToInt16(face_count);
  mesh.Scale = OnesVec3();
  mesh.Dirty = true;
  mesh.Visible = true;
  scene.SceneRanges.MeshCount++;
  return m;
}

// Links are repaired while the old numbers still hold: with mesh 2 deleted, a Parent of 2 becomes
// 0 and a Parent of 4 becomes 3. The pools are not touched; a block is free once no record covers
// it.
void Engine::RemoveMeshEntry(int d) {
  const int last = MeshLast();
  for (int i = std::max(MeshFirst(), 1); i <= last; ++i) {
    if (i == d) continue;
    Mesh& m = MeshAt(i);
    if (m.Parent == d) {
      m.Parent = 0;
    } else if (m.Parent > d) {
      m.Parent--;
    }
  }
  for (int i = d; i < last; ++i) MeshAt(i) = std::move(MeshAt(i + 1));
  // CreateMesh does not set the name or Parent, so without this blank record the next mesh in the
  // slot would inherit them.
  MeshAt(last) = Mesh{};
  scene.SceneRanges.MeshCount--;
}

void Engine::DeleteMesh(int mesh) {
  if (IsMesh(mesh)) RemoveMeshEntry(mesh);
}

void Engine::DeleteMeshesExcept(int mesh) {
  // Downwards, so a delete renumbers just the entries already passed, the kept mesh among them.
  // Keeping 3 of 5 deletes 5, 4, 2 and 1, and mesh 3 ends up as 1; a number outside the table
  // empties it.
  for (int i = MeshLast(); i >= std::max(MeshFirst(), 1); --i)
    if (i != mesh) DeleteMesh(i);
}

void Engine::DeleteAllExcept(int mesh, int camera, int light) {
  DeleteMeshesExcept(mesh);
  DeleteCamerasExcept(camera);
  DeleteLightsExcept(light);
}

void Engine::CopyBlocks(const Mesh& source, int vertex_to, int face_to) {
  // Corners are absolute: they move by the distance the vertices move.
  const int offset = vertex_to - source.VertexFirst;
  for (int i = 0; i < source.VertexCount; ++i) Vertex(vertex_to + i) = Vertex(source.VertexFirst + i);
  for (int i = 0; i < source.FaceCount; ++i) {
    Face f = FaceAt(source.FaceFirst + i);
    f.A = ToInt16(f.A + offset);
    f.B = ToInt16(f.B + offset);
    f.C = ToInt16(f.C + offset);
    FaceAt(face_to + i) = f;
  }
}

// Counts, name and Parent come from the source; restoring the two starts keeps the mesh on the
// blocks that CopyBlocks filled.
void Engine::TakeRecord(int mesh, const Mesh& source) {
  Mesh& dst = MeshAt(mesh);
  const int16_t vertex_first = dst.VertexFirst, face_first = dst.FaceFirst;
  dst = source;
  dst.VertexFirst = vertex_first;
  dst.FaceFirst = face_first;
}

int Engine::DuplicateMesh(int source) {
  if (!IsMesh(source)) return 0;
  const Mesh src = MeshAt(source);
  const int n = CreateMesh(src.VertexCount, src.FaceCount);
  if (n == 0) return 0;
  CopyBlocks(src, MeshAt(n).VertexFirst, MeshAt(n).FaceFirst);
  TakeRecord(n, src);
  return n;
}

// The copy is made before the original goes, so the pools must hold both for a moment. Deleting
// the original moves the copy down one: compacting mesh 2 of 3 creates 4 and returns 3. Links to
// the old number become 0 and do not pass to the copy.
int Engine::CompactMesh(int mesh) {
  const int n = DuplicateMesh(mesh);
  if (n == 0) return 0;
  DeleteMesh(mesh);
  return n - 1;
}

int Engine::MoveMeshToEnd(int source) {
  if (!IsMesh(source)) return 0;
  // An empty mesh starts after the highest used entries, past the gaps that DuplicateMesh would
  // fill.
  const int n = CreateMesh(0, 0);
  if (n == 0) return 0;
  const Mesh src = MeshAt(source);
  const int vertex_first = MeshAt(n).VertexFirst, face_first = MeshAt(n).FaceFirst;
  // CreateMesh checked room for no entries, so the real counts are tested here, before the first
  // write; on failure the empty entry is taken out again.
  if (vertex_first + src.VertexCount - 1 > kVertexPoolLast || face_first + src.FaceCount - 1 > kFacePoolLast) {
    EngineError(kNoMeshRoom);
    DeleteMesh(n);
    return 0;
  }
  CopyBlocks(src, vertex_first, face_first);
  TakeRecord(n, src);
  DeleteMesh(source);
  return n - 1;
}

int Engine::MergeMeshes(int p, int q) {
  if (!IsMesh(p) || !IsMesh(q) || p == q) return 0;
  const Mesh a = MeshAt(p), b = MeshAt(q);
  const int n = CreateMesh(a.VertexCount + b.VertexCount, a.FaceCount + b.FaceCount);
  if (n == 0) return 0;
  const Mesh& dst = MeshAt(n);
  CopyBlocks(a, dst.VertexFirst, dst.FaceFirst);
  CopyBlocks(b, dst.VertexFirst + a.VertexCount, dst.FaceFirst + a.FaceCount);
  // The higher one first, so the lower keeps its number until it goes.
  DeleteMesh(std::max(p, q));
  DeleteMesh(std::min(p, q));
  // The new mesh is numbered above both sources, so the two deletes lower it by two: merging 1 and
  // 3 of three creates 4 and returns 2.
  return n - 2;
}

int Engine::FindMesh(std::string_view name) const {
  return FindByName(scene.Meshes, MeshFirst(), MeshLast(), name);
}

void Engine::SetMeshColor(int mesh, ColorRGB colour, float reflectivity) {
  if (!IsMesh(mesh)) return;
  const Mesh& m = MeshAt(mesh);
  for (int f = m.FaceFirst; f < m.FaceFirst + m.FaceCount; ++f) {
    if (f < 0 || f > kFacePoolLast) continue;
    FaceAt(f).Color = colour;
    FaceAt(f).Reflectivity = reflectivity;
  }
}

void Engine::SetAllFaceColors(ColorRGB colour, float reflectivity) {
  for (int m = std::max(MeshFirst(), 1); m <= MeshLast(); ++m) SetMeshColor(m, colour, reflectivity);
}

// ---- cameras and lights ----

int Engine::CreateCamera() {
  const int c = NextCameraSlot();
  if (c == 0) {
    EngineError(kNoCameraRoom);
    return 0;
  }
  // Works before the camera is counted because SetCameraFov checks the table's limits and not the
  // range. It stores the tangent of 30 degrees, about 0.577.
  SetCameraFov(c, static_cast<float>(60 * kPi / 180));
  Camera& cam = Cameras[static_cast<size_t>(c)];
  cam.Near = 1;
  cam.Far = 1600;
  cam.FogNear = 1;
  cam.FogFar = 1600;
  cam.Dirty = true;
  scene.SceneRanges.CameraCount++;
  return c;
}

int Engine::CreateLight() {
  const int l = NextLightSlot();
  if (l == 0) {
    EngineError(kNoLightRoom);
    return 0;
  }
  Light& light = Lights[static_cast<size_t>(l)];
  light.Color = {255, 255, 255};
  light.Near = 1.0f;
  light.Far = 1600.0f;
  light.Enabled = true;
  scene.SceneRanges.LightCount++;
  return l;
}

void Engine::DeleteCamera(int camera) {
  if (!IsCamera(camera)) return;
  RemoveEntry(Cameras, camera, CameraLast());
  scene.SceneRanges.CameraCount--;
}

void Engine::DeleteLight(int light) {
  if (!IsLight(light)) return;
  RemoveEntry(Lights, light, LightLast());
  scene.SceneRanges.LightCount--;
}

void Engine::DeleteCamerasExcept(int camera) {
  for (int i = CameraLast(); i >= std::max<int>(scene.SceneRanges.CameraFirst, 1); --i)
    if (i != camera) DeleteCamera(i);
}

void Engine::DeleteLightsExcept(int light) {
  for (int i = LightLast(); i >= std::max<int>(scene.SceneRanges.LightFirst, 1); --i)
    if (i != light) DeleteLight(i);
}

// The tangent of half the angle is stored in place of the angle; CameraFov turns it back.
void Engine::SetCameraFov(int camera, float angle) {
  if (camera < 0 || camera > kCameraTableLast) return;
  Cameras[static_cast<size_t>(camera)].TanHalfFov = static_cast<float>(std::tan(double{angle} / 2));
}

float Engine::CameraFov(int camera) const {
  if (camera < 0 || camera > kCameraTableLast) return 0;
  return static_cast<float>(2 * std::atan(double{Cameras[static_cast<size_t>(camera)].TanHalfFov}));
}

int Engine::DuplicateCamera(int camera) {
  if (camera < 0 || camera > kCameraTableLast) return 0;
  const Camera copy = Cameras[static_cast<size_t>(camera)];
  const int c = CreateCamera();
  if (c != 0) Cameras[static_cast<size_t>(c)] = copy;
  return c;
}

int Engine::DuplicateLight(int light) {
  if (light < 0 || light > kLightTableLast) return 0;
  const Light copy = Lights[static_cast<size_t>(light)];
  const int l = CreateLight();
  if (l != 0) Lights[static_cast<size_t>(l)] = copy;
  return l;
}

int Engine::FindCamera(std::string_view name) const {
  return FindByName(Cameras, scene.SceneRanges.CameraFirst, CameraLast(), name);
}

int Engine::FindLight(std::string_view name) const {
  return FindByName(Lights, scene.SceneRanges.LightFirst, LightLast(), name);
}

// ---- queries ----

bool Engine::VertexInMesh(int vertex, int mesh) const {
  if (mesh < 0 || mesh > kMeshTableLast) return false;
  const Mesh& m = MeshAt(mesh);
  return vertex >= m.VertexFirst && vertex <= m.VertexFirst + m.VertexCount - 1;
}

bool Engine::FaceInMesh(int face, int mesh) const {
  if (mesh < 0 || mesh > kMeshTableLast) return false;
  const Mesh& m = MeshAt(mesh);
  return face >= m.FaceFirst && face <= m.FaceFirst + m.FaceCount - 1;
}

bool Engine::FaceUsesVertex(int vertex, int face) const {
  if (face < 0 || face > kFacePoolLast) return false;
  const Face& f = scene.FacePool[static_cast<size_t>(face)];
  return f.A == vertex || f.B == vertex || f.C == vertex;
}

int Engine::MeshOfVertex(int vertex) const {
  for (int m = std::max(MeshFirst(), 1); m <= MeshLast(); ++m)
    if (VertexInMesh(vertex, m)) return m;
  return 0;
}

int Engine::MeshOfFace(int face) const {
  for (int m = std::max(MeshFirst(), 1); m <= MeshLast(); ++m)
    if (FaceInMesh(face, m)) return m;
  return 0;
}

int Engine::FaceOfVertex(int vertex) const {
  int found = 0;
  for (int m = std::max(MeshFirst(), 1); m <= MeshLast(); ++m) {
    const Mesh& mesh = MeshAt(m);
    for (int f = mesh.FaceFirst; f < mesh.FaceFirst + mesh.FaceCount; ++f) {
      if (FaceUsesVertex(vertex, f)) {
        found = f;
        // This leaves one mesh's faces and the walk goes on, so the result is the first matching
        // face of the last mesh that has one.
        break;
      }
    }
  }
  return found;
}

int Engine::RootMesh(int mesh) const {
  if (!IsMesh(mesh)) return 0;
  // The step limit ends a walk round a ring of links, such as 2 to 3 and back to 2; a mesh that is
  // its own parent counts as a root.
  for (int steps = 0; steps < kMeshTableLast; ++steps) {
    const int parent = MeshAt(mesh).Parent;
    if (!IsMesh(parent) || parent == mesh) return mesh;
    mesh = parent;
  }
  return mesh;  // a loop of links: stop where the walk got to
}

// ---- errors ----

void Engine::EngineError(int code) {
  if (in_frame_) {
    // Codes 1 to 5 have a bit of their own, and other codes share bit 0 for the unknown error. A
    // repeat within the frame sets the same bit, so it costs one box.
    const int bit = code >= 1 && code <= 5 ? code : 0;
    frame_errors_ |= 1u << bit;
    return;
  }
  op.Message({EngineErrorText(code), "Error", Buttons::Ok, Icon::Critical, 1});
}

void Engine::BeginFrame() {
  in_frame_ = true;
  frame_errors_ = 0;
}

void Engine::FinishFrame() {
  in_frame_ = false;
  // If the frame before met code 4 (16) and this one meets 4 and 5 (48), fresh is 32 and just the
  // light error shows. A code absent for one frame is shown again when it returns.
  const uint32_t fresh = frame_errors_ & ~last_frame_errors_;
  last_frame_errors_ = frame_errors_;
  for (int bit = 1; bit <= 6; ++bit) {
    const int code = bit % 6;  // the unknown code (bit 0) last
    if (fresh & (1u << code)) op.Message({EngineErrorText(code), "Error", Buttons::Ok, Icon::Critical, 1});
  }
}

void Engine::ShowEngineAbout() {
  op.Message({"DORVA 3D engine\nVersion 1.0", "DORVA", Buttons::Ok, Icon::Information, 1});
}

}  // namespace dorva::viewer3d
