// The princess's plan mesh: a square or oblong brilliant-style cut with a
// chevron pavilion (width along x, length along z): culet, an inner ring and
// two lower-pavilion rings on the axes, upper-pavilion mid-sides set by the
// TaperAngle, the girdle as a box, two crown points at each corner and an
// eight-point table; 41 vertices, 61 facets.
#include "viewer3d/plan/cuts/cut_points.h"
#include "viewer3d/plan/cuts/cuts.h"

namespace dorva::viewer3d {
namespace {
using namespace cuts;

constexpr Ring kRings[] = {{1, 1}, {2, 4}, {6, 4}, {10, 4}, {14, 4}, {18, 4}, {22, 4}, {26, 8}, {34, 8}};
constexpr int kRingCount = static_cast<int>(sizeof kRings / sizeof kRings[0]);

struct Row {
  int first, last;
  std::array<int, 4> corners, step;
};
constexpr Row kRows[] = {
    {1, 4, {1, 2, 11, 3}, {0, 1, 1, 1}},        // culet kites to the girdle corners
    {5, 8, {6, 10, 11, 11}, {1, 1, 1, 1}},      // upper pavilion triangles of each side
    {9, 12, {10, 14, 15, 11}, {1, 1, 1, 1}},    // girdle faces
    {13, 16, {33, 26, 15, 14}, {2, 2, 1, 1}},   // crown side faces
    {17, 20, {2, 10, 18, 18}, {1, 1, 1, 1}},    // lower pavilion
    {21, 24, {18, 18, 11, 2}, {1, 1, 1, 1}},
    {25, 28, {18, 10, 22, 22}, {1, 1, 1, 1}},
    {29, 32, {22, 22, 11, 18}, {1, 1, 1, 1}},
    {33, 36, {22, 10, 6, 6}, {1, 1, 1, 1}},     // upper pavilion
    {37, 40, {6, 6, 11, 22}, {1, 1, 1, 1}},
    {41, 44, {15, 26, 35, 27}, {1, 2, 2, 2}},   // crown corner kites
    {45, 47, {27, 36, 28, 28}, {2, 2, 2, 2}},   // under the table mid-sides: front, right, back
    {48, 48, {34, 26, 26, 33}, {0, 0, 0, 0}},   // ... and left
    {49, 52, {35, 35, 36, 27}, {2, 2, 2, 2}},
    {53, 56, {35, 26, 26, 34}, {2, 2, 2, 2}},
    {57, 60, {37, 37, 36, 35}, {2, 2, 2, 2}},   // table corners
    {61, 61, {41, 39, 37, 35}, {0, 0, 0, 0}},   // table centre
};

}  // namespace

void BuildPrincessFacets(BuilderScratch& b) {
  b.ShapeVertexCount = kPrincessVertices;
  b.ShapeFacetCount = kPrincessFacets;
  for (const Row& r : kRows) ExpandFacetRow(b, r.first, r.last, r.corners, r.step, kRings, kRingCount);
}

void BuildPrincessVertices(const PlanInputs& in, BuilderScratch& b) {
  b.ShapeVertexCount = kPrincessVertices;
  const double W = in.Diameter, L = W * in.AspectRatio, TA = in.TopAngle, BA = in.BottomAngle;
  const double g = W * in.Girdle / 100, c = W * in.CrownHeight / 100;
  // The pavilion angle taken on the half-diagonal of a square of width W.
  const double P = W * TanDeg(BA) * 0.5 * std::numbers::sqrt2;
  const double t = TanDeg(in.TaperAngle);
  const double a = 0.494975 * c / TanDeg(TA + 5), bb = 0.494975 * c / TanDeg(TA - 5);
  const double m = c / TanDeg(TA + 10), n = 0.707 * c / TanDeg(TA);

  // A four-point ring on the axes: left, front, right, back.
  auto axes = [&](int first, double fx, double fz, double y_x, double y_z) {
    Put(b, first, -fx * W, y_x, 0);
    Put(b, first + 1, 0, y_z, -fz * L);
    Put(b, first + 2, fx * W, y_x, 0);
    Put(b, first + 3, 0, y_z, fz * L);
  };
  // The girdle box from the back-left corner: (-, +), (-, -), (+, -), (+, +).
  auto box = [&](int first, double y) {
    Put(b, first, -W / 2, y, L / 2);
    Put(b, first + 1, -W / 2, y, -L / 2);
    Put(b, first + 2, W / 2, y, -L / 2);
    Put(b, first + 3, W / 2, y, L / 2);
  };

  Put(b, 1, 0, P + g, 0);
  axes(2, 0.1, 0.1, P + g - 0.1 * P, P + g - 0.1 * P);
  axes(6, 0.3, 0.3, g + 0.2 * t * W, g + 0.2 * t * L);
  box(10, g);
  box(14, 0);
  const double y172 = 0.9 * P + g - (1 + 0.1 * (BA - 41)) * 0.07 * W;
  axes(18, 0.172, 0.172, y172, y172);
  const double y238 = g + (0.2 * t + 0.08) * W;
  axes(22, 0.238, 0.238, y238, y238);

  const double hw = W / 2, hl = L / 2, yc = -0.7 * c;
  const double crown[8][2] = {{-(hw - a), -(hl - bb)}, {-(hw - bb), -(hl - a)}, {hw - bb, -(hl - a)},
                              {hw - a, -(hl - bb)},   {hw - a, hl - bb},       {hw - bb, hl - a},
                              {-(hw - bb), hl - a},   {-(hw - a), hl - bb}};
  for (int k = 0; k < 8; ++k) Put(b, 26 + k, crown[k][0], yc, crown[k][1]);
  const double table[8][2] = {{-(hw - m), 0}, {-(hw - n), -(hl - n)}, {0, -(hl - m)}, {hw - n, -(hl - n)},
                              {hw - m, 0},    {hw - n, hl - n},       {0, hl - m},    {-(hw - n), hl - n}};
  for (int k = 0; k < 8; ++k) Put(b, 34 + k, table[k][0], -c, table[k][1]);
}

}  // namespace dorva::viewer3d
