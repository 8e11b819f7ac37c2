// Builders that no command, key or window calls: kept under the same
// contract so the module is whole (the old baguette lives beside the
// baguette). None of them has a ShapeType, so a plan never shows one.
#include "viewer3d/plan/cuts/cut_points.h"
#include "viewer3d/plan/cuts/cuts.h"

namespace dorva::viewer3d {
namespace {
using namespace cuts;

// The corner-step outline as fractions of W, round from the back-left
// corner: the square's front-left corner, the front side up to the run, the
// run's three girdle points, the right side from the run, the back-right
// corner.
constexpr double kCornerStepOutline[8][2] = {{-0.5, 0.5},     {-0.5, -0.5},   {-0.117, -0.5}, {-0.117, -0.424},
                                             {0.207, -0.207}, {0.424, 0.117}, {0.5, 0.117},   {0.5, 0.5}};
// Rings of eight from these vertices on: the culet opening, the girdle's
// foot and top, the table opening.
constexpr int kOpening = 1, kFoot = 9, kTop = 17, kTable = 25;

int At(int ring, int k) { return ring + k % 8; }

}  // namespace

void CornerStepFacets(BuilderScratch& b) {
  b.ShapeVertexCount = kCornerStepVertices;
  b.ShapeFacetCount = kCornerStepFacets;
  // Each quad of the pavilion and the crown as two triangles; the culet and
  // the table stay open.
  for (int k = 0; k < 8; ++k) {
    SetFacet(b, 1 + 2 * k, At(kOpening, k), At(kOpening, k + 1), At(kFoot, k), At(kFoot, k));
    SetFacet(b, 2 + 2 * k, At(kOpening, k + 1), At(kFoot, k + 1), At(kFoot, k), At(kFoot, k));
    SetFacet(b, 17 + k, At(kFoot, k), At(kFoot, k + 1), At(kTop, k + 1), At(kTop, k));
    SetFacet(b, 25 + 2 * k, At(kTop, k), At(kTop, k + 1), At(kTable, k), At(kTable, k));
    SetFacet(b, 26 + 2 * k, At(kTop, k + 1), At(kTable, k + 1), At(kTable, k), At(kTable, k));
  }
}

void CornerStepVertices(const PlanInputs& in, BuilderScratch& b) {
  b.ShapeVertexCount = kCornerStepVertices;
  const double W = in.Diameter, g = W * in.Girdle / 100, c = W * in.CrownHeight / 100;
  const double d = W * in.BottomAngle / 100;
  // The table is the outline drawn in by the crown's run on both sides.
  const double run = in.TopAngle == 0 ? W / 2 : c / TanDeg(in.TopAngle);
  const double table = 1 - 2 * run / W;
  for (int k = 0; k < 8; ++k) {
    const double x = kCornerStepOutline[k][0] * W, z = kCornerStepOutline[k][1] * W;
    Put(b, At(kOpening, k), 0.1 * x, g + d, 0.1 * z);
    Put(b, At(kFoot, k), x, g, z);
    Put(b, At(kTop, k), x, 0, z);
    Put(b, At(kTable, k), table * x, -c, table * z);
  }
}

void GirdleSlabFacets(BuilderScratch& b) {
  b.ShapeVertexCount = kGirdleSlabVertices;
  b.ShapeFacetCount = kGirdleSlabFacets;
  constexpr Corners kFacets[] = {{4, 3, 2, 1}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {8, 7, 3, 4}, {5, 8, 4, 1}};
  SetFacets(b, 1, kFacets);
}

void GirdleSlabVertices(const PlanInputs& in, BuilderScratch& b) {
  b.ShapeVertexCount = kGirdleSlabVertices;
  const double W = in.Diameter, L = W * in.AspectRatio, g = W * in.Girdle / 100;
  const double corners[4][2] = {{-W / 2, L / 2}, {-W / 2, -L / 2}, {W / 2, -L / 2}, {W / 2, L / 2}};
  for (int k = 0; k < 4; ++k) {
    Put(b, 1 + k, corners[k][0], g, corners[k][1]);
    Put(b, 5 + k, corners[k][0], 0, corners[k][1]);
  }
}

void PointSetFacets(int cut_line_count, BuilderScratch& b) {
  b.ShapeVertexCount = cut_line_count;
  b.ShapeFacetCount = 0;
}

}  // namespace dorva::viewer3d
