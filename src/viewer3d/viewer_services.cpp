/*
 * Answers the viewer calls from simple lists, without an engine and without drawing. It keeps a
 * visible flag for each mesh, the render mode, scale and projection of each camera, and a count of
 * lights; the numbers it hands out are positions counted from 1. Creating, deleting, loading and
 * activating pass a line of text to Note, while the getters and setters work silently.
 */
#include "viewer3d/viewer_services.h"

namespace dorva::viewer3d {

void LeastViewer::ActivatePlanShape() {
  Note("ActivatePlanShape");
  host_.MakeActivePair();
  s_.viewer3d.PlanMeshValid = 0;  // the plan mesh follows the cut at the next redraw
  host_.ApplyDisplayScheme();
  host_.ReadEntryFields();
  host_.FocusMainWindow();
}

int LeastViewer::AddPlanMesh() {
  const int mesh = CreateMesh(s_.viewer3d.PlanMeshVertices, s_.viewer3d.TrianglesPerPlan);
  // Set before the activation, so the host calls made there already find the new mesh as
  // CurrentMesh.
  s_.viewer3d.CurrentMesh = static_cast<int16_t>(mesh);
  ActivatePlanShape();
  return mesh;
}

int LeastViewer::CreateMesh(int vertices, int faces) {
  Note("CreateMesh " + std::to_string(vertices) + " " + std::to_string(faces));
  meshes_.push_back(true);  // a new mesh is visible
  // The size after the append is the new number: with two meshes present the next one is 3, stored
  // at index 2.
  return static_cast<int>(meshes_.size());
}

void LeastViewer::DeleteAllExcept(int mesh, int camera, int light) {
  Note("DeleteAllExcept " + std::to_string(mesh) + " " + std::to_string(camera) + " " + std::to_string(light));
  // Numbers stay with the kept entries: keeping one keeps its slot.
  if (mesh > 0 && mesh <= MeshCount()) {
    const bool v = meshes_[static_cast<std::size_t>(mesh - 1)];
    meshes_.assign(1, v);
  } else {
    meshes_.clear();
  }
  // A camera number of 0 keeps none, and the next camera created is number 1 again; the light
  // count below works the same way.
  if (!(camera > 0 && camera <= static_cast<int>(cameras_.size()))) cameras_.clear();
  if (!(light > 0 && light <= lights_)) lights_ = 0;
}

int LeastViewer::CreateCamera() {
  Note("CreateCamera");
  cameras_.push_back({});
  return static_cast<int>(cameras_.size());
}

int LeastViewer::CreateLight() {
  Note("CreateLight");
  return ++lights_;
}

void LeastViewer::InitScene() { Note("InitScene"); }

int LeastViewer::LoadMeshFile(const std::string& path) {
  Note("LoadMeshFile " + path);
  // No mesh is added, and 0 is no valid mesh number.
  return 0;
}

bool LeastViewer::MeshVisible(int mesh) const {
  // The range test must come first, since mesh 0 would turn into a huge unsigned index.
  return mesh > 0 && mesh <= MeshCount() && meshes_[static_cast<std::size_t>(mesh - 1)];
}

void LeastViewer::SetMeshVisible(int mesh, bool visible) {
  if (mesh > 0 && mesh <= MeshCount()) meshes_[static_cast<std::size_t>(mesh - 1)] = visible;
}

LeastViewer::Camera* LeastViewer::CameraAt(int camera) {
  // Null for an unknown number, which turns the setters below into no-ops. The pointer is for
  // immediate use, as clearing the list ends the entry's life.
  return camera > 0 && camera <= static_cast<int>(cameras_.size()) ? &cameras_[static_cast<std::size_t>(camera - 1)]
                                                                   : nullptr;
}
const LeastViewer::Camera* LeastViewer::CameraAt(int camera) const {
  return const_cast<LeastViewer*>(this)->CameraAt(camera);
}

void LeastViewer::SetRenderMode(int camera, int mode) {
  if (Camera* c = CameraAt(camera)) c->render_mode = mode;
}
int LeastViewer::RenderMode(int camera) const {
  const Camera* c = CameraAt(camera);
  // An unknown camera reads as mode 0, the same as a camera set to mode 0.
  return c ? c->render_mode : 0;
}
void LeastViewer::SetOrthoScale(int camera, double scale) {
  if (Camera* c = CameraAt(camera)) c->ortho_scale = scale;
}
void LeastViewer::SetOrthographic(int camera, bool on) {
  if (Camera* c = CameraAt(camera)) c->orthographic = on;
}
bool LeastViewer::Orthographic(int camera) const {
  const Camera* c = CameraAt(camera);
  return c && c->orthographic;
}

}  // namespace dorva::viewer3d
