/*
 * Works out the corner points of a stone's side profile from its diameter, percentages and angles.
 * Each builder turns the sizes into a radius and an angle about the centre (TopX, SideY), and Pol
 * places most points, so tilting the stone is mostly a matter of adding the tilt to the angle. The
 * results stay in s.planning for the drawers, and a later build overwrites them. The long-axis
 * builder leaves ProfileTilt alone and replaces only part of the points, so what it doesn't write
 * comes from the build before it.
 */
#include "planning/overlay/profile_builders.h"

#include <cmath>

#include "planning/overlay/profile_points.h"

namespace dorva {

using overlay::AtanDeg;
using overlay::Cos;
using overlay::Pol;
using overlay::SetPoint;
using overlay::Sin;
using overlay::Tan;

namespace {

// Half the diagonal of a square of side 1: a square 100 wide has its corners 70.7 from the centre.
constexpr double kHalfSqrt2 = 0.707106781;  // the square corners' radius factor as the drawings use it

// What both the round and the princess builder need of the plan.
struct Crown {
  double r, g, C, alpha, R1, w, h, R2, beta;
};

// Turns girdle and crown heights, given in percent of the diameter, into corner radii and angles.
// With D 200 and G 5, r is 100 and g is 10; alpha is atan(5 / 50) = 5.71 degrees and R1 is 100.5.
// R2 and beta place the table corner in the same way.
Crown CrownOf(const SharedState& s, double D, double G, double H, double tableAngle, bool hasCrownAngle) {
  Crown k{};
  k.r = D / 2;
  k.g = D * G / 100;
  k.C = D * H / 100;
  k.alpha = AtanDeg(s, G / 50);
  k.R1 = k.r / Cos(s, k.alpha);
  // Without a crown angle the tangent would be 0, so the crown wall stands upright and the table
  // is as wide as the girdle.
  const double c = hasCrownAngle ? k.C / Tan(s, tableAngle) : 0;
  k.w = k.r - c;
  k.h = k.g + k.C;
  k.R2 = std::sqrt(k.w * k.w + k.h * k.h);
  k.beta = k.w != 0 ? AtanDeg(s, k.h / k.w) : 0;
  return k;
}

// Axis ends of the top outline, points 12..15.
void AxisEnds(SharedState& s, double x0, double y0, double r, double AR, double RY) {
  SetPoint(s, 12, Pol(s, x0, y0, r * AR, 90 + RY));
  SetPoint(s, 13, Pol(s, x0, y0, r * AR, 270 + RY));
  SetPoint(s, 14, Pol(s, x0, y0, r, 180 + RY));
  SetPoint(s, 15, Pol(s, x0, y0, r, RY));
}

}  // namespace

// Finds the arc sine through the arc tangent, so sines of exactly 1 and -1 are answered first,
// before the root becomes a zero divisor. The arc tangent stays within 90 degrees, hence the
// folding: with RY 0 and RZ 120 phi comes out as 60 and is turned into 120; with RZ -120 it is -60
// and becomes 240, the same direction.
double ApparentTiltDegrees(const SharedState& s, double RY, double RZ) {
  const double sz = s.planning.TiltIgnoresRotationY == 1 ? Sin(s, RZ) : Cos(s, RY) * Sin(s, RZ);
  if (sz == 1) return 90;
  if (sz == -1) return -90;
  double phi = AtanDeg(s, sz / std::sqrt(1 - sz * sz));
  if (RZ > 90) phi = 180 - phi;
  if (RZ < -90) phi = 180 - phi;
  return phi;
}

void BuildRoundProfile(SharedState& s) {
  const int p = s.CurrentPlan;
  const PlanRecord& plan = s.plan;
  const double D = plan.Diameter[p], AR = plan.AspectRatio[p], T = plan.TopAngle[p];
  const double B = plan.BottomAngle[p], RY = plan.RotationY[p], RZ = plan.RotationZ[p];
  const double x0 = plan.TopX[p], y0 = plan.SideY[p];

  const double P = D / 2 * Tan(s, B);
  const Crown k = CrownOf(s, D, plan.Girdle[p], plan.CrownHeight[p], T, T != 0);
  const double phi = ApparentTiltDegrees(s, RY, RZ);
  // Kept in radians because the rotated drawers pass it straight to std::cos and std::sin.
  s.planning.ProfileTilt = phi * s.DegToRad;

  SetPoint(s, 0, Pol(s, x0, y0, k.r, 180 + phi));
  SetPoint(s, 1, {x0 - P * Cos(s, RY) * Sin(s, RZ), y0 - P * Cos(s, RZ)});  // the culet follows RY and RZ
  SetPoint(s, 2, Pol(s, x0, y0, k.r, phi));
  // Angles run counter-clockwise, so taking alpha away puts the point below the girdle line: an
  // upright stone has its culet up and its table down. Point 7 repeats point 0, which closes the
  // outline when 0 to 7 are joined.
  SetPoint(s, 3, Pol(s, x0, y0, k.R1, phi - k.alpha));
  SetPoint(s, 4, Pol(s, x0, y0, k.R2, phi - k.beta));
  SetPoint(s, 5, Pol(s, x0, y0, k.R2, 180 + k.beta + phi));
  SetPoint(s, 6, Pol(s, x0, y0, k.R1, 180 + k.alpha + phi));
  SetPoint(s, 7, Pol(s, x0, y0, k.r, 180 + phi));
  const double q = D * kHalfSqrt2;
  SetPoint(s, 8, Pol(s, x0, y0, q, 135 + phi));
  SetPoint(s, 9, Pol(s, x0, y0, q, 225 + phi));
  SetPoint(s, 10, Pol(s, x0, y0, q, 45 + phi));
  SetPoint(s, 11, Pol(s, x0, y0, q, 315 + phi));
  AxisEnds(s, x0, y0, k.r, AR, RY);
  // With a crown angle of 0 TableMm keeps its former value. With D 200, a crown of 30 and T 45 the
  // table is 140 pixels, or 1.4 mm at 100 pixels per mm.
  if (T != 0) s.planning.TableMm = (D - 2 * k.C / Tan(s, T)) / s.shell.calibration.PixelsPerMm;
}

void BuildPrincessProfile(SharedState& s) {
  const int p = s.CurrentPlan;
  PlanRecord& plan = s.plan;
  const double RY = plan.RotationY[p], RZ = plan.RotationZ[p];
  const double x0 = plan.TopX[p], y0 = plan.SideY[p];

  // The turn seen as 0 with a side to the camera and 90 at a corner.
  double psi = 0;
  // The appearance repeats every quarter turn: RY 45, 135, -45 and -135 all give psi 90, so sigma
  // is 1 at a corner and about 0 with a side in front.
  if (RY > 0 && RY <= 90) {
    psi = 2 * RY;
  } else if (RY > 90 && RY <= 180) {
    psi = 360 - 2 * RY;
  } else if (RY > -90 && RY <= 0) {
    psi = 2 * RY + 180;
  } else if (RY > -180 && RY <= -90) {
    psi = 360 + 2 * RY;
  }
  const double sigma = Sin(s, psi);

  const double D0 = plan.Diameter[p];
  const double G0 = plan.Girdle[p], H0 = plan.CrownHeight[p], TA0 = plan.TaperAngle[p];
  const float T0 = plan.TopAngle[p];
  const double B = plan.BottomAngle[p];
  if (RY != 0) {
    // At a corner the width grows by the square root of 2, from 100 to 141.4. The percentages
    // shrink to match, so the heights stay: a girdle of 5 percent becomes 3.54 percent of 141.4,
    // which is still 5.
    plan.Diameter[p] = D0 * (1 + (std::sqrt(2.0) - 1) * sigma);
    plan.Girdle[p] = D0 * G0 / plan.Diameter[p];
    plan.CrownHeight[p] = D0 * H0 / plan.Diameter[p];
    plan.TopAngle[p] = static_cast<float>(T0 - 12 * sigma);
    plan.TaperAngle[p] = TA0 + sigma * (TA0 - B);
  }
  const double D = plan.Diameter[p], T = plan.TopAngle[p], TA = plan.TaperAngle[p], AR = plan.AspectRatio[p];

  // The crown is built 12 degrees steeper than TopAngle. At a corner sigma has just taken 12 off,
  // so the original angle is what remains there.
  const Crown k = CrownOf(s, D, plan.Girdle[p], plan.CrownHeight[p], T + 12, T != 0);
  const double phi = ApparentTiltDegrees(s, RY, RZ);
  s.planning.ProfileTilt = phi * s.DegToRad;

  // Two pavilion tiers, on the unwidened width.
  const double r0 = D0 / 2;
  // u is how far inside the girdle edge the two tiers meet, chosen so that the lower tier slopes
  // at B and ends at the full depth. With r0 100, B 40 and TA 60, u is 38.9, upper 67.4, q 61.1
  // and lower 51.3, and 51.3 / 61.1 is again tan 40. Equal angles skip the division, whose divisor
  // would be 0.
  double u = (std::sqrt(2.0) - 1) * r0 * Tan(s, B);
  if (B != TA) u = u / (Tan(s, TA) - Tan(s, B));
  const double upper = Tan(s, TA) * u;
  const double q = r0 - u;
  const double lower = Tan(s, B) * std::sqrt(2.0) * r0 - upper;
  const double R3 = std::sqrt(q * q + upper * upper);
  const double gamma = AtanDeg(s, q / upper);
  s.planning.PrincessUpperPavilion = upper;
  s.planning.PrincessLowerPavilion = lower;

  SetPoint(s, 0, Pol(s, x0, y0, k.r, 180 + phi));
  SetPoint(s, 1, Pol(s, x0, y0, R3, 90 + gamma + RZ));
  SetPoint(s, 2, Pol(s, x0, y0, lower + upper, 90 + RZ));
  SetPoint(s, 3, Pol(s, x0, y0, R3, 90 - gamma + RZ));
  SetPoint(s, 4, Pol(s, x0, y0, k.r, phi));
  SetPoint(s, 5, Pol(s, x0, y0, k.R1, phi - k.alpha));
  SetPoint(s, 6, Pol(s, x0, y0, k.R2, phi - k.beta));
  SetPoint(s, 7, Pol(s, x0, y0, k.R2, 180 + k.beta + phi));
  SetPoint(s, 8, Pol(s, x0, y0, k.R1, 180 + k.alpha + phi));
  AxisEnds(s, x0, y0, k.r, AR, RY);
  if (T != 0) s.planning.TableMm = (D - 2 * k.C / Tan(s, T + 12)) / s.shell.calibration.PixelsPerMm;

  if (RY != 0) {
    plan.Diameter[p] = D0;
    plan.Girdle[p] = G0;
    plan.CrownHeight[p] = H0;
    plan.TopAngle[p] = T0;
    plan.TaperAngle[p] = TA0;
  }
}

void BuildLongAxisProfile(SharedState& s) {
  const int p = s.CurrentPlan;
  const PlanRecord& plan = s.plan;
  const int shape = plan.ShapeType[p];
  const double D = plan.Diameter[p], AR = plan.AspectRatio[p], T = plan.TopAngle[p];
  const double G = plan.Girdle[p], H = plan.CrownHeight[p], RZ = plan.RotationZ[p];
  const double x0 = plan.TopX[p], y0 = plan.SideY[p];
  const double r = D / 2, g = D * G / 100, C = D * H / 100;

  // A pear has one half-round end of length r, so the other end takes the rest. With r 100 and a
  // ratio of 1.5 the whole length is 300 and L is 200.
  const double f = shape == 3 ? (2 * AR - 1) / AR : 1;
  const double L = f * r * AR;
  SetPoint(s, 2, Pol(s, x0, y0, L, RZ));
  const double alpha = AtanDeg(s, G / (50 * AR * f));
  const double R1 = L / Cos(s, alpha);
  SetPoint(s, 3, Pol(s, x0, y0, R1, RZ - alpha));
  if (s.planning.TableMm <= 0.1) s.planning.TableMm = 0.1;

  const double c = C / Tan(s, T) / Sin(s, 45);
  const double w = L - c;
  const double h = g + C;
  const double R2 = std::sqrt(w * w + h * h);
  const double beta = AtanDeg(s, h / w);
  SetPoint(s, 4, Pol(s, x0, y0, R2, RZ - beta));

  // These shapes have two like ends, so the left one mirrors the right. For other shapes points 0
  // and 5 to 9 stay as the previous build left them.
  if (shape == 2 || shape == 4 || shape == 6) {
    SetPoint(s, 0, Pol(s, x0, y0, r * AR, 180 + RZ));
    SetPoint(s, 5, Pol(s, x0, y0, R2, 180 + RZ + beta));
    SetPoint(s, 6, Pol(s, x0, y0, R1, 180 + RZ + alpha));
    SetPoint(s, 7, Pol(s, x0, y0, r * AR, 180 + RZ));
    SetPoint(s, 8, Pol(s, x0, y0, D * kHalfSqrt2 * AR, 135 + RZ));
    SetPoint(s, 9, Pol(s, x0, y0, D * kHalfSqrt2 * AR, 225 + RZ));
  }
  SetPoint(s, 10, Pol(s, x0, y0, D * kHalfSqrt2 * f * AR, 45 + RZ));
  SetPoint(s, 11, Pol(s, x0, y0, D * kHalfSqrt2 * f * AR, 315 + RZ));
}

}  // namespace dorva
