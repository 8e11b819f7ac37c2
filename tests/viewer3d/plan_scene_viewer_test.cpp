// The plan scene on the engine: the start-up layout, the activation of a
// plan's cut, the redraw that follows every change of a plan, and the
// viewer commands of the hidden 3D settings menu.
#include <gtest/gtest.h>

#include <fstream>

#include "viewer3d/plan_scene_rig.h"

namespace dorva::viewer3d::test {
namespace {

// Looks at corner indices only, so a block that has been coloured but not built still counts as
// empty.
bool FaceBlockEmpty(const SharedState& s, int slot) {
  for (int f = 322 * slot + 1; f <= 322 * slot + 322; ++f) {
    const Face& face = s.viewer3d.FacePool[static_cast<size_t>(f)];
    if (face.A || face.B || face.C) return false;
  }
  return true;
}

TEST(viewer3d_PlanScene, StartUpLaysOutTheFourMeshesAndBuildsPlanOneTwice) {
  PlanSceneRig r;
  r.Start();
  const Mesh* m = r.s.viewer3d.Meshes.data();
  // Each mesh starts where the one before ends: 1 + 158 = 159, 159 + 158 = 317, 317 + 1000 = 1317.
  EXPECT_EQ(m[1].VertexFirst, 1);
  EXPECT_EQ(m[2].VertexFirst, 159);
  EXPECT_EQ(m[3].VertexFirst, 317);
  EXPECT_EQ(m[4].VertexFirst, 1317);
  EXPECT_EQ(r.s.viewer3d.CurrentMesh, 4);
  EXPECT_FALSE(FaceBlockEmpty(r.s, 0));
  EXPECT_TRUE(FaceBlockEmpty(r.s, 1));  // until Plan-2 is activated or shown
  // The brilliant's 91 facets take faces 1 to 182, so 183 is the first emptied face.
  EXPECT_EQ(r.s.viewer3d.FacePool[183].A, 0);
  EXPECT_NE(r.s.viewer3d.VertexPool[1].Y, 0);
  // One random colour per plan mesh, every face of it, reflectivity 0.5.
  for (int slot : {0, 1}) {
    const ColorRGB first = r.s.viewer3d.FacePool[static_cast<size_t>(322 * slot + 1)].Color;
    for (int f = 322 * slot + 1; f <= 322 * slot + 322; ++f) {
      ASSERT_EQ(r.s.viewer3d.FacePool[static_cast<size_t>(f)].Color, first);
      ASSERT_EQ(r.s.viewer3d.FacePool[static_cast<size_t>(f)].Reflectivity, 0.5f);
    }
  }
  // The rig's generator has a fixed seed, so the two colours are the same on each run and this
  // cannot fail by chance.
  EXPECT_NE(r.s.viewer3d.FacePool[1].Color, r.s.viewer3d.FacePool[323].Color);
  // Each AddPlanMesh runs a full activation, and Start() holds CurrentPlan at 0 for both. That is
  // why plan 1 is built twice and slot 1 stays empty.
  EXPECT_EQ(r.host.calls, (std::vector<std::string>{"pair", "scheme", "density", "entry", "focus", "pair", "scheme",
                                                   "density", "entry", "focus"}));
}

TEST(viewer3d_PlanScene, ActivationFindsTheCutsStandardFileAndReportsNothing) {
  struct Case {
    const char* what;
    int16_t shape;
    const char* file;  // written into the station, or null
    bool builds;
  };
  // The first file name differs in letter case from the recorded STD1.dpf, so the lookup must
  // ignore case. The last file exists, but its shape type builds nothing and the file must not be
  // taken up.
  const Case cases[] = {
      {"STD1.dpf there", 1, "std1.DPF", true},
      {"STD8.dpf missing", 8, nullptr, true},
      {"ShapeType 0", 0, nullptr, false},
      {"ShapeType 13", 13, "STD13.dpf", false},
  };
  for (const Case& c : cases) {
    PlanSceneRig r;
    r.Start();
    r.host.calls.clear();
    // Old values that must survive whenever no standard file is taken up.
    r.s.records.StoneFilePath = "before";
    r.s.records.LibraryFileLength = 3;
    // Two blocks of 1608 bytes, so the recorded length must be 3216, the size in bytes.
    if (c.file) std::ofstream(r.dir.path / c.file, std::ios::binary) << std::string(1608 * 2, 'x');
    r.s.plan.ShapeType[0] = c.shape;
    r.s.plan.TaperAngle[0] = 22.5;
    r.s.plan.BottomAngle[0] = 49.5;
    // Start() has already built this block; overwriting it with 7s shows whether the activation
    // builds it again.
    for (size_t f = 1; f <= 322; ++f) r.s.viewer3d.FacePool[f].A = 7;
    r.v.ActivatePlanShape();
    const std::vector<std::string> rest = {"scheme", "density", "entry", "focus"};
    std::vector<std::string> want = rest;
    // The pair call belongs to a successful build; the other four calls come even when the shape
    // type is unknown.
    if (c.builds) want.insert(want.begin(), "pair");
    EXPECT_EQ(r.host.calls, want) << c.what;
    EXPECT_EQ(r.s.viewer3d.FacePool[1].A != 7, c.builds) << c.what;
    const bool found = c.file && c.builds;
    EXPECT_EQ(r.s.records.StoneFilePath, found ? "STD1.dpf" : "before") << c.what;
    EXPECT_EQ(r.s.records.LibraryFileLength, found ? 3216 : 3) << c.what;
    // A missing standard file is not an error: the operator must see no message.
    EXPECT_TRUE(r.op.shown().empty()) << c.what;
  }
  PlanSceneRig r;
  r.s.shell.settings.Mapping3DOff = 1;  // no fitting window to ask
  r.v.ActivatePlanShape();
  EXPECT_EQ(r.host.calls, (std::vector<std::string>{"pair", "scheme", "entry", "focus"}));
}

TEST(viewer3d_PlanScene, RebuildAllBuildsAndPosesBothAndKeepsTheCurrentPlan) {
  PlanSceneRig r;
  r.Start();
  r.s.CurrentPlan = 1;
  r.s.viewer3d.RebuildAllPlans = 1;
  r.s.viewer3d.PlanMeshValid = 1;
  // Vertex 168 is 158 + 10, the same point in the block of slot 1. Zeroing both lets the later
  // checks tell that each plan was rebuilt.
  r.s.viewer3d.VertexPool[10] = r.s.viewer3d.VertexPool[168] = Vec3{};
  // RebuildAllPlans must win over PlanMeshValid, which says here that nothing needs building.
  r.v.RedrawPlans3D();
  EXPECT_EQ(r.s.CurrentPlan, 1);
  EXPECT_EQ(r.s.viewer3d.RebuildAllPlans, 0);
  EXPECT_EQ(r.s.viewer3d.PlanMeshValid, 1);
  EXPECT_NE(r.s.viewer3d.VertexPool[10].X, 0);
  EXPECT_NE(r.s.viewer3d.VertexPool[168].X, 0);
  // A mesh is placed relative to the side axis, and 383.5 is the SideAxisX set in PlannedState().
  EXPECT_EQ(r.s.viewer3d.Meshes[2].Position.X, static_cast<float>(r.s.plan.SideX[1] - 383.5));
  // Two plans are rebuilt but the hook runs once, so it belongs to the redraw and not to each
  // plan.
  EXPECT_EQ(r.over_scene, 1);
}

// What the redraw must leave after a change: the pools and poses of a
// fresh start on the same plans.
struct Change {
  const char* what;
  // A plain function pointer, so the lambdas in the table cannot capture; each change must come
  // from constants.
  void (*apply)(SharedState&);
};

// Compares exactly, without a tolerance, since both scenes must come from the same arithmetic.
// Colours are not compared. A failed ASSERT leaves only this helper, so the caller goes on with
// the next change.
void ExpectSameScene(const SharedState& a, const SharedState& b, const char* what) {
  for (size_t v = 1; v <= 316; ++v)
    ASSERT_EQ(a.viewer3d.VertexPool[v], b.viewer3d.VertexPool[v]) << what << ": vertex " << v;
  for (size_t f = 1; f <= 644; ++f) {
    const Face& x = a.viewer3d.FacePool[f];
    const Face& y = b.viewer3d.FacePool[f];
    ASSERT_EQ(std::make_tuple(x.A, x.B, x.C), std::make_tuple(y.A, y.B, y.C)) << what << ": face " << f;
  }
  for (size_t m : {1u, 2u}) {
    EXPECT_EQ(a.viewer3d.Meshes[m].Position, b.viewer3d.Meshes[m].Position) << what << ": mesh " << m;
    EXPECT_EQ(a.viewer3d.Meshes[m].AngleY, b.viewer3d.Meshes[m].AngleY) << what << ": mesh " << m;
    EXPECT_EQ(a.viewer3d.Meshes[m].AngleX, b.viewer3d.Meshes[m].AngleX) << what << ": mesh " << m;
  }
}

TEST(viewer3d_PlanScene, OneRedrawAfterAnyChangeLeavesTheSceneOfAFreshStart) {
  const Change changes[] = {
      {"diameter", [](SharedState& s) { s.plan.Diameter[0] = 250; }},
      {"crown height", [](SharedState& s) { s.plan.CrownHeight[0] = 16; }},
      {"side x", [](SharedState& s) { s.plan.SideX[0] += 40; }},
      {"turn", [](SharedState& s) { s.plan.RotationY[0] = 30; }},
      {"brilliant to emerald",
       [](SharedState& s) {
         s.plan.ShapeType[0] = 8;
         s.plan.BottomAngle[0] = 49.5;
         s.plan.TopAngle[0] = 40;
         s.plan.AspectRatio[0] = 1.5;
         s.plan.TaperAngle[0] = 22.5;
         s.viewer3d.EmeraldSteps = {42, 33, 55, 33, 30, 33, 45, 33, true};
       }},
      {"emerald steps",
       [](SharedState& s) {
         s.plan.ShapeType[0] = 8;
         s.plan.BottomAngle[0] = 49.5;
         s.plan.TaperAngle[0] = 22.5;
         s.viewer3d.EmeraldSteps.C3 = 12;
       }},
      {"top view",
       [](SharedState& s) {
         // The view switch comes with a quarter turn of the plans about X, so this change touches
         // both the built diameter and the pose.
         s.shell.SideView = 0;
         for (double& r : s.plan.RotationX) r -= 90;
       }},
      {"plan 2 written while plan 1 is current", [](SharedState& s) { s.plan.Diameter[1] = 333; }},
      {"plan 2 becomes an emerald", [](SharedState& s) {
         s.plan.ShapeType[1] = 8;
         s.plan.BottomAngle[1] = 49.5;
         s.plan.TaperAngle[1] = 22.5;
       }},
  };
  for (const Change& c : changes) {
    PlanSceneRig a;
    a.Start();
    // Start() leaves only mesh 1 visible; plan 2 must be shown to take part in the comparison.
    a.v.SetMeshVisible(2, true);
    // Brings the scene up to date first, so the single redraw after the change has to account for
    // that change alone.
    a.v.RedrawPlans3D();
    c.apply(a.s);
    a.s.viewer3d.PlanMeshValid = 1;  // a paint outside the editing modes: moves only
    a.v.RedrawPlans3D();

    SharedState start = PlannedState();
    start.plan = a.s.plan;
    start.shell = a.s.shell;
    // The steps are copied on their own because they lie in viewer3d beside the pools. Copying all
    // of viewer3d would hand over the built scene and make the comparison worthless.
    start.viewer3d.EmeraldSteps = a.s.viewer3d.EmeraldSteps;
    PlanSceneRig b(start);
    b.Start();
    b.v.SetMeshVisible(2, true);
    b.v.RedrawPlans3D();
    ExpectSameScene(a.s, b.s, c.what);
  }
}

TEST(viewer3d_PlanScene, AMoveOnlyPosesAndTheFlagsStillForceARebuild) {
  PlanSceneRig r;
  r.Start();
  r.v.RedrawPlans3D();
  r.s.viewer3d.VertexPool[10].X = 1234;  // not what a build gives
  // Position is not part of the built vertices, so the marker must survive this redraw while the
  // mesh moves.
  r.s.plan.SideX[0] += 5;
  r.s.viewer3d.PlanMeshValid = 1;
  r.v.RedrawPlans3D();
  EXPECT_EQ(r.s.viewer3d.VertexPool[10].X, 1234);
  EXPECT_EQ(r.s.viewer3d.Meshes[1].Position.X, static_cast<float>(r.s.plan.SideX[0] - 383.5));
  // No plan value has changed here; the cleared flag alone must force the build, which then sets
  // it again.
  r.s.viewer3d.PlanMeshValid = 0;
  r.v.RedrawPlans3D();
  EXPECT_NE(r.s.viewer3d.VertexPool[10].X, 1234);
  EXPECT_EQ(r.s.viewer3d.PlanMeshValid, 1);
}

TEST(viewer3d_PlanScene, TheRedrawClearsToTheBackgroundPictureAndDrawsThePlanInItsColour) {
  PlanSceneRig r;
  raster::Image frame(767, 575);
  frame.Fill(0x404040);
  r.picture.SetPicture(frame);
  r.Start();
  // Red is in the low byte, so this is yellow, a colour found in neither the background nor the
  // older pixel.
  r.s.shell.PickedColour = 0x00FFFF;
  r.picture.Drawing().SetPixel(5, 5, 0x0000FF);  // an older drawing
  r.v.RedrawPlans3D();
  EXPECT_EQ(r.picture.Drawing().GetPixel(5, 5), 0x404040);
  int plan = 0;
  for (int y = 0; y < 575; ++y)
    for (int x = 0; x < 767; ++x) plan += r.picture.Drawing().GetPixel(x, y) == 0x00FFFF;
  // A loose lower bound: it proves that the plan was drawn without fixing its exact lines.
  EXPECT_GT(plan, 500);
  EXPECT_EQ(r.over_scene, 1);
}

TEST(viewer3d_ViewerCommands, ColoursLightStylesAndFlags) {
  PlanSceneRig r;
  r.Start();
  // A small mesh as CurrentMesh: faces at heights 0, 5 and 10.
  Engine& e = r.v.engine();
  r.v.DeleteAllExcept(0, r.s.viewer3d.CurrentCamera, r.s.viewer3d.CurrentLight);
  const int m = e.CreateMesh(9, 3);
  r.s.viewer3d.CurrentMesh = static_cast<int16_t>(m);
  const Mesh& mesh = e.MeshAt(m);
  for (int k = 0; k < 3; ++k) {
    // All three corners of a face share one height, so the height gradient gives each face a
    // single colour.
    for (int j = 0; j < 3; ++j)
      e.Vertex(mesh.VertexFirst + 3 * k + j) = Vec3{static_cast<float>(j), 5.0f * static_cast<float>(k), 0};
    // Faces hold indices into the whole vertex pool, not into the mesh, hence the added
    // VertexFirst.
    e.FaceAt(mesh.FaceFirst + k) = Face{static_cast<int16_t>(mesh.VertexFirst + 3 * k),
                                        static_cast<int16_t>(mesh.VertexFirst + 3 * k + 1),
                                        static_cast<int16_t>(mesh.VertexFirst + 3 * k + 2), {}, 0};
  }
  auto colour = [&](int k) { return e.FaceAt(mesh.FaceFirst + k).Color; };
  r.v.ViewOption("mnuColorOption", 2, false);
  EXPECT_EQ(colour(0), (ColorRGB{255, 0, 0}));
  // Height 5 is halfway from 0 to 10: 127.5 in red and in blue, stored as 128.
  EXPECT_EQ(colour(1), (ColorRGB{128, 0, 128}));
  EXPECT_EQ(colour(2), (ColorRGB{0, 0, 255}));
  r.v.ViewOption("mnuColorOption", 0, false);
  EXPECT_EQ(colour(1), (ColorRGB{255, 255, 255}));
  r.v.ViewOption("mnuColorOption", 1, false);
  EXPECT_NE(colour(0), colour(1));

  const Light& light = e.Lights[static_cast<size_t>(r.s.viewer3d.CurrentLight)];
  r.v.ViewOption("mnuLight", -1, false);
  EXPECT_FALSE(light.Enabled);
  r.v.ViewOption("mnuLight", -1, true);
  EXPECT_TRUE(light.Enabled);
  // Mode 0 comes last so that each step is a real change from the mode before it.
  for (int style : {1, 2, 0}) {
    r.v.ViewOption("mnuDrawStyleOption", style, true);
    EXPECT_EQ(r.v.RenderMode(r.s.viewer3d.CurrentCamera), style);
  }
  const Camera& cam = e.Cameras[static_cast<size_t>(r.s.viewer3d.CurrentCamera)];
  r.v.ViewOption("mnuDrawModeOption", 1, true);
  r.v.ViewOption("mnuDrawModeOption", 3, true);
  // The options are separate switches: turning on 3 leaves 1 on, and the two not chosen stay off.
  EXPECT_TRUE(cam.Metallic && cam.ColorCorrect && !cam.DoubleSided && !cam.Atmosphere);
  r.v.ViewOption("mnuDrawModeOption", 3, false);
  EXPECT_FALSE(cam.ColorCorrect);
}

TEST(viewer3d_ViewerCommands, OpeningAMeshAsksWithItsFilterAndClearingLeavesNoMesh) {
  PlanSceneRig r;
  r.Start();
  // No value stands for a cancelled file dialog.
  r.op.ExpectFile(std::nullopt);
  r.v.OpenMeshCommand();
  ASSERT_EQ(r.op.shown().size(), 1u);
  EXPECT_EQ(r.op.shown()[0].filter,
            "Dex3D Files (*.dex)|*.dex|3D Studio Files (*.3ds)|*.3ds|All Files (*.*)|*.*");
  EXPECT_EQ(r.s.viewer3d.SceneRanges.MeshCount, 4);  // cancelled: nothing changed
  r.op.ExpectFile((r.dir.path / "x.txt").string());
  r.v.OpenMeshCommand();
  // The four meshes are gone although nothing was loaded: once a file is chosen, the old meshes
  // are removed whatever its ending.
  EXPECT_EQ(r.s.viewer3d.SceneRanges.MeshCount, 0);  // any other ending loads nothing
  r.v.CreateMesh(3, 1);
  r.v.ClearMeshesCommand();
  EXPECT_EQ(r.s.viewer3d.SceneRanges.MeshCount, 0);
  // Clearing removes meshes only; the camera made by Start() must remain.
  EXPECT_EQ(r.s.viewer3d.SceneRanges.CameraCount, 1);
}

}  // namespace
}  // namespace dorva::viewer3d::test
