// The plan meshes where the 2D wire-frames draw the same plan: the rendered
// corners of the mesh (the engine's own projection of the posed mesh) in
// the side view at 0 and 90 degrees and in the top view, held against the
// profile points and outlines the overlay computes for the plan.
#include <gtest/gtest.h>

#include <cmath>

#include "planning/overlay/profile_builders.h"
#include "planning/overlay/turned_profiles.h"
#include "shell/plan_overlay_geometry.h"
#include "viewer3d/plan_scene_rig.h"

namespace dorva::viewer3d::test {
namespace {

// A plan of diameter 200 on the axis, unturned, the view as asked, drawn.
struct Drawn {
  PlanSceneRig r;
  explicit Drawn(int16_t shape, int side_view, double view_angle = 0) : r(Plan(shape, side_view, view_angle)) {
    r.Start();
    r.v.RedrawPlans3D();
  }
  static SharedState Plan(int16_t shape, int side_view, double view_angle) {
    SharedState s = PlannedState();
    auto& p = s.plan;
    const auto& cal = s.shell.calibration;
    s.shell.calibration.HeightCorrection = 0;
    p.ShapeType[0] = shape;
    p.Diameter[0] = 200;
    p.SideX[0] = cal.SideAxisX;
    p.SideY[0] = 300;
    p.TopX[0] = cal.TopAxisX;
    p.TopY[0] = cal.TopAxisY;
    if (shape == 8) {
      p.AspectRatio[0] = 1.5;
      p.BottomAngle[0] = 49.5;
      p.TopAngle[0] = 40;
      p.CrownHeight[0] = 14.3;
      p.Girdle[0] = 2;
      p.TaperAngle[0] = 22.5;
      s.viewer3d.EmeraldSteps = {42, 33, 55, 33, 30, 33, 45, 33, true};
    } else {
      p.Girdle[0] = 3;
      p.CrownHeight[0] = 15;
      p.BottomAngle[0] = 41;
      p.TopAngle[0] = 34.5f;
    }
    s.shell.SideView = static_cast<int16_t>(side_view);
    if (side_view == 0) p.RotationX[0] = -90;
    s.shell.ViewAngle = view_angle;
    return s;
  }
  SharedState& s() { return r.s; }
  // The engine's picture position of plan-1 vertex v.
  Px Screen(int v) {
    const Vec3& p = r.v.engine().ScreenVertices[static_cast<size_t>(v)];
    return {p.X, p.Y};
  }
  Vec3 Object(int v) const { return r.s.viewer3d.VertexPool[static_cast<size_t>(v)]; }
  std::vector<Px> Screens(int first, int last) {
    std::vector<Px> out;
    for (int v = first; v <= last; ++v) out.push_back(Screen(v));
    return out;
  }
  // Profile point k of the overlay's builders for this plan, centred on SideX.
  Px Profile(int k) const {
    return {r.s.planning.ProfilePoints[static_cast<size_t>(2 * k)],
            r.s.planning.ProfilePoints[static_cast<size_t>(2 * k + 1)]};
  }
};

// The test's own projection of the two views: side (SideX + x, SideY + g - y),
// turned 90 degrees with z across; top under RotationX -90 (TopX + x, TopY - z).
TEST(shell_PlanMeshBrilliantOnTheOverlay, TheEngineDrawsEachCornerWhereTheViewsPutIt) {
  for (const double angle : {0.0, 90.0}) {
    Drawn d(1, 1, angle);
    const auto& p = d.s().plan;
    const double g = p.Diameter[0] * p.Girdle[0] / 100;
    for (int v = 1; v <= 122; ++v) {
      const Vec3 o = d.Object(v);
      const double across = angle == 0 ? o.X : o.Z;
      const Px want{p.SideX[0] + across, p.SideY[0] + g - o.Y};
      ASSERT_LT(Dist(d.Screen(v), want), 0.5) << "angle " << angle << " vertex " << v;
    }
  }
  Drawn d(1, 0);
  const auto& p = d.s().plan;
  for (int v = 1; v <= 122; ++v) {
    const Vec3 o = d.Object(v);
    ASSERT_LT(Dist(d.Screen(v), {p.TopX[0] + o.X, p.TopY[0] - o.Z}), 0.5) << "top vertex " << v;
  }
}

TEST(shell_PlanMeshBrilliantOnTheOverlay, SideHullAndTopCirclesWithinAPixel) {
  for (const double angle : {0.0, 90.0}) {
    Drawn d(1, 1, angle);
    SharedState& s = d.s();
    s.plan.TopX[0] = s.plan.SideX[0];  // the side view draws about SideX
    BuildRoundProfile(s);
    std::vector<Px> profile;
    for (int k = 0; k <= 6; ++k) profile.push_back(d.Profile(k));
    const std::vector<Px> hull = Hull(d.Screens(1, 122));
    for (const Px& q : profile) {
      double nearest = 1e9;
      for (const Px& h : hull) nearest = std::min(nearest, Dist(q, h));
      EXPECT_LT(nearest, 1) << "angle " << angle << ": profile point (" << q.x << ", " << q.y << ")";
    }
    for (const Px& h : hull) {
      double nearest = 1e9;
      for (size_t k = 0; k < profile.size(); ++k)
        nearest = std::min(nearest, SegmentDist(h, profile[k], profile[(k + 1) % profile.size()]));
      EXPECT_LT(nearest, 1) << "angle " << angle << ": hull corner (" << h.x << ", " << h.y << ")";
    }
  }
  Drawn d(1, 0);
  const SharedState& s = d.s();
  const auto& p = s.plan;
  const auto& cal = s.shell.calibration;
  const double D = p.Diameter[0] * cal.TopPixelsPerMm / cal.PixelsPerMm;
  const double T0 = D - 2 * p.CrownHeight[0] / 100 * D / std::tan(double{p.TopAngle[0]} * s.DegToRad);
  const Px centre{p.TopX[0], p.TopY[0]};
  for (int v = 10; v <= 25; ++v) EXPECT_NEAR(Dist(d.Screen(v), centre), D / 2, 1) << v;
  for (int v = 90; v <= 105; ++v) EXPECT_NEAR(Dist(d.Screen(v), centre), D / 2, 1) << v;
  for (int v = 114; v <= 121; ++v) EXPECT_NEAR(Dist(d.Screen(v), centre), T0 / 2, 1) << v;
}

TEST(shell_PlanMeshEmeraldOnTheOverlay, GirdleKeelAndTableEndsOnTheStepProfileAndTheGirdleOnTheRectangle) {
  for (const double angle : {0.0, 90.0}) {
    Drawn d(8, 1, angle);
    SharedState& s = d.s();
    s.plan.TopX[0] = s.plan.SideX[0];
    s.planning.StepProfileScale = angle == 0 ? 1 : s.plan.AspectRatio[0];
    BuildStepProfile(s);
    // Girdle ends on both edges, table ends, keel ends: profile points and
    // the mesh corners that stand for them at the picture's extremes.
    const std::vector<Px> pts = d.Screens(1, 58);
    auto extreme = [&](int first, int last, bool right) {
      Px best = d.Screen(first);
      for (int v = first; v <= last; ++v) {
        const Px q = d.Screen(v);
        if (right ? q.x > best.x : q.x < best.x) best = q;
      }
      return best;
    };
    struct Pair {
      int profile;
      int first, last;  // the ring whose extreme it is
      bool right;
    };
    // The step profile is drawn turned by 180: its -u end lies right.
    const Pair pairs[] = {{0, 27, 34, true}, {7, 27, 34, false}, {8, 19, 26, false}, {15, 19, 26, true},
                          {1, 51, 58, true}, {4, 51, 58, false}, {11, 1, 2, false},  {12, 1, 2, true}};
    for (const Pair& pr : pairs) {
      const Px want = d.Profile(pr.profile);
      const Px got = extreme(pr.first, pr.last, pr.right);
      EXPECT_LT(Dist(want, got), 1) << "angle " << angle << " profile point " << pr.profile << " (" << want.x << ", "
                                    << want.y << ") mesh (" << got.x << ", " << got.y << ")";
    }
    (void)pts;
  }
  Drawn d(8, 0);
  const SharedState& s = d.s();
  const auto& p = s.plan;
  const auto& cal = s.shell.calibration;
  const double D = p.Diameter[0] * cal.TopPixelsPerMm / cal.PixelsPerMm;
  const double hx = D / 2, hy = p.AspectRatio[0] * D / 2;
  for (int v = 19; v <= 34; ++v) {
    const Px q = d.Screen(v);
    const double dx = std::fabs(q.x - p.TopX[0]), dy = std::fabs(q.y - p.TopY[0]);
    // On the rectangle's outline: inside it, and on one of its sides.
    EXPECT_LT(dx, hx + 1) << v;
    EXPECT_LT(dy, hy + 1) << v;
    EXPECT_LT(std::min(std::fabs(dx - hx), std::fabs(dy - hy)), 1) << v;
  }
}

}  // namespace
}  // namespace dorva::viewer3d::test
