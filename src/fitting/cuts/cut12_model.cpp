// Cut code 12 ("p001"): a quarter disc of radius R whose right-angle corner
// stands at (-R/2, R/2) in (X, Z), with flat walls along its two straight
// sides, the culet under the middle of the square and a four-point table
// at the corner. Vertices are written as they are, without the sign pass.
#include <cmath>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_numbers.h"

namespace dorva::fitting {

void clsPreDefObject::p001vect() {
  // A quarter disc looks different from every side: the fitter must turn it.
  circular_ = false;
  if (maxRadius_ == 0.0f) return;

  // Always the side-view scale of the rough: the model's size must not
  // depend on which view the main picture happens to show.
  const double R = maxRadius_;
  const double g = 0.01 * girdleThickness_ * R;
  const double h = 0.01 * crownThickness_ * R;
  const double P = 0.01 * bottomAngle_ * R;
  const double T = topAngle_ != 0.0f ? 100.0 * (R - 2.0 * h / std::tan(topAngle_ * state_.DegToRad)) / R : 0.0;

  // A vertex made from another takes its stored values, Z as stored.
  auto X = [this](int n) -> double { return vertexX_[static_cast<size_t>(n)]; };
  auto Y = [this](int n) -> double { return vertexY_[static_cast<size_t>(n)]; };
  auto Z = [this](int n) -> double { return vertexZ_[static_cast<size_t>(n)]; };

  SetVertex(1, 0, g + P, 0);
  SetVertex(2, -0.5 * R, g, -0.5 * R);
  SetVertex(3, X(2), g, -Z(2));
  SetVertex(4, -X(3), g, Z(3));
  SetVertex(5, 0.207 * R, g, -0.207 * R);
  SetVertex(6, 0, g + 0.905 * P, -0.1 * R);
  SetVertex(7, -0.1 * R, Y(6), 0);
  SetVertex(8, 0, Y(6), -Z(6));
  SetVertex(9, -X(7), Y(6), 0);
  SetVertex(10, -0.117 * R, g, -0.424 * R);
  SetVertex(11, -0.19 * R, g + 0.765 * P, 0);
  SetVertex(12, 0, Y(11), 0.19 * R);
  SetVertex(13, 0.424 * R, g, 0.117 * R);
  SetVertex(14, 0.056 * R, g - 0.015 * R, -0.331 * R);
  SetVertex(15, -0.28 * R, g + 0.625 * P, 0);
  SetVertex(16, 0, Y(15), 0.28 * R);
  SetVertex(17, 0.331 * R, g - 0.015 * R, -0.056 * R);
  SetVertex(18, -0.37 * R, g + 0.5 * P, 0);
  SetVertex(19, 0, Y(18), 0.37 * R);
  SetVertex(20, -0.5 * R, 0, -0.5 * R);
  SetVertex(21, -0.5 * R, -h, 0.5 * R);
  SetVertex(22, 0.5 * R, 0, 0.5 * R);
  SetVertex(23, 0.424 * R, 0, 0.117 * R);
  SetVertex(24, 0.207 * R, 0, -0.207 * R);
  SetVertex(25, -0.117 * R, 0, -0.424 * R);
  SetVertex(26, T * R / 217 - 0.039 * R, -0.7 * h, 0.308 * R - T * R / 522);
  SetVertex(27, -Z(26), -0.7 * h, -X(26));
  SetVertex(28, T * R / 100 - 0.5 * R, -h, 0.5 * R);
  SetVertex(29, T * R / 141 - 0.5 * R, -h, T * R / 141 - 0.5 * R);
  SetVertex(30, -0.5 * R, -h, 0.5 * R - T * R / 100);
  SetVertex(31, -0.305 * R, g - 0.015 * R, -0.481 * R);
  SetVertex(32, 0.481 * R, g - 0.015 * R, 0.305 * R);

  skeleton_.reserve(32);
  for (int n = 1; n <= 32; ++n) skeleton_.push_back(VertexPoint(n));
  height_ = FiniteSingle(std::fabs(Y(21) - Y(1)));
}

void clsPreDefObject::p001v() {
  p001vect();
  static constexpr int16_t kFaces[40][4] = {
      // round the culet
      {1, 6, 2, 7}, {1, 7, 3, 8}, {1, 8, 4, 9}, {1, 9, 5, 6},
      // pavilion toward the side X = -R/2
      {7, 2, 11, 11}, {11, 2, 15, 15}, {15, 2, 18, 18}, {7, 11, 3, 3}, {11, 15, 3, 3}, {15, 18, 3, 3}, {2, 3, 18, 18},
      // pavilion toward the side Z = R/2
      {8, 3, 12, 12}, {12, 3, 16, 16}, {16, 3, 19, 19}, {8, 12, 4, 4}, {12, 16, 4, 4}, {16, 19, 4, 4}, {3, 4, 19, 19},
      // pavilion under the arc
      {4, 32, 13, 9}, {13, 17, 5, 9}, {5, 14, 10, 6}, {10, 31, 2, 6},
      // table
      {21, 30, 29, 28},
      // crown
      {20, 25, 27, 27}, {20, 27, 30, 30}, {25, 24, 27, 27}, {27, 29, 30, 30}, {24, 26, 29, 27}, {24, 23, 26, 26},
      {23, 22, 26, 26}, {28, 29, 26, 26}, {22, 28, 26, 26},
      // girdle band under the arc
      {2, 10, 25, 20}, {10, 5, 24, 25}, {5, 13, 23, 24}, {13, 4, 22, 23},
      // the two flat walls
      {30, 21, 3, 2}, {21, 28, 4, 3}, {20, 30, 2, 2}, {28, 22, 4, 4},
  };
  for (int face = 1; face <= 40; ++face) {
    const int16_t* c = kFaces[face - 1];
    SetFace(face, c[0], c[1], c[2], c[3]);
  }
  polygons_.reserve(40);
  for (int face = 1; face <= 40; ++face) AddFacetPolygon(face, 15);

  // The upper girdle ring, wound like the round's: along the arc from
  // (-R/2, -R/2) to (R/2, R/2), then the right-angle corner.
  auto girdle = std::make_shared<clsPolygon>();
  for (int n : {20, 25, 24, 23, 22, 3}) {
    girdle->AddPoint(NewPoint(vertexX_[static_cast<size_t>(n)], 0, vertexZ_[static_cast<size_t>(n)]));
  }
  girdlePoly_ = std::move(girdle);
}

}  // namespace dorva::fitting
