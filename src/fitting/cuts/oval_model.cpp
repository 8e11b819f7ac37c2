// Cut code 4, the oval: a brilliant layout on an elliptic girdle R wide
// (X) and AspectRatio x R long (Z): culet, 8 pavilion mains, 16 lower
// girdle facets, a 32-face girdle band scalloped at both edges, 8 bezels,
// 8 stars, 16 upper girdle facets and an octagonal table. Angles go in
// rounded to whole degrees with the single factor.
#include <cmath>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"

namespace dorva::fitting {

namespace {

// A quarter of the girdle ellipse, vertices 10 to 18, in half-axes: X as a
// share of R, Z of the length, and how far the lower edge is raised (the
// upper one lowered) there, as a share of R.
struct OutlinePoint {
  double fx, fz, raise;
};
constexpr OutlinePoint kQuarter[9] = {
    {-0.5, 0, 0},          {-0.4943, -0.075, 0.008}, {-0.4737, -0.16, 0},  {-0.4368, -0.2433, 0.007},
    {-0.3789, -0.3263, 0}, {-0.3091, -0.393, 0.006}, {-0.218, -0.45, 0},   {-0.114, -0.4868, 0.005},
    {0, -0.5, 0},
};

}  // namespace

void clsPreDefObject::ovalvect() {
  circular_ = aspectRatio_ == 1.0f;
  const double R = maxRadius_;
  const double W = aspectRatio_ * R;
  const double g = 0.01 * girdleThickness_ * R;
  const double h = 0.01 * crownThickness_ * R;
  const double T = topAngle_;
  auto tanw = TanWholeDegrees;
  const double p = 0.5 * R * tanw(bottomAngle_);
  const double tan24 = tanw(24);
  const double tan20 = tanw(20);

  auto X = [this](int n) -> double { return vertexX_[static_cast<size_t>(n)]; };
  auto Y = [this](int n) -> double { return vertexY_[static_cast<size_t>(n)]; };
  auto Z = [this](int n) -> double { return vertexZ_[static_cast<size_t>(n)]; };

  // Pavilion.
  const double yp = g + 0.8 * p;
  SetVertex(1, 0, g + p, 0);
  SetVertex(2, -0.1 * R, yp, -0.1 * R * tan24);
  SetVertex(3, -0.1 * W * tan20, yp, -0.1 * W);
  SetVertex(4, -X(3), yp, Z(3));
  SetVertex(5, -X(2), yp, Z(2));
  SetVertex(6, -X(2), yp, -Z(2));
  SetVertex(7, -X(3), yp, -Z(3));
  SetVertex(8, X(3), yp, -Z(3));
  SetVertex(9, X(2), yp, -Z(2));

  // The lower girdle edge once round (10 at the X end, 18 at the Z end),
  // then the upper edge above it, lowered where the lower one is raised.
  double raise[74] = {};
  for (int n = 10; n <= 18; ++n) {
    const OutlinePoint& q = kQuarter[n - 10];
    raise[n] = q.raise;
    SetVertex(n, q.fx * R, g - q.raise * R, q.fz * W);
  }
  for (int i = 19; i <= 26; ++i) {
    raise[i] = raise[36 - i];
    SetVertex(i, -X(36 - i), Y(36 - i), Z(36 - i));
  }
  for (int i = 27; i <= 33; ++i) {
    raise[i] = raise[i - 16];
    SetVertex(i, -X(i - 16), Y(i - 16), -Z(i - 16));
  }
  for (int i = 34; i <= 41; ++i) {
    raise[i] = raise[52 - i];
    SetVertex(i, X(52 - i), Y(52 - i), -Z(52 - i));
  }
  for (int i = 42; i <= 73; ++i) SetVertex(i, X(i - 32), raise[i - 32] * R, Z(i - 32));

  // Stars and table.
  const double x74 = -(0.5 * R - InsetOver(0.7 * h, tanw(T)));
  SetVertex(74, x74, -0.7 * h, x74 * tan24);
  const double z75 = -(0.5 * W - InsetOver(0.7 * h, tanw(T - 2)));
  SetVertex(75, z75 * tan20, -0.7 * h, z75);
  SetVertex(76, -X(75), -0.7 * h, Z(75));
  SetVertex(77, -X(74), -0.7 * h, Z(74));
  SetVertex(78, -X(74), -0.7 * h, -Z(74));
  SetVertex(79, -X(75), -0.7 * h, -Z(75));
  SetVertex(80, X(75), -0.7 * h, -Z(75));
  SetVertex(81, X(74), -0.7 * h, -Z(74));
  SetVertex(82, -(0.5 * R - InsetOver(h, tanw(T))), -h, 0);
  // The corner toward the girdle point 46, set in along its direction (the
  // Z offset takes both the cosine and the sine).
  const float theta = RadiansToDegrees(FiniteSingle(std::atan(Z(46) / X(46))));
  const float w = WholeDegreesToRadians(theta);
  const double d = InsetOver(h, tanw(T - 5));
  SetVertex(83, X(46) + d * Cos(w), -h, Z(46) + d * Cos(w) * Sin(w));
  SetVertex(84, 0, -h, -(0.5 * W - InsetOver(h, tanw(T - 2))));
  SetVertex(85, -X(83), -h, Z(83));
  SetVertex(86, -X(82), -h, 0);
  SetVertex(87, -X(83), -h, -Z(83));
  SetVertex(88, 0, -h, -Z(84));
  SetVertex(89, X(83), -h, -Z(83));

  skeleton_.reserve(89);
  ChangeVertexSigns(1, 89, true);
  height_ = FiniteSingle(std::fabs(Y(84) - Y(1)));
}

void clsPreDefObject::ovalv() {
  ovalvect();
  // Pavilion mains and lower girdle facets.
  SetFace(1, 9, 10, 2, 1);
  for (int k = 2; k <= 8; ++k) SetFace(k, k, 4 * k + 6, k + 1, 1);
  for (int k = 9; k <= 16; ++k) SetFace(k, 2 * k - 7, 2 * k - 6, 2 + (k - 9) / 2, 2 * k - 8);
  for (int k = 17; k <= 23; ++k) SetFace(k, 2 * k - 7, 2 * k - 6, 6 + (k - 17) / 2, 2 * k - 8);
  SetFace(24, 41, 10, 9, 40);
  // Girdle band.
  for (int k = 25; k <= 55; ++k) SetFace(k, k - 15, k + 17, k + 18, k - 14);
  SetFace(56, 41, 73, 42, 10);
  // Bezels, stars, upper girdle facets.
  SetFace(57, 42, 81, 82, 74);
  for (int k = 58; k <= 64; ++k) SetFace(k, 4 * k - 186, k + 16, k + 25, k + 17);
  for (int k = 65; k <= 71; ++k) SetFace(k, k + 17, k + 18, k + 9);
  SetFace(72, 89, 82, 81);
  for (int k = 73; k <= 80; ++k) SetFace(k, 2 * k - 103, 2 * k - 104, 74 + (k - 73) / 2, 2 * k - 102);
  for (int k = 81; k <= 87; ++k) SetFace(k, 2 * k - 103, 2 * k - 104, 78 + (k - 81) / 2, 2 * k - 102);
  SetFace(88, 73, 72, 81, 42);

  polygons_.reserve(89);
  for (int face = 1; face <= 88; ++face) AddFacetPolygon(face, face >= 65 && face <= 72 ? 7 : 15);
  AddVertexRunPolygon(89, 82);
  girdlePoly_ = FlatOutline(42, 73);
}

}  // namespace dorva::fitting
