// Cut code 1, the round brilliant: an eight-point pavilion with its culet, a
// sixteen-point girdle band, eight crown mains and an octagonal table; the
// triangles between the table corners and the stars are left out, so the
// crown surface is open there.
#include <cmath>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"

namespace dorva::fitting {

namespace {

// 22.5-degree steps land on whole degrees halves to even: 22, 45, 68, 90, ...
float RingAngle(double degrees) { return WholeDegreesToRadians(degrees); }

}  // namespace

void clsPreDefObject::brilv() {
  const double R = maxRadius_;
  const double g = girdleThickness_;
  const double c = crownThickness_;
  const float A = WholeDegreesToRadians(topAngle_);
  const float B = WholeDegreesToRadians(bottomAngle_);
  const double G = 0.02 * g * R;
  const double C = 0.02 * c * R;
  const double lowerPercent = state_.shell.settings.GirdleLowerPercent;
  circular_ = aspectRatio_ == 1.0f;

  // The vertices go in with X and Z negated; the sign pass below turns
  // them round (half-even rounding is symmetric, so nothing moves).
  auto put = [this](int n, double x, double y, double z) { SetVertex(n, -x, y, -z); };

  put(1, 0, G + R * Tan(B), 0);
  const double ringY = G + 0.4076 * R * 2 * Tan(B);
  for (int n = 2; n <= 9; ++n) {
    const float t = RingAngle(45.0 * n - 67.5);
    put(n, 0.2 * R * Cos(t), ringY, 0.2 * R * Sin(t));
  }
  const double lowerY = R * ((100.0 - lowerPercent) * (0.01 * g) * 0.02);
  for (int n = 10; n <= 25; ++n) {
    const float t = RingAngle(22.5 * (n - 10));
    put(n, R * Cos(t), lowerY, R * Sin(t));
  }
  for (int n = 26; n <= 41; ++n) {
    SetVertex(n, vertexX_[static_cast<size_t>(n - 16)], 0, vertexZ_[static_cast<size_t>(n - 16)]);
  }

  // A crown angle of 0 would divide by tan 0: the stars and the table then
  // stand on the girdle radius, as in the simple model.
  const bool flatCrown = A == 0.0f;
  const double a = flatCrown ? R : R - 0.012 * c * R / Tan(A);
  const double p = Tan(DegreesToRadians(22)) * a;
  const double starY = -0.012 * c * R;
  const double star[8][2] = {{a, p}, {p, a}, {-p, a}, {-a, p}, {-a, -p}, {-p, -a}, {p, -a}, {a, -p}};
  for (int i = 0; i < 8; ++i) put(42 + i, star[i][0], starY, star[i][1]);

  const double b = flatCrown ? R : R - 0.01 * c * R * 2 / Tan(A);
  const double q = Cos(DegreesToRadians(45)) * b;
  const double table[8][2] = {{b, 0}, {q, q}, {0, b}, {-q, q}, {-b, 0}, {-q, -q}, {0, -b}, {q, -q}};
  for (int i = 0; i < 8; ++i) put(50 + i, table[i][0], -C, table[i][1]);

  ChangeVertexSigns(1, 57, true);
  height_ = FiniteSingle(std::fabs(static_cast<double>(vertexY_[57]) - vertexY_[1]));

  // Pavilion mains, lower girdle facets, girdle band, upper girdle facets,
  // crown mains; each run closes on its first vertex.
  for (int n = 1; n <= 7; ++n) SetFace(n, n + 2, 1, n + 1, 2 * n + 10);
  SetFace(8, 2, 1, 9, 10);
  for (int n = 9; n <= 23; ++n) SetFace(n, n + 2, 2 + (n - 9) / 2, n + 1);
  SetFace(24, 10, 9, 25);
  for (int n = 25; n <= 39; ++n) SetFace(n, n + 1, n + 2, n - 14, n - 15);
  SetFace(40, 41, 26, 10, 25);
  for (int n = 41; n <= 55; ++n) SetFace(n, n - 15, 42 + (n - 41) / 2, n - 14);
  SetFace(56, 41, 49, 26);
  for (int n = 57; n <= 63; ++n) SetFace(n, 2 * n - 86, n - 15, n - 6, n - 14);
  SetFace(64, 26, 49, 50, 42);

  polygons_.reserve(65);
  for (int face = 1; face <= 64; ++face) {
    const bool triangle = (face >= 9 && face <= 24) || (face >= 41 && face <= 56);
    AddFacetPolygon(face, triangle ? 7 : 15);
  }
  clsPolygon tablePolygon;
  for (int n = 57; n >= 50; --n) tablePolygon.AddPoint(VertexPoint(n));
  polygons_.push_back(std::move(tablePolygon));

  auto girdle = std::make_shared<clsPolygon>();
  for (int n = 26; n <= 41; ++n) {
    girdle->AddPoint(NewPoint(vertexX_[static_cast<size_t>(n)], 0, vertexZ_[static_cast<size_t>(n)]));
  }
  girdlePoly_ = std::move(girdle);
}

}  // namespace dorva::fitting
