#pragma once
// What the cut builders share: tangents of degrees, points put by number,
// mirror copies (a copy with x or z negated, so symmetry is exact) and
// facet tables written as data.
#include <cmath>
#include <numbers>
#include <span>

#include "viewer3d/plan/plan_builder.h"

namespace dorva::viewer3d::cuts {

inline constexpr double kDeg = std::numbers::pi / 180;
inline double TanDeg(double a) { return std::tan(a * kDeg); }
inline double SinDeg(double a) { return std::sin(a * kDeg); }
inline double CosDeg(double a) { return std::cos(a * kDeg); }

inline Vec3d& V(BuilderScratch& b, int v) { return b.ShapeVertices[static_cast<size_t>(v)]; }
inline void Put(BuilderScratch& b, int v, double x, double y, double z) { V(b, v) = {x, y, z}; }

// Copies of vertex `from` with x, z or both negated.
inline void MirrorX(BuilderScratch& b, int to, int from) {
  const Vec3d p = V(b, from);
  V(b, to) = {-p.X, p.Y, p.Z};
}
inline void MirrorZ(BuilderScratch& b, int to, int from) {
  const Vec3d p = V(b, from);
  V(b, to) = {p.X, p.Y, -p.Z};
}
inline void MirrorXZ(BuilderScratch& b, int to, int from) {
  const Vec3d p = V(b, from);
  V(b, to) = {-p.X, p.Y, -p.Z};
}

// Eight-point rings round the stone, numbered by `at(1)` .. `at(8)`, from
// the points of their -x, -z quarter. Two given (1 nearer the x axis, 2
// nearer z): 3 and 4 across x, 5 and 6 across both, 7 and 8 across z.
template <class Index>
void MirrorRingOfTwo(BuilderScratch& b, Index at) {
  MirrorX(b, at(3), at(2));
  MirrorX(b, at(4), at(1));
  MirrorXZ(b, at(5), at(1));
  MirrorXZ(b, at(6), at(2));
  MirrorZ(b, at(7), at(2));
  MirrorZ(b, at(8), at(1));
}
// Three given (1 on -x, 2 between, 3 on -z): 4 and 5 across x, 6 across
// both, 7 and 8 across z.
template <class Index>
void MirrorRingOfThree(BuilderScratch& b, Index at) {
  MirrorX(b, at(4), at(2));
  MirrorX(b, at(5), at(1));
  MirrorXZ(b, at(6), at(2));
  MirrorZ(b, at(7), at(3));
  MirrorZ(b, at(8), at(2));
}

struct Corners {
  int c1, c2, c3, c4;
};
// Facets first, first + 1, ... from a table of corner lists.
inline void SetFacets(BuilderScratch& b, int first, std::span<const Corners> table) {
  for (const Corners& c : table) SetFacet(b, first++, c.c1, c.c2, c.c3, c.c4);
}
struct NumberedCorners {
  int facet;
  Corners c;
};
inline void SetFacets(BuilderScratch& b, std::span<const NumberedCorners> table) {
  for (const NumberedCorners& f : table) SetFacet(b, f.facet, f.c.c1, f.c.c2, f.c.c3, f.c.c4);
}

}  // namespace dorva::viewer3d::cuts
