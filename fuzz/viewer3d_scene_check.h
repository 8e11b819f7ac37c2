#pragma once
// What the mesh-file targets ask of a scene after a load: every mesh's
// blocks inside the pools and apart from the others, every face corner in
// its own mesh's vertices, every coordinate finite, parents without loops;
// and a snapshot of what a refused file must leave as it was.
#include <cmath>
#include <vector>

#include "common/shared_state.h"
#include "fuzz_check.h"
#include "platform/operator/scripted_operator.h"
#include "viewer3d/engine/engine.h"
#include "viewer3d/engine/random_source.h"

namespace dorva::viewer3d::fuzz {

inline bool Finite(const Vec3& v) { return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z); }

// One engine for every run; Reset gives it an empty scene holding one
// triangle mesh, as a scene a file is loaded into.
struct Rig {
  SharedState s = MakeStartState();
  ScriptedOperator op;
  SeededRandom random{12345};
  Engine e{s, op, random};
  int kept = 0;  // the mesh that was there before the load

  void Reset() {
    for (int i = 1; i <= s.viewer3d.SceneRanges.CameraCount; ++i) e.Cameras[static_cast<size_t>(i)] = Camera{};
    for (int i = 1; i <= s.viewer3d.SceneRanges.LightCount; ++i) e.Lights[static_cast<size_t>(i)] = Light{};
    s.viewer3d = Viewer3dState{};
    op.clear();
    e.InitScene(nullptr);
    kept = e.CreateMesh(3, 1);
    Mesh& m = e.MeshAt(kept);
    m.Name = "kept";
    e.Vertex(m.VertexFirst) = {0, 0, 0};
    e.Vertex(m.VertexFirst + 1) = {1, 0, 0};
    e.Vertex(m.VertexFirst + 2) = {0, 1, 0};
    e.FaceAt(m.FaceFirst) = Face{m.VertexFirst, static_cast<int16_t>(m.VertexFirst + 1),
                                 static_cast<int16_t>(m.VertexFirst + 2), {1, 2, 3}, 0.5f};
  }
};

// A mesh's record with its blocks.
struct MeshCopy {
  Mesh record;
  std::vector<Vec3> vertices;
  std::vector<Face> faces;
  bool operator==(const MeshCopy&) const = default;
};

inline MeshCopy CopyOf(const Engine& e, int m) {
  MeshCopy c{e.MeshAt(m), {}, {}};
  for (int v = c.record.VertexFirst; v < c.record.VertexFirst + c.record.VertexCount; ++v)
    c.vertices.push_back(e.scene.VertexPool[static_cast<size_t>(v)]);
  for (int f = c.record.FaceFirst; f < c.record.FaceFirst + c.record.FaceCount; ++f)
    c.faces.push_back(e.scene.FacePool[static_cast<size_t>(f)]);
  return c;
}

// Everything of the scene a load may touch.
struct SceneCopy {
  std::vector<MeshCopy> meshes;
  int cameras = 0, lights = 0;
  bool operator==(const SceneCopy&) const = default;
};

inline SceneCopy CopyOf(const Engine& e) {
  SceneCopy c;
  for (int m = e.MeshFirst(); m <= e.MeshLast(); ++m) c.meshes.push_back(CopyOf(e, m));
  c.cameras = e.scene.SceneRanges.CameraCount;
  c.lights = e.scene.SceneRanges.LightCount;
  return c;
}

inline void CheckSound(const Engine& e) {
  std::vector<int> vertex_owner(kVertexPoolLast + 1, 0), face_owner(kFacePoolLast + 1, 0);
  for (int m = e.MeshFirst(); m <= e.MeshLast(); ++m) {
    const Mesh& mesh = e.MeshAt(m);
    const int v0 = mesh.VertexFirst, v1 = mesh.VertexFirst + mesh.VertexCount;
    const int f0 = mesh.FaceFirst, f1 = mesh.FaceFirst + mesh.FaceCount;
    FUZZ_CHECK(mesh.VertexCount >= 0 && mesh.FaceCount >= 0);
    FUZZ_CHECK(v0 >= 1 && v1 - 1 <= kVertexPoolLast);
    FUZZ_CHECK(f0 >= 1 && f1 - 1 <= kFacePoolLast);
    for (int v = v0; v < v1; ++v) {
      FUZZ_CHECK(vertex_owner[static_cast<size_t>(v)] == 0);
      vertex_owner[static_cast<size_t>(v)] = m;
      FUZZ_CHECK(Finite(e.scene.VertexPool[static_cast<size_t>(v)]));
    }
    for (int f = f0; f < f1; ++f) {
      FUZZ_CHECK(face_owner[static_cast<size_t>(f)] == 0);
      face_owner[static_cast<size_t>(f)] = m;
      const Face& face = e.scene.FacePool[static_cast<size_t>(f)];
      for (int c : {face.A, face.B, face.C}) FUZZ_CHECK(c >= v0 && c < v1);
      FUZZ_CHECK(std::isfinite(face.Reflectivity));
    }
    FUZZ_CHECK(Finite(mesh.Position));
    // Parents name meshes of the table and never close a loop.
    int at = m;
    for (int steps = 0; at != 0; ++steps) {
      FUZZ_CHECK(steps <= kMeshTableLast);
      FUZZ_CHECK(e.IsMesh(at));
      at = e.MeshAt(at).Parent;
    }
  }
  for (int c = 1; c <= e.CameraLast(); ++c) FUZZ_CHECK(Finite(e.Cameras[static_cast<size_t>(c)].Position));
  for (int l = 1; l <= e.LightLast(); ++l) FUZZ_CHECK(Finite(e.Lights[static_cast<size_t>(l)].Position));
}

}  // namespace dorva::viewer3d::fuzz
