#pragma once
// The viewer as the shell's windows call it: every call goes to the viewer
// in use, and its redraw of the plans also draws the 2D plan overlay and
// its guides on the main picture, the stand-in until the viewer draws its
// own scene there.
#include "planning/overlay/overlay_host.h"
#include "viewer3d/viewer_services.h"

namespace dorva::shell {

class QtShellWindows;

class MainOverlayViewer : public viewer3d::ViewerServices, private OverlayHost {
 public:
  MainOverlayViewer(SharedState& s, QtShellWindows& windows, viewer3d::ViewerServices& inner)
      : s_(s), windows_(windows), inner_(&inner) {}

  viewer3d::ViewerServices& inner() const { return *inner_; }

  void ActivatePlanShape() override { inner_->ActivatePlanShape(); }
  int AddPlanMesh() override { return inner_->AddPlanMesh(); }
  int CreateMesh(int vertices, int faces) override { return inner_->CreateMesh(vertices, faces); }
  void DeleteAllExcept(int mesh, int camera, int light) override { inner_->DeleteAllExcept(mesh, camera, light); }
  int CreateCamera() override { return inner_->CreateCamera(); }
  int CreateLight() override { return inner_->CreateLight(); }
  void InitScene() override { inner_->InitScene(); }
  int LoadMeshFile(const std::string& path) override { return inner_->LoadMeshFile(path); }
  void Load3DS(const std::string& path) override { inner_->Load3DS(path); }
  void CenterMesh(int mesh) override { inner_->CenterMesh(mesh); }
  void SetAllFaceColors(const viewer3d::ColorRGB& colour, double reflectivity) override {
    inner_->SetAllFaceColors(colour, reflectivity);
  }
  void SetMeshColor(int mesh, const viewer3d::ColorRGB& colour, double reflectivity) override {
    inner_->SetMeshColor(mesh, colour, reflectivity);
  }
  // The viewer's redraw, then the overlay on Piicture1 (while main1 is loaded).
  void RedrawPlans3D() override;
  void StoreCutLine() override { inner_->StoreCutLine(); }
  int PickFace(int x, int y) override { return inner_->PickFace(x, y); }
  bool MeshVisible(int mesh) const override { return inner_->MeshVisible(mesh); }
  void SetMeshVisible(int mesh, bool visible) override { inner_->SetMeshVisible(mesh, visible); }
  void SetRenderMode(int camera, int mode) override { inner_->SetRenderMode(camera, mode); }
  int RenderMode(int camera) const override { return inner_->RenderMode(camera); }
  void SetOrthoScale(int camera, double scale) override { inner_->SetOrthoScale(camera, scale); }
  void SetOrthographic(int camera, bool on) override { inner_->SetOrthographic(camera, on); }
  bool Orthographic(int camera) const override { return inner_->Orthographic(camera); }
  void ViewOption(const std::string& item, int index) override { inner_->ViewOption(item, index); }

 private:
  double MainInnerHeight() const override;
  void ShowLevelLabels() override;

  SharedState& s_;
  QtShellWindows& windows_;
  viewer3d::ViewerServices* inner_;
};

}  // namespace dorva::shell
