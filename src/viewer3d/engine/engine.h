#pragma once
// The 3D engine's scene: the mesh, camera and light tables, the per-frame
// work arrays, the allocation of table entries and pool blocks, the mesh
// table operations and the engine's error messages.
//
// The vertex and face pools and the mesh table live in the shared state
// (viewer3d_state.h) because the plan-mesh builders and the fitting window
// write them by index; cameras, lights and the work arrays live here. All
// storage is allocated once; nothing grows per frame.
//
// Tables keep their entries contiguous: deleting an entry moves the later
// ones down, so every later number changes. Only a mesh delete repairs the
// links that point into the table (Parent); handles held outside
// (CurrentMesh, a camera number) are not repaired.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/shared_state.h"
#include "platform/operator/operator.h"
#include "platform/raster/draw.h"
#include "viewer3d/engine/colour.h"
#include "viewer3d/engine/matrix_math.h"
#include "viewer3d/engine/random_source.h"

namespace dorva::raster {
class PictureBox;
}

namespace dorva::viewer3d {

using dorva::Face;
using dorva::Mesh;

struct Camera {
  float TanHalfFov = 0;
  float Near = 0, Far = 0;  // valid only when 0 < Near < Far
  float FogNear = 0, FogFar = 0;
  float AngleZ = 0, AngleX = 0, AngleY = 0;
  Vec3 Position;
  bool Dirty = false;  // view matrix to be rebuilt
  Matrix4 ViewMatrix;
  bool DoubleSided = false, Metallic = false, Atmosphere = false, ColorCorrect = false;
  ColorRGB FogColor;
  int16_t RenderMode = 0;  // 0 .. 5
  bool Orthographic = false;
  float OrthoScale = 0;  // pixels per unit of the parallel projection
  std::string Name;
};

struct Light {
  ColorRGB Color;
  float Near = 0, Far = 0;  // fade-out range (Atmosphere)
  Vec3 Direction;           // angle triple; its direction is a spot's axis
  Vec3 Position;
  float ConeInner = 0, ConeOuter = 0;  // cosines; a spot light when ConeOuter > 0
  bool Enabled = false;
  std::string Name;
};

// The engine's six failures.
enum EngineErrorCode : int {
  kNoMeshRoom = 1,
  kNoCameraRoom = 2,
  kNoLightRoom = 3,
  kBadCamera = 4,
  kBadLight = 5,
};
// The fixed text of a code ("Unknown error!" for any other).
std::string EngineErrorText(int code);

class Engine {
 public:
  Engine(SharedState& s, Operator& op, RandomSource& random);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  SharedState& s;
  Viewer3dState& scene;  // pools, mesh table, ranges
  Operator& op;
  RandomSource& random;

  std::vector<Camera> Cameras;  // 0 .. kCameraTableLast
  std::vector<Light> Lights;    // 0 .. kLightTableLast

  // Work arrays of the pipeline, indexed like the pools.
  std::vector<Vec3> WorldVertices;
  std::vector<Vec3> ViewVertices;
  std::vector<Vec3> ScreenVertices;  // X, Y pixels; Z depth 0 at Near .. 1 at Far
  std::vector<float> DepthKeys;
  std::vector<int16_t> DrawList;  // faces back to front; the first 0 ends it
  std::vector<Vec3> VertexNormals;
  std::vector<ColorRGB> VertexColors;
  std::vector<ColorRGB> FaceDrawColors;
  // Outline points of the overlays, as large as the biggest overlay can be.
  std::vector<raster::IntPoint> OverlayPoints;

  Mesh& MeshAt(int m) { return scene.Meshes[static_cast<size_t>(m)]; }
  const Mesh& MeshAt(int m) const { return scene.Meshes[static_cast<size_t>(m)]; }
  Vec3& Vertex(int v) { return scene.VertexPool[static_cast<size_t>(v)]; }
  Face& FaceAt(int f) { return scene.FacePool[static_cast<size_t>(f)]; }
  int MeshFirst() const { return scene.SceneRanges.MeshFirst; }
  int MeshLast() const { return RangeLast(scene.SceneRanges.MeshFirst, scene.SceneRanges.MeshCount); }
  int CameraLast() const { return RangeLast(scene.SceneRanges.CameraFirst, scene.SceneRanges.CameraCount); }
  int LightLast() const { return RangeLast(scene.SceneRanges.LightFirst, scene.SceneRanges.LightCount); }
  bool IsMesh(int m) const { return m >= 1 && m >= MeshFirst() && m <= MeshLast(); }
  bool IsCamera(int c) const { return c >= 1 && c >= scene.SceneRanges.CameraFirst && c <= CameraLast(); }
  bool IsLight(int l) const { return l >= 1 && l >= scene.SceneRanges.LightFirst && l <= LightLast(); }

  // ---- set-up ----
  // Persistent drawing on, scale in pixels.
  static void PreparePicture(raster::PictureBox& picture);
  // PreparePicture (when there is a picture), then the three table starts at 1.
  void InitScene(raster::PictureBox* picture);
  static int RangeLast(int first, int count) { return first + count - 1; }
  // count = last - first + 1 of the named range (no caller).
  enum class Range { Meshes, Cameras, Lights };
  void SetRangeLast(Range range, int last);
  int NextMeshSlot() const;
  int NextCameraSlot() const;
  int NextLightSlot() const;
  // Start of a free run of n pool entries, or 0: the gap below the first
  // mesh in table order whose gap fits, else after the highest used entry.
  int FindVertexRoom(int n) const;
  int FindFaceRoom(int n) const;

  // ---- meshes ----
  // New mesh number, or 0 with error 1. The blocks are not cleared.
  int CreateMesh(int vertex_count, int face_count);
  void DeleteMesh(int mesh);
  void DeleteMeshesExcept(int mesh);
  void DeleteAllExcept(int mesh, int camera, int light);
  int DuplicateMesh(int mesh);
  // The copy in first-fit blocks as the last entry; 0 when it cannot be made.
  int CompactMesh(int mesh);
  int MoveMeshToEnd(int mesh);
  int MergeMeshes(int p, int q);  // no caller
  // First mesh whose name matches, letter case aside; 0 if none.
  int FindMesh(std::string_view name) const;
  void SetMeshColor(int mesh, ColorRGB colour, float reflectivity);
  void SetAllFaceColors(ColorRGB colour, float reflectivity);

  // ---- cameras and lights ----
  int CreateCamera();
  int CreateLight();
  void DeleteCamera(int camera);
  void DeleteLight(int light);
  void DeleteCamerasExcept(int camera);
  void DeleteLightsExcept(int light);
  void SetCameraFov(int camera, float angle);
  float CameraFov(int camera) const;  // no caller
  int DuplicateCamera(int camera);    // no caller
  int DuplicateLight(int light);      // no caller
  int FindCamera(std::string_view name) const;
  int FindLight(std::string_view name) const;

  // ---- queries ----
  bool VertexInMesh(int vertex, int mesh) const;
  bool FaceInMesh(int face, int mesh) const;
  bool FaceUsesVertex(int vertex, int face) const;
  int MeshOfVertex(int vertex) const;
  int MeshOfFace(int face) const;
  int FaceOfVertex(int vertex) const;
  // Up the Parent links to a mesh without parent; a walk that meets a loop
  // or leaves the table stops at the last valid mesh.
  int RootMesh(int mesh) const;

  // ---- errors ----
  // The critical "Error" box with the code's text. While a frame is drawn
  // the codes are collected instead and shown once after it (FinishFrame).
  void EngineError(int code);
  void BeginFrame();
  // Shows each code met in this frame that the frame before did not meet.
  void FinishFrame();
  // Program title and version in an information box (no command shows it).
  void ShowEngineAbout();

 private:
  int FindRoom(int n, bool vertices) const;
  // The source's vertices and faces into the blocks starting there.
  void CopyBlocks(const Mesh& source, int vertex_to, int face_to);
  // The source's whole record over the mesh, which keeps its own blocks.
  void TakeRecord(int mesh, const Mesh& source);
  void RemoveMeshEntry(int mesh);
  uint32_t frame_errors_ = 0;
  uint32_t last_frame_errors_ = 0;
  bool in_frame_ = false;
};

}  // namespace dorva::viewer3d
