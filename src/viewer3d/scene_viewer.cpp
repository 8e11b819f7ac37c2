#include "viewer3d/scene_viewer.h"

#include "viewer3d/engine/files/mesh_files.h"
#include "viewer3d/engine/mesh_geometry.h"
#include "viewer3d/engine/picking.h"

namespace dorva::viewer3d {
namespace {

RandomSource& Pick(RandomSource* given, std::unique_ptr<RandomSource>& own) {
  if (given) return *given;
  own = std::make_unique<SeededRandom>();
  return *own;
}

}  // namespace

SceneViewer::SceneViewer(SharedState& s, Operator& op, ViewerHost& host, const PathLayer& paths,
                         RandomSource* random)
    : s_(s), host_(host), paths_(paths), engine_(s, op, Pick(random, own_random_)) {}

// ---- plan scene ----

void SceneViewer::ActivatePlanShape() {
  host_.MakeActivePair();
  s_.viewer3d.PlanMeshValid = 0;  // the plan mesh follows the cut at the next redraw
  host_.ApplyDisplayScheme();
  host_.ReadEntryFields();
  host_.FocusMainWindow();
}

int SceneViewer::AddPlanMesh() {
  const int mesh = engine_.CreateMesh(s_.viewer3d.PlanMeshVertices, s_.viewer3d.TrianglesPerPlan);
  s_.viewer3d.CurrentMesh = static_cast<int16_t>(mesh);
  ActivatePlanShape();
  return mesh;
}

void SceneViewer::RedrawPlans3D() { ++frames_; }

// ---- engine ----

void SceneViewer::InitScene() { engine_.InitScene(picture()); }

std::filesystem::path SceneViewer::HostPath(const std::string& name) const {
  if (auto found = paths_.Find(name)) return *found;
  const Result<std::filesystem::path> resolved = paths_.Resolve(name);
  return resolved ? *resolved : std::filesystem::path(name);
}

int SceneViewer::LoadMeshFile(const std::string& path) {
  const int mesh = viewer3d::LoadMeshFile(engine_, HostPath(path));
  s_.viewer3d.CurrentMesh = static_cast<int16_t>(mesh);
  return mesh;
}

void SceneViewer::Load3DS(const std::string& path) { viewer3d::Load3DS(engine_, HostPath(path)); }

void SceneViewer::CenterMesh(int mesh) { viewer3d::CenterMesh(engine_, mesh); }

int SceneViewer::PickFace(int x, int y) { return viewer3d::PickFace(engine_, MakeIntPoint(x, y)); }

bool SceneViewer::MeshVisible(int mesh) const {
  return mesh >= 1 && mesh <= kMeshTableLast && engine_.MeshAt(mesh).Visible;
}

void SceneViewer::SetMeshVisible(int mesh, bool visible) {
  if (mesh >= 1 && mesh <= kMeshTableLast) engine_.MeshAt(mesh).Visible = visible;
}

Camera* SceneViewer::CameraEntry(int camera) {
  return camera >= 1 && camera <= kCameraTableLast ? &engine_.Cameras[static_cast<size_t>(camera)] : nullptr;
}

const Camera* SceneViewer::CameraEntry(int camera) const {
  return const_cast<SceneViewer*>(this)->CameraEntry(camera);
}

void SceneViewer::SetRenderMode(int camera, int mode) {
  if (Camera* c = CameraEntry(camera)) c->RenderMode = static_cast<int16_t>(mode);
}

int SceneViewer::RenderMode(int camera) const {
  const Camera* c = CameraEntry(camera);
  return c ? c->RenderMode : 0;
}

void SceneViewer::SetOrthoScale(int camera, double scale) {
  if (Camera* c = CameraEntry(camera)) c->OrthoScale = static_cast<float>(scale);
}

void SceneViewer::SetOrthographic(int camera, bool on) {
  if (Camera* c = CameraEntry(camera)) c->Orthographic = on;
}

bool SceneViewer::Orthographic(int camera) const {
  const Camera* c = CameraEntry(camera);
  return c && c->Orthographic;
}

}  // namespace dorva::viewer3d
