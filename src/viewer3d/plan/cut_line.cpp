/*
 * Puts the points of the split into the scene in ring order, then writes the point file from what
 * was stored, so both hold the same single-precision values. The order matters: the text is read
 * from VertexPool, not from CutLine. A path that does not resolve and a write that fails end in
 * the same message and returned status.
 */
#include "viewer3d/plan/cut_line.h"

#include <algorithm>

#include "platform/runtime/list_file.h"

namespace dorva::viewer3d {

int CutLinePlace(int point, int count, bool ring) {
  if (ring) return point;
  const int k = (point + 1) / 2;
  // With 5 points, 1, 3, 5 take places 1, 2, 3 and points 2, 4 take 5, 4.
  return point % 2 == 1 ? k : count + 1 - k;
}

int StoreCutLinePoints(SharedState& s) {
  const CutLinePoints& cut = s.fitting.CutLine;
  // A negative count stores nothing; the upper bound keeps place 1000 at entry 1316.
  const int n = std::clamp<int>(cut.Count, 0, kCutLinePlaces);
  for (int i = 1; i <= n; ++i) {
    const auto at = static_cast<size_t>(i);
    const int place = CutLinePlace(i, n, cut.IsRing);
    s.viewer3d.VertexPool[static_cast<size_t>(kCutLineFirstVertex - 1 + place)] =
        Vec3{cut.X[at], static_cast<float>(cut.Y[at]), -static_cast<float>(cut.Z[at])};
  }
  return n;
}

std::string CutLineText(const Viewer3dState& scene, int count) {
  vb::ListWriter out;
  for (int k = 1; k <= count; ++k) {
    const Vec3& p = scene.VertexPool[static_cast<size_t>(kCutLineFirstVertex - 1 + k)];
    out.PrintLine({p.X, p.Y, p.Z});
  }
  return out.bytes();
}

Status StoreCutLine(SharedState& s, const PathLayer& paths, Operator& op, const AtomicWriteOptions& options) {
  const int n = StoreCutLinePoints(s);
  const std::string name = PathLayer::AppPath() + "\\" + kCutLineFile;
  Result<std::filesystem::path> path = paths.Resolve(name);
  Status written = path ? WriteFileAtomic(*path, CutLineText(s.viewer3d, n), options) : Status(path.error());
  if (!written) {
    const std::string shown = path ? path->string() : name;
    op.Message({"Can not write the cut line to the file " + shown + ": " + written.error().message +
                    "\nThe line is shown, but it can not be marked until the file is written.",
                "Split", Buttons::Ok, Icon::Exclamation, 1});
  }
  return written;
}

}  // namespace dorva::viewer3d
