// The heart's plan mesh: a cleft at -z between two round lobes, each lobe
// running on along a large arc tangent to it into the point at +z (width
// along x, length along z); nine pavilion mains, the girdle edges, a crown
// and a table scaled from girdle points; 102 vertices, 103 facets.
#include <cmath>

#include "viewer3d/plan/cuts/cut_points.h"
#include "viewer3d/plan/cuts/cuts.h"

namespace dorva::viewer3d {
namespace {
using namespace cuts;

int P(int k) { return 1 + (k - 1) % 9 + 1; }  // pavilion points P1 .. P9 (P10 = P1)
int G(int k) { return 11 + k % 36; }  // lower girdle edge G0 .. G35
int H(int k) { return 47 + k % 36; }  // upper girdle edge H0 .. H35
int C(int k) { return 83 + (k - 1) % 9; }  // crown points C1 .. C9 (C10 = C1)
int T(int k) { return 92 + (k + 8) % 9; }  // table corners T1 .. T9 (T0 = T9)
constexpr int kCulet = 1;
constexpr double kCleft = 41.81;  // degrees round the lobe from the cleft's foot

}  // namespace

void BuildHeartFacets(BuilderScratch& b) {
  b.ShapeVertexCount = kHeartVertices;
  b.ShapeFacetCount = kHeartFacets;
  for (int k = 1; k <= 9; ++k) SetFacet(b, k, G(4 * k - 2), P(k), kCulet, P(k + 1));
  for (int j = 1; j <= 18; ++j) SetFacet(b, 9 + j, G(2 * j), G(2 * j - 1), G(2 * j - 2), P(j / 2 + 1));
  for (int k = 0; k < 36; ++k) SetFacet(b, 28 + k, G(k), G(k + 1), H(k + 1), H(k));
  for (int k = 1; k <= 9; ++k) SetFacet(b, 63 + k, C(k), H(4 * k - 2), C(k + 1), T(k));
  for (int j = 1; j <= 18; ++j) SetFacet(b, 72 + j, H(2 * j - 2), H(2 * j - 1), H(2 * j), C(j / 2 + 1));
  for (int k = 1; k <= 9; ++k) SetFacet(b, 90 + k, T(k - 1), C(k), T(k), T(k - 1));
  SetFacet(b, 100, T(1), T(2), T(3), T(4));
  SetFacet(b, 101, T(4), T(5), T(6), T(7));
  SetFacet(b, 102, T(7), T(8), T(9), T(1));
  SetFacet(b, 103, T(1), T(4), T(7), T(7));
}

void BuildHeartVertices(const PlanInputs& in, BuilderScratch& b) {
  b.ShapeVertexCount = kHeartVertices;
  const double D = in.Diameter, TA = in.TopAngle;
  const double Lm = D * in.AspectRatio, g = D * in.Girdle * 0.01, c = D * in.CrownHeight * 0.01;
  const double tb = TanDeg(in.BottomAngle);
  const double yp = g + 0.82 * D * tb * 0.5;
  // The large arc's centre (r, -0.45 D): the root that makes it touch the
  // lobe. Below an aspect ratio of about 0.52 there is none (NaN), and the
  // store keeps the block as it was.
  const double L2 = Lm * Lm, q = L2 - 0.04 * D * D;
  const double A = 0.2 * D * D, B = 0.8 * D * q, Cq = 0.36 * L2 * D * D - q * q;
  const double r = (-B + std::sqrt(B * B - 4 * A * Cq)) / (2 * A);
  const double S = std::sqrt(L2 + r * r);
  const double gamma = std::atan(0.3 * D / (r + 0.2 * D));
  const double delta = std::atan(Lm / r) - gamma;
  // The lobe's step takes gamma in degrees: the girdle meets the arc at G8.
  const double step1 = (kCleft + 90 + gamma / kDeg) / 8, step2 = delta / 10;

  for (int m = 0; m <= 8; ++m) {
    const double psi = kCleft - m * step1;
    Put(b, G(m), -0.2 * D + 0.3 * D * SinDeg(psi), 0, -0.15 * D - 0.3 * D * CosDeg(psi));
  }
  for (int m = 1; m <= 10; ++m) {
    const double a = gamma + m * step2;
    Put(b, G(8 + m), r - S * std::cos(a), 0, -0.45 * D + S * std::sin(a));
  }
  for (int k = 19; k <= 35; ++k) MirrorX(b, G(k), G(36 - k));
  for (int k = 0; k < 36; ++k) {
    V(b, G(k)).Y = k % 2 == 0 ? g : g - 0.008 * D;
    const Vec3d p = V(b, G(k));
    Put(b, H(k), p.X, k % 2 == 0 ? 0 : 0.008 * D, p.Z);
  }
  Put(b, 101, -0.2 * D, 0, -0.15 * D);
  Put(b, 102, r, 0, -0.45 * D);

  Put(b, kCulet, 0, g + D * tb * 0.5, 0);
  Put(b, P(1), 0, yp, 0.2 * V(b, G(0)).Z);
  for (int i = 0; i < 4; ++i) {
    const Vec3d p = V(b, G(4 + 4 * i));
    Put(b, P(2 + i), 0.2 * p.X, yp, 0.2 * p.Z);
  }
  for (int i = 0; i < 4; ++i) MirrorX(b, P(6 + i), P(5 - i));

  const double ks = (D - 2 * c / TanDeg(TA)) / D;
  for (int i = 0; i < 4; ++i) {
    const Vec3d p = V(b, H(2 + 4 * i));
    Put(b, T(1 + i), ks * p.X, -c, ks * p.Z);
  }
  Put(b, T(5), 0, -c, ks * V(b, H(18)).Z);
  for (int i = 0; i < 4; ++i) MirrorX(b, T(6 + i), T(4 - i));

  struct Crown {
    int point, girdle;
    double sx, sz, y;
  };
  const Crown crown[] = {{2, 4, ks + 0.2, ks + 0.2, -0.75 * c},
                         {3, 8, ks + 0.18, ks + 0.18, -0.75 * c},
                         {4, 12, ks + 0.2, ks + 0.2, -0.5 * c},
                         {5, 16, ks + 0.14, ks + 0.26, -0.7 * c}};
  Put(b, C(1), 0, -0.7 * c, (ks + 0.26) * V(b, H(0)).Z);
  for (const Crown& k : crown) {
    const Vec3d p = V(b, H(k.girdle));
    Put(b, C(k.point), k.sx * p.X, k.y, k.sz * p.Z);
  }
  for (int i = 0; i < 4; ++i) MirrorX(b, C(6 + i), C(5 - i));
}

}  // namespace dorva::viewer3d
