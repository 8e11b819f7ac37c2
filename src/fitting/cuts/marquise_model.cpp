// Cut code 2, the marquise: a boat-shaped outline of two circular arcs
// meeting in two points, a six-point pavilion round the culet, a 64-point
// girdle ring whose upper edge dips between sixteen outline points, eight
// stars and an eight-corner table. Angles go in unrounded.
#include <array>
#include <cmath>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"

namespace dorva::fitting {

namespace {

// Upper girdle points on the table's level; the dips between them.
constexpr int kUpperOnTop[] = {72, 77, 81, 85, 88, 91, 95, 99, 104, 109, 113, 117, 120, 123, 127, 131};
constexpr int kUpperDeep[] = {74, 75, 79, 83, 93, 97, 100, 101, 106, 107, 111, 115, 125, 129, 133, 134};

// Lower girdle facets between the pavilion hexagon and the lower ring
// (facets 7 to 42). Some flat pieces in the lower girdle plane overlap
// their neighbours; only the drawing sees them.
constexpr std::array<int16_t, 4> kLowerGirdleFaces[36] = {
    {2, 8, 9, 13},    {9, 10, 11, 13},  {9, 10, 12, 13},  {14, 17, 2, 13},  {17, 16, 15, 14},  {18, 21, 3, 17},
    {18, 19, 20, 21}, {3, 21, 22, 24},  {21, 22, 23, 24}, {4, 35, 39, 40},  {35, 36, 39, 40},  {36, 37, 38, 39},
    {4, 31, 34, 35},  {31, 32, 33, 34}, {3, 27, 30, 31},  {27, 28, 29, 30}, {3, 24, 26, 27},   {24, 25, 26, 27},
    {5, 40, 41, 45},  {40, 41, 42, 43}, {40, 41, 44, 45}, {5, 45, 46, 49},  {46, 47, 48, 49},  {53, 6, 49, 50},
    {50, 51, 52, 53}, {6, 53, 54, 56},  {53, 54, 55, 56}, {7, 67, 71, 8},   {67, 68, 69, 70},  {67, 68, 70, 71},
    {67, 7, 63, 66},  {63, 64, 65, 66}, {63, 6, 59, 62},  {59, 60, 61, 62}, {59, 6, 56, 59},   {56, 57, 58, 59},
};

// Crown mains (107-114), stars (115-122) and upper girdle facets (123-158).
constexpr std::array<int16_t, 4> kCrownFaces[52] = {
    {72, 143, 144, 136},  {137, 81, 136, 145},  {138, 88, 137, 146},  {139, 95, 138, 147},  {140, 104, 139, 148},
    {141, 113, 140, 149}, {142, 120, 141, 150}, {143, 127, 142, 151}, {144, 145, 136, 144}, {145, 146, 137, 145},
    {146, 147, 138, 146}, {147, 148, 139, 147}, {148, 149, 140, 148}, {149, 150, 141, 149}, {150, 151, 142, 150},
    {151, 144, 143, 151}, {77, 73, 72, 136},    {76, 75, 74, 73},     {73, 73, 77, 76},     {81, 78, 77, 136},
    {81, 80, 79, 78},     {85, 82, 81, 137},    {85, 84, 83, 82},     {88, 86, 85, 137},    {88, 88, 87, 86},
    {104, 103, 99, 139},  {103, 102, 101, 100}, {100, 99, 103, 103},  {95, 139, 99, 98},    {95, 98, 97, 96},
    {91, 138, 95, 94},    {91, 94, 93, 92},     {88, 138, 91, 90},    {88, 90, 89, 88},     {109, 105, 104, 140},
    {108, 107, 106, 105}, {105, 105, 109, 108}, {113, 110, 109, 140}, {113, 112, 111, 110}, {117, 114, 113, 141},
    {117, 116, 115, 114}, {120, 118, 117, 141}, {120, 120, 119, 118}, {131, 143, 72, 135},  {135, 134, 133, 132},
    {132, 131, 135, 135}, {127, 143, 131, 130}, {127, 130, 129, 128}, {123, 142, 127, 126}, {123, 126, 125, 124},
    {120, 142, 123, 122}, {120, 122, 121, 120},
};

}  // namespace

void clsPreDefObject::marqvect() {
  circular_ = false;
  const double R = maxRadius_;
  const double ratio = aspectRatio_;
  const double g = girdleThickness_;
  const double c = crownThickness_;
  const double T = topAngle_;
  const double k = state_.DegToRad;
  const double lowerPercent = state_.shell.settings.GirdleLowerPercent;

  const double W = R;
  const double L = ratio * R;
  const double rho = (L * L + W * W) / (4 * W);
  // The angle each quarter of the outline spans from its arc's centre.
  const double theta = rho - W / 2 == 0 ? 90.0 : std::atan((L / 2) / (rho - W / 2)) / k;
  const double G = 0.01 * g * R;
  const double H = 0.01 * c * R;
  const double Ylow = (100 - lowerPercent) * (0.01 * G);
  const double tB = std::tan(bottomAngle_ * k);
  auto tT = [&](double x) { return std::tan((T - x) * k); };
  auto arc = [&](double steps) { return steps * theta / 16 * k; };

  // Written as the table has them and stored with X and Z negated; the
  // sign pass turns them round (half-even rounding is symmetric).
  auto put = [this](int n, double x, double y, double z) { SetVertex(n, -x, y, -z); };
  auto X = [this](int n) -> double { return -vertexX_[static_cast<size_t>(n)]; };
  auto Z = [this](int n) -> double { return -vertexZ_[static_cast<size_t>(n)]; };

  const double d = 0.12 * W * std::cos(30 * k);
  const double e = 0.12 * W * std::sin(30 * k);
  const double Yp = G + tB * (W / 2 - d);
  put(1, 0, G + tB * W / 2, 0);
  put(2, d, Yp, std::nearbyint(e));
  put(3, 0, Yp, std::nearbyint(0.1 * L));
  put(4, -d, Yp, std::nearbyint(e));
  put(5, -d, Yp, -std::nearbyint(e));
  put(6, 0, Yp, -std::nearbyint(0.1 * L));
  put(7, d, Yp, -std::nearbyint(e));

  // The lower girdle ring: 8, the first arc, the point 24, round to 71.
  put(8, W / 2, Ylow, 0);
  for (int n = 9; n <= 23; ++n) {
    put(n, rho * std::cos(arc(n - 8)) - (rho - W / 2), Ylow, rho * std::sin(arc(n - 8)));
  }
  put(24, 0, Ylow, L / 2);
  for (int n = 25; n <= 40; ++n) put(n, -X(48 - n), Ylow, Z(48 - n));
  for (int n = 41; n <= 56; ++n) put(n, -X(n - 32), Ylow, -Z(n - 32));
  for (int n = 57; n <= 71; ++n) put(n, X(80 - n), Ylow, -Z(80 - n));
  for (int n = 72; n <= 135; ++n) {
    const double dip = Contains(kUpperOnTop, n) ? 0.0 : Contains(kUpperDeep, n) ? 0.008 * W : 0.004 * W;
    put(n, X(n - 64), dip, Z(n - 64));
  }

  // Stars and table corners.
  const double star0 = InsetOver(0.8 * H, tT(0));
  put(136, W / 2 - star0, -0.8 * H, (rho - star0) * std::sin(arc(3.5)));
  const double k1 = 1 - 0.03 * (T - 34.5);
  const double k2 = (1 + 0.15 * (ratio - 2)) * (1 + 0.008 * (T - 34.5));
  const double star2 = rho - InsetOver(0.5 * H, tT(2));
  put(137, k1 * ((W / 2 - rho) + star2 * std::cos(arc(13))), -0.75 * H, star2 * std::sin(arc(13)) * k2);
  put(138, -X(137), -0.75 * H, Z(137));
  put(141, -X(137), -0.75 * H, -Z(137));
  put(142, X(137), -0.75 * H, -Z(137));
  put(139, -X(136), -0.8 * H, Z(136));
  put(140, -X(136), -0.8 * H, -Z(136));
  put(143, X(136), -0.8 * H, -Z(136));
  const double table2 = rho - InsetOver(H, tT(2));
  put(144, W / 2 - InsetOver(H, tT(0)), -H, 0);
  put(145, (W / 2 - rho) + table2 * std::cos(arc(8)), -H, table2 * std::sin(arc(8)));
  put(146, 0, -H, L / 2 - InsetOver(H, tT(8)));
  put(147, -X(145), -H, Z(145));
  put(149, -X(145), -H, -Z(145));
  put(151, X(145), -H, -Z(145));
  put(148, -X(144), -H, 0);
  put(150, 0, -H, -Z(146));

  ChangeVertexSigns(1, 151, false);

  skeleton_.reserve(55);
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 13, 17, 21, 24, 27, 31, 35, 40, 45, 49, 53, 56, 59, 63, 67}) {
    skeleton_.push_back(VertexPoint(n));
  }
  for (int n = 136; n <= 151; ++n) skeleton_.push_back(VertexPoint(n));
  girdlePoly_ = FlatOutline(kUpperOnTop);
  // The outline's points are skeleton points too, the same objects.
  for (const PointRef& p : girdlePoly_->POINTS()) skeleton_.push_back(p);
  height_ = FiniteSingle(std::fabs(static_cast<double>(vertexY_[151]) - vertexY_[1]));
}

void clsPreDefObject::marqv() {
  marqvect();
  // Pavilion mains from the culet.
  const int toGirdle[] = {17, 31, 40, 49, 63};
  for (int n = 1; n <= 5; ++n) SetFace(n, n + 2, 1, n + 1, toGirdle[n - 1]);
  SetFace(6, 2, 1, 7, 8);
  SetFaces(7, kLowerGirdleFaces);
  // The girdle band, two upper and two lower ring points each.
  for (int n = 43; n <= 105; ++n) SetFace(n, n + 29, n + 30, n - 34, n - 35);
  SetFace(106, 135, 72, 8, 71);
  SetFaces(107, kCrownFaces);
  polygons_.reserve(159);
  for (int face = 1; face <= 158; ++face) AddFacetPolygon(face, 15);
  AddVertexRunPolygon(151, 144);
}

}  // namespace dorva::fitting
