#pragma once
// Small helpers over the shared profile point list (point k at x = 2k,
// y = 2k + 1) and the polar placement the side-view builders share.
#include <cmath>

#include "common/shared_state.h"

namespace dorva::overlay {

struct Pt {
  double x = 0, y = 0;
};

inline Pt GetPoint(const SharedState& s, int k) {
  return {s.planning.ProfilePoints[static_cast<size_t>(2 * k)], s.planning.ProfilePoints[static_cast<size_t>(2 * k + 1)]};
}
inline void SetPoint(SharedState& s, int k, Pt p) {
  s.planning.ProfilePoints[static_cast<size_t>(2 * k)] = p.x;
  s.planning.ProfilePoints[static_cast<size_t>(2 * k + 1)] = p.y;
}

// (x0 + rho cos theta, y0 - rho sin theta), theta in degrees counter-clockwise
// as seen on the picture (y grows downward).
inline Pt Pol(const SharedState& s, double x0, double y0, double rho, double theta_deg) {
  const double t = theta_deg * s.DegToRad;
  return {x0 + rho * std::cos(t), y0 - rho * std::sin(t)};
}

// Degrees of an angle in radians, through the start-up factor.
inline double ToDegrees(const SharedState& s, double radians) { return radians / s.DegToRad; }
inline double Tan(const SharedState& s, double degrees) { return std::tan(degrees * s.DegToRad); }
inline double Sin(const SharedState& s, double degrees) { return std::sin(degrees * s.DegToRad); }
inline double Cos(const SharedState& s, double degrees) { return std::cos(degrees * s.DegToRad); }
inline double AtanDeg(const SharedState& s, double v) { return ToDegrees(s, std::atan(v)); }

}  // namespace dorva::overlay
