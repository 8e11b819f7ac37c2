// Mesh files: ".dex" fixtures and 3D Studio chunk trees written here from
// their documented layouts, read back into the scene; damaged files.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include "support/temp_dir.h"
#include "viewer3d/engine/files/mesh_files.h"
#include "viewer3d/engine/pipeline.h"
#include "viewer3d/engine_fixture.h"

namespace dorva::viewer3d::test {
namespace {

using Bytes = std::vector<uint8_t>;
// Both values go into fixtures as raw bit patterns, to stand for numbers a reader has to refuse.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Little-endian fields, appended.
struct Out {
  // Each append method returns the same Out, so a record is written as one chain and its bytes are
  // taken from b at the end.
  Bytes b;
  Out& u8(uint8_t v) {
    b.push_back(v);
    return *this;
  }
  Out& i16(int v) {
    // The conversion keeps the low 16 bits, so a negative count goes out in two's complement: -2
    // becomes 0xFFFE and is stored as FE FF.
    const auto u = static_cast<uint16_t>(v);
    return u8(static_cast<uint8_t>(u & 0xFF)).u8(static_cast<uint8_t>(u >> 8));
  }
  // The 64-bit parameter takes both a signed length and the full unsigned range of a float's bit
  // pattern from f32. Only the low 32 bits are written, lowest byte first.
  Out& i32(int64_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(u >> (8 * i)));
    return *this;
  }
  Out& f32(float v) {
    // Copying the bits instead of converting the value lets NaN and infinity reach the file
    // unchanged.
    uint32_t u;
    std::memcpy(&u, &v, 4);
    return i32(u);
  }
  // The closing zero is how a reader finds the end of the name, so the text itself must not hold a
  // zero byte.
  Out& z(const std::string& s) {
    for (char c : s) u8(static_cast<uint8_t>(c));
    return u8(0);
  }
  Out& raw(const Bytes& more) {
    b.insert(b.end(), more.begin(), more.end());
    return *this;
  }
  Out& vec(float x, float y, float z_) { return f32(x).f32(y).f32(z_); }
};

// A 3D Studio chunk: id, length counting the 6 header bytes, contents.
Bytes Chunk(uint16_t id, const Bytes& contents, int64_t length_override = -1) {
  Out o;
  // An override of 0 or more replaces only the length field; the contents are still written in
  // full. "Bad" with its zero is 4 bytes, so the length is 10 by default and 5 when 5 is passed.
  // The default is -1 because 0 is itself a length under test.
  o.i16(id).i32(length_override >= 0 ? length_override : static_cast<int64_t>(contents.size()) + 6).raw(contents);
  return o.b;
}
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Corners count from 0 within the file's own vertex list. On disk a face takes 16 bytes: six
// 16-bit fields and one 32-bit float.
struct DexFace {
  int a, b, c, r, g, bl;
  float refl;
};
// The count arguments change only the numbers announced, not how many records follow, so a file
// can claim more or fewer entries than it holds.
Bytes Dex(const std::string& name, const std::vector<Vec3>& vertices, const std::vector<DexFace>& faces,
          int vertex_count = -1, int face_count = -1) {
  Out o;
  // Only -1 means "use the size of the list". Other negative numbers are written as given, which
  // lets a case ask for -2 vertices.
  o.z(name).i16(vertex_count >= 0 || vertex_count < -1 ? vertex_count : static_cast<int>(vertices.size()));
  for (const Vec3& v : vertices) o.vec(v.X, v.Y, v.Z);
  o.i16(face_count != -1 ? face_count : static_cast<int>(faces.size()));
  for (const DexFace& f : faces) o.i16(f.a).i16(f.b).i16(f.c).i16(f.r).i16(f.g).i16(f.bl).f32(f.refl);
  return o.b;
}

// The size is 4 bytes of name, 2 of vertex count, 36 of vertices, 2 of face count and 16 of face:
// 60 in all. The byte offsets and cut positions in the tests rest on this layout.
Bytes TriFixture() { return Dex("tri", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 10, 20, 30, 0.25f}}); }

// Adds a temporary directory to the engine, so that the loaders are tested through real files.
struct FileRig : EngineRig {
  dorva::test::TempDir dir{"dorva-mesh"};
  std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
    const auto p = dir.path / name;
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before the path is handed to a loader. Writing to a name again replaces the earlier
    // contents.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
    return p;
  }
  // Reads the count from the shared state rather than from the loader's result, so a mesh left
  // behind by a failed load would show.
  int MeshCount() const { return s.viewer3d.SceneRanges.MeshCount; }
};

TEST(viewer3d_EngineDexFile, OneTriangleIsSixtyBytesAndLoads) {
  FileRig r;
  const Bytes tri = TriFixture();
  ASSERT_EQ(tri.size(), 60u);
  // The name "tri" with its zero, then the vertex count 3 with the low byte first.
  EXPECT_EQ(Bytes(tri.begin(), tri.begin() + 6), (Bytes{0x74, 0x72, 0x69, 0x00, 0x03, 0x00}));
  // Offset 42 follows the 6 bytes of name and count and the 36 bytes of vertices. The face count 1
  // comes first, then corners 0, 1 and 2.
  EXPECT_EQ(Bytes(tri.begin() + 42, tri.begin() + 50), (Bytes{0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00}));
  r.e.CreateMesh(5, 2);  // something already in the pools
  const int m = LoadMeshFile(r.e, r.Write("tri.dex", tri));
  ASSERT_EQ(m, 2);
  const Mesh& mesh = r.mesh(m);
  EXPECT_EQ(mesh.Name, "tri");
  EXPECT_EQ(mesh.VertexFirst, 9);  // read after 1..5, then compacted past its own block
  EXPECT_EQ(mesh.VertexCount, 3);
  EXPECT_EQ(mesh.FaceCount, 1);
  EXPECT_EQ(r.e.Vertex(10), (Vec3{1, 0, 0}));
  // Corners 0, 1, 2 of the file have become pool numbers 9, 10, 11 by adding the start of the
  // block. Faces hold pool numbers, so moving a block means renumbering its faces.
  EXPECT_EQ(r.e.FaceAt(mesh.FaceFirst), (Face{9, 10, 11, {10, 20, 30}, 0.25f}));
  EXPECT_TRUE(r.TakeMessages().empty());

  // Saved again, byte for byte.
  const auto out = r.dir.path / "again.dex";
  // Saving has to take the block start off the corners again; with 9, 10, 11 written as they are,
  // the bytes would differ from the fixture.
  ASSERT_TRUE(SaveMeshFile(r.e, m, out).ok());
  EXPECT_EQ(dorva::test::ReadBytes(out), tri);
}

TEST(viewer3d_EngineDexFile, DuplicateCornersAreWeldedOnLoad) {
  FileRig r;
  // A cube of 12 triangles, every triangle with corners of its own.
  const float c[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  const int tris[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                           {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
  std::vector<Vec3> vertices;
  std::vector<DexFace> faces;
  for (const auto& t : tris) {
    // Taken before the three corners are added, so triangle 0 gets vertices 0 to 2, triangle 1
    // gets 3 to 5, and the file ends up with 36 vertices.
    const int base = static_cast<int>(vertices.size());
    for (int k : t) vertices.push_back({c[k][0], c[k][1], c[k][2]});
    faces.push_back({base, base + 1, base + 2, 255, 255, 255, 0.5f});
  }
  const int m = LoadMeshFile(r.e, r.Write("cube.dex", Dex("cube", vertices, faces)));
  ASSERT_EQ(m, 1);
  // The 36 vertices share only 8 different positions, so welding must bring them down to 8 while
  // all 12 faces stay.
  EXPECT_EQ(r.mesh(m).VertexCount, 8);
  EXPECT_EQ(r.mesh(m).FaceCount, 12);
  // Every corner lies in the block and no face lost its shape.
  for (int i = r.mesh(m).FaceFirst; i < r.mesh(m).FaceFirst + 12; ++i) {
    const Face& f = r.e.FaceAt(i);
    // Welding two corners that belong apart would give a face the same vertex twice.
    EXPECT_TRUE(f.A != f.B && f.B != f.C && f.A != f.C);
    for (int k : {f.A, f.B, f.C}) EXPECT_TRUE(r.e.VertexInMesh(k, m));
  }
}

TEST(viewer3d_EngineDexFile, CountsThatDoNotFitOrDoNotExist) {
  struct Case {
    const char* name;
    Bytes bytes;
    int result;  // 0 failure, else the mesh's faces
    const char* message;
  };
  // In the first case the block has corners 0 to 2, so the second face with corner 3 is dropped
  // without a message and the mesh keeps one face. The oversized counts come with no matching
  // records, yet the expected message is about memory and not about the end of the file: the count
  // is judged before its records are read.
  const std::vector<Case> cases = {
      {"face corner n", Dex("n", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 1, 1, 1, 0}, {0, 1, 3, 1, 1, 1, 0}}), 1,
       nullptr},
      {"negative vertex count", Dex("neg", {}, {}, -2, 0), 0, "Unable to allocate memory for mesh!"},
      {"negative face count", Dex("neg", {{0, 0, 0}}, {}, 1, -3), 0, "Unable to allocate memory for mesh!"},
      {"12001 vertices", Dex("big", {}, {}, 12001, 0), 0, "Unable to allocate memory for mesh!"},
      {"1001 faces", Dex("big", {{0, 0, 0}}, {}, 1, 1001), 0, "Unable to allocate memory for mesh!"},
      // Numbers the pixel arithmetic cannot take refuse the file.
      {"a coordinate that is no number", Dex("nan", {{0, 0, 0}, {1, kNaN, 0}, {0, 1, 0}}, {{0, 1, 2, 1, 1, 1, 0}}), 0,
       "Invalid file format"},
      {"an infinite coordinate", Dex("inf", {{0, 0, 0}, {1, 0, 0}, {0, 1, -kInf}}, {{0, 1, 2, 1, 1, 1, 0}}), 0,
       "Invalid file format"},
      {"an infinite reflectivity", Dex("refl", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 1, 1, 1, kInf}}), 0,
       "Invalid file format"},
  };
  for (const Case& c : cases) {
    // A new rig for each case keeps pools and messages of one file out of the next.
    FileRig r;
    const int m = LoadMeshFile(r.e, r.Write("x.dex", c.bytes));
    EXPECT_EQ(m == 0, c.result == 0) << c.name;
    if (m != 0) {
      EXPECT_EQ(r.mesh(m).FaceCount, c.result) << c.name;
    }
    // A refused file must also give back what it had taken: the scene count returns to 0, not just
    // the result.
    EXPECT_EQ(r.MeshCount(), m == 0 ? 0 : 1) << c.name;
    // A null message stands for an empty list, so a case without one fails if a box is shown, and
    // the others fail on a second box.
    EXPECT_EQ(r.TakeMessages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.name;
  }
}

TEST(viewer3d_EngineDexFile, AFileCutAnywhereGivesWhatWasWholeAndOneMessage) {
  const Bytes tri = TriFixture();
  FileRig r;
  // A mesh that is there before the loads, so that damage to other blocks can be seen in its first
  // vertex.
  r.e.CreateMesh(2, 1);
  r.e.Vertex(1) = {5, 5, 5};
  // Runs over each proper prefix, from the empty file to 59 of the 60 bytes. The full length is
  // left out because it loads without a message.
  for (size_t cut = 0; cut < tri.size(); ++cut) {
    const int m = LoadMeshFile(r.e, r.Write("cut.dex", Bytes(tri.begin(), tri.begin() + static_cast<long>(cut))));
    EXPECT_EQ(r.TakeMessages(), std::vector<std::string>{"Input past end of file"}) << cut;
    EXPECT_EQ(r.e.Vertex(1), (Vec3{5, 5, 5})) << cut;  // nothing else changed
    // Both outcomes are accepted: no mesh at all, or one holding what was read. In the first case
    // only the mesh made beforehand may be counted.
    if (m == 0) {
      EXPECT_EQ(r.MeshCount(), 1) << cut;
      continue;
    }
    EXPECT_EQ(r.MeshCount(), 2) << cut;
    EXPECT_LE(r.mesh(m).VertexCount, 3) << cut;
    EXPECT_EQ(r.mesh(m).FaceCount, 0) << cut;  // the face is the last field: only the whole file has it
    // Takes the partial mesh out again so that the next round starts from one mesh, which the
    // counts above depend on.
    r.e.DeleteMesh(m);
  }
}

TEST(viewer3d_EngineDexFile, NamesAreAnsiTextAndAMissingFileIsOneMessage) {
  FileRig r;
  Bytes bytes = Dex("caf?", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 1, 2, 3, 0}});
  // Puts the single byte 0xE9 in place of the question mark. In the name it must appear as the two
  // UTF-8 bytes C3 A9.
  bytes[3] = 0xE9;
  const int m = LoadMeshFile(r.e, r.Write("named.dex", bytes));
  ASSERT_NE(m, 0);
  EXPECT_EQ(r.mesh(m).Name, "caf\xC3\xA9");
  // The way back has to turn the two UTF-8 bytes into one again; otherwise the name would grow and
  // shift all the fields behind it.
  EXPECT_EQ(MeshFileBytes(r.e, m), bytes);

  EXPECT_EQ(LoadMeshFile(r.e, r.dir.path / "none.dex"), 0);
  // This list also covers the load before it, since no messages were taken in between: the
  // accented name must not have caused a box.
  EXPECT_EQ(r.TakeMessages(), std::vector<std::string>{"File not found"});
  EXPECT_EQ(r.MeshCount(), 1);
}

TEST(viewer3d_EngineDexFile, AFailedSaveKeepsTheOldFile) {
  FileRig r;
  const auto path = r.Write("keep.dex", TriFixture());
  const int m = LoadMeshFile(r.e, path);
  ASSERT_NE(m, 0);
  // Makes the mesh differ from the file on disk. Without this change a save that went through
  // would write the same bytes, and the final comparison could not tell.
  r.e.Vertex(r.mesh(m).VertexFirst) = {9, 9, 9};
  AtomicWriteOptions full;
  // Stands in for the system's write and fails the way a full disk does, with -1 and errno set.
  full.write = [](int, const void*, std::size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  EXPECT_FALSE(SaveMeshFile(r.e, m, path, full).ok());
  // The old contents must be intact to the byte, so the target may not be truncated or overwritten
  // before the new data is complete.
  EXPECT_EQ(dorva::test::ReadBytes(path), TriFixture());
}

// ---- 3D Studio ----

Bytes Main(const Bytes& editor, const Bytes& keyframer = {}) {
  // The keyframer argument is placed as it is and must bring its own 0xB000 header, while the
  // editor contents are wrapped here. Left empty, it adds no bytes.
  return Chunk(0x4D4D, Cat({Chunk(0x0002, Out().i32(3).b), Chunk(0x3D3D, editor), keyframer}));
}
// The name lies directly in the object's contents with no chunk header of its own, so a reader
// must pass its zero before it looks for child chunks.
Bytes Object(const std::string& name, const Bytes& contents) { return Chunk(0x4000, Cat({Out().z(name).b, contents})); }
Bytes TriMesh(const std::vector<Vec3>& vertices, const std::vector<std::array<int, 3>>& faces,
              Vec3 origin = {0, 0, 0}) {
  Out v;
  v.i16(static_cast<int>(vertices.size()));
  for (const Vec3& p : vertices) v.vec(p.X, p.Y, p.Z);
  Out f;
  f.i16(static_cast<int>(faces.size()));
  // Each face record has a fourth 16-bit field after its corners, 8 bytes in all. A reader that
  // skipped it would take the 7 for the next face's first corner.
  for (const auto& t : faces) f.i16(t[0]).i16(t[1]).i16(t[2]).i16(7);
  Out axes;
  // The three axes are the identity, so only the origin can move a mesh in these tests.
  axes.vec(1, 0, 0).vec(0, 1, 0).vec(0, 0, 1).vec(origin.X, origin.Y, origin.Z);
  // The 0x4150 chunk sits inside 0x4120 behind the face list, so its bytes count towards the outer
  // length and the list ends before its chunk does.
  return Chunk(0x4100, Cat({Chunk(0x4110, v.b), Chunk(0x4120, Cat({f.b, Chunk(0x4150, Out().i32(1).b)})),
                            Chunk(0x4160, axes.b), Chunk(0x4170, Out().i32(0).b)}));
}
// The parent is the position of another node in the file, counted from 0, and -1 means none. Nodes
// refer to meshes by name.
Bytes Node(const std::string& name, int parent) {
  return Chunk(0xB002, Cat({Chunk(0xB010, Out().z(name).i16(0).i16(0).i16(parent).b), Chunk(0xB013, Out().vec(0, 0, 0).b)}));
}

// Loading a scene gives no mesh number here; the tests read the results from the scene's counts
// and by name.
struct StudioRig : FileRig {
  void Load(const Bytes& bytes) { Load3DS(e, Write("scene.3ds", bytes)); }
  int Lights() const { return s.viewer3d.SceneRanges.LightCount; }
  int Cameras() const { return s.viewer3d.SceneRanges.CameraCount; }
};

TEST(viewer3d_EngineStudioFile, MeshTurnsZUpIntoYUpKeepingTheFront) {
  StudioRig r;
  r.Load(Main(Object("Box01", TriMesh({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}, {{0, 1, 2}}))));
  ASSERT_EQ(r.MeshCount(), 1);
  const Mesh& m = r.mesh(1);
  EXPECT_EQ(m.Name, "Box01");
  // Y and Z change places: (1, 2, 3) in the file is (1, 3, 2) in the scene.
  EXPECT_EQ(r.e.Vertex(m.VertexFirst), (Vec3{1, 3, 2}));
  // Exchanging two axes mirrors the mesh and would turn its faces inside out. Exchanging corners B
  // and C undoes that, so 0, 1, 2 arrives as 0, 2, 1.
  const Face& f = r.e.FaceAt(m.FaceFirst);
  EXPECT_EQ(f.A - m.VertexFirst, 0);
  EXPECT_EQ(f.B - m.VertexFirst, 2);
  EXPECT_EQ(f.C - m.VertexFirst, 1);
  EXPECT_EQ(f.Color, (ColorRGB{0, 0, 0}));
  EXPECT_TRUE(r.TakeMessages().empty());
}

TEST(viewer3d_EngineStudioFile, LocalOriginBecomesThePosition) {
  StudioRig r;
  r.Load(Main(Object("M", TriMesh({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}, {{0, 1, 2}}, {10, 20, 30}))));
  ASSERT_EQ(r.MeshCount(), 1);
  EXPECT_EQ(r.mesh(1).Position, (Vec3{10, 30, 20}));
  // The file's vertices are absolute. After the axis exchange the origin is taken off: (1, 3, 2)
  // less (10, 30, 20) is (-9, -27, -18).
  EXPECT_EQ(r.e.Vertex(r.mesh(1).VertexFirst), (Vec3{-9, -27, -18}));
  // Must run before WorldVertices is read. It adds the position back, so the point is again where
  // the file put it.
  WorldTransform(r.e);
  EXPECT_EQ(r.e.WorldVertices[static_cast<size_t>(r.mesh(1).VertexFirst)], (Vec3{1, 3, 2}));
}

TEST(viewer3d_EngineStudioFile, LightsAndCameras) {
  StudioRig r;
  const Bytes spot = Object("Spot01", Chunk(0x4600, Cat({Out().vec(0, 0, 10).b, Chunk(0x0010, Out().vec(1, 0.5f, 0).b),
                                                         Chunk(0x4610, Out().vec(0, 10, 10).f32(10).f32(20).b)})));
  // The empty 0x4620 chunk marks this light as switched off; it is not brought into the scene,
  // which is why one light is expected from two.
  const Bytes off = Object("Off", Chunk(0x4600, Cat({Out().vec(1, 1, 1).b, Chunk(0x4620, {})})));
  const Bytes cam = Object("Cam", Chunk(0x4700, Out().vec(0, -100, 0).vec(0, 0, 0).f32(0).f32(50).b));
  r.Load(Main(Cat({spot, off, cam})));
  ASSERT_EQ(r.Lights(), 1);
  const Light& l = r.e.Lights[1];
  EXPECT_EQ(l.Name, "Spot01");
  EXPECT_EQ(l.Position, (Vec3{0, 10, 0}));
  EXPECT_EQ(l.Color, (ColorRGB{255, 128, 0}));  // 127.5 to even
  // The file gives the cone in degrees, but the light keeps cosines, so the narrower inner angle
  // has the larger number.
  EXPECT_FLOAT_EQ(l.ConeInner, static_cast<float>(std::cos(10 * kPi / 180)));
  EXPECT_FLOAT_EQ(l.ConeOuter, static_cast<float>(std::cos(20 * kPi / 180)));
  // Lights store angles, not a vector, so the direction is worked out before comparing. From (0,
  // 10, 0) to the target (0, 10, 10) it is +Z.
  const Vec3 axis = DirectionFromAngles(l.Direction);  // toward (0, 10, 10) in engine axes
  EXPECT_NEAR(axis.X, 0, 1e-6);
  EXPECT_NEAR(axis.Y, 0, 1e-6);
  EXPECT_NEAR(axis.Z, 1, 1e-6);
  ASSERT_EQ(r.Cameras(), 1);
  const Camera& c = r.e.Cameras[1];
  EXPECT_EQ(c.Name, "Cam");
  EXPECT_EQ(c.Position, (Vec3{0, 0, -100}));
  const Vec3 look = DirectionFromAngles({c.AngleZ, c.AngleX, c.AngleY});
  EXPECT_NEAR(look.Z, 1, 1e-6);
  // The file's last camera number, 50, must come out as a half angle of 30 degrees, kept as its
  // tangent.
  EXPECT_FLOAT_EQ(c.TanHalfFov, static_cast<float>(std::tan(30 * kPi / 180)));
}

TEST(viewer3d_EngineStudioFile, KeyframerLinksChildrenUntilANodeGoesBackUp) {
  StudioRig r;
  // Each mesh has its origin at its own x, so positions before and after linking can be told apart
  // by number.
  const auto tri = [](float x) { return TriMesh({{x, 0, 0}, {x + 1, 0, 0}, {x, 0, 1}}, {{0, 1, 2}}, {x, 0, 0}); };
  r.Load(Main(Cat({Object("A", tri(5)), Object("B", tri(7)), Object("C", tri(9)), Object("D", tri(11))}),
              Chunk(0xB000, Cat({Chunk(0xB00A, Out().i16(5).z("x").i16(100).b), Node("A", -1), Node("B", 0),
                                 Node("C", 0), Node("D", 1)}))));
  ASSERT_EQ(r.MeshCount(), 4);
  const int a = r.e.FindMesh("A"), b = r.e.FindMesh("B"), c = r.e.FindMesh("C"), d = r.e.FindMesh("D");
  EXPECT_EQ(r.mesh(a).Parent, 0);
  EXPECT_EQ(r.mesh(b).Parent, a);
  EXPECT_EQ(r.mesh(b).Position, (Vec3{2, 0, 0}));  // 7 less A's origin 5
  EXPECT_EQ(r.mesh(c).Parent, 0);  // not below the number before: the walk ends
  // D names node 1, which is B, but its node comes after the one that ended the walk, so it stays
  // without a parent.
  EXPECT_EQ(r.mesh(d).Parent, 0);
  // Linking changes only how the position is expressed: A's 5 plus the relative 2 leaves B at 7 in
  // the world.
  EXPECT_NEAR(MeshWorldOrigin(r.e, b).X, 7, 1e-5);
}

TEST(viewer3d_EngineStudioFile, ARepeatedNameIsNotMadeItsOwnParent) {
  StudioRig r;
  // Three nodes share one name but there is one mesh, so looking up both child and parent by name
  // finds mesh 1 twice.
  r.Load(Main(Object("A", TriMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 2}})),
              Chunk(0xB000, Cat({Node("A", -1), Node("A", 0), Node("A", 1)}))));
  ASSERT_EQ(r.MeshCount(), 1);
  // Parent 0 means none. A mesh that was its own parent would be a loop for code that follows the
  // links upwards.
  EXPECT_EQ(r.mesh(1).Parent, 0);
  (void)MeshWorldOrigin(r.e, 1);
  EXPECT_TRUE(r.TakeMessages().empty());
}

TEST(viewer3d_EngineStudioFile, AChildPastTheSingleRangeFromItsParentStaysUnlinked) {
  StudioRig r;
  const auto tri = [](float x) { return TriMesh({{x, 0, 0}, {x, 1, 0}, {x, 0, 1}}, {{0, 1, 2}}, {x, 0, 0}); };
  // B's position relative to A would be 3e38 + 3e38 = 6e38, above the largest float of about
  // 3.4e38, and so infinite. The link is left out and B keeps its absolute position.
  r.Load(Main(Cat({Object("A", tri(-3e38f)), Object("B", tri(3e38f))}),
              Chunk(0xB000, Cat({Node("A", -1), Node("B", 0)}))));
  ASSERT_EQ(r.MeshCount(), 2);
  const int b = r.e.FindMesh("B");
  EXPECT_EQ(r.mesh(b).Parent, 0);
  EXPECT_EQ(r.mesh(b).Position.X, 3e38f);
  EXPECT_TRUE(r.TakeMessages().empty());
}

TEST(viewer3d_EngineStudioFile, DamagedChunksEndTheImportKeepingWhatWasWhole) {
  // Stands ahead of the damaged part in each case, so it has been read in full when the import
  // stops.
  const Bytes good = Object("Good", TriMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 2}}));
  struct Case {
    const char* name;
    Bytes file;
  };
  // Lengths 0 and 5 are shorter than the 6-byte header they must include, and 5000 and 1000 reach
  // past the bytes there are. In the vertex case both numbers are finite, but 3e38 less an origin
  // of -3e38 overflows.
  const std::vector<Case> cases = {
      {"length 0", Chunk(0x4D4D, Cat({Chunk(0x3D3D, Cat({good, Chunk(0x4000, Out().z("Bad").b, 0)}))}))},
      {"length 5", Chunk(0x4D4D, Cat({Chunk(0x3D3D, Cat({good, Chunk(0x4000, Out().z("Bad").b, 5)}))}))},
      {"past its parent", Chunk(0x4D4D, Cat({Chunk(0x3D3D, Cat({good, Chunk(0x4000, Out().z("Bad").b, 5000)}))}))},
      {"past the file", Cat({Main(good), Chunk(0x4D4D, {}, 1000)})},
      // A number that is not finite: the object holding it is not whole.
      {"a vertex that is no number", Main(Cat({good, Object("Bad", TriMesh({{0, kNaN, 0}, {1, 0, 0}, {0, 0, 1}},
                                                                                {{0, 1, 2}}))}))},
      {"an infinite origin", Main(Cat({good, Object("Bad", TriMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 2}},
                                                                       {kInf, 0, 0}))}))},
      {"vertices the origin moves past a single", Main(Cat({good, Object("Bad", TriMesh({{3e38f, 0, 0}, {1, 0, 0}, {0, 0, 1}},
                                                                                        {{0, 1, 2}}, {-3e38f, 0, 0}))}))},
      {"a light nowhere", Main(Cat({good, Object("Lamp", Chunk(0x4600, Out().vec(kNaN, 0, 0).b))}))},
      {"a spot with no cone", Main(Cat({good, Object("Spot", Chunk(0x4600, Cat({Out().vec(0, 0, 10).b,
                                                                               Chunk(0x4610, Out().vec(0, 10, 10).f32(kInf).f32(20).b)})))}))},
      {"a camera nowhere", Main(Cat({good, Object("Cam", Chunk(0x4700, Out().vec(0, -kInf, 0).vec(0, 0, 0).f32(0).f32(50).b))}))},
  };
  for (const Case& c : cases) {
    StudioRig r;
    r.Load(c.file);
    EXPECT_EQ(r.MeshCount(), 1) << c.name;
    EXPECT_EQ(r.mesh(1).Name, "Good") << c.name;
    EXPECT_EQ(r.TakeMessages(), std::vector<std::string>{"Invalid file format"}) << c.name;
    // Whether a damaged light is left in the scene is not fixed here; if one is, its numbers must
    // be finite.
    for (int l = 1; l <= r.Lights(); ++l) {
      const Light& light = r.e.Lights[static_cast<size_t>(l)];
      EXPECT_TRUE(std::isfinite(light.Position.X) && std::isfinite(light.ConeInner)) << c.name;
    }
    for (int k = 1; k <= r.Cameras(); ++k) EXPECT_TRUE(std::isfinite(r.e.Cameras[static_cast<size_t>(k)].Position.Y)) << c.name;
  }
  StudioRig r;
  // Called directly because the rig's Load would first create the file.
  Load3DS(r.e, r.dir.path / "none.3ds");
  EXPECT_EQ(r.TakeMessages(), std::vector<std::string>{"File not found"});
  EXPECT_EQ(r.MeshCount(), 0);
}

TEST(viewer3d_EngineStudioFile, OversizedListsDropTheMeshAndGoOn) {
  StudioRig r;
  // A vertex count of -5 with no vertices behind it. The mesh is lost, but its chunk lengths are
  // sound, so reading goes on at the next object, unlike after a damaged chunk.
  const Bytes big = Object("Big", Chunk(0x4100, Chunk(0x4110, Out().i16(-5).b)));
  const Bytes good = Object("Good", TriMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 2}}));
  r.Load(Main(Cat({big, good})));
  EXPECT_EQ(r.MeshCount(), 1);
  EXPECT_EQ(r.mesh(1).Name, "Good");
  EXPECT_EQ(r.TakeMessages(), std::vector<std::string>{"Unable to allocate memory for mesh!"});
}

TEST(viewer3d_EngineStudioFile, FilesPast32767BytesAreReadWhole) {
  StudioRig r;
  std::vector<Vec3> vertices;
  std::vector<std::array<int, 3>> faces;
  for (int i = 0; i < 1000; ++i) {
    const auto x = static_cast<float>(i);
    // The three points of a triangle differ from each other and from those of other triangles, so
    // welding could not lower the count of 3000.
    vertices.push_back({x, 0, 0});
    vertices.push_back({x, 1, 0});
    vertices.push_back({x, 0, 1});
    faces.push_back({3 * i, 3 * i + 1, 3 * i + 2});
  }
  const Bytes file = Main(Object("Long", TriMesh(vertices, faces)));
  // Vertices take 3000 * 12 = 36000 bytes and faces 1000 * 8 = 8000, so sizes and offsets do not
  // fit a signed 16-bit number.
  ASSERT_GT(file.size(), 40000u);
  r.Load(file);
  ASSERT_EQ(r.MeshCount(), 1);
  EXPECT_EQ(r.mesh(1).VertexCount, 3000);
  EXPECT_EQ(r.mesh(1).FaceCount, 1000);
}

}  // namespace
}  // namespace dorva::viewer3d::test
