// The emerald's plan mesh: a keel line, two pavilion steps, the girdle, two
// crown steps and the table, each ring the same cut-corner rectangle; 58
// vertices, 59 facets. BottomAngle is the pavilion depth in % of the width,
// TaperAngle the corner cut in % of the width; the step angles and heights
// come from EmeraldSteps.
#include <cmath>
#include <numbers>

#include "viewer3d/plan/cut_meshes.h"

namespace dorva::viewer3d {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

// The keel ends, then the seven eight-point rings.
constexpr Ring kRings[] = {{1, 2}, {3, 8}, {11, 8}, {19, 8}, {27, 8}, {35, 8}, {43, 8}, {51, 8}};
constexpr int kRingCount = static_cast<int>(sizeof kRings / sizeof kRings[0]);

// The run of a step of this angle over this height; no step for angle 0.
double Run(double height, double angle_deg) { return angle_deg == 0 ? 0 : height / std::tan(angle_deg * kDeg); }

}  // namespace

void EmeraldOctagon(BuilderScratch& b, int first, double h, double y, double e, double q) {
  const double p[8][2] = {{-h * q, -(e + h)}, {-h, -(e + h * q)}, {-h, e + h * q}, {-h * q, e + h},
                          {h * q, e + h},     {h, e + h * q},     {h, -(e + h * q)}, {h * q, -(e + h)}};
  for (int k = 0; k < 8; ++k) b.ShapeVertices[static_cast<size_t>(first + k)] = {p[k][0], y, p[k][1]};
}

void BuildEmeraldFacets(BuilderScratch& b) {
  b.ShapeVertexCount = kEmeraldVertices;
  b.ShapeFacetCount = kEmeraldFacets;
  auto row = [&](int first, int last, std::array<int, 4> c, std::array<int, 4> step) {
    ExpandFacetRow(b, first, last, c, step, kRings, kRingCount);
  };
  SetFacet(b, 1, 1, 3, 4, 1);
  SetFacet(b, 2, 1, 4, 5, 2);
  row(3, 5, {2, 5, 6, 2}, {0, 1, 1, 0});
  SetFacet(b, 6, 2, 8, 9, 1);
  SetFacet(b, 7, 1, 9, 10, 1);
  SetFacet(b, 8, 1, 10, 3, 1);
  SetFacet(b, 9, 4, 3, 11, 12);
  row(10, 16, {4, 12, 13, 5}, {1, 1, 1, 1});
  row(17, 24, {11, 19, 20, 12}, {1, 1, 1, 1});
  row(25, 32, {20, 19, 27, 28}, {1, 1, 1, 1});
  row(33, 40, {28, 27, 35, 36}, {1, 1, 1, 1});
  row(41, 48, {36, 35, 43, 44}, {1, 1, 1, 1});
  row(49, 56, {44, 43, 51, 52}, {1, 1, 1, 1});
  SetFacet(b, 57, 52, 51, 58, 57);
  SetFacet(b, 58, 53, 52, 57, 56);
  SetFacet(b, 59, 54, 53, 56, 55);
}

void BuildEmeraldVertices(const PlanInputs& in, BuilderScratch& b) {
  b.ShapeVertexCount = kEmeraldVertices;
  const EmeraldStepParams& st = in.Steps;
  const double W = in.Diameter;
  const double L = W * in.AspectRatio;
  const double e = (L - W) / 2;
  const double g = W * in.Girdle / 100;
  const double c = W * in.CrownHeight / 100;
  const double d = W * in.BottomAngle / 100;
  const double k = W * in.TaperAngle / 100;
  const double q = (W - 2 * k) / W;
  const double ta = static_cast<double>(in.TopAngle);
  const double T = ta == 0 ? 0 : W / 2 - c / std::tan(ta * kDeg);
  const double c3 = static_cast<double>(st.C3);
  const double r1 = Run(d * st.P1 / 100, st.B1);
  const double r3 = Run(d * st.P3 / 100, st.B3);
  const double s1 = Run(c * st.C1 / 100, st.T1);
  const double s3 = Run(c * c3 / 100, st.T3);

  b.ShapeVertices[1] = {0, d + g, -e};
  b.ShapeVertices[2] = {0, d + g, e};
  EmeraldOctagon(b, 3, r1, g + (1 - st.P1 / 100) * d, e, q);
  EmeraldOctagon(b, 11, W / 2 - r3, g + st.P3 / 100 * d, e, q);
  EmeraldOctagon(b, 19, W / 2, g, e, q);
  EmeraldOctagon(b, 27, W / 2, 0, e, q);
  EmeraldOctagon(b, 35, W / 2 - s3, -c3 / 100 * c, e, q);
  EmeraldOctagon(b, 43, T + s1, -(1 - st.C1 / 100) * c, e, q);
  EmeraldOctagon(b, 51, T, -c, e, q);
}

}  // namespace dorva::viewer3d
