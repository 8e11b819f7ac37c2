#pragma once
// What the viewer room offers the shell: the plan meshes and the scene of
// the main picture (meshes, camera, light), the plan shape activation, the
// cut line of a split and the 3D redraw. SceneViewer (scene_viewer.h) is
// the one implementation, over the room's own engine.
#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "platform/runtime/result.h"
#include "viewer3d/engine/colour.h"

namespace dorva::viewer3d {

// What ActivatePlanShape calls around the mesh build, in the shell.
class ViewerHost {
 public:
  virtual ~ViewerHost() = default;
  // WeightAdjust and GirdleAllowance of the current plan's cut.
  virtual void MakeActivePair() = 0;
  virtual void ApplyDisplayScheme() = 0;
  // The fitting window's density box checked as if the operator left it
  // (the rough's weight follows the density); only while 3D mapping is on.
  virtual void ValidateDensity() {}
  virtual void ReadEntryFields() = 0;
  // Gives the main window the focus, loading it at its first use.
  virtual void FocusMainWindow() = 0;
};

class ViewerServices {
 public:
  virtual ~ViewerServices() = default;

  // The active pair, the facets and vertices of the current plan's cut,
  // the cut's standard file, the display scheme, the density, the Entry
  // fields and the main window's focus. Reports nothing.
  virtual void ActivatePlanShape() = 0;
  // The cut keys' build of the current plan: vertices, then facets.
  virtual void BuildPlanMesh() = 0;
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
  // The split's cut line into mesh 3 and "abc4.txt"; the failure (told
  // already) when the file could not be written.
  virtual Status StoreCutLine() = 0;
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

  // An item of "3D-Settin&gs" (mnuColorOption, mnuLight, mnuDrawStyleOption,
  // mnuDrawModeOption) with its index and the check mark it has now.
  virtual void ViewOption(const std::string& item, int index, bool checked) = 0;
};

}  // namespace dorva::viewer3d
