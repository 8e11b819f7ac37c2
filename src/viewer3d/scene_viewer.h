#pragma once
// The viewer the workstation runs: the shell's viewer services over the
// room's own 3D engine. It owns the engine (cameras, lights, work arrays,
// the random generator) and the plan meshes' build state; the pools and the
// mesh table are in the shared state. The main picture comes from the
// window layer through a source the workstation hands in, and what is drawn
// over the scene (the guides, the 2D overlay) through a second one, so
// nothing here needs Qt.
//
// Scene layout: mesh 1 Plan-1 and mesh 2 Plan-2 (158 vertices, 322 faces
// each), mesh 3 the cut line (1000 points), mesh 4 the rough outlines
// (5000 points), created in this order on empty pools at start-up.
#include <functional>
#include <memory>
#include <string>

#include "platform/operator/operator.h"
#include "platform/runtime/path_layer.h"
#include "viewer3d/engine/engine.h"
#include "viewer3d/engine/random_source.h"
#include "viewer3d/plan/plan_meshes.h"
#include "viewer3d/viewer_services.h"

namespace dorva::raster {
class PictureBox;
}

namespace dorva::viewer3d {

class SceneViewer : public ViewerServices {
 public:
  // random: the engine's generator; null gives one seeded from the clock.
  SceneViewer(SharedState& s, Operator& op, ViewerHost& host, const PathLayer& paths,
              RandomSource* random = nullptr);

  Engine& engine() { return engine_; }
  // main1.Piicture1, or null while the main window is not loaded.
  void SetPictureSource(std::function<raster::PictureBox*()> source) { picture_ = std::move(source); }
  raster::PictureBox* picture() const { return picture_ ? picture_() : nullptr; }
  // What the shell draws over the rendered scene: the guides, the bruting
  // circle and, while "&Old-Graph" is checked, the 2D plan overlay.
  void SetOverScene(std::function<void(raster::PictureBox&)> draw) { over_scene_ = std::move(draw); }
  // Redraws asked for since start.
  int frames_drawn() const { return frames_; }
  PlanMeshes& plan_meshes() { return meshes_; }

  // ---- Plan scene ----
  void ActivatePlanShape() override;
  void BuildPlanMesh() override;
  // A mesh of one plan's size as CurrentMesh, ActivatePlanShape, then one
  // random colour for all its faces.
  int AddPlanMesh() override;
  // Rebuilds what is stale, poses the shown plans, orbits the camera with
  // the light at the eye, clears the picture to its background, renders and
  // lets the shell draw over it.
  void RedrawPlans3D() override;
  Status StoreCutLine() override;
  void ViewOption(const std::string& item, int index, bool checked) override;
  // No menu item, key or caller reaches these two.
  void OpenMeshCommand();
  void ClearMeshesCommand();

  // ---- Engine ----
  int CreateMesh(int vertices, int faces) override { return engine_.CreateMesh(vertices, faces); }
  void DeleteAllExcept(int mesh, int camera, int light) override { engine_.DeleteAllExcept(mesh, camera, light); }
  int CreateCamera() override { return engine_.CreateCamera(); }
  int CreateLight() override { return engine_.CreateLight(); }
  void InitScene() override;
  // The file's name as the program has it (a host path, or a legacy name
  // through the path layer); the loaded mesh becomes CurrentMesh.
  int LoadMeshFile(const std::string& path) override;
  void Load3DS(const std::string& path) override;
  void CenterMesh(int mesh) override;
  void SetAllFaceColors(const ColorRGB& colour, double reflectivity) override {
    engine_.SetAllFaceColors(colour, static_cast<float>(reflectivity));
  }
  void SetMeshColor(int mesh, const ColorRGB& colour, double reflectivity) override {
    engine_.SetMeshColor(mesh, colour, static_cast<float>(reflectivity));
  }
  int PickFace(int x, int y) override;

  bool MeshVisible(int mesh) const override;
  void SetMeshVisible(int mesh, bool visible) override;
  void SetRenderMode(int camera, int mode) override;
  int RenderMode(int camera) const override;
  void SetOrthoScale(int camera, double scale) override;
  void SetOrthographic(int camera, bool on) override;
  bool Orthographic(int camera) const override;

 private:
  std::filesystem::path HostPath(const std::string& name) const;
  // The cut's standard file "STD<n>.dpf" of the program folder: its name
  // and length, when it is there.
  void NoteStandardFile(int shape);
  void PosePlan(int slot);
  void PlaceCameraAndLight();
  Camera* CameraEntry(int camera);
  const Camera* CameraEntry(int camera) const;

  SharedState& s_;
  ViewerHost& host_;
  const PathLayer& paths_;
  std::unique_ptr<RandomSource> own_random_;
  Engine engine_;
  std::function<raster::PictureBox*()> picture_;
  std::function<void(raster::PictureBox&)> over_scene_;
  PlanMeshes meshes_;
  int frames_ = 0;
};

}  // namespace dorva::viewer3d
