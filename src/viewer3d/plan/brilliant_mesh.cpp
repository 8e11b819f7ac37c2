// The round brilliant's plan mesh: culet, eight pavilion mains with sixteen
// lower girdle facets, a girdle band with scalloped edges, sixteen upper
// girdle facets, eight bezels, eight stars and an octagonal table; 122
// vertices, 91 facets.
#include <cmath>
#include <numbers>

#include "viewer3d/plan/cut_meshes.h"

namespace dorva::viewer3d {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

// Ring members, numbered from 1 with wrap-round.
int P(int k) { return 2 + (k - 1) % 8; }    // lower-half tips, 2 .. 9
int B(int j) { return 10 + (j - 1) % 16; }  // girdle lower edge, 10 .. 25
int L(int i) { return 26 + (i - 1) % 32; }  // lower scallop ring, 26 .. 57
int U(int i) { return 58 + (i - 1) % 32; }  // upper scallop ring, 58 .. 89
int T(int j) { return 90 + (j - 1) % 16; }  // girdle upper edge, 90 .. 105
int S(int k) { return 106 + (k + 7) % 8; }  // star tips, 106 .. 113 (S0 = S8)
int Q(int k) { return 114 + (k - 1) % 8; }  // table corners, 114 .. 121
constexpr int kCulet = 1;

void Polar(BuilderScratch& b, int v, double theta_deg, double r, double y) {
  b.ShapeVertices[static_cast<size_t>(v)] = {r * std::cos(theta_deg * kDeg), y, -r * std::sin(theta_deg * kDeg)};
}

}  // namespace

void BuildBrilliantFacets(BuilderScratch& b) {
  b.ShapeVertexCount = kBrilliantVertices;
  b.ShapeFacetCount = kBrilliantFacets;
  for (int k = 1; k <= 8; ++k) SetFacet(b, k, P(k + 1), B(2 * k + 1), P(k), kCulet);
  for (int j = 1; j <= 16; ++j) {
    const int half = (j + 1) / 2;
    SetFacet(b, 8 + j, L(2 * j), B(j), P(half), B(j + 1));
    SetFacet(b, 24 + j, L(2 * j), U(2 * j), T(j), B(j));
    SetFacet(b, 40 + j, B(j + 1), T(j + 1), U(2 * j), L(2 * j));
    SetFacet(b, 56 + j, U(2 * j), T(j + 1), S(half), T(j));
  }
  for (int k = 1; k <= 8; ++k) {
    SetFacet(b, 72 + k, T(2 * k - 1), S(k), Q(k), S(k - 1));
    SetFacet(b, 80 + k, Q(k), S(k), Q(k + 1), Q(k));
  }
  SetFacet(b, 89, Q(1), Q(2), Q(3), Q(8));
  SetFacet(b, 90, Q(4), Q(5), Q(6), Q(7));
  SetFacet(b, 91, Q(3), Q(4), Q(7), Q(8));
}

void BuildBrilliantVertices(const PlanInputs& in, BuilderScratch& b) {
  b.ShapeVertexCount = kBrilliantVertices;
  const double D = in.Diameter;
  const double g = D * in.Girdle * 0.01;
  const double c = D * in.CrownHeight * 0.01;
  const double ta = static_cast<double>(in.TopAngle);
  const double tan_b = std::tan(in.BottomAngle * kDeg);
  const double tan_t = std::tan(ta * kDeg);
  const double rs = D / 2 - D * in.CrownHeight * 0.006 / tan_t;
  const double rt = D / 2 - c / tan_t;

  b.ShapeVertices[kCulet] = {0, g + tan_b * D * 0.5, 0};
  for (int k = 0; k < 8; ++k) Polar(b, 2 + k, 157.5 - 45.0 * k, D * 0.1, g + tan_b * D * 0.4076);
  for (int k = 0; k < 16; ++k) Polar(b, 10 + k, 180 - 22.5 * k, D / 2, g);
  for (int k = 0; k < 32; ++k) Polar(b, 26 + k, 180 - 11.25 * k, D / 2, g - tan_b * D * 0.01);
  for (int k = 0; k < 32; ++k) Polar(b, 58 + k, 180 - 11.25 * k, D / 2, std::tan((ta + 7) * kDeg) * D * 0.01);
  for (int v = 90; v <= 105; ++v) {
    const Vec3d& below = b.ShapeVertices[static_cast<size_t>(v - 80)];
    b.ShapeVertices[static_cast<size_t>(v)] = {below.X, 0, below.Z};
  }
  // The star tips are the corners of the octagon whose sides touch the
  // circle of radius rs.
  const double t = rs * std::tan(22.5 * kDeg);
  const double ys = -D * in.CrownHeight * 0.006;
  const double star[8][2] = {{-rs, -t}, {-t, -rs}, {t, -rs}, {rs, -t}, {rs, t}, {t, rs}, {-t, rs}, {-rs, t}};
  for (int k = 0; k < 8; ++k) b.ShapeVertices[static_cast<size_t>(106 + k)] = {star[k][0], ys, star[k][1]};
  const double d = rt * std::cos(45 * kDeg);
  const double table[8][2] = {{-rt, 0}, {-d, -d}, {0, -rt}, {d, -d}, {rt, 0}, {d, d}, {0, rt}, {-d, d}};
  for (int k = 0; k < 8; ++k) b.ShapeVertices[static_cast<size_t>(114 + k)] = {table[k][0], -c, table[k][1]};
  b.ShapeVertices[122] = {0, -c, 0};
}

}  // namespace dorva::viewer3d
