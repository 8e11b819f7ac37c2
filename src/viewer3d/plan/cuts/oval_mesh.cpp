// The oval's plan mesh: a girdle sampled from a fixed quarter table of
// fractions of width and length (width along x, length along z), mirrored
// into the other three quarters; eight pavilion mains, scalloped girdle
// edges, eight crown points and an eight-corner table; 89 vertices, 91 facets.
#include <cmath>

#include "viewer3d/plan/cuts/cut_points.h"
#include "viewer3d/plan/cuts/cuts.h"

namespace dorva::viewer3d {
namespace {
using namespace cuts;

int P(int k) { return 2 + (k + 7) % 8; }    // pavilion points P1 .. P8 (P0 = P8)
int G(int k) { return 10 + k % 32; }  // lower girdle edge G0 .. G31
int H(int k) { return 42 + k % 32; }  // upper girdle edge H0 .. H31
int C(int k) { return 74 + (k + 7) % 8; }   // crown points C1 .. C8 (C0 = C8)
int Q(int k) { return 82 + (k - 1) % 8; }   // table corners Q1 .. Q8 (Q9 = Q1)
constexpr int kCulet = 1;

// One quarter of the outline: x = -a D, z = -b Lm, girdle offset u / 1000 D.
constexpr double kA[9] = {0.5, 0.4943, 0.4737, 0.4368, 0.3789, 0.3091, 0.218, 0.114, 0};
constexpr double kB[9] = {0, 0.075, 0.16, 0.2433, 0.3263, 0.393, 0.45, 0.4868, 0.5};
constexpr int kU[9] = {0, 8, 0, 7, 0, 6, 0, 5, 0};
// The quarter-table row that ring point k mirrors.
int QuarterIndex(int k) { return k <= 8 ? k : k <= 16 ? 16 - k : k <= 24 ? k - 16 : 32 - k; }

}  // namespace

void BuildOvalFacets(BuilderScratch& b) {
  b.ShapeVertexCount = kOvalVertices;
  b.ShapeFacetCount = kOvalFacets;
  for (int k = 1; k <= 8; ++k) SetFacet(b, k, P(k - 1), kCulet, P(k), G(4 * k - 4));
  for (int j = 1; j <= 16; ++j) SetFacet(b, 8 + j, G(2 * j - 1), G(2 * j - 2), P((j + 1) / 2), G(2 * j));
  for (int k = 0; k < 32; ++k) SetFacet(b, 25 + k, G(k), G(k + 1), H(k + 1), H(k));
  for (int k = 1; k <= 8; ++k) SetFacet(b, 56 + k, H(4 * k - 4), C(k), Q(k), C(k - 1));
  for (int k = 1; k <= 8; ++k) SetFacet(b, 64 + k, Q(k), C(k), Q(k + 1), Q(k));
  for (int j = 1; j <= 16; ++j) SetFacet(b, 72 + j, H(2 * j - 1), H(2 * j), C((j + 1) / 2), H(2 * j - 2));
  SetFacet(b, 89, Q(1), Q(2), Q(3), Q(4));
  SetFacet(b, 90, Q(4), Q(5), Q(8), Q(1));
  SetFacet(b, 91, Q(5), Q(6), Q(7), Q(8));
}

void BuildOvalVertices(const PlanInputs& in, BuilderScratch& b) {
  b.ShapeVertexCount = kOvalVertices;
  const double D = in.Diameter, TA = in.TopAngle;
  const double Lm = D * in.AspectRatio, g = D * in.Girdle * 0.01, c = D * in.CrownHeight * 0.01;
  const double tb = TanDeg(in.BottomAngle);
  const double yp = g + 0.8 * D * tb * 0.5;
  const double d7 = D / 2 - 0.7 * c / TanDeg(TA), l7 = Lm / 2 - 0.7 * c / TanDeg(TA - 2);
  const double t24 = TanDeg(24), t195 = TanDeg(19.5);

  Put(b, kCulet, 0, g + D * tb * 0.5, 0);
  Put(b, P(1), -0.1 * D, yp, -t24 * 0.1 * D);
  Put(b, P(2), -t195 * 0.1 * Lm, yp, -0.1 * Lm);
  MirrorRingOfTwo(b, P);

  for (int k = 0; k <= 8; ++k) Put(b, G(k), -kA[k] * D, g - 0.001 * D * kU[k], -kB[k] * Lm);
  for (int k = 9; k <= 16; ++k) MirrorX(b, G(k), G(16 - k));
  for (int k = 17; k <= 24; ++k) MirrorXZ(b, G(k), G(k - 16));
  for (int k = 25; k <= 31; ++k) MirrorZ(b, G(k), G(32 - k));
  // The upper edge takes the lower edge's offsets, measured down from y = 0.
  for (int k = 0; k < 32; ++k) {
    const Vec3d p = V(b, G(k));
    Put(b, H(k), p.X, 0.001 * D * kU[QuarterIndex(k)], p.Z);
  }

  Put(b, C(1), -d7, -0.7 * c, -t24 * d7);
  Put(b, C(2), -t195 * l7, -0.7 * c, -l7);
  MirrorRingOfTwo(b, C);

  Put(b, Q(1), -(D / 2 - c / TanDeg(TA)), -c, 0);
  {
    const Vec3d g4 = V(b, G(4));
    const double theta = std::atan(g4.Z / g4.X), h = c / TanDeg(TA - 5);
    // The z step is h times sine and cosine together, as the model has it.
    Put(b, Q(2), g4.X + std::cos(theta) * h, -c, g4.Z + std::sin(theta) * std::cos(theta) * h);
  }
  Put(b, Q(3), 0, -c, -(Lm / 2 - c / TanDeg(TA - 2)));
  MirrorRingOfThree(b, Q);
}

}  // namespace dorva::viewer3d
