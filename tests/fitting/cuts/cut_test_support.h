#pragma once
// Shared pieces of the cut-model tests: a started state, a model with
// given proportions, and mesh geometry computed independently in double.
#include <array>
#include <functional>
#include <cmath>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "common/shared_state.h"
#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/window/fitting_settings.h"

namespace dorva::fitting::testing {

struct Proportions {
  int16_t shape = 1;
  float top = 34.5f, bottom = 40.75f, girdle = 2, crown = 15;
  float aspect = 1;
  float taper = 0;
  float corner = 0;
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
  m.SetTaperAngle(p.taper);
  // Only a row with a corner sets it: unset, the shape file leaves it out.
  if (p.corner != 0) m.SetCorner(p.corner);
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

// --- The fancy cuts ---

// The fitting window's default proportions of cut `code` (1..12).
inline Proportions DefaultProportions(int16_t code) {
  const ShapeDefault& d = ShapeDefaultRows().at(static_cast<size_t>(code - 1));
  return Proportions{code, d.TopAngle, d.BottomAngle, d.Girdle, d.CrownHeight, d.AspectRatio, d.Taper, d.Corner};
}

// A started state and a model built from p.
struct BuiltCut {
  SharedState state = StartedState();
  clsPreDefObject model{state};
  explicit BuiltCut(const Proportions& p, int16_t lowerPercent = 0) {
    state.shell.settings.GirdleLowerPercent = lowerPercent;
    Apply(model, p);
    model.CreateShape();
  }
};

struct ExpectedVertex {
  int n;
  double x, y;
  int z;
};

// Vertices against a worked example: X and Y within tol, Z exact.
inline void ExpectVertices(const clsPreDefObject& m, std::initializer_list<ExpectedVertex> vertices, double tol) {
  for (const ExpectedVertex& v : vertices) {
    EXPECT_NEAR(m.VertexX(v.n), v.x, tol) << "vertex " << v.n;
    EXPECT_NEAR(m.VertexY(v.n), v.y, tol) << "vertex " << v.n;
    EXPECT_EQ(m.VertexZ(v.n), v.z) << "vertex " << v.n;
  }
}

// Skeleton point i (0-based) holds the coordinates of vertex n.
inline void ExpectSkeletonIsVertex(const clsPreDefObject& m, size_t i, int n) {
  ASSERT_LT(i, m.SkeletonPoints().size());
  const clsPoint& p = *m.SkeletonPoints()[i];
  EXPECT_EQ(p.X, m.VertexX(n)) << "skeleton " << i << " vertex " << n;
  EXPECT_EQ(p.Y, m.VertexY(n)) << "skeleton " << i << " vertex " << n;
  EXPECT_EQ(p.z, m.VertexZ(n)) << "skeleton " << i << " vertex " << n;
}

// The girdle outline point i (0-based) is vertex n flattened to Y = 0.
inline void ExpectOutlineIsVertex(const clsPreDefObject& m, size_t i, int n, bool flattened = true) {
  ASSERT_TRUE(m.GirdlePoly());
  ASSERT_LT(i, m.GirdlePoly()->POINTS().size());
  const clsPoint& p = *m.GirdlePoly()->POINTS()[i];
  EXPECT_EQ(p.X, m.VertexX(n)) << "outline " << i << " vertex " << n;
  EXPECT_EQ(p.Y, flattened ? 0.0f : m.VertexY(n)) << "outline " << i << " vertex " << n;
  EXPECT_EQ(p.z, m.VertexZ(n)) << "outline " << i << " vertex " << n;
}

inline D3 PointOf(const Key& k) { return {std::get<0>(k), std::get<1>(k), std::get<2>(k)}; }

// Directed edges (zero-length ones dropped) that occur more than once or
// are not met exactly once by their reverse.
inline std::vector<std::pair<D3, D3>> UnmatchedEdges(const std::vector<Face>& faces) {
  const auto edges = DirectedEdges(faces);
  std::vector<std::pair<D3, D3>> out;
  for (const auto& [edge, count] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    if (count != 1 || back == edges.end() || back->second != 1) out.emplace_back(PointOf(edge.first), PointOf(edge.second));
  }
  return out;
}

// Every edge (zero-length ones dropped) once in each direction, unless
// skip says the edge is left out of the check.
inline void ExpectClosedAndWound(const std::vector<Face>& faces,
                                 const std::function<bool(const D3&, const D3&)>& skip = nullptr) {
  int bad = 0;
  for (const auto& [a, b] : UnmatchedEdges(faces)) {
    if (skip && skip(a, b)) continue;
    if (++bad <= 5) {
      ADD_FAILURE() << "edge (" << a.x << ", " << a.y << ", " << a.z << ") to (" << b.x << ", " << b.y << ", " << b.z
                    << ") open or doubled";
    }
  }
  EXPECT_EQ(bad, 0) << "open or doubled edges";
}

// The signed fan volume about a given apex (a point in a plane the test
// leaves out makes that plane's faces count nothing).
inline double SignedVolumeAbout(const std::vector<Face>& faces, D3 apex) {
  double v = 0;
  for (const Face& f : faces) {
    for (size_t i = 1; i + 1 < f.size(); ++i) v += Dot(f[0] - apex, Cross(f[i] - apex, f[i + 1] - apex)) / 6.0;
  }
  return v;
}

// Area of a ring of points in the X-z plane.
inline double ShoelaceXZ(const std::vector<D3>& ring) {
  double s = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const D3 a = ring[i], b = ring[(i + 1) % ring.size()];
    s += a.x * b.z - b.x * a.z;
  }
  return std::fabs(s) / 2;
}

inline std::vector<D3> VerticesOf(const clsPreDefObject& m, std::initializer_list<int> numbers) {
  std::vector<D3> out;
  for (int n : numbers) out.push_back({m.VertexX(n), m.VertexY(n), static_cast<double>(m.VertexZ(n))});
  return out;
}
inline std::vector<D3> VerticesOf(const clsPreDefObject& m, int first, int last) {
  std::vector<D3> out;
  for (int n = first; n <= last; ++n) out.push_back({m.VertexX(n), m.VertexY(n), static_cast<double>(m.VertexZ(n))});
  return out;
}

// Area of the convex hull of points in the X-z plane.
inline double HullAreaXZ(std::vector<D3> pts) {
  std::sort(pts.begin(), pts.end(), [](const D3& a, const D3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  if (pts.size() < 3) return 0;
  auto cross = [](const D3& o, const D3& a, const D3& b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
  std::vector<D3> h(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  h.resize(k - 1);
  return ShoelaceXZ(h);
}

// The volume under the hulls of the solid's sections: each section the
// hull of the points where facet edges cross that height, integrated by
// the midpoint rule in `steps` slices between the lowest and highest
// corner.
inline double SectionHullVolume(const std::vector<Face>& faces, int steps = 2000) {
  double lo = 1e300, hi = -1e300;
  for (const Face& f : faces) {
    for (const D3& p : f) {
      lo = std::min(lo, p.y);
      hi = std::max(hi, p.y);
    }
  }
  const double dy = (hi - lo) / steps;
  double v = 0;
  for (int i = 0; i < steps; ++i) {
    const double y = lo + (i + 0.5) * dy;
    std::vector<D3> cut;
    for (const Face& f : faces) {
      for (size_t j = 0; j < f.size(); ++j) {
        const D3 a = f[j], b = f[(j + 1) % f.size()];
        if ((a.y - y) * (b.y - y) >= 0) continue;
        const double t = (y - a.y) / (b.y - a.y);
        cut.push_back({a.x + t * (b.x - a.x), y, a.z + t * (b.z - a.z)});
      }
    }
    v += HullAreaXZ(cut) * dy;
  }
  return v;
}

// A cut over an ideal outline: the pavilion a cone of the given depth, the
// girdle a prism, the crown a frustum up to the table.
inline double ConeGirdleFrustum(double outline, double table, double pavilion, double girdle, double crown) {
  return outline * pavilion / 3 + outline * girdle + crown * (outline + table + std::sqrt(outline * table)) / 3;
}

struct Extents {
  double length = 0, width = 0, depth = 0;  // along Z, X and Y
};

// The extents of every facet corner.
inline Extents CornerExtents(const clsPreDefObject& m) {
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300, z0 = 1e300, z1 = -1e300;
  for (const clsPolygon& poly : m.Polygons()) {
    for (const PointRef& p : poly.POINTS()) {
      x0 = std::min<double>(x0, p->X);
      x1 = std::max<double>(x1, p->X);
      y0 = std::min<double>(y0, p->Y);
      y1 = std::max<double>(y1, p->Y);
      z0 = std::min<double>(z0, p->z);
      z1 = std::max<double>(z1, p->z);
    }
  }
  return {z1 - z0, x1 - x0, y1 - y0};
}

// Diamond's carats per cubic mm.
inline constexpr double kCaratsPerMm3 = 0.0176;

// The band a cut's volume keeps to against its ideal solid.
inline void ExpectNearIdeal(double volume, double ideal) {
  EXPECT_GE(volume / ideal, 0.98);
  EXPECT_LE(volume / ideal, 1.05);
}

// The weight at diamond's density over a trade rule's carats (model units
// read as mm), expected within 6 %; the ratio.
inline double TradeWeightRatio(double volume, double ruleCarats) {
  const double ratio = volume * kCaratsPerMm3 / ruleCarats;
  EXPECT_NEAR(ratio, 1.0, 0.06);
  return ratio;
}

// The trade's rule of a length x width x depth factor, from the corners' extents.
inline double BoxRuleCarats(const clsPreDefObject& m, double factor) {
  const Extents e = CornerExtents(m);
  return e.length * e.width * e.depth * factor;
}

// Every number of the built model is finite.
inline void ExpectFiniteModel(const clsPreDefObject& m, int vertices) {
  for (int n = 1; n <= vertices; ++n) {
    EXPECT_TRUE(std::isfinite(m.VertexX(n)) && std::isfinite(m.VertexY(n))) << "vertex " << n;
  }
  for (const clsPolygon& poly : m.Polygons()) {
    for (const PointRef& p : poly.POINTS()) EXPECT_TRUE(std::isfinite(p->X) && std::isfinite(p->Y) && std::isfinite(p->z));
  }
  for (const PointRef& p : m.SkeletonPoints()) EXPECT_TRUE(std::isfinite(p->X) && std::isfinite(p->Y) && std::isfinite(p->z));
  EXPECT_TRUE(std::isfinite(m.Height()));
}

// The same proportions built with the side view shown and with the top view
// shown (a top scale twice the side's) give the same solid.
inline void ExpectSizeIndependentOfTheViewShown(const Proportions& p, int vertices) {
  SharedState side = StartedState();
  side.shell.SideView = 1;
  side.shell.calibration.PixelsPerMm = 100;
  side.shell.calibration.TopPixelsPerMm = 100;
  SharedState top = side;
  top.shell.SideView = 0;
  top.shell.calibration.TopPixelsPerMm = 200;
  clsPreDefObject a(side), b(top);
  Apply(a, p);
  Apply(b, p);
  a.CreateShape();
  b.CreateShape();
  for (int n = 1; n <= vertices; ++n) {
    EXPECT_EQ(a.VertexX(n), b.VertexX(n)) << n;
    EXPECT_EQ(a.VertexY(n), b.VertexY(n)) << n;
    EXPECT_EQ(a.VertexZ(n), b.VertexZ(n)) << n;
  }
  EXPECT_EQ(a.Height(), b.Height());
  EXPECT_EQ(a.Diameter(), b.Diameter());
}

}  // namespace dorva::fitting::testing
