// The meshes of the cuts beside the brilliant where the 2D wire-frames draw
// the same plan: the engine's picture of the mesh against the side profiles'
// girdle ends, culet and table ends, the tips along the length, and the
// face-up outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "planning/overlay/profile_builders.h"
#include "planning/overlay/recording_canvas.h"
#include "planning/overlay/top_view.h"
#include "planning/overlay/turned_profiles.h"
#include "shell/plan_overlay_geometry.h"
#include "viewer3d/plan/cuts/cuts.h"
#include "viewer3d/plan_scene_rig.h"

namespace dorva::viewer3d::test {
namespace {

struct Cut {
  int16_t shape;
  double AR;
  int used;  // vertices 1 .. used: the pear's 121 .. 151 are zeros, the heart's 101, 102 construction points
  double taper = 0;   // TaperAngle where the cut reads one
  double corner = 0;  // Corner likewise
};

constexpr Cut kCuts[] = {{2, 2, kMarquiseVertices}, {3, 1.5, 120}, {4, 1.35, kOvalVertices}};

// Plan 1 of diameter 200 on the axis, unturned, in the side view at
// `view_angle`, drawn; the overlay's points for it built by `profile`.
struct Drawn {
  PlanSceneRig r;
  std::vector<Px> pts;  // the engine's picture of the used vertices
  Drawn(const Cut& c, double view_angle, void (*profile)(SharedState&), int16_t side_view = 1)
      : r(Plan(c, view_angle, side_view)) {
    r.Start();
    r.v.RedrawPlans3D();
    if (side_view == 1) r.s.plan.TopX[0] = r.s.plan.SideX[0];  // the side view draws about SideX
    if (profile) profile(r.s);
    for (int v = 1; v <= c.used; ++v) {
      const Vec3& q = r.v.engine().ScreenVertices[static_cast<size_t>(v)];
      pts.push_back({q.X, q.Y});
    }
  }
  static SharedState Plan(const Cut& c, double view_angle, int16_t side_view) {
    SharedState start = PlannedState();
    auto& p = start.plan;
    start.shell.calibration.HeightCorrection = 0;
    p.ShapeType[0] = c.shape;
    p.AspectRatio[0] = c.AR;
    p.Diameter[0] = 200;
    p.SideX[0] = start.shell.calibration.SideAxisX;
    p.SideY[0] = 300;
    p.TopX[0] = start.shell.calibration.TopAxisX;
    p.TopY[0] = start.shell.calibration.TopAxisY;
    p.Girdle[0] = 3;
    p.CrownHeight[0] = 15;
    p.BottomAngle[0] = 41;
    p.TopAngle[0] = 34.5f;
    if (c.taper > 0) p.TaperAngle[0] = c.taper;
    p.Corner[0] = c.corner;
    start.shell.SideView = side_view;
    if (side_view == 0) p.RotationX[0] = -90;
    start.shell.ViewAngle = view_angle;
    return start;
  }
  Px Profile(int k) const {
    return {r.s.planning.ProfilePoints[static_cast<size_t>(2 * k)],
            r.s.planning.ProfilePoints[static_cast<size_t>(2 * k + 1)]};
  }
  Px Extreme(bool (*less)(Px, Px), bool largest) const {
    return largest ? *std::max_element(pts.begin(), pts.end(), less) : *std::min_element(pts.begin(), pts.end(), less);
  }
};

bool ByX(Px a, Px b) { return a.x < b.x; }
bool ByY(Px a, Px b) { return a.y < b.y; }

TEST(shell_PlanMeshCutsOnTheOverlay, SideGirdleEndsCuletAndTableEndsOnTheRoundProfile) {
  for (const Cut& c : kCuts) {
    SCOPED_TRACE(c.shape);
    const Drawn d(c, 0, BuildRoundProfile);
    const std::vector<Px>& pts = d.pts;
    auto profile = [&](int k) { return d.Profile(k); };
    // The mesh's picture extremes: leftmost, rightmost, highest (the plan
    // stands culet up on the table, as the bench holds the stone), and the
    // ends of its lowest row (the table).
    const Px left = d.Extreme(ByX, false), right = d.Extreme(ByX, true), culet = d.Extreme(ByY, false);
    const double table_y = d.Extreme(ByY, true).y;
    double table_left = 1e9, table_right = -1e9;
    for (const Px& q : pts)
      if (std::fabs(q.y - table_y) < 0.5) {
        table_left = std::min(table_left, q.x);
        table_right = std::max(table_right, q.x);
      }
    // Girdle ends: the feet of the girdle (points 0, 2) on the x extremes.
    EXPECT_NEAR(left.x, profile(0).x, 1);
    EXPECT_NEAR(right.x, profile(2).x, 1);
    EXPECT_NEAR(culet.x, profile(1).x, 1);
    EXPECT_NEAR(culet.y, profile(1).y, 1);
    // The table: its height and both ends (points 5 and 4).
    EXPECT_NEAR(table_y, profile(4).y, 1);
    EXPECT_NEAR(table_left, profile(5).x, 1);
    EXPECT_NEAR(table_right, profile(4).x, 1);
  }
}

// The princess on its two-tier profile (girdle ends 0 and 4, culet 2) and
// the heart at AR 1 on the round one: girdle ends and culet; their tables
// are drawn on other crown angles.
TEST(shell_PlanMeshCutsOnTheOverlay, SideGirdleEndsAndCuletOfThePrincessAndTheHeart) {
  struct Case {
    Cut cut;
    void (*profile)(SharedState&);
    int left, right, culet;
  };
  for (const Case& k : {Case{{6, 1, kPrincessVertices, 58}, BuildPrincessProfile, 0, 4, 2},
                        Case{{5, 1, 100}, BuildRoundProfile, 0, 2, 1}}) {
    SCOPED_TRACE(k.cut.shape);
    const Drawn d(k.cut, 0, k.profile);
    const Px left = d.Extreme(ByX, false), right = d.Extreme(ByX, true), culet = d.Extreme(ByY, false);
    EXPECT_NEAR(left.x, d.Profile(k.left).x, 1);
    EXPECT_NEAR(right.x, d.Profile(k.right).x, 1);
    EXPECT_NEAR(culet.x, d.Profile(k.culet).x, 1);
    EXPECT_NEAR(culet.y, d.Profile(k.culet).y, 1);
  }
}

// The step-profiled cuts (BottomAngle read as the pavilion depth in %) on
// the step profile across their width: girdle ends (points 8, 15), culet or
// keel (11), table height and ends (4, 1). Radiant, trilliant and square
// radiant with their corner cut of 15 %, the baguette untapered.
TEST(shell_PlanMeshCutsOnTheOverlay, SideGirdleEndsKeelAndTableEndsOnTheStepProfile) {
  for (const Cut& c : {Cut{7, 1.8, kBaguetteVertices, 100}, Cut{10, 1.3, kRadiantVertices, 55, 15},
                       Cut{11, 1, kTrilliantVertices, 55, 15}, Cut{12, 1, kSqrRadVertices, 60, 15}}) {
    SCOPED_TRACE(c.shape);
    const Drawn d(c, 0, [](SharedState& s) {
      s.planning.StepProfileScale = 1;
      BuildStepProfile(s);
    });
    const Px left = d.Extreme(ByX, false), right = d.Extreme(ByX, true), culet = d.Extreme(ByY, false);
    const double table_y = d.Extreme(ByY, true).y;
    double table_left = 1e9, table_right = -1e9;
    for (const Px& q : d.pts)
      if (std::fabs(q.y - table_y) < 0.5) {
        table_left = std::min(table_left, q.x);
        table_right = std::max(table_right, q.x);
      }
    EXPECT_NEAR(left.x, d.Profile(8).x, 1);
    EXPECT_NEAR(right.x, d.Profile(15).x, 1);
    EXPECT_NEAR(culet.x, d.Profile(11).x, 1);
    EXPECT_NEAR(culet.y, d.Profile(11).y, 1);
    EXPECT_NEAR(table_y, d.Profile(1).y, 1);
    EXPECT_NEAR(table_left, d.Profile(4).x, 1);
    EXPECT_NEAR(table_right, d.Profile(1).x, 1);
  }
}

// Turned a quarter: the tips along the length where the long-axis profile
// puts them (the pear's point at its end 2, its round end at D/2).
TEST(shell_PlanMeshCutsOnTheOverlay, AtAQuarterTurnTheTipsOnTheLongAxisProfile) {
  for (const Cut& c : kCuts) {
    SCOPED_TRACE(c.shape);
    const Drawn d(c, 90, BuildLongAxisProfile);
    const Px left = d.Extreme(ByX, false), right = d.Extreme(ByX, true);
    const double x0 = d.r.s.plan.SideX[0], y0 = d.r.s.plan.SideY[0];
    EXPECT_NEAR(right.x, d.Profile(2).x, 1);
    EXPECT_NEAR(right.y, d.Profile(2).y, 1);
    // The far tip: the marquise's and the oval's point 0; the pear's round
    // end, half the width from the centre.
    const Px far = c.shape == 3 ? Px{x0 - d.r.s.plan.Diameter[0] / 2, y0} : d.Profile(0);
    EXPECT_NEAR(left.x, far.x, 1);
    EXPECT_NEAR(left.y, far.y, 1);
  }
}

// Face up, the mesh's outline (the hull of its picture) on the wire-frame's
// outline: every hull corner on a drawn line, and both as far out. The
// wire-frame's long axis runs down the picture where the mesh's +z runs up:
// the pear, the one cut not symmetric along its length, is compared mirrored.
TEST(shell_PlanMeshCutsOnTheOverlay, TopGirdleWithinAPixelOfTheOutline) {
  constexpr int kPlanColour = 2;
  const Cut cuts[] = {{2, 2, kMarquiseVertices},
                      {3, 1.5, 120},
                      {4, 1.35, kOvalVertices},
                      {6, 1, kPrincessVertices, 58},
                      {7, 1.8, kBaguetteVertices, 100}};  // the baguette untapered
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.shape);
    Drawn d(c, 0, nullptr, 0);
    SharedState& s = d.r.s;
    std::vector<Px> pts = d.pts;
    if (c.shape == 3)
      for (Px& q : pts) q.y = 2 * s.plan.TopY[0] - q.y;
    const std::vector<Px> hull = Hull(pts);
    s.shell.settings.ShowLevelLines = 0;
    dorva::testing::RecordingCanvas canvas;
    DrawTopView(s, canvas, kPlanColour);
    // The two axis lines first (the pear's long one is centred on the plan,
    // not on its outline), then the outline in the plan's colour.
    std::vector<dorva::testing::Segment> outline;
    for (size_t k = 2; k < canvas.segments.size(); ++k) {
      const auto& g = canvas.segments[k];
      if (g.colour == kPlanColour && g.Length() > 1e-9) outline.push_back(g);
    }
    ASSERT_FALSE(outline.empty());
    for (const Px& h : hull) {
      double nearest = 1e9;
      for (const auto& g : outline) nearest = std::min(nearest, SegmentDist(h, {g.x1, g.y1}, {g.x2, g.y2}));
      EXPECT_LT(nearest, 1) << "hull corner (" << h.x << ", " << h.y << ")";
    }
    // As far out as the drawn lines reach (the table's lines lie inside).
    struct Box {
      double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
      void Add(Px q) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
      }
    } drawn, mesh;
    for (const auto& g : outline) drawn.Add({g.x1, g.y1}), drawn.Add({g.x2, g.y2});
    for (const Px& h : hull) mesh.Add(h);
    EXPECT_NEAR(mesh.x0, drawn.x0, 1);
    EXPECT_NEAR(mesh.x1, drawn.x1, 1);
    EXPECT_NEAR(mesh.y0, drawn.y0, 1);
    EXPECT_NEAR(mesh.y1, drawn.y1, 1);
  }
}

}  // namespace
}  // namespace dorva::viewer3d::test
