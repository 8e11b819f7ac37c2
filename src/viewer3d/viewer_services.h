#pragma once
// What the viewer room offers the shell: the plan meshes and the scene of
// the main picture (meshes, camera, light), the plan shape activation and
// the 3D redraw. Until the renderer is built, LeastViewer keeps the tables
// the shell reads (mesh visibility, the camera's render mode and
// projection) and notes the rest.
#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "viewer3d/engine/colour.h"

namespace dorva::viewer3d {

// What ActivatePlanShape calls around the mesh build, in the shell.
class ViewerHost {
 public:
  virtual ~ViewerHost() = default;
  // WeightAdjust and GirdleAllowance of the current plan's cut.
  virtual void MakeActivePair() = 0;
  virtual void ApplyDisplayScheme() = 0;
  virtual void ReadEntryFields() = 0;
  // Gives the main window the focus, loading it at its first use.
  virtual void FocusMainWindow() = 0;
};

class ViewerServices {
 public:
  virtual ~ViewerServices() = default;

  // The active pair, the plan mesh of the current cut, then the display
  // scheme, the Entry fields and the main window's focus.
  virtual void ActivatePlanShape() = 0;
  virtual int AddPlanMesh() = 0;
  virtual int CreateMesh(int vertices, int faces) = 0;  // 0 when there is no room
  virtual void DeleteAllExcept(int mesh, int camera, int light) = 0;
  virtual int CreateCamera() = 0;
  virtual int CreateLight() = 0;
  virtual void InitScene() = 0;
  virtual int LoadMeshFile(const std::string& path) = 0;
  virtual void Load3DS(const std::string& path) = 0;
  virtual void CenterMesh(int mesh) = 0;
  virtual void SetAllFaceColors(const ColorRGB& colour, double reflectivity) = 0;
  virtual void SetMeshColor(int mesh, const ColorRGB& colour, double reflectivity) = 0;
  virtual void RedrawPlans3D() = 0;
  virtual void StoreCutLine() = 0;
  virtual int PickFace(int x, int y) = 0;

  // Meshes: 1 and 2 the plans, 3 the cut-line points, 4 the rough outlines.
  virtual bool MeshVisible(int mesh) const = 0;
  virtual void SetMeshVisible(int mesh, bool visible) = 0;
  // The camera's render mode and projection.
  virtual void SetRenderMode(int camera, int mode) = 0;
  virtual int RenderMode(int camera) const = 0;
  virtual void SetOrthoScale(int camera, double scale) = 0;
  virtual void SetOrthographic(int camera, bool on) = 0;
  virtual bool Orthographic(int camera) const = 0;

  // The 3D-Settin&gs items (colour, light, draw style, draw mode options).
  virtual void ViewOption(const std::string& item, int index) = 0;
};

class LeastViewer : public ViewerServices {
 public:
  LeastViewer(SharedState& state, ViewerHost& host) : s_(state), host_(host) {}

  void ActivatePlanShape() override;
  int AddPlanMesh() override;
  int CreateMesh(int vertices, int faces) override;
  void DeleteAllExcept(int mesh, int camera, int light) override;
  int CreateCamera() override;
  int CreateLight() override;
  void InitScene() override;
  int LoadMeshFile(const std::string& path) override;
  void Load3DS(const std::string& path) override { Note("Load3DS " + path); }
  void CenterMesh(int mesh) override { Note("CenterMesh " + std::to_string(mesh)); }
  void SetAllFaceColors(const ColorRGB&, double) override { Note("SetAllFaceColors"); }
  void SetMeshColor(int mesh, const ColorRGB& colour, double) override {
    Note("SetMeshColor " + std::to_string(mesh) + " " + std::to_string(static_cast<int>(colour.R)) + " " +
         std::to_string(static_cast<int>(colour.G)) + " " + std::to_string(static_cast<int>(colour.B)));
  }
  void RedrawPlans3D() override { Note("RedrawPlans3D"); }
  void StoreCutLine() override { Note("StoreCutLine"); }
  int PickFace(int, int) override { return 0; }

  bool MeshVisible(int mesh) const override;
  void SetMeshVisible(int mesh, bool visible) override;
  void SetRenderMode(int camera, int mode) override;
  int RenderMode(int camera) const override;
  void SetOrthoScale(int camera, double scale) override;
  void SetOrthographic(int camera, bool on) override;
  bool Orthographic(int camera) const override;
  void ViewOption(const std::string& item, int index) override {
    Note("ViewOption " + item + " " + std::to_string(index));
  }

  int MeshCount() const { return static_cast<int>(meshes_.size()); }
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  struct Camera {
    int render_mode = 0;
    double ortho_scale = 1;
    bool orthographic = false;
  };
  void Note(std::string what) { calls_.push_back(std::move(what)); }
  Camera* CameraAt(int camera);
  const Camera* CameraAt(int camera) const;

  SharedState& s_;
  ViewerHost& host_;
  std::vector<bool> meshes_;  // visibility of meshes 1..n
  std::vector<Camera> cameras_;
  int lights_ = 0;
  std::vector<std::string> calls_;
};

}  // namespace dorva::viewer3d
