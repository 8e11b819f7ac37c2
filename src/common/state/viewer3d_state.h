#pragma once
// Process-wide values owned by the viewer3d room: plan mesh sizes and
// rebuild flags, draw modes, the start table of the rough outlines, and the
// scene tables of the 3D engine that other rooms write by index.
#include <array>
#include <cstdint>
#include <vector>

#include "common/state/scene_records.h"

namespace dorva {

// Emerald step angles and heights ("emr.txt"); all 0 until the file is read.
struct EmeraldStepParams {
  double B1 = 0, P1 = 0, B3 = 0, P3 = 0, T1 = 0, C1 = 0, T3 = 0;
  float C3 = 0;
  bool Read = false;  // set once "emr.txt" was read into the record
  bool operator==(const EmeraldStepParams&) const = default;
};

struct Viewer3dState {
  int16_t TrianglesPerPlan = 0;   // faces of one plan mesh
  int16_t PlanMeshVertices = 0;   // vertex block of one plan mesh
  int16_t PlanDrawMode = 0;       // pen mode 13, 10 or 7
  int16_t PlanMeshValid = 0;
  int16_t RebuildAllPlans = 0;
  int16_t CurrentMesh = 0;
  int16_t CurrentCamera = 0;
  int16_t CurrentLight = 0;
  double ViewSceneWidth = 0;      // orbit distance of the main camera
  // Rough outline list: plane p holds VertexPool entries
  // OutlineStarts(p - 1) + 1 .. OutlineStarts(p); -1 ends the list.
  std::array<int32_t, 401> OutlineStarts{};
  EmeraldStepParams EmeraldSteps;

  // The engine's pools and mesh table, allocated once and never resized:
  // each mesh owns one contiguous block of each pool. Creating a mesh does
  // not clear its block and deleting one does not clear it either.
  std::vector<Vec3> VertexPool = std::vector<Vec3>(kVertexPoolLast + 1);
  std::vector<Face> FacePool = std::vector<Face>(kFacePoolLast + 1);
  std::array<Mesh, kMeshTableLast + 1> Meshes{};
  SceneRangeRecord SceneRanges;
  // The world transform multiplies onto a dirty mesh's old matrix.
  bool KeepWorldMatrices = false;
};

}  // namespace dorva
