/*
 * Finds what lies under a picture point from the state the last render left: the zero-ended
 * DrawList and ScreenVertices. PickFace narrows the drawn faces with a cheap box test, then an
 * exact whole-number triangle test, and keeps the smallest depth sum; PickVertex compares
 * distances to corners of drawn faces. Nothing is projected here, so a moved camera or mesh shows
 * in the results only after the next RenderScene.
 */
#include "viewer3d/engine/picking.h"

#include <algorithm>
#include <cmath>

namespace dorva::viewer3d {
namespace {

// Coordinate differences need 33 bits, so their products can pass 64.
__extension__ typedef __int128 Int128;

template <typename F>
void ForEachDrawn(const Engine& e, F&& f) {
  for (int16_t face : e.DrawList) {
    if (face == 0) break;
    f(face);
  }
}

const Face& FaceOf(const Engine& e, int face) { return e.scene.FacePool[static_cast<size_t>(face)]; }

}  // namespace

bool EdgeSideTest(IntPoint start, IntPoint end, IntPoint p) {
  // Z of (end - start) x (p - start), in whole numbers so nothing rounds.
  const int64_t ex = int64_t{end.X} - start.X, ey = int64_t{end.Y} - start.Y;
  const int64_t px = int64_t{p.X} - start.X, py = int64_t{p.Y} - start.Y;
  // From (0,0) to (10,0), the point (5,-1) gives 10 * -1 - 0 * 5 = -10, so true; a point on the
  // line gives 0, so false.
  return static_cast<Int128>(ex) * py - static_cast<Int128>(ey) * px < 0;
}

bool PointInFace(const Engine& e, IntPoint p, int face) {
  const Face& f = FaceOf(e, face);
  auto corner = [&](int v) {
    const IntPoint q = Vec3ToIntPoint(e.ScreenVertices[static_cast<size_t>(v)]);
    // Screen Y grows downward but EdgeSideTest takes it upward, so corners and point are both
    // negated; negating only one would mirror the test.
    return IntPoint{q.X, -q.Y};
  };
  const IntPoint a = corner(f.A), b = corner(f.B), c = corner(f.C);
  const IntPoint up{p.X, -p.Y};
  return EdgeSideTest(a, b, up) && EdgeSideTest(b, c, up) && EdgeSideTest(c, a, up);
}

// True when the point lies clear of the face's screen box: it cannot be in
// the whole-pixel triangle, whose corners round at most half a pixel out.
bool OutsideBox(const Engine& e, IntPoint p, int face) {
  const Face& f = FaceOf(e, face);
  const Vec3& a = e.ScreenVertices[static_cast<size_t>(f.A)];
  const Vec3& b = e.ScreenVertices[static_cast<size_t>(f.B)];
  const Vec3& c = e.ScreenVertices[static_cast<size_t>(f.C)];
  const auto x = static_cast<float>(p.X), y = static_cast<float>(p.Y);
  return (x < a.X - 1 && x < b.X - 1 && x < c.X - 1) || (x > a.X + 1 && x > b.X + 1 && x > c.X + 1) ||
         (y < a.Y - 1 && y < b.Y - 1 && y < c.Y - 1) || (y > a.Y + 1 && y > b.Y + 1 && y > c.Y + 1);
}

int PickFace(const Engine& e, IntPoint p) {
  int kept = 0;
  float kept_sum = 0;
  ForEachDrawn(e, [&](int f) {
    if (OutsideBox(e, p, f) || !PointInFace(e, p, f)) return;
    const Face& face = FaceOf(e, f);
    const float sum = e.ScreenVertices[static_cast<size_t>(face.A)].Z + e.ScreenVertices[static_cast<size_t>(face.B)].Z +
                      e.ScreenVertices[static_cast<size_t>(face.C)].Z;
    // 0 can stand for "none yet" because a 0 entry ends the draw list and never gets here.
    if (kept == 0 || sum < kept_sum) {
      kept = f;
      kept_sum = sum;
    }
  });
  return kept;
}

int PickVertex(const Engine& e, IntPoint p) {
  int best = 0;
  double best_d = 0;
  for (int m = std::max(e.MeshFirst(), 1); m <= e.MeshLast(); ++m) {
    const Mesh& mesh = e.MeshAt(m);
    for (int v = std::max<int>(mesh.VertexFirst, 1); v < mesh.VertexFirst + mesh.VertexCount && v <= kVertexPoolLast;
         ++v) {
      // Without this test an undrawn vertex could win with a stale screen position. The cost grows
      // with vertices times drawn faces.
      bool used = false;
      ForEachDrawn(e, [&](int f) { used = used || e.FaceUsesVertex(v, f); });
      if (!used) continue;
      const Vec3& s = e.ScreenVertices[static_cast<size_t>(v)];
      const double d = std::hypot(p.X - static_cast<double>(s.X), p.Y - static_cast<double>(s.Y));
      if (best == 0 || d < best_d) {
        best = v;
        best_d = d;
      }
    }
  }
  return best;
}

}  // namespace dorva::viewer3d
