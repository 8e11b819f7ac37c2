// The baguette's plan mesh: a four-sided step cut that may taper, the
// narrow end at -z and the wide end at +z; a sloping keel of two points, two
// pavilion steps, the girdle box, two crown steps and a four-corner table;
// 30 vertices, 29 facets. BottomAngle is the pavilion depth in % of the
// width, TaperAngle the narrow end's width in % of the wide end's. The old
// builder beside it is the untapered stone with its depth from an angle.
#include "viewer3d/plan/cuts/cut_points.h"
#include "viewer3d/plan/cuts/cuts.h"

namespace dorva::viewer3d {
namespace {
using namespace cuts;

constexpr Corners kFacets[] = {
    {3, 4, 2, 1},     {7, 8, 4, 3},     {11, 12, 8, 7},   {1, 2, 5, 6},     {9, 10, 6, 5},    {13, 14, 10, 9},
    {1, 6, 3, 1},     {3, 6, 10, 7},    {7, 10, 14, 11},  {2, 4, 5, 5},     {8, 9, 5, 4},     {12, 13, 9, 8},
    {27, 28, 24, 23}, {23, 24, 20, 19}, {19, 20, 16, 15}, {28, 29, 25, 24}, {24, 25, 21, 20}, {20, 21, 17, 16},
    {29, 30, 26, 25}, {25, 26, 22, 21}, {21, 22, 18, 17}, {30, 27, 23, 26}, {26, 23, 19, 22}, {22, 19, 15, 18},
    {15, 16, 12, 11}, {16, 17, 13, 12}, {17, 18, 14, 13}, {18, 15, 11, 14}, {30, 29, 28, 27},
};

void Facets(BuilderScratch& b) {
  b.ShapeVertexCount = kBaguetteVertices;
  b.ShapeFacetCount = kBaguetteFacets;
  SetFacets(b, 1, kFacets);
}

// The 30 vertices for a narrow end of p times the wide end and a pavilion
// depth d.
void Vertices(const PlanInputs& in, BuilderScratch& b, double p, double d) {
  b.ShapeVertexCount = kBaguetteVertices;
  const double W = in.Diameter, L = W * in.AspectRatio;
  const double g = W * in.Girdle / 100, c = W * in.CrownHeight / 100;
  const double wb = 2 * W / (1 + p), wn = wb * p;
  const double dn = (wn + (wb - wn) * (wn * 0.5) / L) * d / W;
  const double dw = (wb - (wb - wn) * (wb * 0.5) / L) * d / W;
  const double zn = -(L - wn) / 2, zw = (L - wb) / 2;
  // The crown run, shared between the two ends in proportion to their widths.
  const double run = 2 * c / TanDeg(in.TopAngle);
  const double rn = run * wn / (wn + wb), rw = run * wb / (wn + wb);

  Put(b, 1, 0, dn + g, zn);
  Put(b, 2, 0, dw + g, zw);
  auto pavilion = [&](int first, double f, double depth) {
    Put(b, first, -f * wn, depth * dn + g, zn - f * wn);
    Put(b, first + 1, -f * wb, depth * dw + g, zw + f * wb);
    Put(b, first + 2, f * wb, depth * dw + g, zw + f * wb);
    Put(b, first + 3, f * wn, depth * dn + g, zn - f * wn);
  };
  pavilion(3, 0.185, 0.708);
  pavilion(7, 0.36, 0.388);
  auto box = [&](int first, double y, double f) {
    Put(b, first, -wn / 2 + f * rn, y, -L / 2 + f * rn);
    Put(b, first + 1, -wb / 2 + f * rw, y, L / 2 - f * rw);
    Put(b, first + 2, wb / 2 - f * rw, y, L / 2 - f * rw);
    Put(b, first + 3, wn / 2 - f * rn, y, -L / 2 + f * rn);
  };
  box(11, g, 0);
  box(15, 0, 0);
  box(19, -0.37 * c, 0.314);
  box(23, -0.695 * c, 0.652);
  box(27, -c, 1);
}

}  // namespace

void BuildBaguetteFacets(BuilderScratch& b) { Facets(b); }

void BuildBaguetteVertices(const PlanInputs& in, BuilderScratch& b) {
  Vertices(in, b, in.TaperAngle / 100, in.Diameter * in.BottomAngle / 100);
}

void OldBaguetteFacets(BuilderScratch& b) { Facets(b); }

void OldBaguetteVertices(const PlanInputs& in, BuilderScratch& b) {
  Vertices(in, b, 1, in.Diameter * TanDeg(in.BottomAngle) * 0.5);
}

}  // namespace dorva::viewer3d
