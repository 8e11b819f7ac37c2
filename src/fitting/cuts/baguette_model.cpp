// Cut code 7, the baguette: the emerald's steps on a rectangle or, with a
// taper below 100, a trapezoid without corner cuts; four vertices a ring.
// The pavilion deepens with the local width, so the keel falls toward the
// wide end.
#include <algorithm>
#include <array>
#include <cmath>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"

namespace dorva::fitting {

void clsPreDefObject::Buckvect() {
  circular_ = false;
  const double R = maxRadius_;
  const double L = static_cast<double>(aspectRatio_) * R;
  const double g = 0.01 * girdleThickness_ * R;
  const double h = 0.01 * crownThickness_ * R;
  const double s = InsetOver(2 * h, TanWholeDegrees(topAngle_));
  // The taper is the narrow end's width in % of the wide end's; the two
  // ends average to R.
  const double a = 0.01 * taperAngle_;
  const double C = 2 * R / (1 + a);
  const double E = a * C;
  const double P = 0.01 * RoundToInt16(bottomAngle_) * R;
  const double Pn = P * (E + 0.5 * E * (C - E) / L) / R;
  const double Pw = P * (C - 0.5 * C * (C - E) / L) / R;
  const double Qn = E * s / (E + C);
  const double Qw = C * s / (E + C);

  auto X = [this](int n) -> double { return vertexX_[static_cast<size_t>(n)]; };
  auto Y = [this](int n) -> double { return vertexY_[static_cast<size_t>(n)]; };
  auto Z = [this](int n) -> double { return vertexZ_[static_cast<size_t>(n)]; };
  // Vertices n + 2 and n + 3 mirror n + 1 and n across X.
  auto mirrorPair = [&](int n) {
    SetVertex(n + 2, -X(n + 1), Y(n + 1), Z(n + 1));
    SetVertex(n + 3, -X(n), Y(n), Z(n));
  };

  // Narrow end at -Z until the sign pass.
  SetVertex(1, 0, g + Pn, -0.5 * (L - E));
  SetVertex(2, 0, g + Pw, 0.5 * (L - C));
  SetVertex(3, -0.185 * E, g + 0.708 * Pn, Z(1) - 0.185 * E);
  SetVertex(4, -0.185 * C, g + 0.708 * Pw, Z(2) + 0.185 * C);
  mirrorPair(3);
  SetVertex(7, -0.36 * E, g + 0.388 * Pn, Z(1) - 0.36 * E);
  SetVertex(8, -0.36 * C, g + 0.388 * Pw, Z(2) + 0.36 * C);
  mirrorPair(7);
  SetVertex(11, -0.5 * E, g, -0.5 * L);
  SetVertex(12, -0.5 * C, g, 0.5 * L);
  mirrorPair(11);
  for (int n = 15; n <= 18; ++n) SetVertex(n, X(n - 4), 0, Z(n - 4));
  struct CrownRing {
    int n;
    double y, fraction;
  };
  const CrownRing crown[] = {{19, -0.37 * h, 0.314}, {23, -0.695 * h, 0.652}, {27, -h, 1.0}};
  for (const CrownRing& r : crown) {
    SetVertex(r.n, X(15) + r.fraction * Qn, r.y, Z(15) + r.fraction * Qn);
    SetVertex(r.n + 1, X(16) + r.fraction * Qw, r.y, Z(16) - r.fraction * Qw);
    mirrorPair(r.n);
  }

  ChangeVertexSigns(1, 30, true);
  // To the deeper keel end: a tapered stone is deepest at its wide end,
  // and the fitter's start cap must not leave it taller than the rough.
  height_ = FiniteSingle(h + g + std::max(Pn, Pw));
}

void clsPreDefObject::buckv() {
  Buckvect();
  static constexpr std::array<int16_t, 4> kFaces[29] = {
      // pavilion sides, then ends, from the keel out
      {3, 1, 2, 4}, {7, 3, 4, 8}, {11, 7, 8, 12}, {1, 6, 5, 2}, {9, 5, 6, 10}, {13, 9, 10, 14},
      {3, 6, 1, 0}, {3, 7, 10, 6}, {7, 11, 14, 10}, {5, 4, 2, 0}, {8, 4, 5, 9}, {12, 8, 9, 13},
      // crown, sides, wide end, side, narrow end, from the table out
      {27, 23, 24, 28}, {23, 19, 20, 24}, {19, 15, 16, 20}, {28, 24, 25, 29}, {24, 20, 21, 25}, {20, 16, 17, 21},
      {29, 25, 26, 30}, {25, 21, 22, 26}, {21, 17, 18, 22}, {30, 26, 23, 27}, {26, 22, 19, 23}, {22, 18, 15, 19},
      // girdle band, table
      {15, 11, 12, 16}, {16, 12, 13, 17}, {17, 13, 14, 18}, {18, 14, 11, 15}, {30, 27, 28, 29},
  };
  SetFaces(1, kFaces);
  polygons_.reserve(29);
  for (int face = 1; face <= 29; ++face) AddFacetPolygon(face, face == 7 || face == 10 ? 7 : 15);
  girdlePoly_ = FlatOutline(15, 18);
}

}  // namespace dorva::fitting
