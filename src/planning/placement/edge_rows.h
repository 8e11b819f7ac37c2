#pragma once
// The silhouette's edge tables as the placement and the guides read them.
// A row is the table entry of the picture row rounded halves to even; a row
// outside the tables has no edges (both 0, width 0) and is never read, so
// a climb past the top of the picture stops there.
#include <cmath>
#include <cstddef>
#include <optional>

#include "common/shared_state.h"

namespace dorva::placement {

inline std::optional<size_t> EdgeRowIndex(double row) {
  if (!std::isfinite(row)) return std::nullopt;
  const double r = std::nearbyint(row);
  if (r < 0 || r >= AcquisitionState::kEdgeRows) return std::nullopt;
  return static_cast<size_t>(r);
}

inline bool RowInside(double row) { return EdgeRowIndex(row).has_value(); }

inline double LeftEdgeAt(const SharedState& s, double row) {
  const auto i = EdgeRowIndex(row);
  return i ? s.acq.LeftEdgeX[*i] : 0;
}

inline double RightEdgeAt(const SharedState& s, double row) {
  const auto i = EdgeRowIndex(row);
  return i ? s.acq.RightEdgeX[*i] : 0;
}

inline double RowWidth(const SharedState& s, double row) {
  const auto i = EdgeRowIndex(row);
  return i ? s.acq.RightEdgeX[*i] - s.acq.LeftEdgeX[*i] : 0;
}

}  // namespace dorva::placement
