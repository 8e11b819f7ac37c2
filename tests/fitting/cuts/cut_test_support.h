#pragma once
// Shared pieces of the cut-model tests: a started state, a model with
// given proportions, and mesh geometry computed independently in double.
#include <array>
#include <cmath>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "common/shared_state.h"
#include "fitting/cuts/cls_pre_def_object.h"

namespace dorva::fitting::testing {

struct Proportions {
  int16_t shape = 1;
  float top = 34.5f, bottom = 40.75f, girdle = 2, crown = 15;
  float aspect = 1;
};

inline SharedState StartedState() { return MakeStartState(); }

// The order the fitting window sets them in: cut code first.
inline void Apply(clsPreDefObject& m, const Proportions& p) {
  m.SetShapeType(p.shape);
  m.SetAspectRatio(p.aspect);
  m.SetTopAngle(p.top);
  m.SetBottomAngle(p.bottom);
  m.SetGirdle(p.girdle);
  m.SetCrownHeight(p.crown);
}

struct D3 {
  double x = 0, y = 0, z = 0;
};
inline D3 operator-(D3 a, D3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline D3 Cross(D3 a, D3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Dot(D3 a, D3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline D3 Of(const clsPoint& p) { return {p.X, p.Y, p.z}; }

using Face = std::vector<D3>;

inline std::vector<Face> FacesOf(const std::vector<clsPolygon>& polygons) {
  std::vector<Face> faces;
  for (const clsPolygon& poly : polygons) {
    Face f;
    for (const PointRef& p : poly.POINTS()) f.push_back(Of(*p));
    faces.push_back(f);
  }
  return faces;
}

// Signed volume of a closed mesh: sum of the fan tetrahedra about the origin.
inline double SignedVolume(const std::vector<Face>& faces) {
  double v = 0;
  for (const Face& f : faces) {
    for (size_t i = 1; i + 1 < f.size(); ++i) v += Dot(f[0], Cross(f[i], f[i + 1])) / 6.0;
  }
  return v;
}

// Newell normal of a face (its area vector, any number of corners).
inline D3 AreaNormal(const Face& f) {
  D3 n;
  for (size_t i = 0; i < f.size(); ++i) {
    const D3 a = f[i], b = f[(i + 1) % f.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

using Key = std::tuple<double, double, double>;
inline Key KeyOf(D3 p) { return {p.x, p.y, p.z}; }

// Directed edges (zero-length ones dropped) counted by their end points.
inline std::map<std::pair<Key, Key>, int> DirectedEdges(const std::vector<Face>& faces) {
  std::map<std::pair<Key, Key>, int> edges;
  for (const Face& f : faces) {
    for (size_t i = 0; i < f.size(); ++i) {
      const Key a = KeyOf(f[i]), b = KeyOf(f[(i + 1) % f.size()]);
      if (a != b) ++edges[{a, b}];
    }
  }
  return edges;
}

// Closes every hole bounded by three open edges with a triangle wound the
// other way; returns the triangles added.
inline std::vector<Face> CloseTriangularHoles(const std::vector<Face>& faces) {
  const auto edges = DirectedEdges(faces);
  std::multimap<Key, Key> open;
  for (const auto& [edge, count] : edges) {
    if (edges.count({edge.second, edge.first}) == 0) open.emplace(edge.first, edge.second);
  }
  auto isOpen = [&open](const Key& a, const Key& b) {
    const auto [lo, hi] = open.equal_range(a);
    for (auto it = lo; it != hi; ++it) {
      if (it->second == b) return true;
    }
    return false;
  };
  auto pt = [](const Key& k) { return D3{std::get<0>(k), std::get<1>(k), std::get<2>(k)}; };
  std::vector<Face> added;
  std::set<std::tuple<Key, Key, Key>> seen;
  for (const auto& [a, b] : open) {
    const auto [lo, hi] = open.equal_range(b);
    for (auto it = lo; it != hi; ++it) {
      const Key& c = it->second;
      if (!isOpen(c, a)) continue;
      // One triangle per hole, whichever of its edges was met first.
      const Key first = std::min({a, b, c});
      const auto id = first == a ? std::make_tuple(a, b, c) : first == b ? std::make_tuple(b, c, a) : std::make_tuple(c, a, b);
      if (!seen.insert(id).second) continue;
      added.push_back({pt(a), pt(c), pt(b)});
    }
  }
  return added;
}

}  // namespace dorva::fitting::testing
