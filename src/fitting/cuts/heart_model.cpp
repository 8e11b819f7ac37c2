// Cut code 5, the heart: an outline of two circular lobes and two large
// arcs that leave the lobes tangentially and meet in the point, under the
// oval's brilliant layout: 9 pavilion mains, 18 lower girdle facets, a
// 36-face scalloped girdle band, 9 bezels, 18 upper girdle facets, 9 stars
// and a table in four pieces. The arcs are laid out in radians; the crown
// and pavilion angles go in as whole degrees.
#include <cmath>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"

namespace dorva::fitting {

void clsPreDefObject::hearvect() {
  circular_ = false;
  const double R = maxRadius_;
  const double W = aspectRatio_ * R;
  const double g = 0.01 * girdleThickness_ * R;
  const double h = 0.01 * crownThickness_ * R;
  auto tanw = TanWholeDegrees;
  const double p = 0.5 * R * tanw(bottomAngle_);

  auto X = [this](int n) -> double { return vertexX_[static_cast<size_t>(n)]; };
  auto Y = [this](int n) -> double { return vertexY_[static_cast<size_t>(n)]; };
  auto Z = [this](int n) -> double { return vertexZ_[static_cast<size_t>(n)]; };

  // One half of the outline (X <= 0), mirrored below. The lobe's centre
  // and the arc's centre are stored as vertices 101 and 102; their stored
  // whole-number Z is what the outline is laid round.
  const double rl = 0.3 * R;
  SetVertex(101, -0.2 * R, 0, -0.15 * R);
  // The arc through the point (0, W - 0.45 R) that touches the lobe from
  // inside: its centre's X solves a quadratic; none when the ratio is too
  // small, and the arc then shrinks to the lobe's last point.
  const double m = W * W - 0.04 * R * R;
  const double b = 0.8 * R * m;
  const double a = 0.2 * R * R;
  const double c = 0.36 * R * R * W * W - m * m;
  const double e = b * b - 4 * a * c;
  const double s = e > 0 ? (std::sqrt(e) - b) / (2 * a) : 0.0;
  SetVertex(102, s, 0, -0.45 * R);
  const double ra = std::sqrt(W * W + s * s);
  const double alpha = std::atan(rl / (s + 0.2 * R));
  const double D = s != 0 ? std::atan(W / s) - alpha : 0.0;

  const double phi0 = DegreesToRadians(42);
  const double K = (phi0 + 1.570796326794895 + alpha) / 8;
  for (int i = 11; i <= 19; ++i) {
    const double L = phi0 - K * (i - 11);
    SetVertex(i, -0.2 * R + rl * std::sin(L), g, Z(101) - rl * std::cos(L));
  }
  for (int i = 20; i <= 29; ++i) {
    const double L = alpha + (D / 10) * (i - 19);
    SetVertex(i, s - ra * std::cos(L), g, Z(102) + ra * std::sin(L));
  }
  for (int j = 30; j <= 46; ++j) SetVertex(j, -X(58 - j), g, Z(58 - j));
  for (int j = 47; j <= 82; ++j) SetVertex(j, X(j - 36), 0, Z(j - 36));
  // Scallops: the even points of both rings bring the edges together.
  for (int j = 12; j <= 46; j += 2) vertexY_[static_cast<size_t>(j)] = FiniteSingle(g - 0.008 * R);
  for (int j = 48; j <= 82; j += 2) vertexY_[static_cast<size_t>(j)] = FiniteSingle(0.008 * R);

  // Pavilion: the culet and a ring at a fifth of girdle points.
  const double yp = g + 0.82 * p;
  SetVertex(1, 0, g + p, 0);
  SetVertex(2, 0, yp, 0.2 * Z(11));
  const int ringOf[] = {15, 19, 23, 27};
  for (int i = 0; i < 4; ++i) SetVertex(3 + i, 0.2 * X(ringOf[i]), yp, 0.2 * Z(ringOf[i]));
  for (int i = 7; i <= 10; ++i) SetVertex(i, -X(13 - i), yp, Z(13 - i));

  // Crown: the table a scaled copy of the upper ring; it turns over when
  // the crown is too high for its angle (k below 0), as the plan allows.
  const double k = (R - InsetOver(2 * h, tanw(topAngle_))) / R;
  const int tableOf[] = {49, 53, 57, 61};
  for (int i = 0; i < 4; ++i) SetVertex(92 + i, k * X(tableOf[i]), -h, k * Z(tableOf[i]));
  SetVertex(96, 0, -h, k * Z(65));
  for (int i = 97; i <= 100; ++i) SetVertex(i, -X(192 - i), -h, Z(192 - i));
  SetVertex(83, 0, -0.7 * h, (k + 0.26) * Z(47));
  SetVertex(84, (k + 0.2) * X(51), -0.75 * h, (k + 0.2) * Z(51));
  SetVertex(85, (k + 0.18) * X(55), -0.75 * h, (k + 0.18) * Z(55));
  SetVertex(86, (k + 0.2) * X(59), -0.5 * h, (k + 0.2) * Z(59));
  // Not one factor: X by k + 0.14, Z by k + 0.26.
  SetVertex(87, (k + 0.14) * X(63), -0.7 * h, (k + 0.26) * Z(63));
  for (int i = 88; i <= 91; ++i) SetVertex(i, -X(175 - i), Y(175 - i), Z(175 - i));

  skeleton_.reserve(100);
  ChangeVertexSigns(1, 100, true);
  height_ = FiniteSingle(std::fabs(Y(92) - Y(1)));
}

void clsPreDefObject::hearv() {
  hearvect();
  // Pavilion mains and lower girdle facets.
  for (int k = 1; k <= 8; ++k) SetFace(k, k + 2, 4 * k + 9, k + 1, 1);
  SetFace(9, 2, 45, 10, 1);
  for (int k = 10; k <= 26; ++k) SetFace(k, 2 * k - 8, 2 * k - 9, 2 + (k - 9) / 2, 2 * k - 7);
  SetFace(27, 46, 45, 2, 11);
  // Girdle band.
  for (int k = 28; k <= 62; ++k) SetFace(k, k - 17, k - 16, k + 20, k + 19);
  SetFace(63, 46, 11, 47, 82);
  // Bezels, upper girdle facets, stars and the four table pieces.
  for (int k = 64; k <= 71; ++k) SetFace(k, k + 19, 4 * k - 207, k + 20, k + 28);
  SetFace(72, 91, 81, 83, 100);
  for (int k = 73; k <= 89; ++k) SetFace(k, 2 * k - 97, 83 + (k - 72) / 2, 2 * k - 99, 2 * k - 98);
  SetFace(90, 47, 83, 81, 82);
  SetFace(91, 100, 83, 92, 100);
  for (int k = 92; k <= 99; ++k) SetFace(k, k, k - 8, k + 1, k);
  SetFace(100, 94, 95, 92, 93);
  SetFace(101, 97, 98, 95, 96);
  SetFace(102, 100, 92, 98, 99);
  SetFace(103, 92, 95, 98, 98);

  polygons_.reserve(103);
  for (int face = 1; face <= 103; ++face) AddFacetPolygon(face, 15);
  girdlePoly_ = FlatOutline(47, 81, 2);
}

}  // namespace dorva::fitting
