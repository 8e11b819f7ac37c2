#pragma once
// A round brilliant with real facets, as Wavefront OBJ text, table down on
// the plate (z = 0), axis = z, mm: table, 8 bezels, 8 stars, 16 upper
// girdles, a 128-sided girdle, 8 pavilion mains, 16 lower girdles and a
// pointed culet. The bezels and pavilion mains face azimuth 0, 45, .., 315;
// the table corners and girdle points lie on those azimuths; between the
// points the girdle facets cut into the round girdle, thinning it. The stone is the
// intersection of the facets' half-spaces, cut out of a box plane by plane,
// so every facet is flat and the mesh is closed.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace dorva::acquisition::measure_test {

struct FacetedBrilliant {
  double D = 6.5;          // girdle diameter, mm
  double table = 57;       // % of D, corner to corner
  double crown = 34.5;     // bezel angle
  double pavilion = 40.75;  // pavilion main angle
  double girdle = 3;       // % of D, at the girdle points
  double star = 50;        // star apex, % of the way from the table edge to the girdle
  double lower = 75;       // lower-girdle length, % of the way from the girdle to the culet
  int girdle_sides = 128;  // a multiple of 16

  double R() const { return D / 2; }
  double TableCorner() const { return table / 100 * R(); }
  double CrownHeight() const { return (R() - TableCorner()) * std::tan(crown * kRad); }
  double GirdleBottom() const { return CrownHeight() + girdle / 100 * D; }
  double PavilionDepth() const { return R() * std::tan(pavilion * kRad); }
  double Height() const { return GirdleBottom() + PavilionDepth(); }

  static constexpr double kRad = std::numbers::pi / 180;
};

namespace faceted_detail {

struct P3 {
  double x = 0, y = 0, z = 0;
};
inline P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline P3 operator*(double k, P3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline double Dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline P3 Cross(P3 a, P3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline bool Before(P3 a, P3 b) {
  return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
}

// n . x <= d keeps the stone.
struct HalfSpace {
  P3 n;
  double d;
};

using Face = std::vector<P3>;  // counter-clockwise seen from outside

inline constexpr double kOnPlane = 1e-9;
inline constexpr double kRadian = FacetedBrilliant::kRad;

// The point where edge pq crosses the plane, worked out the same way from
// either end so the two faces sharing the edge get the same bits.
inline P3 Crossing(P3 p, P3 q, const HalfSpace& h) {
  if (Before(q, p)) std::swap(p, q);
  const double dp = Dot(h.n, p) - h.d, dq = Dot(h.n, q) - h.d;
  return p + (dp / (dp - dq)) * (q - p);
}

// Cuts the convex body by one half-space; the cut surface becomes a new face.
inline std::vector<Face> Clip(const std::vector<Face>& body, const HalfSpace& h) {
  std::vector<Face> out;
  std::vector<P3> cut;
  for (const Face& f : body) {
    Face kept;
    for (size_t i = 0; i < f.size(); ++i) {
      const P3 p = f[i], q = f[(i + 1) % f.size()];
      const double dp = Dot(h.n, p) - h.d, dq = Dot(h.n, q) - h.d;
      if (dp <= kOnPlane) kept.push_back(p);
      if (std::fabs(dp) <= kOnPlane) cut.push_back(p);
      if ((dp < -kOnPlane && dq > kOnPlane) || (dp > kOnPlane && dq < -kOnPlane)) {
        kept.push_back(Crossing(p, q, h));
        cut.push_back(kept.back());
      }
    }
    if (kept.size() >= 3) out.push_back(std::move(kept));
  }
  std::vector<P3> ring;
  for (const P3& p : cut)
    if (std::none_of(ring.begin(), ring.end(), [&](P3 r) { return Dot(r - p, r - p) < 1e-18; })) ring.push_back(p);
  if (ring.size() < 3) return out;
  P3 c;
  for (const P3& p : ring) c = c + p;
  c = (1.0 / static_cast<double>(ring.size())) * c;
  // e1 x e2 = n: counter-clockwise in (e1, e2) faces outwards.
  P3 e1 = ring[0] - c;
  e1 = (1 / std::sqrt(Dot(e1, e1))) * e1;
  P3 e2 = Cross(h.n, e1);
  e2 = (1 / std::sqrt(Dot(e2, e2))) * e2;
  std::sort(ring.begin(), ring.end(), [&](P3 a, P3 b) {
    return std::atan2(Dot(a - c, e2), Dot(a - c, e1)) < std::atan2(Dot(b - c, e2), Dot(b - c, e1));
  });
  out.push_back(std::move(ring));
  return out;
}

// The plane through a, b, c, turned so that `inside` is kept.
inline HalfSpace Through(P3 a, P3 b, P3 c, P3 inside) {
  HalfSpace h{Cross(b - a, c - a), 0};
  h.d = Dot(h.n, a);
  if (Dot(h.n, inside) > h.d) h = {-1.0 * h.n, -h.d};
  return h;
}

inline std::vector<HalfSpace> Facets(const FacetedBrilliant& b) {
  const double rad = kRadian;
  const double R = b.R(), Rt = b.TableCorner(), zc = b.CrownHeight(), zg = b.GirdleBottom();
  const double tc = std::tan(b.crown * rad), tp = std::tan(b.pavilion * rad);
  const double half = std::cos(22.5 * rad);
  auto at = [](double deg, double r, double z) {
    return P3{r * std::cos(deg * kRadian), r * std::sin(deg * kRadian), z};
  };
  const P3 inside{0, 0, (zc + zg) / 2};
  std::vector<HalfSpace> h{{{0, 0, -1}, 0}};  // the table
  // Star apex A on the two bezels beside it, the table edge at Rt cos 22.5.
  const double edge = Rt * half;
  const double rA = edge + b.star / 100 * (R - edge), zA = (rA * half - Rt) * tc;
  // Lower-girdle point J on the two pavilion mains beside it.
  const double rJ = (1 - b.lower / 100) * R, zJ = zg + (R - rJ * half) * tp;
  for (int k = 0; k < 8; ++k) {
    const double m = 45.0 * k, s = m + 22.5;
    const P3 u = at(m, 1, 0);
    h.push_back({{u.x, u.y, -1 / tc}, Rt});                                            // bezel
    h.push_back({{u.x, u.y, 1 / tp}, R + zg / tp});                                     // pavilion main
    h.push_back(Through(at(m, Rt, 0), at(m + 45, Rt, 0), at(s, rA, zA), inside));       // star
    h.push_back(Through(at(s, rA, zA), at(m, R, zc), at(s, R, zc), inside));           // upper girdles
    h.push_back(Through(at(s, rA, zA), at(s, R, zc), at(m + 45, R, zc), inside));
    h.push_back(Through(at(s, rJ, zJ), at(m, R, zg), at(s, R, zg), inside));           // lower girdles
    h.push_back(Through(at(s, rJ, zJ), at(s, R, zg), at(m + 45, R, zg), inside));
  }
  // Girdle corners on the circle at every side, so the girdle points are corners.
  const double side = 360.0 / b.girdle_sides;
  for (int j = 0; j < b.girdle_sides; ++j) {
    const P3 n = at((j + 0.5) * side, 1, 0);
    h.push_back({n, R * std::cos(side / 2 * rad)});
  }
  return h;
}

}  // namespace faceted_detail

inline std::string FacetedBrilliantObj(const FacetedBrilliant& b = {}) {
  using namespace faceted_detail;
  const double big = 2 * b.D;
  const P3 c[8] = {{-big, -big, -1}, {big, -big, -1}, {big, big, -1}, {-big, big, -1},
                   {-big, -big, big}, {big, -big, big}, {big, big, big}, {-big, big, big}};
  std::vector<Face> body = {{c[0], c[3], c[2], c[1]}, {c[4], c[5], c[6], c[7]}, {c[0], c[1], c[5], c[4]},
                            {c[1], c[2], c[6], c[5]}, {c[2], c[3], c[7], c[6]}, {c[3], c[0], c[4], c[7]}};
  for (const HalfSpace& h : Facets(b)) body = Clip(body, h);

  std::vector<P3> vertices;
  auto index = [&](P3 p) {
    for (size_t i = 0; i < vertices.size(); ++i)
      if (Dot(vertices[i] - p, vertices[i] - p) < 1e-16) return static_cast<int>(i);
    vertices.push_back(p);
    return static_cast<int>(vertices.size() - 1);
  };
  std::vector<std::vector<int>> faces;
  for (const Face& f : body) {
    std::vector<int> face;
    for (const P3& p : f) {
      const int i = index(p);
      if (face.empty() || (face.back() != i && face.front() != i)) face.push_back(i);
    }
    if (face.size() >= 3) faces.push_back(std::move(face));
  }
  char line[96];
  std::string obj = "# faceted round brilliant, table down on the plate (z = 0), axis = z, mm\n";
  for (const P3& v : vertices) {
    std::snprintf(line, sizeof line, "v %.9f %.9f %.9f\n", v.x, v.y, v.z);
    obj += line;
  }
  for (const auto& f : faces) {
    obj += "f";
    for (int i : f) obj += " " + std::to_string(i + 1);
    obj += "\n";
  }
  return obj;
}

}  // namespace dorva::acquisition::measure_test
