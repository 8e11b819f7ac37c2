/*
 * Gives the plan scene tests a viewer whose host calls are recorded and whose pictures and files
 * are private to each rig. PlanSceneRig takes a state, PlannedState() by default, and the viewer
 * then works on that same state, so tests read results straight from s and host.calls. The
 * constructor only wires things up; a test that needs meshes, camera and light must call Start()
 * first.
 */
#pragma once
// A scene viewer over fresh shared state with plans laid out on a 767 x 575
// main picture, a recording host and a seeded generator; Start() runs the
// main window's load, scene part, as start-up does.
#include <string>
#include <vector>

#include "platform/operator/scripted_operator.h"
#include "platform/raster/picture_box.h"
#include "support/temp_dir.h"
#include "viewer3d/scene_viewer.h"

namespace dorva::viewer3d::test {

struct RecordingHost : ViewerHost {
  std::vector<std::string> calls;
  void MakeActivePair() override { calls.push_back("pair"); }
  void ApplyDisplayScheme() override { calls.push_back("scheme"); }
  void ValidateDensity() override { calls.push_back("density"); }
  void ReadEntryFields() override { calls.push_back("entry"); }
  void FocusMainWindow() override { calls.push_back("focus"); }
};

inline SharedState PlannedState() {
  SharedState s = MakeStartState();
  ApplyPlanDefaults(s, 767, 575);
  auto& cal = s.shell.calibration;
  cal.CaptureWidth = 767;
  cal.CaptureHeight = 575;
  cal.SideAxisX = 383.5;
  cal.SideAxisY = 287.5;
  cal.TopAxisX = 380;
  cal.TopAxisY = 290;
  cal.PixelsPerMm = 50;
  cal.TopPixelsPerMm = 40;
  for (int slot : {0, 1}) {
    s.plan.ShapeType[static_cast<size_t>(slot)] = 1;
    s.plan.AspectRatio[static_cast<size_t>(slot)] = 1;
  }
  return s;
}

struct PlanSceneRig {
  dorva::test::TempDir dir{"dorva-scene"};
  // Members initialise in the order of declaration: v takes s, op, host, paths and random, so it
  // must stay below them.
  SharedState s;
  ScriptedOperator op;
  RecordingHost host;
  PathLayer paths{dir.path};
  SeededRandom random{7};
  SceneViewer v{s, op, host, paths, &random};
  raster::PictureBox picture{767, 575};
  int over_scene = 0;

  explicit PlanSceneRig(SharedState start = PlannedState()) : s(std::move(start)) {
    picture.SetScaleMode(raster::ScaleMode::Pixel);
    // Both callbacks hold this, so a copied or moved rig would still use the old rig's picture and
    // counter.
    v.SetPictureSource([this] { return &picture; });
    v.SetOverScene([this](raster::PictureBox&) { ++over_scene; });
  }
  // The main window's load, scene part, with CurrentPlan 0 as at start-up.
  void Start() {
    const int16_t kept = s.CurrentPlan;
    s.CurrentPlan = 0;
    v.InitScene();
    s.viewer3d.CurrentCamera = static_cast<int16_t>(v.CreateCamera());
    v.SetOrthoScale(s.viewer3d.CurrentCamera, 1);
    v.SetRenderMode(s.viewer3d.CurrentCamera, 0);
    s.viewer3d.CurrentLight = static_cast<int16_t>(v.CreateLight());
    s.viewer3d.ViewSceneWidth = s.shell.calibration.CaptureWidth;
    v.SetOrthographic(1, true);
    v.DeleteAllExcept(0, s.viewer3d.CurrentCamera, s.viewer3d.CurrentLight);
    v.AddPlanMesh();
    v.AddPlanMesh();
    // Created after the two plan meshes of 158 vertices each, so these become meshes 3 and 4,
    // starting at vertices 317 and 1317.
    s.viewer3d.CurrentMesh = static_cast<int16_t>(v.CreateMesh(1000, 0));
    s.viewer3d.CurrentMesh = static_cast<int16_t>(v.CreateMesh(5000, 0));
    for (int m = 1; m <= 5; ++m) v.SetMeshVisible(m, false);
    v.SetMeshVisible(1, true);
    s.CurrentPlan = kept;
  }
};

}  // namespace dorva::viewer3d::test
