/*
 * Finds the round arc that stands for a fancy plan's outline, then moves the plan so that the
 * arc's centre lies on the spindle axis. BrutingArcOf only reads the state and returns radius,
 * offset and side shift; BrutingCircle stores the radius, draws it in the top view and writes
 * SideX, TopX and TopY. Which coordinate takes the offset depends on the centring settings, so
 * both functions ask SingleCentring and rely on getting the same answer.
 */
#include "machine/bruting_circle.h"

#include <cmath>

#include "platform/runtime/palette.h"
#include "platform/runtime/vb_number.h"

namespace dorva::machine {

namespace {

constexpr int kMarquise = 2, kPear = 3, kOval = 4, kHeart = 5;
constexpr int kCircleColour = 14;

double Whole(double x) { return vb::RoundHalfEven(x); }

// Centred singly the reference sides face the camera; otherwise the ends.
bool SingleCentring(const SharedState& s) {
  return s.shell.settings.FancyCentering == 1 && s.shell.settings.FancyDouble == 0;
}

}  // namespace

BrutingArc BrutingArcOf(const SharedState& s) {
  const size_t cur = static_cast<size_t>(s.CurrentPlan);
  const int shape = s.plan.ShapeType[cur];
  const double D = s.plan.Diameter[cur], A = s.plan.AspectRatio[cur], ry = s.plan.RotationY[cur];
  const double P = s.shell.calibration.PixelsPerMm, T = s.shell.calibration.TopPixelsPerMm;
  BrutingArc arc;
  // RotationY 30 is aligned when centred singly (30 from 0) but not otherwise (60 from 90);
  // exactly 45 is aligned in neither case.
  const double refs_single[] = {0, 180, -180}, refs_double[] = {90, -90, 90};
  for (double r : SingleCentring(s) ? refs_single : refs_double)
    if (std::fabs(ry - r) < 45) arc.aligned = true;

  double k = 1;
  if (shape == kPear) k = (2 * A - 1) / A;
  if (shape == kOval) k = 1.16;
  // Every shape the steps below leave alone keeps this one (0 for a round
  // plan); it carries the top view's scale.
  arc.offset = ((1 + A * A * k * k) * D * T * 0.25) / P - (D * T) / (2 * P);

  if (shape == kMarquise || shape == kPear || shape == kOval) {
    arc.sets_radius = true;
    // The circle over a chord of A * k * D with height D / 2. A marquise with D 100 and A 2 gets
    // radius 125 and offset 75.
    arc.radius = (1 + (A * k) * (A * k)) * D * 0.25;
    arc.offset = arc.radius - D * 0.5;
    if (shape == kPear && !arc.aligned) {
      arc.offset = 0;
      arc.radius = D * 0.5;
    }
    if (shape == kOval && !arc.aligned) {
      // The radius comes to 0.4 D and the offset to that less half the length: D 100 and A 1.5
      // give 40 and -35.
      arc.offset = D * (0.4 - A * 0.5);
      arc.radius = arc.offset + A * D * 0.5;
    }
  }
  if (shape == kHeart) {
    arc.sets_radius = true;
    arc.side_shift = D * 0.2;
    arc.offset = D * 0.15;
    arc.radius = D * 0.3;
    // Aligned: the arc through the tip and both lobes' outer sides.
    const double AD2 = (A * D) * (A * D), D2 = D * D;
    // Coefficients of a quadratic in y, of which the root with +sqrt is taken. a is 0 only for a
    // zero diameter, and y is then 0 instead of a division by zero. D 100 and A 1 give y about
    // 62.8 and radius about 118.1.
    const double a = 0.2 * D2;
    const double b = (AD2 - 0.04 * D2) * 0.8 * D;
    const double c = AD2 * 0.36 * D2 - (AD2 - 0.04 * D2) * (AD2 - 0.04 * D2);
    const double y = a != 0 ? (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a) : 0;
    if (arc.aligned) {
      arc.side_shift = D * 0.45;
      arc.offset = y;
      arc.radius = std::sqrt(AD2 + y * y);
    }
  }
  return arc;
}

void BrutingCircle(SharedState& s, raster::PictureBox* picture) {
  const size_t cur = static_cast<size_t>(s.CurrentPlan);
  // Must come before BrutingArcOf, which indexes the plan arrays unchecked; a negative CurrentPlan
  // turns into a huge size_t and is caught here too.
  if (cur >= PlanRecord::kSlots) return;
  MachineState& m = s.machine;
  PlanRecord& p = s.plan;
  const CalibrationValues& cal = s.shell.calibration;
  const double P = cal.PixelsPerMm, T = cal.TopPixelsPerMm;
  if (picture) {
    (void)picture->SetDrawStyle(0);
    picture->SetForeColor(9);
  }
  const BrutingArc arc = BrutingArcOf(s);
  m.BrutingAxisAligned = arc.aligned ? 1 : 0;
  // Other shapes leave BrutingRadius as it was, and the circle below is drawn with that value.
  if (arc.sets_radius) m.BrutingRadius = arc.radius;

  if (s.shell.SideView == 0 && picture) {
    const raster::Colour yellow = vb::QBColor(kCircleColour);
    picture->SetForeColor(yellow);
    if (m.BrutingRadius > 0)
      picture->Circle(static_cast<float>(cal.TopAxisX), static_cast<float>(cal.TopAxisY),
                      static_cast<float>(Whole(m.BrutingRadius * T / P)), yellow);
  }

  const bool heart = p.ShapeType[cur] == kHeart;
  const double ry = p.RotationY[cur], offset = arc.offset, side = arc.side_shift;
  if (SingleCentring(s)) {
    p.SideX[cur] = Whole(cal.SideAxisX + offset);
    p.TopX[cur] = Whole(cal.TopAxisX + T * offset / P);
    p.TopY[cur] = cal.TopAxisY;
    if (heart && !arc.aligned) {
      p.TopY[cur] = Whole(cal.TopAxisY - T * side / P);
      if (45 < ry && ry < 135) {
        p.SideX[cur] = Whole(cal.SideAxisX - offset);
        p.TopX[cur] = Whole(cal.TopAxisX - T * offset / P);
      }
    } else if (heart) {
      p.TopY[cur] = Whole(-30 < ry && ry < 30 ? cal.TopAxisY - T * side / P : cal.TopAxisY + T * side / P);
    }
    return;
  }
  // Here the offset goes into TopY, and only a heart's side shift moves TopX and SideX off the
  // axis.
  p.TopY[cur] = Whole(cal.TopAxisY + offset * T / P);
  p.TopX[cur] = cal.TopAxisX;
  p.SideX[cur] = cal.SideAxisX;
  if (heart && !arc.aligned) {
    p.TopX[cur] = Whole(cal.TopAxisX + T * side / P);
    p.SideX[cur] = Whole(cal.SideAxisX + side);
    p.TopY[cur] = Whole(-30 < ry && ry < 30 ? cal.TopAxisY + offset * T / P : cal.TopAxisY - offset * T / P);
  } else if (heart) {
    const double sign = ry + 90 < 40 ? 1 : -1;
    p.TopX[cur] = Whole(cal.TopAxisX + sign * T * side / P);
    p.SideX[cur] = Whole(cal.SideAxisX + sign * side);
    p.TopY[cur] = Whole(cal.TopAxisY + offset * T / P);
  }
}

}  // namespace dorva::machine
