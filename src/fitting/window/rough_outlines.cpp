// The rough's plane outlines for the main 3D view: the rough, or the pieces
// of a split that are selected, thinned to a few hundred planes and handed
// over as points in the viewer's vertex pool with the table of plane ends.
#include <algorithm>
#include <cmath>

#include "fitting/window/fitting_core.h"

namespace dorva::fitting {

namespace {

// The outline block of the pool: 5000 points after the two plan meshes.
constexpr int32_t kBlockPoints = 5000;
// OutlineStarts(400) stays -1, so the reader always finds the list's end.
constexpr int32_t kLastEntry = 399;

}  // namespace

void FittingCore::Draw3D() {
  RoughOutlineCounters& list = s_.fitting.RoughOutlineList;
  std::array<int32_t, 401>& starts = s_.viewer3d.OutlineStarts;
  list.ObjectCount = 0;
  starts.fill(-1);
  list.PlaneCount = 0;
  list.PointCount = 0;
  starts[0] = 0;
  if (host_.SplitEntryEnabled(0)) {
    auto append = [this](int piece) {
      if (!host_.SplitEntryEnabled(piece - 1) || !host_.SplitEntryChecked(piece - 1)) return;
      if (!SplitPiece[static_cast<size_t>(piece)]) return;
      rough_ = SplitPiece[static_cast<size_t>(piece)];
      UseRough();
      plandraw();
    };
    for (int piece = 6; piece >= 2; --piece) append(piece);
    append(1);
  } else if (rough_) {
    plandraw();
  }
}

void FittingCore::plandraw() {
  if (!rough_) return;
  RoughOutlineCounters& list = s_.fitting.RoughOutlineList;
  Viewer3dState& v = s_.viewer3d;
  const std::vector<PlaneRef>& planes = rough_->Planes();
  const double n = static_cast<double>(planes.size());
  // Later objects are thinned less; past the seventh every plane is taken.
  const int32_t step = std::max<int32_t>(1, static_cast<int32_t>(std::nearbyint((7 - list.ObjectCount) * n / 500)) + 1);
  const int32_t first = 1000 + 2 * v.PlanMeshVertices;
  for (size_t i = 0; i < planes.size(); i += static_cast<size_t>(step)) {
    const clsPlane& plane = *planes[i];
    for (int k = 0; k < plane.Count(); ++k) {
      ++list.PointCount;
      const int32_t at = first + list.PointCount;
      // The block ends where the pool's next user begins.
      if (list.PointCount > kBlockPoints || at > kVertexPoolLast) continue;
      v.VertexPool[static_cast<size_t>(at)] = {plane.PointsArrX(k), static_cast<float>(plane.Y()),
                                               -plane.PointsArrY(k)};
    }
    ++list.PlaneCount;
    if (list.PointCount < kBlockPoints && list.PlaneCount <= kLastEntry)
      v.OutlineStarts[static_cast<size_t>(list.PlaneCount)] = list.PointCount;
  }
  if (list.ObjectCount >= 0 && list.ObjectCount < RoughOutlineCounters::kMaxObjects)
    list.ObjectEnd[static_cast<size_t>(list.ObjectCount)] = list.PointCount;
  ++list.ObjectCount;
}

}  // namespace dorva::fitting
