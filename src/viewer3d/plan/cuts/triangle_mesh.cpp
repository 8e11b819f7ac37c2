// The two three-sided cuts. The triangle: a step cut of stacked three-point
// rings round an equilateral girdle, apex at +x; 22 vertices, 22 facets. The
// trilliant: a brilliant-style triangle with curved sides from a fixed
// outline table of fractions of the width, apex at -z; 70 vertices, 73
// facets. BottomAngle is the pavilion depth in % of the width; neither uses
// TaperAngle or Corner, and the trilliant not the AspectRatio either.
#include "viewer3d/plan/cuts/cut_points.h"
#include "viewer3d/plan/cuts/cuts.h"

namespace dorva::viewer3d {
namespace {
using namespace cuts;

// ---- Triangle ----
// The ring R(a, y): two points on the left side and the apex at twice the
// distance (the sine of 30 degrees taken as exactly 0.5).
void TriangleRing(BuilderScratch& b, int first, double a, double y) {
  const double t30 = TanDeg(30);
  Put(b, first, a, y, a / t30);
  Put(b, first + 1, a, y, -a / t30);
  Put(b, first + 2, -a / 0.5, y, 0);
}

// ---- Trilliant ----
// Girdle outline points 1 .. 13 as fractions of W; 14 .. 24 mirror 12 .. 2.
constexpr double kOutline[14][2] = {{0, 0},          {0, -0.577},     {-0.131, -0.487}, {-0.229, -0.396},
                                    {-0.305, -0.305}, {-0.366, -0.211}, {-0.416, -0.112}, {-0.457, 0},
                                    {-0.487, 0.131},  {-0.5, 0.289},    {-0.357, 0.357},  {-0.229, 0.396},
                                    {-0.112, 0.416},  {0, 0.423}};

// The same facet as twice a triangle it already holds; stored once here.
constexpr NumberedCorners kTrilliantRepeatsOnce[] = {{66, {62, 54, 61, 61}}, {68, {64, 55, 63, 63}}};

int Cyc(int v, int first, int count) { return first + (v - first) % count; }

}  // namespace

void BuildTriangleFacets(BuilderScratch& b) {
  b.ShapeVertexCount = kTriangleVertices;
  b.ShapeFacetCount = kTriangleFacets;
  SetFacet(b, 1, 1, 2, 3, 1);
  SetFacet(b, 2, 1, 3, 4, 1);
  SetFacet(b, 3, 1, 4, 2, 1);
  // Three quads between each pair of consecutive rings, 2-4 .. 20-22.
  int facet = 4;
  for (int lower = 2; lower <= 17; lower += 3)
    for (int m = 0; m < 3; ++m) {
      const int i = lower + m, i1 = lower + (m + 1) % 3;
      SetFacet(b, facet++, i, i + 3, i1 + 3, i1);
    }
  SetFacet(b, 22, 20, 22, 21, 20);
}

void BuildTriangleVertices(const PlanInputs& in, BuilderScratch& b) {
  b.ShapeVertexCount = kTriangleVertices;
  const double W = in.Diameter, S = W * in.AspectRatio;
  const double g = W * in.Girdle / 100, c = W * in.CrownHeight / 100, d = W * in.BottomAngle / 100;
  const double tw = (86.6 - 3 * in.CrownHeight / TanDeg(in.TopAngle)) * W / 100;

  Put(b, 1, 0, d + g, 0);
  TriangleRing(b, 2, -0.107 * S, 0.708 * d + g);
  TriangleRing(b, 5, -0.208 * S, 0.388 * d + g);
  for (int i = 0; i < 2; ++i) {
    const double y = i == 0 ? g : 0;
    Put(b, 8 + 3 * i, -0.289 * S, y, -0.5 * S);
    Put(b, 9 + 3 * i, -0.289 * S, y, 0.5 * S);
    Put(b, 10 + 3 * i, 0.578 * S, y, 0);
  }
  TriangleRing(b, 14, -0.289 * S + 0.105 * (W - tw), -0.37 * c);
  TriangleRing(b, 17, -0.289 * S + 0.218 * (W - tw), -0.695 * c);
  TriangleRing(b, 20, -0.289 * S + 0.334 * (W - tw), -c);
}

void BuildTrilliantFacets(BuilderScratch& b) {
  b.ShapeVertexCount = kTrilliantVertices;
  b.ShapeFacetCount = kTrilliantFacets;
  auto lower = [](int v) { return Cyc(v, 2, 24); };
  auto upper = [](int v) { return Cyc(v, 26, 24); };
  auto pav = [](int v) { return Cyc(v, 65, 6); };
  auto crown = [](int v) { return Cyc(v, 50, 6); };
  for (int m = 0; m <= 5; ++m) SetFacet(b, 1 + m, 1, 65 + m, lower(4 + 4 * m), pav(66 + m));
  for (int m = 0; m <= 11; ++m)
    SetFacet(b, 7 + m, lower(2 + 2 * m), lower(3 + 2 * m), lower(4 + 2 * m), pav(65 + (m + 1) / 2));
  for (int m = 0; m <= 23; ++m) SetFacet(b, 19 + m, upper(26 + m), upper(27 + m), lower(3 + m), lower(2 + m));
  for (int m = 0; m <= 11; ++m)
    SetFacet(b, 43 + m, crown(50 + (m + 1) / 2), upper(28 + 2 * m), upper(27 + 2 * m), upper(26 + 2 * m));
  constexpr Corners kCrownToTable[] = {
      {57, 51, 28, 50}, {58, 52, 32, 51}, {60, 53, 36, 52}, {61, 54, 40, 53}, {63, 55, 44, 54}, {64, 50, 48, 55},
      {56, 56, 57, 50}, {58, 58, 51, 57}, {59, 59, 52, 58}, {60, 60, 52, 59}, {61, 61, 53, 60}, {62, 54, 53, 61},
      {63, 63, 54, 62}, {64, 55, 54, 63}, {56, 56, 50, 64},
  };
  SetFacets(b, 55, kCrownToTable);
  SetFacets(b, kTrilliantRepeatsOnce);
  constexpr Corners kTable[] = {{62, 61, 60, 63}, {63, 60, 59, 58}, {63, 58, 57, 64}, {64, 57, 56, 56}};
  SetFacets(b, 70, kTable);
}

void BuildTrilliantVertices(const PlanInputs& in, BuilderScratch& b) {
  b.ShapeVertexCount = kTrilliantVertices;
  const double W = in.Diameter;
  const double g = W * in.Girdle / 100, c = W * in.CrownHeight / 100, d = W * in.BottomAngle / 100;
  // The crown run of both sides as a fraction of W; the whole width without
  // a crown angle.
  const double r = in.TopAngle == 0 ? 1 : 2 * c / (W * TanDeg(in.TopAngle));

  Put(b, 1, 0, d + g, 0);
  for (int j = 1; j <= 24; ++j) {
    const bool odd = j % 2 == 1;
    if (j <= 13) {
      Put(b, 1 + j, kOutline[j][0] * W, odd ? g : g - 0.007 * W, kOutline[j][1] * W);
      Put(b, 25 + j, kOutline[j][0] * W, odd ? 0 : 0.007 * W, kOutline[j][1] * W);
    } else {
      MirrorX(b, 1 + j, 1 + (26 - j));
      MirrorX(b, 25 + j, 25 + (26 - j));
    }
  }
  Put(b, 50, 0, -0.35 * c, -(0.577 - 0.2071 * r) * W);
  Put(b, 51, -(0.366 - 0.18 * r) * W, -0.86 * c, -(0.211 - 0.10476 * r) * W);
  Put(b, 52, -(0.5 - 0.18 * r) * W, -0.35 * c, (0.289 - 0.10476 * r) * W);
  Put(b, 53, 0, -0.86 * c, (0.423 - 0.2071 * r) * W);
  MirrorX(b, 54, 52);
  MirrorX(b, 55, 51);
  Put(b, 56, 0, -c, -(0.577 - 0.5762 * r) * W);
  Put(b, 57, -(0.229 - 0.2071 * r) * W, -c, -(0.396 - 0.3595 * r) * W);
  Put(b, 58, -(0.457 - 0.4143 * r) * W, -c, 0);
  Put(b, 59, -(0.5 - 0.4976 * r) * W, -c, (0.289 - 0.288 * r) * W);
  MirrorZ(b, 60, 57);
  MirrorX(b, 61, 60);
  MirrorX(b, 62, 59);
  MirrorX(b, 63, 58);
  MirrorX(b, 64, 57);
  Put(b, 65, 0, g + 0.773 * d, -0.12 * W);
  Put(b, 66, -0.087 * W, g + 0.81 * d, -0.05 * W);
  Put(b, 67, -0.104 * W, g + 0.773 * d, 0.06 * W);
  Put(b, 68, 0, g + 0.81 * d, 0.1 * W);
  MirrorX(b, 69, 67);
  MirrorX(b, 70, 66);
}

}  // namespace dorva::viewer3d
