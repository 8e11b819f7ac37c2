// Cut code 8, the emerald: a rectangle with cut corners, whose pavilion falls
// in three steps to a keel along the length and whose crown rises in three
// steps to the table; every step is a ring of eight vertices (four sides,
// four corner cuts). The width R lies along X, the length along Z.
#include <cmath>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"

namespace dorva::fitting {

void clsPreDefObject::emravect() {
  circular_ = false;
  const double R = maxRadius_;
  const double W = static_cast<double>(aspectRatio_) * R;
  const double g = 0.01 * girdleThickness_ * R;
  const double h = 0.01 * crownThickness_ * R;
  // The step cuts read the pavilion as a depth and the taper as the corner cut, % of R.
  const double P = 0.01 * bottomAngle_ * R;
  const double c = 0.01 * taperAngle_ * R;
  const double s = InsetOver(2 * h, TanWholeDegrees(topAngle_));

  // Ring n..n+7 from its two seeds near the -X, -Z corner, round the
  // rectangle; z1 comes from the stored z0.
  auto ring = [this](int n, double y, double x1, double x0, double z0Raw, double z1Offset) {
    SetVertex(n, x0, y, z0Raw);
    const double z0 = vertexZ_[static_cast<size_t>(n)];
    SetVertex(n + 1, x1, y, z0 + z1Offset);
    const double z1 = vertexZ_[static_cast<size_t>(n + 1)];
    SetVertex(n + 2, x1, y, -z1);
    SetVertex(n + 3, x0, y, -z0);
    SetVertex(n + 4, -x0, y, -z0);
    SetVertex(n + 5, -x1, y, -z1);
    SetVertex(n + 6, -x1, y, z1);
    SetVertex(n + 7, -x0, y, z0);
  };

  SetVertex(1, 0, g + P, -0.5 * (W - R));
  const double zk = vertexZ_[1];
  SetVertex(2, 0, g + P, -zk);

  // Pavilion steps 2 and 1, then the lower and upper girdle edges.
  double x1 = -0.185 * R;
  ring(3, g + 0.708 * P, x1, x1 + 0.37 * c, zk - 0.185 * R, 0.37 * c);
  x1 = -0.36 * R;
  ring(11, g + 0.388 * P, x1, x1 + 0.72 * c, zk - 0.36 * R, 0.72 * c);
  x1 = -0.5 * R;
  ring(19, g, x1, x1 + c, -0.5 * W, c);
  ring(27, 0, x1, x1 + c, -0.5 * W, c);

  // Crown steps and table, set in from the girdle by fractions of s.
  const double z19 = vertexZ_[19];
  struct CrownRing {
    int n;
    double y, inset, cut;
  };
  const CrownRing crown[] = {{35, -0.37 * h, 0.157 * s, 0.75 * c},
                             {43, -0.695 * h, 0.326 * s, 0.55 * c},
                             {51, -h, 0.5 * s, 0.35 * c}};
  for (const CrownRing& r : crown) {
    x1 = -0.5 * R + r.inset;
    ring(r.n, r.y, x1, x1 + r.cut, z19 + r.inset, r.cut);
  }

  ChangeVertexSigns(1, 58, true);
  height_ = FiniteSingle(std::fabs(static_cast<double>(vertexY_[58]) - vertexY_[1]));
}

void clsPreDefObject::emrav() {
  emravect();
  // Round the keel.
  SetFace(1, 1, 4, 3);
  SetFace(2, 1, 2, 5, 4);
  SetFace(3, 2, 6, 5);
  SetFace(4, 2, 7, 6);
  SetFace(5, 2, 8, 7);
  SetFace(6, 2, 1, 9, 8);
  SetFace(7, 1, 10, 9);
  SetFace(8, 1, 3, 10);
  // Pavilion steps; each ring of eight closes on its first vertex.
  SetFace(9, 4, 12, 11, 3);
  for (int k = 10; k <= 23; ++k) {
    if (k != 16) SetFace(k, k - 6, k - 5, k + 3, k + 2);
  }
  SetFace(16, 10, 3, 11, 18);
  SetFace(24, 18, 11, 19, 26);
  // Girdle band and crown steps.
  for (int k = 25; k <= 55; ++k) {
    if (k % 8 != 0) SetFace(k, k - 5, k + 3, k + 2, k - 6);
  }
  SetFace(32, 19, 27, 34, 26);
  SetFace(40, 27, 35, 42, 34);
  SetFace(48, 35, 43, 50, 42);
  SetFace(56, 43, 51, 58, 50);
  // Table.
  SetFace(57, 52, 57, 58, 51);
  SetFace(58, 53, 56, 57, 52);
  SetFace(59, 54, 55, 56, 53);

  polygons_.reserve(59);
  for (int face = 1; face <= 59; ++face) {
    const bool triangle = face == 1 || face == 3 || face == 4 || face == 5 || face == 7 || face == 8;
    AddFacetPolygon(face, triangle ? 7 : 15);
  }
  girdlePoly_ = FlatOutline(27, 34);
}

}  // namespace dorva::fitting
