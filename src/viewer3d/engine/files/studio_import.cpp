#include "viewer3d/engine/files/mesh_files.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/binary_file.h"
#include "platform/runtime/vb_text.h"
#include "viewer3d/engine/files/byte_stream.h"
#include "viewer3d/engine/mesh_geometry.h"
#include "viewer3d/engine/pipeline.h"

namespace dorva::viewer3d {
namespace {

enum ChunkId : uint16_t {
  kMain = 0x4D4D,
  kEditor = 0x3D3D,
  kNamedObject = 0x4000,
  kTriangleMesh = 0x4100,
  kVertexList = 0x4110,
  kFaceList = 0x4120,
  kLocalAxes = 0x4160,
  kLight = 0x4600,
  kLightColour = 0x0010,
  kLightOff = 0x4620,
  kSpotLight = 0x4610,
  kCamera = 0x4700,
  kKeyframer = 0xB000,
  kObjectNode = 0xB002,
  kNodeHeader = 0xB010,
};

constexpr size_t kVectorBytes = 12;

bool Finite(const Vec3& v) { return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z); }
constexpr size_t kFaceRecordBytes = 8;

class StudioImport {
 public:
  StudioImport(Engine& e, std::span<const uint8_t> bytes) : e_(e), r_(bytes) {}

  // False when a damaged chunk ended the import early.
  bool Run() {
    const size_t end = r_.Length();
    while (!stop_ && r_.Position() < end) {
      ChunkHeader c;
      if (!Header(end, c)) break;
      if (c.id == kMain) Main(c.end);
      r_.Seek(c.end);
    }
    return !stop_;
  }

 private:
  bool Header(size_t parent_end, ChunkHeader& c) {
    if (ReadChunkHeader(r_, parent_end, c)) return true;
    stop_ = true;  // a length below 6 or past the parent: nothing after it can be trusted
    return false;
  }

  // Each sub-chunk of [position, end) to f; f returns false to leave the rest.
  template <typename F>
  void SubChunks(size_t end, F&& f) {
    while (!stop_ && r_.Position() < end) {
      ChunkHeader c;
      if (!Header(end, c)) return;
      const bool go_on = f(c);
      if (stop_) return;
      r_.Seek(c.end);
      if (!go_on) return;
    }
  }

  // Data inside a chunk must not reach past it.
  bool Fits(size_t bytes, size_t end) {
    if (r_.Position() + bytes <= end) return true;
    stop_ = true;
    return false;
  }

  // A number that is not finite would reach the pixel arithmetic of every
  // frame: the chunk holding it is damaged.
  float Single() {
    const float v = r_.ReadSingle();
    if (!std::isfinite(v)) stop_ = true;
    return v;
  }
  Vec3 Vector() {
    const Vec3 v = r_.Read3DSVector();
    if (!Finite(v)) stop_ = true;
    return v;
  }

  std::string Name(size_t end) {
    std::string name = r_.ReadZString();
    if (r_.Position() > end || r_.Short()) stop_ = true;
    return vb::AnsiToUtf8(name);
  }

  void Main(size_t end) {
    SubChunks(end, [&](const ChunkHeader& c) {
      if (c.id == kEditor) Editor(c.end);
      if (c.id == kKeyframer) Keyframer(c.end);
      return true;
    });
  }

  void Editor(size_t end) {
    SubChunks(end, [&](const ChunkHeader& c) {
      if (c.id == kNamedObject) NamedObject(c.end);
      return true;
    });
  }

  void NamedObject(size_t end) {
    const std::string name = Name(end);
    if (stop_) return;
    SubChunks(end, [&](const ChunkHeader& c) {
      if (c.id == kTriangleMesh) TriangleMesh(name, c.end);
      if (c.id == kLight) LightObject(name, c.end);
      if (c.id == kCamera) CameraObject(name, c.end);
      return true;
    });
  }

  void TriangleMesh(const std::string& name, size_t end) {
    const int m = e_.CreateMesh(0, 0);
    if (m == 0) return;
    e_.MeshAt(m).Name = name;
    bool dropped = false;
    SubChunks(end, [&](const ChunkHeader& c) {
      Mesh& mesh = e_.MeshAt(m);
      if (c.id == kVertexList) {
        const int16_t count = r_.ReadInt16();
        if (count < 0 || mesh.VertexFirst + count - 1 > kVertexPoolLast) return Drop(m, dropped);
        const int whole = static_cast<int>(std::min<size_t>(count, (c.end - r_.Position()) / kVectorBytes));
        for (int i = 0; i < whole && !stop_; ++i) e_.Vertex(mesh.VertexFirst + i) = Vector();
        mesh.VertexCount = static_cast<int16_t>(whole);
      } else if (c.id == kFaceList) {
        const int16_t count = r_.ReadInt16();
        if (count < 0 || mesh.FaceFirst + count - 1 > kFacePoolLast) return Drop(m, dropped);
        const int whole = static_cast<int>(std::min<size_t>(count, (c.end - r_.Position()) / kFaceRecordBytes));
        for (int i = 0; i < whole; ++i) {
          const int a = r_.ReadUInt16(), b = r_.ReadUInt16(), cc = r_.ReadUInt16();
          r_.ReadUInt16();  // edge flags
          // b and c change places with y and z, so the front side stays.
          e_.FaceAt(mesh.FaceFirst + i) = Face{Corner(mesh, a), Corner(mesh, cc), Corner(mesh, b), {0, 0, 0}, 0};
        }
        mesh.FaceCount = static_cast<int16_t>(whole);
      } else if (c.id == kLocalAxes) {
        if (!Fits(4 * kVectorBytes, c.end)) return false;
        for (int i = 0; i < 3; ++i) r_.Read3DSVector();  // the axis rows are not used
        const Vec3 origin = Vector();
        if (!stop_) MoveMeshOrigin(e_, m, origin);
        // Points near the single's limit on the far side of the origin
        // leave it.
        for (int v = mesh.VertexFirst; v < mesh.VertexFirst + mesh.VertexCount && !stop_; ++v)
          if (!Finite(e_.Vertex(v))) stop_ = true;
      }
      return true;
    });
    if (dropped) return;
    if (stop_) {
      e_.DeleteMesh(m);  // not whole
      return;
    }
    CleanMesh(e_, m);
    PlaceLoadedMesh(e_, m);
  }

  bool Drop(int m, bool& dropped) {
    e_.EngineError(kNoMeshRoom);
    e_.DeleteMesh(m);
    dropped = true;
    return false;
  }

  static int16_t Corner(const Mesh& mesh, int relative) {
    return static_cast<int16_t>(std::min(mesh.VertexFirst + relative, 32767));
  }

  void LightObject(const std::string& name, size_t end) {
    if (!Fits(kVectorBytes, end)) return;
    const Vec3 position = Vector();
    if (stop_) return;
    int l = e_.CreateLight();
    if (l == 0) return;
    Light* light = &e_.Lights[static_cast<size_t>(l)];
    light->Name = name;
    light->Position = position;
    bool coloured = false;
    SubChunks(end, [&](const ChunkHeader& c) {
      if (c.id == kLightColour && !coloured) {
        if (!Fits(3 * 4, c.end)) return false;
        auto channel = [&] { return RoundToInt16(Single() * 255.0); };
        const int16_t red = channel(), green = channel();
        light->Color = {red, green, channel()};
        coloured = true;
      } else if (c.id == kLightOff) {
        e_.DeleteLight(l);
        return false;
      } else if (c.id == kSpotLight) {
        if (!Fits(kVectorBytes + 8, c.end)) return false;
        const Vec3 target = Vector();
        const float hotspot = Single(), falloff = Single();
        if (stop_) return false;
        light->Direction = AnglesFromDirection(SubVec3(target, light->Position));
        light->ConeInner = static_cast<float>(std::cos(hotspot * kPi / 180));
        light->ConeOuter = static_cast<float>(std::cos(falloff * kPi / 180));
      }
      return true;
    });
  }

  void CameraObject(const std::string& name, size_t end) {
    if (!Fits(2 * kVectorBytes + 8, end)) return;
    const Vec3 position = Vector();
    const Vec3 target = Vector();
    r_.ReadSingle();  // bank
    r_.ReadSingle();  // lens
    if (stop_) return;
    const int c = e_.CreateCamera();
    if (c == 0) return;
    e_.SetCameraFov(c, static_cast<float>(60 * kPi / 180));
    Camera& cam = e_.Cameras[static_cast<size_t>(c)];
    cam.Name = name;
    cam.Position = position;
    const Vec3 angles = AnglesFromDirection(SubVec3(target, position));
    cam.AngleZ = angles.X;
    cam.AngleX = angles.Y;
    cam.AngleY = angles.Z;
    cam.Dirty = true;
  }

  // The object nodes in file order: a node whose parent number rises over
  // the one before becomes the child of the mesh before; a root starts
  // over; a number that does not rise ends the walk.
  void Keyframer(size_t end) {
    int carried = 0;
    int carried_number = 0;
    bool walking = true;
    SubChunks(end, [&](const ChunkHeader& c) {
      if (c.id != kObjectNode || !walking) return true;
      if (FindChunk(r_, kNodeHeader, c.end) == 0) return true;
      const std::string name = Name(c.end);
      if (stop_ || !Fits(6, c.end)) return false;
      r_.ReadInt16();  // two flag words
      r_.ReadInt16();
      const int parent = r_.ReadInt16();
      const int mesh = e_.FindMesh(name);
      if (parent == -1) {
        carried = mesh;
        carried_number = parent;
      } else if (parent > carried_number) {
        const Vec3 local = mesh != 0 && carried != 0 ? SubVec3(e_.MeshAt(mesh).Position, MeshWorldOrigin(e_, carried))
                                                     : Vec3{};
        // A place past the single's range relative to its parent stays unlinked.
        if (carried != 0 && mesh != 0 && !Ancestor(mesh, carried) && Finite(local)) {
          Mesh& child = e_.MeshAt(mesh);
          child.Parent = static_cast<int16_t>(carried);
          child.Position = local;
          child.Dirty = true;
        }
        carried = mesh;
        carried_number = parent;
      } else {
        walking = false;
      }
      return true;
    });
  }

  // True when `mesh` is `of` or lies on its chain of parents: linking `of`'s
  // chain under `mesh` would close a loop.
  bool Ancestor(int mesh, int of) const {
    for (int steps = 0; steps <= kMeshTableLast && of != 0; ++steps) {
      if (of == mesh) return true;
      of = e_.MeshAt(of).Parent;
    }
    return false;
  }

  Engine& e_;
  ByteReader r_;
  bool stop_ = false;
};

}  // namespace

void Load3DS(Engine& e, const std::filesystem::path& path) {
  const Result<vb::Bytes> bytes = vb::ReadWholeFile(path);
  if (!bytes) {
    e.op.Message({bytes.error().message, "Error", Buttons::Ok, Icon::Critical, 1});
    return;
  }
  Load3DSBytes(e, *bytes);
}

bool Load3DSBytes(Engine& e, std::span<const uint8_t> bytes) {
  StudioImport import(e, bytes);
  if (import.Run()) return true;
  e.op.Message({kBadFormatText, "Error", Buttons::Ok, Icon::Critical, 1});
  return false;
}

}  // namespace dorva::viewer3d
