// Cut code 9, the triangle: a step cut on an equilateral girdle of side W
// with a corner on +X; two pavilion steps to a point culet, two crown steps
// to a small triangular table. Written as computed, without the sign pass.
#include <cmath>
#include <optional>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"

namespace dorva::fitting {

void clsPreDefObject::triavect() {
  circular_ = false;
  const double R = maxRadius_;
  const double W = static_cast<double>(aspectRatio_) * R;
  const double g = 0.01 * girdleThickness_ * R;
  const double h = 0.01 * crownThickness_ * R;
  const double P = 0.01 * bottomAngle_ * R;
  const double tan30 = TanWholeDegrees(30);
  // The crown is set in by fractions of R - th, taken from R and not from
  // the girdle triangle's height; that keeps the table small.
  const double th = 0.01 * R * (86.6 - InsetOver(3.0 * crownThickness_, TanWholeDegrees(topAngle_)));
  const double crownRun = R - th;

  // A level from its first corner (x < 0, z on the 30-degree line unless
  // given): the corner's mirror across X, then the corner on +X (x / sin 30,
  // sin 30 being 0.5).
  auto level = [this, tan30](int n, double x, double y, std::optional<double> z = std::nullopt) {
    SetVertex(n, x, y, z.value_or(x / tan30));
    SetVertex(n + 1, x, y, -static_cast<double>(vertexZ_[static_cast<size_t>(n)]));
    SetVertex(n + 2, -x / 0.5, y, 0);
  };

  SetVertex(1, 0, g + P, 0);
  level(2, -0.107 * W, g + 0.708 * P);
  level(5, -0.208 * W, g + 0.388 * P);
  // The girdle corners lie on Z = -W/2 and W/2 themselves.
  level(8, -0.289 * W, g, -0.5 * W);
  for (int n = 11; n <= 13; ++n) SetVertex(n, vertexX_[static_cast<size_t>(n - 3)], 0, vertexZ_[static_cast<size_t>(n - 3)]);
  const double x11 = vertexX_[11];
  level(14, x11 + 0.105 * crownRun, -0.37 * h);
  level(17, x11 + 0.218 * crownRun, -0.695 * h);
  level(20, x11 + 0.334 * crownRun, -h);

  skeleton_.reserve(22);
  for (int n = 1; n <= 22; ++n) skeleton_.push_back(VertexPoint(n));
  height_ = FiniteSingle(static_cast<double>(vertexY_[1]) - vertexY_[20]);
}

void clsPreDefObject::triav() {
  triavect();
  // The culet fan, then three faces between each level and the next.
  SetFace(1, 1, 3, 2);
  SetFace(2, 1, 4, 3);
  SetFace(3, 1, 2, 4);
  int face = 4;
  for (int a = 2; a <= 17; a += 3) {
    const int b = a + 1, c = a + 2;
    SetFace(face++, a, b, b + 3, a + 3);
    SetFace(face++, b, c, c + 3, b + 3);
    SetFace(face++, c, a, a + 3, c + 3);
  }
  SetFace(22, 20, 21, 22);

  polygons_.reserve(22);
  for (int f = 1; f <= 22; ++f) AddFacetPolygon(f, f <= 3 || f == 22 ? 7 : 15);
  girdlePoly_ = FlatOutline(11, 13);
}

}  // namespace dorva::fitting
