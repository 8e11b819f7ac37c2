#pragma once
// The 3D engine's value types and the records of its scene tables. They sit
// with the shared state because the plan-mesh builders, the cut line and the
// fitting window's outlines write the vertex and face pools by index; the
// operations on them live in src/viewer3d/engine.
#include <array>
#include <cstdint>
#include <string>

namespace dorva {

// Last index of each scene table; entry 0 is never handed out (a corner or
// mesh number 0 means none).
inline constexpr int kVertexPoolLast = 12000;
inline constexpr int kFacePoolLast = 1000;
inline constexpr int kMeshTableLast = 5;
inline constexpr int kCameraTableLast = 12000;
inline constexpr int kLightTableLast = 12000;

struct Vec3 {
  float X = 0, Y = 0, Z = 0;
  bool operator==(const Vec3&) const = default;  // exact, component by component
};

struct Vec4 {
  float X = 0, Y = 0, Z = 0, W = 0;
  bool operator==(const Vec4&) const = default;
};

// Row-vector convention: p' = p * M, translation in row 3. M[r][c] is
// component c of row r.
struct Matrix4 {
  std::array<std::array<float, 4>, 4> M{};
  bool operator==(const Matrix4&) const = default;
};

// 16-bit channels: 0..255 for a finished colour, more while lighting sums.
struct ColorRGB {
  int16_t R = 0, G = 0, B = 0;
  bool operator==(const ColorRGB&) const = default;
};

// One triangle of FacePool; corners are absolute VertexPool indices, all 0
// for an empty face. The winding A, B, C decides the front side.
struct Face {
  int16_t A = 0, B = 0, C = 0;
  ColorRGB Color;
  float Reflectivity = 0;
  bool operator==(const Face&) const = default;
};

struct Mesh {
  int16_t VertexFirst = 0, VertexCount = 0;
  int16_t FaceFirst = 0, FaceCount = 0;
  Vec3 Scale;
  float AngleZ = 0, AngleX = 0, AngleY = 0;  // radians
  Vec3 Position;
  int16_t Parent = 0;  // 0 none; a child's world matrix is its own times the parent's
  bool Dirty = false;  // world matrix to be rebuilt
  Matrix4 WorldMatrix;
  bool Visible = false;
  std::string Name;
  bool operator==(const Mesh&) const = default;
};

// Used entries of the mesh, camera and light tables: First .. First + Count - 1.
struct SceneRangeRecord {
  int16_t MeshFirst = 0, MeshCount = 0;
  int16_t CameraFirst = 0, CameraCount = 0;
  int16_t LightFirst = 0, LightCount = 0;
};

}  // namespace dorva
