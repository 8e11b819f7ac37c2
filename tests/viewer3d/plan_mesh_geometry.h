#pragma once
// Geometry of a stored plan mesh as the tests judge it, in double precision
// over the pool entries: its triangles, edge closure, signed volume and the
// triangles of zero area.
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/shared_state.h"

namespace dorva::viewer3d::test {

struct P3 {
  double x = 0, y = 0, z = 0;
};
inline P3 Sub(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline P3 Cross(P3 a, P3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double Norm(P3 a) { return std::sqrt(Dot(a, a)); }

struct Triangle {
  std::array<int, 3> v;  // pool indices
};

// The non-empty faces of plan slot p's face block.
inline std::vector<Triangle> SlotTriangles(const Viewer3dState& scene, int slot) {
  std::vector<Triangle> out;
  for (int f = 322 * slot + 1; f <= 322 * slot + 322; ++f) {
    const Face& face = scene.FacePool[static_cast<size_t>(f)];
    if (face.A == 0 && face.B == 0 && face.C == 0) continue;
    out.push_back({{face.A, face.B, face.C}});
  }
  return out;
}

inline bool RepeatsACorner(const Triangle& t) { return t.v[0] == t.v[1] || t.v[1] == t.v[2] || t.v[0] == t.v[2]; }

inline P3 At(const Viewer3dState& scene, int v) {
  const Vec3& p = scene.VertexPool[static_cast<size_t>(v)];
  return {p.X, p.Y, p.Z};
}

// Each undirected edge of the triangles without a repeated corner is met
// exactly twice, once each way. Returns "" or what is wrong.
inline std::string ClosureFault(const std::vector<Triangle>& tris) {
  std::map<std::pair<int, int>, int> directed;
  for (const Triangle& t : tris) {
    if (RepeatsACorner(t)) continue;
    for (int i = 0; i < 3; ++i) ++directed[{t.v[static_cast<size_t>(i)], t.v[static_cast<size_t>((i + 1) % 3)]}];
  }
  for (const auto& [edge, n] : directed) {
    const auto back = directed.find({edge.second, edge.first});
    const int m = back == directed.end() ? 0 : back->second;
    if (n != 1 || m != 1)
      return "edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) + " met " + std::to_string(n) +
             " times, back " + std::to_string(m);
  }
  return "";
}

inline size_t ProperTriangles(const std::vector<Triangle>& tris) {
  size_t n = 0;
  for (const Triangle& t : tris) n += RepeatsACorner(t) ? 0 : 1;
  return n;
}

template <typename Pos>
double SignedVolume(const std::vector<Triangle>& tris, Pos pos) {
  double v = 0;
  for (const Triangle& t : tris) v += Dot(pos(t.v[0]), Cross(pos(t.v[1]), pos(t.v[2]))) / 6;
  return v;
}

inline double SignedVolume(const Viewer3dState& scene, const std::vector<Triangle>& tris) {
  return SignedVolume(tris, [&](int v) { return At(scene, v); });
}

inline double TriangleArea(const Viewer3dState& scene, const Triangle& t) {
  return Norm(Cross(Sub(At(scene, t.v[1]), At(scene, t.v[0])), Sub(At(scene, t.v[2]), At(scene, t.v[0])))) / 2;
}

// A triangle of zero area whose three corners lie apart: the only zero
// areas a model may have are those of corners that meet.
inline std::string FlatTriangleFault(const Viewer3dState& scene, const std::vector<Triangle>& tris, double size) {
  const double eps = 1e-9 * size * size, meet = 1e-6 * size;
  for (const Triangle& t : tris) {
    if (TriangleArea(scene, t) > eps) continue;
    const P3 a = At(scene, t.v[0]), b = At(scene, t.v[1]), c = At(scene, t.v[2]);
    if (Norm(Sub(a, b)) < meet || Norm(Sub(b, c)) < meet || Norm(Sub(a, c)) < meet) continue;
    return "flat triangle " + std::to_string(t.v[0]) + " " + std::to_string(t.v[1]) + " " + std::to_string(t.v[2]);
  }
  return "";
}

inline bool AllFinite(const Viewer3dState& scene, int slot) {
  for (int v = 158 * slot + 1; v <= 158 * slot + 158; ++v) {
    const Vec3& p = scene.VertexPool[static_cast<size_t>(v)];
    if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) return false;
  }
  return true;
}

}  // namespace dorva::viewer3d::test
