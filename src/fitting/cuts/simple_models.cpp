// The simple model (cut code 20 and every code without a builder of its
// own), and the flat slab and octagon that no cut code selects. The simple
// model has no skeleton points: the fitter bounds its size search itself.
#include <cmath>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"

namespace dorva::fitting {

namespace {

// Adds the polygon, then its mirror images across X, across Z and across both.
void AddMirrored(std::vector<clsPolygon>& polygons, clsPolygon quarter) {
  clsPolygon acrossX = quarter.Mirror(1);
  clsPolygon acrossZ = quarter.Mirror(4);
  clsPolygon acrossBoth = quarter.Mirror(5);
  polygons.push_back(std::move(quarter));
  polygons.push_back(std::move(acrossX));
  polygons.push_back(std::move(acrossZ));
  polygons.push_back(std::move(acrossBoth));
}

clsPolygon Ring(std::initializer_list<PointRef> points) {
  clsPolygon polygon;
  for (const PointRef& p : points) polygon.AddPoint(p);
  return polygon;
}

float Single(double x) { return FiniteSingle(x); }

}  // namespace

void clsPreDefObject::simpv() {
  const double R = maxRadius_;
  const double K = baseRadius_;
  const double g = girdleThickness_;
  const double c = crownThickness_;
  const float A = WholeDegreesToRadians(topAngle_);
  const float B = WholeDegreesToRadians(bottomAngle_);
  const double b = A != 0.0f ? R - c / Tan(A) : R;
  const double a = aspectRatio_ > 0.0f ? b / aspectRatio_ : b;
  const double l = R * Tan(B);
  const float s = Single(1.0 / std::sqrt(2.0));
  height_ = Single(l + g + c);

  auto at = [](double x, double y, double z) { return NewPoint(Single(x), Single(y), Single(z)); };
  const PointRef T0 = at(b, -c, 0), T1 = at(b * s, -c, -a * s), T2 = at(0, -c, -a), T3 = at(-b * s, -c, -a * s);
  const PointRef T4 = at(-b, -c, 0), T5 = at(-b * s, -c, a * s), T6 = at(0, -c, a), T7 = at(b * s, -c, a * s);
  const PointRef U0 = at(R, 0, 0), U45 = at(R * s, 0, K * s), U90 = at(0, 0, K);
  const PointRef L0 = at(R, g, 0), L45 = at(R * s, g, K * s), L90 = at(0, g, K);
  const PointRef C = at(0, g + l, 0);

  // The first-quarter facets share their points with the table and with
  // each other; the mirror images get points of their own.
  polygons_.reserve(25);
  polygons_.push_back(Ring({T0, T1, T2, T3, T4, T5, T6, T7}));
  AddMirrored(polygons_, Ring({T0, T7, U45, U0}));
  AddMirrored(polygons_, Ring({T7, T6, U90, U45}));
  AddMirrored(polygons_, Ring({U0, U45, L45, L0}));
  AddMirrored(polygons_, Ring({U45, U90, L90, L45}));
  AddMirrored(polygons_, Ring({L0, L45, C}));
  AddMirrored(polygons_, Ring({L45, L90, C}));

  centreAxis_ = clsVector(NewPoint(), NewPoint(0, height_, 0));
  girdlePoly_ = std::make_shared<clsPolygon>(Ring({at(0, 0, K), at(R * s, 0, K * s), at(R, 0, 0), at(R * s, 0, -K * s),
                                                   at(0, 0, -K), at(-R * s, 0, -K * s), at(-R, 0, 0),
                                                   at(-R * s, 0, K * s)}));
}

void clsPreDefObject::rectvect() {
  circular_ = false;
  const double R = maxRadius_;
  const double L = aspectRatio_ * maxRadius_;
  const double h = 0.01 * girdleThickness_ * R;
  // Stored with X and Z negated, turned round by the sign pass.
  auto put = [this](int n, double x, double y, double z) { SetVertex(n, -x, y, -z); };
  const double corners[4][2] = {{R / 2, -L / 2}, {R / 2, L / 2}, {-R / 2, L / 2}, {-R / 2, -L / 2}};
  for (int i = 0; i < 4; ++i) {
    put(1 + i, corners[i][0], h, corners[i][1]);
    put(5 + i, corners[i][0], 0, corners[i][1]);
  }
  ChangeVertexSigns(1, 8, true);
  height_ = FiniteSingle(static_cast<double>(vertexY_[1]) - vertexY_[5]);
}

void clsPreDefObject::rectv() {
  rectvect();
  circular_ = false;
  SetFace(1, 4, 3, 2, 1);
  SetFace(2, 5, 6, 7, 8);
  SetFace(3, 1, 2, 6, 5);
  SetFace(4, 2, 3, 7, 6);
  SetFace(5, 8, 7, 3, 4);
  SetFace(6, 5, 8, 4, 1);
  for (int face = 1; face <= 6; ++face) AddFacetPolygon(face, 15);
}

void clsPreDefObject::octv() {
  circular_ = true;
  height_ = 0;
  const double R = maxRadius_;
  const float s = Single(1.0 / std::sqrt(2.0));
  auto at = [](double x, double z) { return NewPoint(Single(x), 0, Single(z)); };
  clsPolygon octagon = Ring({at(R, 0), at(R * s, -R * s), at(0, -R), at(-R * s, -R * s), at(-R, 0), at(-R * s, R * s),
                             at(0, R), at(R * s, R * s)});
  girdlePoly_ = std::make_shared<clsPolygon>(octagon);
  polygons_.push_back(std::move(octagon));
}

}  // namespace dorva::fitting
