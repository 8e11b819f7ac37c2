// Cut code 10, the radiant: a cut-cornered rectangle with a brilliant-style
// pavilion (a culet ridge along the length, two rings of points, a fan of
// triangles and four five-cornered facets) and a stepped crown with an
// octagonal table. Its angles are not rounded to whole degrees, and only
// Z changes sign after the vertices are written.
#include <cmath>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"

namespace dorva::fitting {

namespace {

// How far a pavilion point stands in from the girdle edge, kP / tan(angle),
// kept between the edge and the centre line: the tangent of tau - 5 is 0 at
// 5 degrees, negative below it, and small tangents would carry the points
// past the centre and turn the pavilion inside out.
double PavilionInset(double kP, double tangent, double halfExtent) {
  if (tangent == 0.0) return halfExtent;
  double inset = kP / tangent;
  if (inset > halfExtent) inset = halfExtent;
  if (inset < 0.0) inset = 0.0;
  return inset;
}

}  // namespace

void clsPreDefObject::radivect() {
  WritePlanCorner();
  circular_ = false;
  if (maxRadius_ == 0.0f) return;

  const double R = maxRadius_;
  const double L = static_cast<double>(aspectRatio_) * R;
  const double g = 0.01 * girdleThickness_ * R;
  const double h = 0.01 * crownThickness_ * R;
  const double P = 0.01 * bottomAngle_ * R;
  const double c = 0.01 * cornerSize_ * R;
  const double toRadians = state_.DegToRad;
  auto tand = [toRadians](double degrees) { return std::tan(degrees * toRadians); };
  const double tau = taperAngle_;
  const double s = topAngle_ != 0.0f ? 2 * h / tand(topAngle_) : R;

  auto X = [this](int n) -> double { return vertexX_[static_cast<size_t>(n)]; };
  auto Z = [this](int n) -> double { return vertexZ_[static_cast<size_t>(n)]; };

  // Culet, its ridge, and the first pavilion ring (on the axes).
  SetVertex(1, 0, g + P, 0);
  const double ridgeY = static_cast<double>(vertexY_[1]) - L / 23;
  SetVertex(2, 0, ridgeY, -L / 10);
  SetVertex(3, 0, ridgeY, L / 10);
  double y = g + 0.42 * P;
  SetVertex(4, 0, y, -(0.5 * L - PavilionInset(0.42 * P, tand(tau - 5), 0.5 * L)));
  SetVertex(5, -(0.5 * R - PavilionInset(0.42 * P, tand(tau), 0.5 * R)), y, 0);
  SetVertex(6, 0, y, -Z(4));
  SetVertex(7, -X(5), y, 0);

  // Second pavilion ring, from 8 on the -Z end near the -X corner round to 15.
  y = g + 0.31 * P;
  SetVertex(8, -0.43 * (0.5 * R - c), y, -(0.5 * L - PavilionInset(0.31 * P, tand(tau - 5), 0.5 * L)));
  SetVertex(9, -(0.5 * R - PavilionInset(0.31 * P, tand(tau), 0.5 * R)), y, -0.43 * (0.5 * L - c));
  SetVertex(10, X(9), y, -Z(9));
  SetVertex(11, X(8), y, -Z(8));
  SetVertex(12, -X(11), y, Z(11));
  SetVertex(13, -X(10), y, Z(10));
  SetVertex(14, X(13), y, -Z(13));
  SetVertex(15, -X(8), y, Z(8));

  // Lower girdle edge in the same order, then the upper edge above it.
  SetVertex(16, -(0.5 * R - c), g, -0.5 * L);
  SetVertex(17, -0.5 * R, g, -(0.5 * L - c));
  SetVertex(18, X(17), g, -Z(17));
  SetVertex(19, X(16), g, -Z(16));
  SetVertex(20, -X(19), g, Z(19));
  SetVertex(21, -X(18), g, Z(18));
  SetVertex(22, X(21), g, -Z(21));
  SetVertex(23, X(20), g, -Z(20));
  for (int n = 24; n <= 31; ++n) SetVertex(n, X(n - 8), 0, Z(n - 8));

  // Crown step ring; Z32 comes first, Z33 from it.
  y = -0.695 * h;
  const double x33 = -0.5 * R + 0.326 * s;
  SetVertex(32, x33 + 0.348 * c, y, Z(16) + 0.326 * s);
  SetVertex(33, x33, y, Z(32) + 0.348 * c);
  SetVertex(34, X(33), y, -Z(33));
  SetVertex(35, X(32), y, -Z(32));
  SetVertex(36, -X(35), y, Z(35));
  SetVertex(37, -X(34), y, Z(34));
  SetVertex(38, -X(33), y, Z(33));
  SetVertex(39, -X(32), y, Z(32));

  // Table, from the middle of the -Z end; corners at odd numbers.
  SetVertex(40, 0, -h, Z(16) + 0.5 * s);
  SetVertex(41, -0.5 * R + 0.5 * s + 0.125 * c, -h, Z(16) + 0.5 * s + 0.125 * c);
  SetVertex(42, -0.5 * R + 0.5 * s, -h, 0);
  SetVertex(43, X(41), -h, -Z(41));
  SetVertex(44, 0, -h, -Z(40));
  SetVertex(45, -X(43), -h, Z(43));
  SetVertex(46, -X(42), -h, 0);
  SetVertex(47, -X(41), -h, Z(41));

  skeleton_.reserve(47);
  for (int n = 1; n <= 47; ++n) {
    vertexZ_[static_cast<size_t>(n)] = RoundToInt16(-static_cast<double>(vertexZ_[static_cast<size_t>(n)]));
    skeleton_.push_back(VertexPoint(n));
  }
  height_ = FiniteSingle(static_cast<double>(vertexY_[1]) - vertexY_[47]);
}

void clsPreDefObject::radiv() {
  radivect();
  static constexpr int16_t kPavilionFan[24][3] = {
      {1, 22, 2},  {2, 22, 23}, {2, 23, 15}, {2, 15, 4},  {2, 4, 8},    {2, 8, 16},   {2, 16, 17},  {1, 2, 17},
      {1, 17, 9},  {1, 9, 5},   {1, 5, 10},  {1, 10, 18}, {1, 18, 3},   {3, 18, 19},  {3, 19, 11},  {3, 11, 6},
      {3, 6, 12},  {3, 12, 20}, {3, 20, 21}, {1, 3, 21},  {1, 21, 13},  {1, 13, 7},   {1, 7, 14},   {1, 14, 22},
  };
  for (int face = 1; face <= 24; ++face) {
    const int16_t* c = kPavilionFan[face - 1];
    SetFace(face, c[0], c[1], c[2]);
  }
  // Girdle band and crown step: each ring of eight closes on its first.
  SetFace(25, 31, 24, 16, 23);
  SetFace(33, 39, 32, 24, 31);
  for (int k = 26; k <= 40; ++k) {
    if (k != 33) SetFace(k, k - 2, k - 1, k - 9, k - 10);
  }
  // Crown step to table.
  SetFace(41, 32, 39, 40);
  for (int k = 42; k <= 47; ++k) SetFace(k, k - 9, k - 1, k);
  SetFace(48, 32, 40, 41);
  for (int k = 49; k <= 55; ++k) SetFace(k, k - 17, k - 8, k - 16);
  SetFace(56, 39, 47, 40);

  polygons_.reserve(61);
  for (int face = 1; face <= 56; ++face) AddFacetPolygon(face, face >= 25 && face <= 40 ? 15 : 7);
  // The table and the four five-cornered pavilion facets, from the vertices.
  AddVertexRunPolygon(47, 40);
  static constexpr int16_t kPentagons[4][5] = {
      {17, 18, 10, 5, 9}, {19, 20, 12, 6, 11}, {21, 22, 14, 7, 13}, {23, 16, 8, 4, 15}};
  for (const auto& corners : kPentagons) {
    clsPolygon polygon;
    for (int16_t n : corners) polygon.AddPoint(VertexPoint(n));
    polygons_.push_back(std::move(polygon));
  }
  girdlePoly_ = FlatOutline(24, 31);
}

}  // namespace dorva::fitting
