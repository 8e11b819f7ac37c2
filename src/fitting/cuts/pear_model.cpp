// Cut code 3, the pear: a half circle at the round end (+Z) and two side
// arcs meeting in the point (-Z), a seven-point pavilion round the culet, a
// 48-point girdle ring whose edges undulate, eight stars and an
// eight-corner table. Every angle goes in rounded to whole degrees with the
// single factor, the ones derived from the side arcs' span too.
#include <array>
#include <cmath>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"

namespace dorva::fitting {

namespace {

// How far the girdle's edges come in from A (lower) and 0 (upper), in
// thousandths of R; the upper ring is the lower one shifted by 48.
constexpr int kLowerDeep[] = {10, 12, 14, 16, 18, 20, 22, 24, 27, 28, 32, 36, 46, 50, 54, 55};
constexpr int kLowerHalf[] = {26, 29, 31, 33, 35, 37, 39, 40, 42, 43, 45, 47, 49, 51, 53, 56};
constexpr int kUpperDeep[] = {58, 60, 62, 64, 66, 68, 70, 72, 75, 76, 80, 84, 90, 94, 98, 102, 103};
constexpr int kUpperHalf[] = {74, 77, 79, 81, 83, 85, 87, 88, 91, 93, 95, 97, 99, 101, 104};

double LowerRise(int n) { return Contains(kLowerDeep, n) ? 0.008 : Contains(kLowerHalf, n) ? 0.004 : 0; }
double UpperDip(int n) { return Contains(kUpperDeep, n) ? 0.008 : Contains(kUpperHalf, n) ? 0.004 : 0; }

// Lower girdle facets of the sides (15-32).
constexpr std::array<int16_t, 4> kSideFaces[18] = {
    {6, 25, 26, 30},  {26, 27, 28, 29}, {29, 30, 26, 26}, {31, 34, 6, 30},  {31, 32, 33, 34}, {38, 7, 34, 35},
    {35, 36, 37, 38}, {41, 7, 38, 39},  {39, 40, 41, 41}, {9, 8, 52, 56},   {53, 54, 55, 56}, {56, 56, 52, 53},
    {52, 8, 48, 51},  {48, 49, 50, 51}, {48, 7, 44, 47},  {44, 45, 46, 47}, {44, 7, 41, 43},  {41, 41, 42, 43},
};

// Crown mains (81-88), stars (89-96), upper girdle facets (97-122) and
// the last pavilion main (123).
constexpr std::array<int16_t, 4> kCrownFaces[43] = {
    {57, 112, 113, 105}, {61, 105, 114, 106}, {65, 106, 115, 107}, {69, 107, 116, 108}, {73, 108, 117, 109},
    {82, 109, 118, 110}, {89, 110, 119, 111}, {96, 111, 120, 112}, {105, 113, 114, 114}, {106, 114, 115, 115},
    {107, 115, 116, 116}, {108, 116, 117, 117}, {109, 117, 118, 118}, {110, 118, 119, 119}, {111, 119, 120, 120},
    {112, 120, 113, 113}, {57, 105, 59, 58},     {59, 105, 61, 60},     {61, 106, 63, 62},     {63, 106, 65, 64},
    {65, 107, 67, 66},    {67, 107, 69, 68},     {69, 108, 71, 70},     {71, 108, 73, 72},     {73, 109, 78, 74},
    {77, 76, 75, 74},     {78, 77, 74, 74},      {78, 109, 82, 79},     {82, 81, 80, 79},      {82, 110, 86, 83},
    {86, 85, 84, 83},     {86, 110, 89, 87},     {89, 89, 88, 87},      {100, 112, 57, 104},   {104, 103, 102, 101},
    {100, 104, 104, 101}, {96, 112, 100, 99},    {98, 97, 96, 99},      {92, 111, 96, 95},     {95, 94, 93, 92},
    {89, 111, 92, 91},    {91, 90, 89, 89},      {1, 8, 9, 2},
};

}  // namespace

void clsPreDefObject::pearvect() {
  circular_ = false;
  const double R = maxRadius_;
  const double ratio = aspectRatio_;
  const double T = topAngle_;
  auto rad = [](double degrees) { return WholeDegreesToRadians(degrees); };

  const double N = R / 2;
  const double L = ratio * R;
  const float V = FiniteSingle(L * L / R + N - L);
  // At a ratio of 1 the side arcs are the round end's own circle: each
  // spans a quarter, so the outline closes round instead of on a chord.
  const float U = V - N == 0 ? 90.0f : RadiansToDegrees(FiniteSingle(std::atan((L - N) / (V - N))));
  const double A = 0.01 * girdleThickness_ * R;
  const double I = 0.01 * crownThickness_ * R;
  const double tB = Tan(rad(bottomAngle_));
  auto tT = [&](double x) { return Tan(rad(T - x)); };
  const double k1 = 1 - 0.03 * (T - 34.5);
  const double k2 = (1 + 0.15 * (ratio - 1.5)) * (1 + 0.008 * (T - 34.5));

  // Written as the table has them and stored with X and Z negated.
  auto put = [this](int n, double x, double y, double z) { SetVertex(n, -x, y, -z); };
  auto X = [this](int n) -> double { return -vertexX_[static_cast<size_t>(n)]; };
  auto Y = [this](int n) -> double { return vertexY_[static_cast<size_t>(n)]; };
  auto Z = [this](int n) -> double { return -vertexZ_[static_cast<size_t>(n)]; };
  auto lower = [&](int n) { return A - LowerRise(n) * R; };

  const double Yp = A + (N - 0.1 * R * Cos(rad(22.5))) * tB;
  put(1, 0, A + N * tB, 0);
  put(2, 0.1 * R * Cos(rad(22.5)), Yp, std::nearbyint(0.1 * R * Sin(rad(22.5))));
  put(3, 0.1 * R * Cos(rad(67.5)), Yp, std::nearbyint(0.1 * R * Sin(rad(67.5))));
  put(4, -X(3), Yp, Z(3));
  put(5, -X(2), Yp, Z(2));
  const double z68 = -std::nearbyint(0.12 * R * Sin(rad(30)));
  put(6, -0.12 * R * Cos(rad(30)), Yp, z68);
  put(7, 0, Yp, -std::nearbyint(0.2 * (L - N)));
  put(8, 0.12 * R * Cos(rad(30)), Yp, z68);

  // The lower girdle ring: the round end 9..25, a side arc 26..40, the
  // point 41, the other side arc 42..56.
  for (int n = 9; n <= 17; ++n) {
    const float p = rad(11.25 * (n - 9));
    put(n, N * Cos(p), lower(n), N * Sin(p));
  }
  for (int n = 18; n <= 25; ++n) put(n, -X(34 - n), lower(n), Z(34 - n));
  for (int n = 26; n <= 40; ++n) {
    const float s = rad((n - 25) * static_cast<double>(U) / 16);
    put(n, V - N - V * Cos(s), lower(n), -std::nearbyint(V * Sin(s)));
  }
  put(41, 0, A, -std::nearbyint(L - N));
  for (int n = 42; n <= 56; ++n) put(n, -X(82 - n), lower(n), Z(82 - n));
  for (int n = 57; n <= 104; ++n) put(n, X(n - 48), UpperDip(n) * R, Z(n - 48));

  // Stars and table corners.
  const double star = N - InsetOver(0.7 * I, tT(0));
  put(105, star, -0.7 * I, std::nearbyint(star * Tan(rad(22.5))));
  put(106, star * Tan(rad(22.5)), -0.7 * I, std::nearbyint(star));
  put(107, -X(106), -0.7 * I, Z(106));
  put(108, -X(105), -0.7 * I, Z(105));
  put(109, -X(105), -0.6 * I, -std::nearbyint((V - InsetOver(0.7 * I, tT(0))) * Sin(rad(5 * U / 16.0))));
  const double side = V - InsetOver(0.5 * I, tT(0));
  const float a13 = rad(13 * U / 16.0);
  put(110, k1 * (V - N - side * Cos(a13)), -0.7 * I, -std::nearbyint(side * Sin(a13) * k2));
  put(111, -X(110), -0.7 * I, Z(110));
  put(112, -X(109), -0.6 * I, Z(109));
  const double table = N - InsetOver(I, tT(0));
  put(113, table, -I, 0);
  put(114, table * Cos(rad(45)), -I, std::nearbyint(table * Sin(rad(45))));
  put(115, 0, -I, std::nearbyint(table));
  put(116, -X(114), -I, Z(114));
  put(117, -X(113), -I, 0);
  const double arc = V - InsetOver(I, tT(2));
  put(118, V - N - arc * Cos(rad(U / 2.0)), -I, -std::nearbyint(arc * Sin(rad(U / 2.0))));
  put(119, 0, -I, -std::nearbyint(L - N - InsetOver(I, tT(9))));
  put(120, -X(118), -I, Z(118));

  skeleton_.reserve(120);
  ChangeVertexSigns(1, 120, true);
  height_ = FiniteSingle(std::fabs(Y(118) - Y(1)));
}

void clsPreDefObject::pearv() {
  pearvect();
  // Pavilion mains to the culet, lower girdle facets of the round end.
  for (int n = 1; n <= 4; ++n) SetFace(n, n + 1, 4 * n + 9, n + 2, 1);
  SetFace(5, 6, 34, 7, 1);
  SetFace(6, 7, 48, 8, 1);
  for (int n = 7; n <= 14; ++n) SetFace(n, 2 + (n - 7) / 2, 2 * n - 5, 2 * n - 4, 2 * n - 3);
  SetFaces(15, kSideFaces);
  // The girdle band.
  for (int n = 33; n <= 79; ++n) SetFace(n, n + 24, n + 25, n - 23, n - 24);
  SetFace(80, 104, 57, 9, 56);
  SetFaces(81, kCrownFaces);
  polygons_.reserve(124);
  for (int face = 1; face <= 123; ++face) AddFacetPolygon(face, 15);
  AddVertexRunPolygon(120, 113);
  girdlePoly_ = FlatOutline(57, 104);
}

}  // namespace dorva::fitting
