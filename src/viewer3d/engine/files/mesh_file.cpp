/*
 * Loads one mesh from a plain binary layout and writes it back: a 0-ended name, a vertex count
 * with its points, a face count with corners, colours and reflectivity. Loading appends an empty
 * mesh after the used pool entries, fills its blocks once each count is checked, cleans it and
 * lets PlaceLoadedMesh move it into the first gap that fits. Corners are relative to the mesh in
 * the file and absolute in the pool, so both directions convert them.
 */
#include "viewer3d/engine/files/mesh_files.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/atomic_file.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/vb_text.h"
#include "viewer3d/engine/files/byte_stream.h"
#include "viewer3d/engine/mesh_geometry.h"

namespace dorva::viewer3d {
namespace {

constexpr size_t kVertexBytes = 12;
// Six 16-bit values and a 4-byte single; both sizes must follow what MeshFileBytes writes.
constexpr size_t kFaceBytes = 16;

void ShowFileError(Engine& e, const std::string& text) {
  e.op.Message({text, "Error", Buttons::Ok, Icon::Critical, 1});
}

int16_t Corner(int first, int16_t relative) {
  return static_cast<int16_t>(std::clamp(first + relative, -32768, 32767));
}

// Drops the half-loaded mesh after a count that does not fit.
int Oversized(Engine& e, int mesh) {
  e.EngineError(kNoMeshRoom);
  e.DeleteMesh(mesh);
  return 0;
}

}  // namespace

int PlaceLoadedMesh(Engine& e, int mesh) {
  const Mesh& m = e.MeshAt(mesh);
  // A mesh too large for a second copy stays where it was read.
  if (e.FindVertexRoom(m.VertexCount) == 0 || e.FindFaceRoom(m.FaceCount) == 0) return mesh;
  return e.CompactMesh(mesh);
}

int LoadMeshFile(Engine& e, const std::filesystem::path& path) {
  const Result<vb::Bytes> bytes = vb::ReadWholeFile(path);
  if (!bytes) {
    ShowFileError(e, bytes.error().message);
    return 0;
  }
  return LoadMeshBytes(e, *bytes);
}

int LoadMeshBytes(Engine& e, std::span<const uint8_t> bytes) {
  // Asked for with no entries, the mesh starts past the used blocks, so points can be stored there
  // before its counts are known.
  const int m = e.CreateMesh(0, 0);
  if (m == 0) return 0;
  ByteReader r(bytes);
  Mesh& mesh = e.MeshAt(m);
  mesh.Name = vb::AnsiToUtf8(r.ReadZString());

  const int16_t vertex_count = r.ReadInt16();
  if (vertex_count < 0 || mesh.VertexFirst + vertex_count - 1 > kVertexPoolLast) return Oversized(e, m);
  int read = 0;
  // Stops at the last whole point; the tail of a cut one is not read.
  for (; read < vertex_count && r.Left() >= kVertexBytes; ++read) {
    const float x = r.ReadSingle();
    const float y = r.ReadSingle();
    const float z = r.ReadSingle();
    // A NaN or infinity would reach the pixel arithmetic of every frame.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
      e.DeleteMesh(m);
      ShowFileError(e, kBadFormatText);
      return 0;
    }
    e.Vertex(mesh.VertexFirst + read) = {x, y, z};
  }
  mesh.VertexCount = static_cast<int16_t>(read);
  bool short_file = read < vertex_count;

  // After a cut vertex list the bytes left are part of a point, not a face count.
  const int16_t face_count = short_file ? int16_t{0} : r.ReadInt16();
  if (face_count < 0 || mesh.FaceFirst + face_count - 1 > kFacePoolLast) return Oversized(e, m);
  read = 0;
  for (; read < face_count && r.Left() >= kFaceBytes; ++read) {
    Face f;
    f.A = Corner(mesh.VertexFirst, r.ReadInt16());
    f.B = Corner(mesh.VertexFirst, r.ReadInt16());
    f.C = Corner(mesh.VertexFirst, r.ReadInt16());
    f.Color.R = r.ReadInt16();
    f.Color.G = r.ReadInt16();
    f.Color.B = r.ReadInt16();
    f.Reflectivity = r.ReadSingle();
    if (!std::isfinite(f.Reflectivity)) {
      e.DeleteMesh(m);
      ShowFileError(e, kBadFormatText);
      return 0;
    }
    e.FaceAt(mesh.FaceFirst + read) = f;
  }
  mesh.FaceCount = static_cast<int16_t>(read);
  // Short adds the cuts the loops cannot see, such as a name without its 0 byte or half a count.
  short_file = short_file || read < face_count || r.Short();

  // A cut file still gives a mesh when a whole vertex was read; the message then follows the
  // placing.
  if (short_file && mesh.VertexCount == 0) {
    e.DeleteMesh(m);  // nothing whole in it
    ShowFileError(e, kShortFileText);
    return 0;
  }
  CleanMesh(e, m);
  const int placed = PlaceLoadedMesh(e, m);
  if (short_file) ShowFileError(e, kShortFileText);
  return placed;
}

std::vector<uint8_t> MeshFileBytes(const Engine& e, int mesh) {
  ByteWriter w;
  if (!e.IsMesh(mesh)) return w.bytes();
  const Mesh& m = e.MeshAt(mesh);
  w.WriteZString(vb::Utf8ToAnsi(m.Name));
  w.WriteInt16(m.VertexCount);
  for (int v = m.VertexFirst; v < m.VertexFirst + m.VertexCount; ++v) {
    const Vec3& p = e.scene.VertexPool[static_cast<size_t>(v)];
    w.WriteSingle(p.X);
    w.WriteSingle(p.Y);
    w.WriteSingle(p.Z);
  }
  w.WriteInt16(m.FaceCount);
  for (int i = m.FaceFirst; i < m.FaceFirst + m.FaceCount; ++i) {
    const Face& f = e.scene.FacePool[static_cast<size_t>(i)];
    // With VertexFirst 101, corner 103 is written as 2, and Corner makes it absolute again on
    // loading, wherever the mesh then lies.
    w.WriteInt16(static_cast<int16_t>(f.A - m.VertexFirst));
    w.WriteInt16(static_cast<int16_t>(f.B - m.VertexFirst));
    w.WriteInt16(static_cast<int16_t>(f.C - m.VertexFirst));
    w.WriteInt16(f.Color.R);
    w.WriteInt16(f.Color.G);
    w.WriteInt16(f.Color.B);
    w.WriteSingle(f.Reflectivity);
  }
  return w.bytes();
}

Status SaveMeshFile(const Engine& e, int mesh, const std::filesystem::path& path,
                    const AtomicWriteOptions& options) {
  // Tested first, since MeshFileBytes gives an empty array for such a number and that would be
  // written as the file.
  if (!e.IsMesh(mesh)) return Fail("No such mesh", 0);
  const std::vector<uint8_t> bytes = MeshFileBytes(e, mesh);
  return WriteFileAtomic(path, std::span<const uint8_t>(bytes), options);
}

}  // namespace dorva::viewer3d
