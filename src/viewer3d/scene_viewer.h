#pragma once
// The viewer the workstation runs: the shell's viewer services over the
// room's own 3D engine. It owns the engine (cameras, lights, work arrays,
// the random generator); the pools and the mesh table are in the shared
// state. The main picture comes from the window layer through a source the
// workstation hands in, so nothing here needs Qt.
//
// The plan scene is built on this engine next: until then ActivatePlanShape,
// AddPlanMesh, RedrawPlans3D, StoreCutLine and ViewOption do what the least
// viewer did (see "Plan scene" below), and the rest is real.
#include <functional>
#include <memory>
#include <string>

#include "platform/operator/operator.h"
#include "platform/runtime/path_layer.h"
#include "viewer3d/engine/engine.h"
#include "viewer3d/engine/random_source.h"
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
  // Redraws asked for since start.
  int frames_drawn() const { return frames_; }

  // ---- Plan scene (kept as the least viewer had them until it is built) ----
  // The active pair, the plan mesh marked stale, the display scheme, the
  // Entry fields and the main window's focus.
  void ActivatePlanShape() override;
  // A mesh of one plan's size as CurrentMesh, then ActivatePlanShape.
  int AddPlanMesh() override;
  // Counts the frame; the shell draws the 2D overlay over it.
  void RedrawPlans3D() override;
  void StoreCutLine() override {}
  void ViewOption(const std::string&, int) override {}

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
  Camera* CameraEntry(int camera);
  const Camera* CameraEntry(int camera) const;

  SharedState& s_;
  ViewerHost& host_;
  const PathLayer& paths_;
  std::unique_ptr<RandomSource> own_random_;
  Engine engine_;
  std::function<raster::PictureBox*()> picture_;
  int frames_ = 0;
};

}  // namespace dorva::viewer3d
