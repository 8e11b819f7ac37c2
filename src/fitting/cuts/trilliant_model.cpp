// Cut code 11, the trilliant: a curved triangle of width R (corners on a
// circle of 0.577 R, each side an arc of radius R about the opposite
// corner), a girdle band with a scalloped edge, a pavilion from the culet
// through a small hexagon, six crown stars and a nine-point table that
// closes toward the centre as the crown gets steeper. Written as computed,
// without the sign pass.
//
// The facets are kept as listed: they wind the other way round from every
// other cut, and facets 66, 68 and 73 overlap the crown kites and leave
// eight crown edges unmatched. Only the drawing sees either.
#include <array>
#include <cmath>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"

namespace dorva::fitting {

void clsPreDefObject::trilvect() {
  WritePlanCorner();
  circular_ = false;
  if (maxRadius_ == 0.0f) return;

  // Always the side-view scale of the rough: the model's size must not
  // depend on which view the main picture happens to show.
  const double R = maxRadius_;
  const double g = 0.01 * girdleThickness_ * R;
  const double h = 0.01 * crownThickness_ * R;
  const double P = 0.01 * bottomAngle_ * R;
  const double t = topAngle_ != 0.0f ? (R - 2 * h / std::tan(topAngle_ * state_.DegToRad)) / R : 0.0;
  const double u = 1 - t;

  auto X = [this](int n) -> double { return vertexX_[static_cast<size_t>(n)]; };
  auto Y = [this](int n) -> double { return vertexY_[static_cast<size_t>(n)]; };
  auto Z = [this](int n) -> double { return vertexZ_[static_cast<size_t>(n)]; };
  // Mirror of vertex m across X.
  auto mirror = [&](int n, int m) { SetVertex(n, -X(m), Y(m), Z(m)); };

  SetVertex(1, 0, g + P, 0);
  // Lower girdle edge from the -Z corner round the -X side to +Z; every
  // second point 0.007 R higher.
  static constexpr double kLowerEdge[13][2] = {
      {0, -0.577},     {-0.131, -0.487}, {-0.229, -0.396}, {-0.305, -0.305}, {-0.366, -0.211},
      {-0.416, -0.112}, {-0.457, 0},     {-0.487, 0.131},  {-0.5, 0.289},    {-0.357, 0.357},
      {-0.229, 0.396}, {-0.112, 0.416},  {0, 0.423},
  };
  for (int n = 2; n <= 14; ++n) {
    const double* p = kLowerEdge[n - 2];
    SetVertex(n, p[0] * R, n % 2 == 0 ? g : g - 0.007 * R, p[1] * R);
  }
  // ... and back along the +X side.
  for (int n = 15; n <= 25; ++n) mirror(n, 28 - n);
  // The upper edge over it, scalloped the same way.
  for (int n = 26; n <= 49; ++n) SetVertex(n, X(n - 24), n % 2 == 0 ? 0 : 0.007 * R, Z(n - 24));

  // Crown stars.
  SetVertex(50, 0, -0.29 * h, -R * (0.577 - 0.2071 * u));
  SetVertex(51, -R * (0.366 - 0.18 * u), -0.76 * h, -R * (0.211 - 0.10476 * u));
  SetVertex(52, -R * (0.5 - 0.18 * u), -0.29 * h, R * (0.289 - 0.10476 * u));
  SetVertex(53, 0, -0.76 * h, R * (0.423 - 0.2071 * u));
  mirror(54, 52);
  mirror(55, 51);
  // Table.
  SetVertex(56, 0, -h, -R * (0.577 - 0.5762 * u));
  SetVertex(57, -R * (0.229 - 0.2071 * u), -h, -R * (0.396 - 0.3595 * u));
  SetVertex(58, -R * (0.457 - 0.4143 * u), -h, 0);
  SetVertex(59, -R * (0.5 - 0.4976 * u), -h, R * (0.289 - 0.288 * u));
  SetVertex(60, X(57), -h, -Z(57));
  mirror(61, 60);
  mirror(62, 59);
  mirror(63, 58);
  mirror(64, 57);
  // Pavilion hexagon.
  SetVertex(65, 0, g + 0.773 * P, -0.12 * R);
  SetVertex(66, -0.087 * R, g + 0.81 * P, -0.05 * R);
  SetVertex(67, -0.104 * R, g + 0.773 * P, 0.06 * R);
  SetVertex(68, 0, g + 0.81 * P, 0.1 * R);
  mirror(69, 67);
  mirror(70, 66);

  skeleton_.reserve(70);
  for (int n = 1; n <= 70; ++n) skeleton_.push_back(VertexPoint(n));
  height_ = FiniteSingle(Y(1) - Y(60));
}

void clsPreDefObject::trilv() {
  trilvect();
  // Pavilion mains and lower girdle facets.
  static constexpr std::array<int16_t, 4> kPavilion[18] = {
      {1, 65, 4, 66},   {1, 66, 8, 67},    {1, 67, 12, 68},   {1, 68, 16, 69},   {1, 69, 20, 70},   {1, 70, 24, 65},
      {2, 3, 4, 65},    {4, 5, 6, 66},     {6, 7, 8, 66},     {8, 9, 10, 67},    {10, 11, 12, 67},  {12, 13, 14, 68},
      {14, 15, 16, 68}, {16, 17, 18, 69},  {18, 19, 20, 69},  {20, 21, 22, 70},  {22, 23, 24, 70},  {24, 25, 2, 65},
  };
  SetFaces(1, kPavilion);
  // Girdle band.
  for (int n = 19; n <= 41; ++n) SetFace(n, n + 7, n + 8, n - 16, n - 17);
  SetFace(42, 49, 26, 2, 25);
  // Upper girdle facets, two to a star.
  for (int n = 43; n <= 53; ++n) SetFace(n, 50 + (n - 42) / 2, 2 * n - 58, 2 * n - 59, 2 * n - 60);
  SetFace(54, 50, 26, 49, 48);
  // Crown kites, stars and table; a repeated corner makes a triangle.
  static constexpr std::array<int16_t, 4> kCrown[19] = {
      {57, 51, 28, 50}, {58, 52, 32, 51}, {60, 53, 36, 52}, {61, 54, 40, 53}, {63, 55, 44, 54}, {64, 50, 48, 55},
      {56, 56, 57, 50}, {58, 58, 51, 57}, {59, 59, 52, 58}, {60, 60, 52, 59}, {61, 61, 53, 60}, {62, 54, 53, 61},
      {63, 63, 54, 62}, {64, 55, 54, 63}, {56, 56, 50, 64}, {63, 62, 61, 60}, {63, 60, 59, 58}, {63, 58, 57, 63},
      {63, 57, 56, 55},
  };
  SetFaces(55, kCrown);

  polygons_.reserve(73);
  for (int f = 1; f <= 73; ++f) AddFacetPolygon(f, 15);
  girdlePoly_ = FlatOutline(26, 49);
}

}  // namespace dorva::fitting
