/*
 * Keeps the two plan meshes in step with the plan record and draws them with the engine. A redraw
 * goes through slots 0 and 1, rebuilds what PlanMeshes reports as out of date, poses each mesh,
 * then places the camera and light and renders into the picture. Activating a shape builds the
 * current plan's mesh at once and has the host bring the shell up to date around it. The mesh and
 * camera accessors take numbers from 1 and check them against the table size, so a wrong number
 * changes nothing and reads as false or 0.
 */
#include "viewer3d/scene_viewer.h"

#include <algorithm>
#include <climits>

#include "platform/raster/picture_box.h"
#include "platform/runtime/vb_text.h"
#include "viewer3d/engine/files/mesh_files.h"
#include "viewer3d/engine/mesh_geometry.h"
#include "viewer3d/engine/picking.h"
#include "viewer3d/engine/pipeline.h"
#include "viewer3d/plan/cut_line.h"

namespace dorva::viewer3d {
namespace {

// Fills own only when no generator was given. The constructor calls this while it initialises
// engine_, so own_random_ has to stay declared before engine_ in the class; otherwise it would not
// exist yet when it is assigned here.
RandomSource& Pick(RandomSource* given, std::unique_ptr<RandomSource>& own) {
  if (given) return *given;
  own = std::make_unique<SeededRandom>();
  return *own;
}

}  // namespace

SceneViewer::SceneViewer(SharedState& s, Operator& op, ViewerHost& host, const PathLayer& paths,
                         RandomSource* random)
    : s_(s), host_(host), paths_(paths), engine_(s, op, Pick(random, own_random_)), meshes_(s) {}

// ---- plan scene ----

void SceneViewer::NoteStandardFile(int shape) {
  // Shape 3 looks for "STD3.dpf". A file that is absent or whose length can't be read leaves both
  // record fields as they were.
  const std::string name = "STD" + std::to_string(shape) + ".dpf";
  const std::optional<std::filesystem::path> found = paths_.Find(PathLayer::AppPath() + "\\" + name);
  if (!found) return;
  std::error_code ec;
  const auto length = std::filesystem::file_size(*found, ec);
  if (ec) return;
  s_.records.StoneFilePath = name;
  // The record holds a signed 32-bit length, so a larger file is entered as INT32_MAX instead of
  // wrapping to a negative number.
  s_.records.LibraryFileLength = static_cast<int32_t>(std::min<uintmax_t>(length, INT32_MAX));
}

void SceneViewer::ActivatePlanShape() {
  const int slot = s_.CurrentPlan;
  // The range check comes before the array access; a slot outside the record counts as shape 0,
  // which skips the build but still runs the display, entry field and focus steps below.
  const int shape = slot >= 0 && slot < PlanRecord::kSlots ? s_.plan.ShapeType[static_cast<size_t>(slot)] : 0;
  if (shape >= 1 && shape <= 12) {
    host_.MakeActivePair();
    meshes_.BuildFacets(slot);
    meshes_.BuildVertices(slot);
    NoteStandardFile(shape);
  }
  host_.ApplyDisplayScheme();
  if (s_.shell.settings.Mapping3DOff == 0) host_.ValidateDensity();
  host_.ReadEntryFields();
  host_.FocusMainWindow();
}

void SceneViewer::BuildPlanMesh() {
  meshes_.BuildVertices(s_.CurrentPlan);
  meshes_.BuildFacets(s_.CurrentPlan);
}

int SceneViewer::AddPlanMesh() {
  const int mesh = engine_.CreateMesh(s_.viewer3d.PlanMeshVertices, s_.viewer3d.TrianglesPerPlan);
  s_.viewer3d.CurrentMesh = static_cast<int16_t>(mesh);
  ActivatePlanShape();
  // The colour is set through CurrentMesh, which was assigned above. Building the facets writes
  // corner numbers only, so it would not disturb colours in either order.
  engine_.SetMeshColor(s_.viewer3d.CurrentMesh, RandomColor(engine_.random), 0.5f);
  return mesh;
}

void SceneViewer::PosePlan(int slot) {
  const int m = slot + 1;
  if (!engine_.IsMesh(m)) return;
  const auto i = static_cast<size_t>(slot);
  const PlanRecord& p = s_.plan;
  const auto& cal = s_.shell.calibration;
  // Girdle is a percentage of Diameter. With SideAxisY 500, SideY 300, Diameter 200 and Girdle 3
  // the lift is 500 - 300 - 200 * 3 * 0.01 = 194. It becomes the height (Y) in the side view and,
  // negated, the depth (Z) in the top view.
  const double lift = cal.SideAxisY - p.SideY[i] - p.Diameter[i] * p.Girdle[i] * 0.01;
  Mesh& mesh = engine_.MeshAt(m);
  if (s_.shell.SideView == 1) {
    // The depth comes from the top view and is converted to side-view pixels: 60 top pixels at 30
    // per mm are 2 mm, which at 20 per mm makes 40.
    mesh.Position = {static_cast<float>(p.SideX[i] - cal.SideAxisX), static_cast<float>(lift),
                     static_cast<float>((cal.TopAxisY - p.TopY[i]) * cal.PixelsPerMm / cal.TopPixelsPerMm)};
  } else {
    mesh.Position = {static_cast<float>(p.TopX[i] - cal.TopAxisX), static_cast<float>(cal.TopAxisY - p.TopY[i]),
                     static_cast<float>(-lift)};
  }
  mesh.AngleX = static_cast<float>(p.RotationX[i] * s_.DegToRad);
  mesh.AngleY = static_cast<float>(p.RotationY[i] * s_.DegToRad);
  mesh.AngleZ = static_cast<float>(p.RotationZ[i] * s_.DegToRad);
  mesh.Dirty = true;
}

void SceneViewer::PlaceCameraAndLight() {
  const int cam = s_.viewer3d.CurrentCamera;
  if (!engine_.IsCamera(cam)) return;
  const auto distance = static_cast<float>(s_.viewer3d.ViewSceneWidth);
  const auto turn = static_cast<float>(s_.shell.ViewAngle * s_.DegToRad);
  if (s_.shell.SideView == 1) {
    OrbitCameraSide(engine_, cam, ZeroVec3(), distance, turn, static_cast<float>(s_.shell.ViewRotZ * s_.DegToRad));
  } else {
    OrbitCameraTop(engine_, cam, ZeroVec3(), distance, turn);
  }
  const int light = s_.viewer3d.CurrentLight;
  // The light copies the eye point, so this has to follow the orbit call that moves the camera.
  if (engine_.IsLight(light))
    engine_.Lights[static_cast<size_t>(light)].Position = engine_.Cameras[static_cast<size_t>(cam)].Position;
}

void SceneViewer::RedrawPlans3D() {
  Viewer3dState& v = s_.viewer3d;
  // CurrentPlan is set to each slot while that slot is handled, and must be put back before the
  // camera is placed and the shell draws over the scene. If it is neither 0 nor 1, no slot counts
  // as current here.
  const int16_t kept = s_.CurrentPlan;
  const bool all = v.RebuildAllPlans == 1;
  const bool stale = v.PlanMeshValid == 0;
  for (int slot = 0; slot < 2; ++slot) {
    const bool shown = MeshVisible(slot + 1);
    const bool current = slot == kept;
    // A hidden plan that is not the current one is left out of date; it is caught up by the
    // comparison with its last build once it is shown.
    if (!all && !shown && !current) continue;
    s_.CurrentPlan = static_cast<int16_t>(slot);
    // A cut changed behind the activation's back: the faces follow too.
    if (!meshes_.FacetsCurrent(slot) && (shown || current)) meshes_.BuildFacets(slot);
    // RebuildAllPlans forces both slots, a cleared PlanMeshValid only the current one; apart from
    // these, the vertices are rebuilt when the plan's inputs differ from those of the last build.
    if (all || (current && stale) || !meshes_.VerticesCurrent(slot)) meshes_.BuildVertices(slot);
    PosePlan(slot);
  }
  if (stale || all) v.PlanMeshValid = 1;
  s_.CurrentPlan = kept;
  PlaceCameraAndLight();
  v.KeepWorldMatrices = false;
  // Without a picture only the drawing is left out: meshes and poses are up to date, the rebuild
  // request is cleared and the frame is counted all the same.
  if (raster::PictureBox* pic = picture()) {
    pic->Cls();
    if (engine_.IsCamera(v.CurrentCamera)) RenderScene(engine_, *pic, v.CurrentCamera);
    // Runs after the render so that the shell's lines lie on top, and also when there is no valid
    // camera.
    if (over_scene_) over_scene_(*pic);
  }
  v.RebuildAllPlans = 0;
  ++frames_;
}

Status SceneViewer::StoreCutLine() { return viewer3d::StoreCutLine(s_, paths_, engine_.op); }

void SceneViewer::ViewOption(const std::string& item, int index, bool checked) {
  const int mesh = s_.viewer3d.CurrentMesh;
  if (item == "mnuColorOption") {
    // The colour items act on the index alone and ignore the check mark.
    if (index == 0) engine_.SetMeshColor(mesh, ColorRGB{255, 255, 255}, 0.5f);
    if (index == 1) RandomFaceColors(engine_, mesh);
    if (index == 2) GradientFaceColors(engine_, mesh, 2, ColorRGB{255, 0, 0}, ColorRGB{0, 0, 255}, 0.5f);
  } else if (item == "mnuLight") {
    const int light = s_.viewer3d.CurrentLight;
    if (engine_.IsLight(light)) engine_.Lights[static_cast<size_t>(light)].Enabled = checked;
  } else if (item == "mnuDrawStyleOption") {
    SetRenderMode(s_.viewer3d.CurrentCamera, index);
  } else if (item == "mnuDrawModeOption") {
    if (Camera* c = CameraEntry(s_.viewer3d.CurrentCamera)) {
      // The order of this table is the meaning of the menu index: 0 switches DoubleSided, 3
      // ColorCorrect. Keep it in step with the menu; other indices are ignored.
      bool* flags[] = {&c->DoubleSided, &c->Metallic, &c->Atmosphere, &c->ColorCorrect};
      if (index >= 0 && index < 4) *flags[index] = checked;
    }
  }
}

void SceneViewer::OpenMeshCommand() {
  FileRequest ask;
  ask.filter = "Dex3D Files (*.dex)|*.dex|3D Studio Files (*.3ds)|*.3ds|All Files (*.*)|*.*";
  const std::optional<std::string> chosen = engine_.op.ChooseFile(ask);
  // A cancelled dialog returns before the meshes are cleared, so the scene stays.
  if (!chosen) return;
  ClearMeshesCommand();
  // Lower case makes "DEX" and "3DS" match as well.
  const std::string tail = vb::LCase(vb::Right(*chosen, 3));
  if (tail == "dex") {
    s_.viewer3d.CurrentMesh = static_cast<int16_t>(viewer3d::LoadMeshFile(engine_, PathLayer::FromDialog(*chosen)));
  } else if (tail == "3ds") {
    s_.viewer3d.CurrentMesh = 1;
    viewer3d::Load3DS(engine_, PathLayer::FromDialog(*chosen));
    engine_.SetAllFaceColors(ColorRGB{255, 255, 255}, 0.5f);
  }
}

void SceneViewer::ClearMeshesCommand() {
  // Mesh numbers start at 1, so 0 names no mesh to keep, while the current camera and light are
  // passed on as the ones to stay.
  engine_.DeleteAllExcept(0, s_.viewer3d.CurrentCamera, s_.viewer3d.CurrentLight);
}

// ---- engine ----

void SceneViewer::InitScene() { engine_.InitScene(picture()); }

std::filesystem::path SceneViewer::HostPath(const std::string& name) const {
  // An existing file wins, then the path layer's resolved name; if both fail the name is used
  // unchanged, so the loader is called with a path in every case.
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

// The one place that checks camera numbers. Callers must test for null, which stands for a number
// outside 1 .. kCameraTableLast.
Camera* SceneViewer::CameraEntry(int camera) {
  return camera >= 1 && camera <= kCameraTableLast ? &engine_.Cameras[static_cast<size_t>(camera)] : nullptr;
}

const Camera* SceneViewer::CameraEntry(int camera) const {
  // The cast only shares the range check; the entry goes out as const again.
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
