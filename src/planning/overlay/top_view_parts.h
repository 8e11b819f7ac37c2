#pragma once
// The pieces both top views are made of: the plan frame of the top view,
// the axis lines, and the outline of each cut.
#include "common/shared_state.h"
#include "planning/overlay/overlay_canvas.h"
#include "planning/overlay/profile_points.h"

namespace dorva::overlay {

// u across the stone, v along its long axis, turned by theta = RotationY;
// lengths in top-view units (D = Diameter x TopPixelsPerMm / PixelsPerMm).
struct TopFrame {
  const SharedState* s;
  double x0, y0, theta, D, AR;
  // The picture point of plan point (u, v).
  Pt At(double u, double v) const;
  // The plan point (r cos alpha, -r sin alpha), alpha in degrees.
  Pt Q(double alpha, double r) const;
};

TopFrame MakeTopFrame(const SharedState& s);

// The arc about plan point (u, v), start and end in degrees, radius r.
void FrameArc(SharedState& s, OverlayCanvas& c, const TopFrame& f, double u, double v, double start, double end,
              double r);

// Across axis, then long axis; their ends into ProfilePoints 24..31.
void DrawTopAxes(SharedState& s, OverlayCanvas& c, const TopFrame& f);

// Table width in mm of the fancy cuts on the top-view diameter, crown angle
// plus extra_angle, raised to 0.1; stored in TableMm.
double FancyTableMm(SharedState& s, const TopFrame& f, double extra_angle);

// Cut outlines as the planning top view draws them.
void DrawBrilliantTop(SharedState& s, OverlayCanvas& c, const TopFrame& f, int plan_colour, int culet_colour);
void DrawCulet(SharedState& s, OverlayCanvas& c, const TopFrame& f, double rz, double theta, int culet_colour);
void DrawOvalTop(SharedState& s, OverlayCanvas& c, const TopFrame& f);
void DrawHeartTop(SharedState& s, OverlayCanvas& c, const TopFrame& f);
// The rectangle D wide and AR x D long with half diagonal c.
void DrawRectangle(OverlayCanvas& c, const TopFrame& f, double half_diagonal);
void DrawStepTop(SharedState& s, OverlayCanvas& c, const TopFrame& f);

// The marquise's arcs: centre offset N (single precision), radius R and
// tip angle phi of the girdle, with the tilt held at 80 at most.
struct MarquiseArcs {
  double N, R, phi;
};
MarquiseArcs MarquiseGirdle(const SharedState& s, const TopFrame& f);
// The pear's: the arc centre offset d (single), radius R, point angle phi.
struct PearArcs {
  double d, R, phi;
};
PearArcs PearGirdle(const SharedState& s, const TopFrame& f);

}  // namespace dorva::overlay
