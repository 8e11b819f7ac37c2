#pragma once
// The rough between two neighbouring planes: the surface that runs straight
// from the upper outline to the lower one along every direction seen from a
// centre inside both. A point between the planes is inside when it lies
// within that surface, so a crown narrowing between planes loses no more
// than its own slope. For a convex stone the surface lies inside the stone.
#include <array>
#include <optional>
#include <vector>

#include "fitting/rough/cls_plane.h"

namespace dorva::fitting {

class PlaneLoft {
 public:
  // Nothing when no centre lies well inside both outlines; the caller then
  // asks both planes.
  static std::optional<PlaneLoft> Between(const clsPlane& upper, const clsPlane& lower);

  // Pixel (x, z), the fraction t of the way from the upper plane to the
  // lower one (0 < t < 1): inside the surface, tested at the pixel's centre
  // as the planes test it.
  bool Inside(int16_t x, int16_t z, double t) const;

  static constexpr int kBins = 1024;

 private:
  // Per direction bin, the least distance from the centre to the outline
  // over the whole bin, so a point in the bin is never given more room.
  using Radii = std::array<float, kBins>;
  static bool Build(const std::vector<raster::PointD>& pts, double cx, double cz, Radii& out);

  double cx_ = 0, cz_ = 0;
  Radii upper_{}, lower_{};
};

}  // namespace dorva::fitting
