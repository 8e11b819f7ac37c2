// The marquise's plan mesh: a girdle of two circular arcs meeting in the two
// points of the stone (width along x, length along z), a pavilion of six
// mains round the culet, scalloped girdle edges, eight crown points and an
// eight-corner table; 151 vertices, 161 facets, all 322 faces of a block.
#include <algorithm>
#include <cmath>

#include "viewer3d/plan/cuts/cut_points.h"
#include "viewer3d/plan/cuts/cuts.h"

namespace dorva::viewer3d {
namespace {
using namespace cuts;

int G(int k) { return 8 + k % 64; }   // lower girdle edge G0 .. G63
int H(int k) { return 72 + k % 64; }  // upper girdle edge H0 .. H63
int C(int k) { return 136 + (k + 7) % 8; }  // crown points C1 .. C8 (C0 = C8)
int Q(int k) { return 144 + (k - 1) % 8; }  // table corners Q1 .. Q8 (Q9 = Q1)

// Lower girdle offsets of G0 .. G16, in 0.004 D below the girdle's foot.
constexpr int kLowerOffset[17] = {0, 1, 2, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 1, 0};

// The upper edge's offsets t(k) by vertex number, in 0.004 D above y = 0.
int UpperOffset(int v) {
  constexpr int kOne[] = {73, 87, 89, 103, 105, 119, 121, 135};
  constexpr int kTwo[] = {74, 100, 106, 134};
  constexpr int kZero[] = {72, 77, 81, 85, 88, 91, 95, 99, 104, 109, 113, 117, 120, 123, 127, 131};
  auto in = [v](const auto& list) { return std::find(std::begin(list), std::end(list), v) != std::end(list); };
  if (in(kZero)) return 0;
  if (in(kTwo)) return 2;
  if (in(kOne)) return 1;
  return v % 2 == 1 ? 2 : 1;
}

constexpr NumberedCorners kLowerGirdle[] = {
    {7, {8, 9, 13, 2}},      {8, {9, 10, 11, 13}},   {9, {9, 10, 12, 13}},   {10, {13, 14, 17, 2}},
    {11, {17, 16, 15, 14}},  {12, {17, 18, 21, 3}},  {13, {18, 19, 20, 21}}, {14, {21, 22, 24, 3}},
    {15, {21, 22, 23, 24}},  {16, {35, 39, 40, 4}},  {17, {35, 36, 39, 40}}, {18, {36, 37, 38, 39}},
    {19, {31, 34, 35, 4}},   {20, {31, 32, 33, 34}}, {21, {27, 30, 31, 3}},  {22, {27, 28, 29, 30}},
    {23, {24, 26, 27, 3}},   {24, {24, 25, 26, 27}}, {25, {40, 41, 45, 5}},  {26, {40, 41, 42, 43}},
    {27, {40, 41, 44, 45}},  {28, {45, 46, 49, 5}},  {29, {46, 47, 48, 49}}, {30, {49, 50, 53, 6}},
    {31, {50, 51, 52, 53}},  {32, {53, 54, 56, 6}},  {33, {53, 54, 55, 56}}, {34, {67, 71, 8, 7}},
    {35, {67, 68, 69, 70}},  {36, {67, 68, 70, 71}}, {37, {63, 66, 67, 7}},  {38, {63, 64, 65, 66}},
    {39, {59, 62, 63, 6}},   {40, {59, 60, 61, 62}}, {41, {56, 59, 59, 6}},  {42, {56, 57, 58, 59}},
};

// Each main lower girdle facet leaves a sliver of girdle points beside it;
// the given slivers overlap, double a triangle, leave edges open or face
// inward (facet 11). These corner lists from the same points fan each sliver
// from its first point, so every edge meets its neighbour once each way.
constexpr NumberedCorners kLowerGirdleSlivers[] = {
    {8, {9, 10, 11, 12}},  {9, {9, 12, 13, 13}},  {11, {14, 15, 16, 17}}, {15, {22, 23, 24, 24}},
    {17, {35, 36, 39, 39}}, {24, {24, 25, 26, 26}}, {26, {41, 42, 43, 44}}, {27, {41, 44, 45, 45}},
    {33, {54, 55, 56, 56}}, {36, {67, 70, 71, 71}},
};

constexpr NumberedCorners kUpperGirdle[] = {
    {123, {77, 73, 72, 136}},   {124, {76, 75, 74, 73}},    {125, {73, 73, 77, 76}},    {126, {81, 78, 77, 136}},
    {127, {81, 80, 79, 78}},    {128, {85, 82, 81, 137}},   {129, {85, 84, 83, 82}},    {130, {88, 86, 85, 137}},
    {131, {88, 88, 87, 86}},    {132, {104, 103, 99, 139}}, {133, {103, 102, 101, 100}}, {134, {100, 99, 103, 103}},
    {135, {95, 139, 99, 98}},   {136, {95, 98, 97, 96}},    {137, {91, 138, 95, 94}},   {138, {91, 94, 93, 92}},
    {139, {88, 138, 91, 90}},   {140, {88, 90, 89, 88}},    {141, {109, 105, 104, 140}}, {142, {108, 107, 106, 105}},
    {143, {105, 105, 109, 108}}, {144, {113, 110, 109, 140}}, {145, {113, 112, 111, 110}}, {146, {117, 114, 113, 141}},
    {147, {117, 116, 115, 114}}, {148, {120, 118, 117, 141}}, {149, {120, 120, 119, 118}}, {150, {131, 143, 72, 135}},
    {151, {135, 134, 133, 132}}, {152, {132, 131, 135, 135}}, {153, {127, 143, 131, 130}}, {154, {127, 130, 129, 128}},
    {155, {123, 142, 127, 126}}, {156, {123, 126, 125, 124}}, {157, {120, 142, 123, 122}}, {158, {120, 122, 121, 120}},
};

}  // namespace

void BuildMarquiseFacets(BuilderScratch& b) {
  b.ShapeVertexCount = kMarquiseVertices;
  b.ShapeFacetCount = kMarquiseFacets;
  constexpr Corners kMains[] = {{1, 2, 17, 3}, {1, 3, 31, 4}, {1, 4, 40, 5},
                                {1, 5, 49, 6}, {1, 6, 63, 7}, {1, 7, 8, 2}};
  SetFacets(b, 1, kMains);
  SetFacets(b, kLowerGirdle);
  SetFacets(b, kLowerGirdleSlivers);
  for (int k = 0; k < 64; ++k) SetFacet(b, 43 + k, H(k), H(k + 1), G(k + 1), G(k));
  constexpr int kBezelFoot[8] = {0, 9, 16, 23, 32, 41, 48, 55};
  for (int k = 1; k <= 8; ++k) SetFacet(b, 106 + k, C(k - 1), Q(k), C(k), H(kBezelFoot[k - 1]));
  for (int k = 1; k <= 8; ++k) SetFacet(b, 114 + k, Q(k), Q(k), Q(k + 1), C(k));
  SetFacets(b, kUpperGirdle);
  constexpr Corners kTable[] = {{147, 146, 145, 144}, {151, 150, 149, 148}, {144, 151, 148, 147}};
  SetFacets(b, 159, kTable);
}

void BuildMarquiseVertices(const PlanInputs& in, BuilderScratch& b) {
  b.ShapeVertexCount = kMarquiseVertices;
  const double D = in.Diameter, AR = in.AspectRatio, TA = in.TopAngle;
  const double Lm = D * AR, g = D * in.Girdle * 0.01, c = D * in.CrownHeight * 0.01;
  const double R = (Lm * Lm + D * D) / (4 * D), e = R - D / 2;
  const double alpha = e == 0 ? 90 : std::atan((Lm / 2) / e) / kDeg;
  const double rho1 = R - 0.5 * c / TanDeg(TA - 2), rho2 = R - c / TanDeg(TA - 2);
  const double yp = g + TanDeg(in.BottomAngle) * (D / 2 - 0.12 * D * CosDeg(30));
  // The left arc: centre (e, 0), phi 0 at the widest point, alpha at the point.
  auto arc_x = [&](double phi, double r) { return e - r * CosDeg(phi); };
  auto arc_z = [&](double phi, double r) { return -r * SinDeg(phi); };

  Put(b, 1, 0, g + TanDeg(in.BottomAngle) * D / 2, 0);
  Put(b, 2, -0.12 * D * CosDeg(30), yp, -0.12 * D * SinDeg(30));
  Put(b, 3, 0, yp, -0.1 * Lm);
  MirrorX(b, 4, 2);
  MirrorXZ(b, 5, 2);
  MirrorZ(b, 6, 3);
  MirrorZ(b, 7, 2);

  for (int k = 0; k <= 16; ++k) {
    const double phi = alpha * k / 16;
    Put(b, G(k), arc_x(phi, R), g - 0.004 * D * kLowerOffset[k], arc_z(phi, R));
  }
  V(b, G(0)).X = -D / 2;
  V(b, G(0)).Z = 0;
  V(b, G(16)).X = 0;
  V(b, G(16)).Z = -Lm / 2;
  for (int k = 17; k <= 32; ++k) MirrorX(b, G(k), G(32 - k));
  for (int k = 33; k <= 48; ++k) MirrorXZ(b, G(k), G(k - 32));
  for (int k = 49; k <= 63; ++k) MirrorZ(b, G(k), G(64 - k));
  for (int k = 0; k < 64; ++k) {
    const Vec3d p = V(b, G(k));
    Put(b, H(k), p.X, 0.004 * D * UpperOffset(H(k)), p.Z);
  }

  const double tt = TanDeg(TA);
  Put(b, C(1), -(D / 2 - 0.8 * c / tt), -0.8 * c, -(R - 0.8 * c / tt) * SinDeg(3.5 * alpha / 16));
  Put(b, C(2), (1 - 0.03 * (TA - 34.5)) * arc_x(13 * alpha / 16, rho1), -0.75 * c,
      -(1 + 0.008 * (TA - 34.5)) * (1 + 0.15 * (AR - 2)) * rho1 * SinDeg(13 * alpha / 16));
  MirrorRingOfTwo(b, C);

  Put(b, Q(1), -(D / 2 - c / tt), -c, 0);
  Put(b, Q(2), arc_x(alpha / 2, rho2), -c, arc_z(alpha / 2, rho2));
  Put(b, Q(3), 0, -c, -(Lm / 2 - c / TanDeg(TA - 8)));
  MirrorRingOfThree(b, Q);
}

}  // namespace dorva::viewer3d
