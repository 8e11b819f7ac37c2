// Cut code 6, the princess: a sharp-cornered rectangular girdle R wide and
// AspectRatio x R long, corner mains from the culet to the girdle corners,
// chevrons on four levels along both axes (the outer ones sloped by the
// taper), crown sides, crown corners and an octagonal table in five
// pieces. The pavilion depth is taken along the diagonal; every tangent
// is of whole degrees.
#include <cmath>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"

namespace dorva::fitting {

void clsPreDefObject::prinvect() {
  circular_ = false;
  const double R = maxRadius_;
  const double W = aspectRatio_ * R;
  const double g = 0.01 * girdleThickness_ * R;
  const double h = 0.01 * crownThickness_ * R;
  const double T = topAngle_;
  const double B = bottomAngle_;
  auto tanw = TanWholeDegrees;
  const double t = 0.5 * std::sqrt(2.0) * R * tanw(B);
  const double taper = tanw(taperAngle_);
  // The second chevron level follows the pavilion angle unrounded; the
  // third is set by R on both axes.
  const double y18 = g + 0.9 * t - 0.07 * R * (1 + 0.1 * (B - 41));
  const double y22 = g + R * (0.2 * taper + 0.08);
  const double e = 0.494975 * h;  // 0.7 x 0.707
  auto a = [&](double delta) { return InsetOver(e, tanw(T + delta)); };
  const double f = InsetOver(0.707 * h, tanw(T));
  const double mid = InsetOver(h, tanw(T + 10));

  auto X = [this](int n) -> double { return vertexX_[static_cast<size_t>(n)]; };
  auto Y = [this](int n) -> double { return vertexY_[static_cast<size_t>(n)]; };
  auto Z = [this](int n) -> double { return vertexZ_[static_cast<size_t>(n)]; };

  // Culet, the small rhombus round it, and the chevron rhombi on the axes.
  const double y2 = g + 0.9 * t;
  SetVertex(1, 0, g + t, 0);
  SetVertex(2, -0.1 * R, y2, 0);
  SetVertex(3, 0, y2, -0.1 * W);
  SetVertex(4, 0.1 * R, y2, 0);
  SetVertex(5, 0, y2, 0.1 * W);
  SetVertex(6, -0.3 * R, g + 0.2 * R * taper, 0);
  SetVertex(7, 0, g + 0.2 * W * taper, -0.3 * W);
  SetVertex(8, 0.3 * R, g + 0.2 * R * taper, 0);
  SetVertex(9, 0, g + 0.2 * W * taper, 0.3 * W);
  // Lower and upper girdle corners.
  SetVertex(10, -0.5 * R, g, 0.5 * W);
  SetVertex(11, -0.5 * R, g, -0.5 * W);
  SetVertex(12, 0.5 * R, g, -0.5 * W);
  SetVertex(13, 0.5 * R, g, 0.5 * W);
  for (int n = 14; n <= 17; ++n) SetVertex(n, X(n - 4), 0, Z(n - 4));
  SetVertex(18, -0.172 * R, y18, 0);
  SetVertex(19, 0, y18, -0.172 * W);
  SetVertex(20, 0.172 * R, y18, 0);
  SetVertex(21, 0, y18, 0.172 * W);
  SetVertex(22, -0.238 * R, y22, 0);
  SetVertex(23, 0, y22, -0.238 * W);
  SetVertex(24, 0.238 * R, y22, 0);
  SetVertex(25, 0, y22, 0.238 * W);

  // Two crown points near each corner, set in along X and Z with the
  // slopes T + 5 and T - 5, the other the reverse.
  const double y26 = -0.7 * h;
  SetVertex(26, -(0.5 * R - a(5)), y26, -(0.5 * W - a(-5)));
  SetVertex(27, -(0.5 * R - a(-5)), y26, -(0.5 * W - a(5)));
  SetVertex(28, 0.5 * R - a(-5), y26, -(0.5 * W - a(5)));
  SetVertex(29, 0.5 * R - a(5), y26, -(0.5 * W - a(-5)));
  SetVertex(30, 0.5 * R - a(5), y26, 0.5 * W - a(-5));
  SetVertex(31, 0.5 * R - a(-5), y26, 0.5 * W - a(5));
  SetVertex(32, -(0.5 * R - a(-5)), y26, 0.5 * W - a(5));
  SetVertex(33, -(0.5 * R - a(5)), y26, 0.5 * W - a(-5));

  // The table octagon: mid-sides set in with T + 10, corners by 0.707 h.
  SetVertex(34, -(0.5 * R - mid), -h, 0);
  SetVertex(35, -(0.5 * R - f), -h, -(0.5 * W - f));
  SetVertex(36, 0, -h, -(0.5 * W - mid));
  SetVertex(37, 0.5 * R - f, -h, -(0.5 * W - f));
  SetVertex(38, 0.5 * R - mid, -h, 0);
  SetVertex(39, 0.5 * R - f, -h, 0.5 * W - f);
  SetVertex(40, 0, -h, 0.5 * W - mid);
  SetVertex(41, -(0.5 * R - f), -h, 0.5 * W - f);

  skeleton_.reserve(41);
  ChangeVertexSigns(1, 41, true);
  height_ = FiniteSingle(std::fabs(Y(41) - Y(1)));
}

void clsPreDefObject::prinv() {
  prinvect();
  // Pavilion: corner mains, outer chevrons, girdle sides.
  for (int k = 1; k <= 3; ++k) SetFace(k, k + 2, 1, k + 1, k + 10);
  SetFace(4, 5, 10, 2, 1);
  for (int k = 5; k <= 7; ++k) SetFace(k, k + 1, k + 5, k + 6, k + 6);
  SetFace(8, 9, 13, 10, 10);
  for (int k = 9; k <= 11; ++k) SetFace(k, k + 1, k + 5, k + 6, k + 2);
  SetFace(12, 13, 17, 14, 10);
  // Crown sides.
  SetFace(13, 33, 26, 15, 14);
  SetFace(14, 27, 28, 16, 15);
  SetFace(15, 29, 30, 17, 16);
  SetFace(16, 31, 32, 14, 17);
  // Pavilion chevrons.
  for (int k = 17; k <= 20; ++k) SetFace(k, k - 15, k - 7, k + 1, k + 1);
  for (int k = 21; k <= 23; ++k) SetFace(k, k - 3, k - 10, k - 19, k - 3);
  SetFace(24, 21, 10, 5, 21);
  for (int k = 25; k <= 28; ++k) SetFace(k, k - 7, k - 15, k - 3, k - 3);
  for (int k = 29; k <= 31; ++k) SetFace(k, k - 7, k - 18, k - 11, k - 7);
  SetFace(32, 25, 10, 21, 25);
  for (int k = 33; k <= 36; ++k) SetFace(k, k - 11, k - 23, k - 27, k - 27);
  for (int k = 37; k <= 39; ++k) SetFace(k, k - 26, k - 15, k - 31, k - 31);
  SetFace(40, 10, 25, 9, 9);
  // Crown corners and crown.
  for (int k = 41; k <= 43; ++k) SetFace(k, 2 * k - 55, k - 26, 2 * k - 56, 2 * k - 47);
  SetFace(44, 14, 32, 41, 33);
  for (int k = 45; k <= 47; ++k) SetFace(k, 2 * k - 63, 2 * k - 54, 2 * k - 62, 2 * k - 62);
  SetFace(48, 33, 34, 26, 26);
  for (int k = 49; k <= 51; ++k) SetFace(k, 2 * k - 62, 2 * k - 71, 2 * k - 63, 2 * k - 63);
  SetFace(52, 41, 34, 33, 41);
  for (int k = 53; k <= 56; ++k) SetFace(k, 2 * k - 80, 2 * k - 72, 2 * k - 71, 2 * k - 80);
  // The table in five pieces.
  for (int k = 57; k <= 59; ++k) SetFace(k, 2 * k - 78, 2 * k - 79, 2 * k - 77, 2 * k - 77);
  SetFace(60, 34, 41, 35, 35);
  SetFace(61, 41, 39, 37, 35);

  polygons_.reserve(61);
  for (int face = 1; face <= 61; ++face) AddFacetPolygon(face, 15);
  // The upper girdle corners as they stand (at Y = 0).
  girdlePoly_ = std::make_shared<clsPolygon>();
  for (int n = 14; n <= 17; ++n) girdlePoly_->AddPoint(VertexPoint(n));
}

}  // namespace dorva::fitting
