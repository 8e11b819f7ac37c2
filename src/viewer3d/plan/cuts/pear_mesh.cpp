// The pear's plan mesh: a half circle of diameter D at the round end (-z)
// and two circular arcs meeting in the point at +z (width along x, length
// along z); seven pavilion mains, scalloped girdle edges, eight crown points
// and an eight-corner table. A vertex count of 151 of which 1 .. 120 are
// built (no facet reaches past them), 126 facets.
#include <cmath>

#include "viewer3d/plan/cuts/cut_points.h"
#include "viewer3d/plan/cuts/cuts.h"

namespace dorva::viewer3d {
namespace {
using namespace cuts;

int G(int k) { return 9 + k % 48; }   // lower girdle edge G0 .. G47
int H(int k) { return 57 + k % 48; }  // upper girdle edge H0 .. H47
int C(int k) { return 105 + (k + 7) % 8; }  // crown points C1 .. C8 (C0 = C8)
int Q(int k) { return 113 + (k - 1) % 8; }  // table corners Q1 .. Q8 (Q9 = Q1)

// Lower girdle offsets s(k), k = 0 .. 47, in 0.004 D below the girdle's foot.
constexpr int kLowerOffset[48] = {0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2,  //
                                  0, 1, 2, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 1,  //
                                  0, 1, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 2, 1};

// The upper edge's offsets t(k) by vertex number, in 0.004 D above y = 0.
int UpperOffset(int v) {
  if (v == 75 || v == 103) return 2;
  if (v == 74 || v == 88 || v == 104) return 1;
  if ((v % 2 == 1 && v <= 73) || v == 78 || v == 82 || v == 86 || v == 89 || v == 92 || v == 96 || v == 100) return 0;
  return v % 2 == 0 ? 2 : 1;
}

constexpr NumberedCorners kLowerGirdlePoint[] = {
    {15, {25, 26, 30, 6}}, {16, {26, 27, 28, 29}}, {17, {29, 30, 26, 26}}, {18, {30, 31, 34, 6}},
    {19, {31, 32, 33, 34}}, {20, {34, 35, 38, 7}}, {21, {35, 36, 37, 38}}, {22, {38, 39, 41, 7}},
    {23, {39, 40, 41, 41}}, {24, {52, 56, 9, 8}},  {25, {53, 54, 55, 56}}, {26, {56, 56, 52, 53}},
    {27, {48, 51, 52, 8}},  {28, {48, 49, 50, 51}}, {29, {44, 47, 48, 7}}, {30, {44, 45, 46, 47}},
    {31, {41, 43, 44, 7}},  {32, {41, 41, 42, 43}},
};

constexpr NumberedCorners kUpperGirdle[] = {
    {97, {59, 58, 57, 105}},   {98, {61, 60, 59, 105}},   {99, {63, 62, 61, 106}},   {100, {65, 64, 63, 106}},
    {101, {67, 66, 65, 107}},  {102, {69, 68, 67, 107}},  {103, {71, 70, 69, 108}},  {104, {73, 72, 71, 108}},
    {105, {78, 74, 73, 109}},  {106, {77, 76, 75, 74}},   {107, {74, 74, 78, 77}},   {108, {82, 79, 78, 109}},
    {109, {82, 81, 80, 79}},   {110, {86, 83, 82, 110}},  {111, {86, 85, 84, 83}},   {112, {89, 87, 86, 110}},
    {113, {89, 89, 88, 87}},   {114, {57, 104, 100, 112}}, {115, {104, 103, 102, 101}}, {116, {100, 104, 104, 101}},
    {117, {100, 99, 96, 112}}, {118, {98, 97, 96, 99}},   {119, {96, 95, 92, 111}},  {120, {95, 94, 93, 92}},
    {121, {92, 91, 89, 111}},  {122, {91, 90, 89, 89}},
};

}  // namespace

void BuildPearFacets(BuilderScratch& b) {
  b.ShapeVertexCount = kPearVertices;
  b.ShapeFacetCount = kPearFacets;
  constexpr Corners kMains[] = {{1, 2, 13, 3}, {1, 3, 17, 4}, {1, 4, 21, 5},
                                {1, 5, 25, 6}, {1, 6, 34, 7}, {1, 7, 48, 8}};
  SetFacets(b, 1, kMains);
  SetFacet(b, 126, 1, 8, 9, 2);  // the seventh main, last in the list
  for (int j = 1; j <= 8; ++j) SetFacet(b, 6 + j, 7 + 2 * j, 8 + 2 * j, 9 + 2 * j, 1 + (j + 1) / 2);
  SetFacets(b, kLowerGirdlePoint);
  for (int k = 0; k < 48; ++k) SetFacet(b, 33 + k, H(k), H(k + 1), G(k + 1), G(k));
  constexpr int kBezelFoot[8] = {0, 4, 8, 12, 16, 25, 32, 39};
  for (int k = 1; k <= 8; ++k) SetFacet(b, 80 + k, C(k - 1), Q(k), C(k), H(kBezelFoot[k - 1]));
  for (int k = 1; k <= 8; ++k) SetFacet(b, 88 + k, Q(k), Q(k + 1), Q(k + 1), C(k));
  SetFacets(b, kUpperGirdle);
  constexpr Corners kTable[] = {{120, 115, 114, 113}, {120, 119, 116, 115}, {119, 118, 117, 116}};
  SetFacets(b, 123, kTable);
}

void BuildPearVertices(const PlanInputs& in, BuilderScratch& b) {
  b.ShapeVertexCount = kPearVertices;
  const double D = in.Diameter, AR = in.AspectRatio, TA = in.TopAngle;
  const double Lm = D * AR, g = D * in.Girdle * 0.01, c = D * in.CrownHeight * 0.01;
  const double Rp = Lm * Lm / D + D / 2 - Lm, ep = Rp - D / 2;
  const double beta = ep == 0 ? 90 : std::atan((Lm - D / 2) / ep) / kDeg;
  const double tb = TanDeg(in.BottomAngle), tt = TanDeg(TA);
  const double yp = g + tb * (D / 2 - 0.1 * D * CosDeg(22.5));
  const double d7 = D / 2 - 0.7 * c / tt, dt = D / 2 - c / tt;
  const double rho5 = Rp - 0.7 * c / tt, rho6 = Rp - 0.5 * c / tt, rhot = Rp - c / TanDeg(TA - 2);
  // The right arc of the pointed end: centre (-ep, 0), phi 0 at (D/2, 0).
  auto arc_x = [&](double phi, double r) { return D / 2 - Rp + r * CosDeg(phi); };
  auto arc_z = [&](double phi, double r) { return r * SinDeg(phi); };

  Put(b, 1, 0, g + tb * D / 2, 0);
  Put(b, 2, -0.1 * D * CosDeg(22.5), yp, -0.1 * D * SinDeg(22.5));
  Put(b, 3, -0.1 * D * CosDeg(67.5), yp, -0.1 * D * SinDeg(67.5));
  MirrorX(b, 4, 3);
  MirrorX(b, 5, 2);
  Put(b, 6, 0.12 * D * CosDeg(30), yp, 0.12 * D * SinDeg(30));
  Put(b, 7, 0, yp, 0.2 * (Lm - D / 2));
  MirrorX(b, 8, 6);

  auto foot = [&](int k) { return g - 0.004 * D * kLowerOffset[k]; };
  for (int k = 0; k <= 8; ++k)
    Put(b, G(k), -CosDeg(11.25 * k) * D / 2, foot(k), -SinDeg(11.25 * k) * D / 2);
  for (int k = 9; k <= 16; ++k) MirrorX(b, G(k), G(16 - k));
  for (int k = 17; k <= 31; ++k) {
    const double phi = beta * (k - 16) / 16;
    Put(b, G(k), arc_x(phi, Rp), foot(k), arc_z(phi, Rp));
  }
  Put(b, G(32), 0, foot(32), Lm - D / 2);
  for (int k = 33; k <= 47; ++k) MirrorX(b, G(k), G(64 - k));
  for (int k = 0; k < 48; ++k) {
    const Vec3d p = V(b, G(k));
    Put(b, H(k), p.X, 0.004 * D * UpperOffset(H(k)), p.Z);
  }

  const double t225 = TanDeg(22.5);
  Put(b, C(1), -d7, -0.7 * c, -d7 * t225);
  Put(b, C(2), -d7 * t225, -0.7 * c, -d7);
  MirrorX(b, C(3), C(2));
  MirrorX(b, C(4), C(1));
  Put(b, C(5), d7, -0.6 * c, rho5 * SinDeg(5 * beta / 16));
  Put(b, C(6), (1 - 0.03 * (TA - 34.5)) * arc_x(13 * beta / 16, rho6), -0.7 * c,
      (1 + 0.008 * (TA - 34.5)) * (1 + 0.15 * (AR - 1.5)) * rho6 * SinDeg(13 * beta / 16));
  MirrorX(b, C(7), C(6));
  MirrorX(b, C(8), C(5));

  Put(b, Q(1), -dt, -c, 0);
  Put(b, Q(2), -dt * CosDeg(45), -c, -dt * SinDeg(45));
  Put(b, Q(3), 0, -c, -dt);
  MirrorX(b, Q(4), Q(2));
  MirrorX(b, Q(5), Q(1));
  Put(b, Q(6), arc_x(beta / 2, rhot), -c, arc_z(beta / 2, rhot));
  Put(b, Q(7), 0, -c, Lm - D / 2 - c / TanDeg(TA - 9));
  MirrorX(b, Q(8), Q(6));
  // 121 .. 151 stay as the fresh scratch holds them: zeros.
}

}  // namespace dorva::viewer3d
