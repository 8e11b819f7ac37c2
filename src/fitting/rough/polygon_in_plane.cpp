// The polygon tests that need the rough's outline live beside it.
#include <climits>
#include <cmath>

#include "fitting/geometry/cls_polygon.h"
#include "fitting/rough/cls_plane.h"

namespace dorva::fitting {

namespace {
// Whole x or z of a tested point; outside the 16-bit range it cannot be inside.
bool ToWhole16(float v, int16_t& out) {
  const float r = std::nearbyint(v);
  if (!(r >= INT16_MIN && r <= INT16_MAX)) return false;
  out = static_cast<int16_t>(r);
  return true;
}
}  // namespace

bool clsPolygon::IsInside(const clsPlane& plane) {
  for (const PointRef& p : points_) {
    int16_t x, z;
    if (!ToWhole16(p->X, x) || !ToWhole16(p->z, z) || !plane.IsInside(x, z)) {
      failPoint_ = p;
      return false;
    }
  }
  return true;
}

void clsPolygon::FailPointShifts(const clsPlane& plane, float& leftShift, float& rightShift, float& /*topShift*/,
                                 float& /*bottomShift*/) const {
  for (const PointRef& p : points_) {
    int16_t x, z;
    if (!ToWhole16(p->X, x) || !ToWhole16(p->z, z) || plane.IsInside(x, z)) continue;
    const std::optional<clsVector> chord = plane.ZVector(z);
    if (!chord) continue;
    if (x < chord->Point1()->X) {
      leftShift = std::max(leftShift, chord->Point1()->X - x);
    } else {
      const float over = x - chord->Point2()->X;
      if (over > 0) rightShift = std::max(rightShift, over);
    }
  }
}

}  // namespace dorva::fitting
