/*
 * Keeps one matrix for each shift, scale and rotation step and combines them into a forward and a
 * reverse matrix. A setter that sees a new value changes its own entries and rebuilds both
 * products at once, so they match the settings after every call. Setting an unchanged value costs
 * only a comparison, which suits searches that repeat settings.
 */
#include "fitting/geometry/cls_transformer.h"

#include <cmath>

#include "fitting/geometry/global3d.h"

namespace dorva::fitting {

namespace {

Matrix4f Identity() {
  Matrix4f m{};
  for (int i = 0; i < 4; ++i) m[i][i] = 1.0f;
  return m;
}

struct SinCos {
  float s, c;
};

// The angle functions work in double precision and only their results are narrowed to float.
SinCos Of(int16_t degrees) {
  const double r = static_cast<double>(DegreesToRadians(degrees));
  return {static_cast<float>(std::sin(r)), static_cast<float>(std::cos(r))};
}

}  // namespace

clsTransformer::clsTransformer() {
  // The setters write only the entries that depend on their value, so the remaining ones must
  // already be those of an identity matrix.
  scale_ = rotXm_ = rotYm_ = rotZm_ = invX_ = invY_ = invZ_ = trans_ = forward_ = reverse_ = Identity();
  scaling_ = 1.0f;
  scale_[0][0] = scale_[1][1] = scale_[2][2] = 1.0f;
  // Start away from 0 so that the setters below fill the rotation matrices.
  rotX_ = rotY_ = rotZ_ = -1;
  SetRotationX(0);
  SetRotationY(0);
  SetRotationZ(0);
  RebuildMatrices();
}

// Points are treated as columns, so in a product p x q the effect of q comes first.
Matrix4f clsTransformer::MatrixMultiply(const Matrix4f& p, const Matrix4f& q) {
  Matrix4f r{};
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += p[j][k] * q[k][i];
      r[j][i] = sum;
    }
  }
  return r;
}

// Read from right to left, forward scales, turns about Y, Z and X, then shifts. Reverse undoes the
// turns in the opposite order, X first, and leaves scale and shift out.
void clsTransformer::RebuildMatrices() {
  forward_ = MatrixMultiply(MatrixMultiply(MatrixMultiply(MatrixMultiply(trans_, rotXm_), rotZm_), rotYm_), scale_);
  reverse_ = MatrixMultiply(MatrixMultiply(invY_, invZ_), invX_);
}

// The fourth column is added unmultiplied, which is how the shift enters; the fourth row is not
// needed for a point.
clsPoint clsTransformer::Apply(const Matrix4f& m, const clsPoint& p) {
  clsPoint r;
  float* out[3] = {&r.X, &r.Y, &r.z};
  for (int row = 0; row < 3; ++row) {
    float v = m[row][0] * p.X;
    v += m[row][1] * p.Y;
    v += m[row][2] * p.z;
    v += m[row][3];
    *out[row] = v;
  }
  return r;
}

void clsTransformer::SetScaling(float value) {
  if (value == scaling_) return;
  scaling_ = value;
  scale_[0][0] = scale_[1][1] = scale_[2][2] = value;
  RebuildMatrices();
}

// The inverse of a rotation is its transpose, so only the sine signs differ. At 90 degrees a point
// at Y = 10 moves to z = 10.
void clsTransformer::SetRotationX(int16_t degrees) {
  if (degrees == rotX_) return;
  rotX_ = degrees;
  const SinCos t = Of(degrees);
  rotXm_[1][1] = t.c; rotXm_[1][2] = -t.s;
  rotXm_[2][1] = t.s; rotXm_[2][2] = t.c;
  invX_[1][1] = t.c; invX_[1][2] = t.s;
  invX_[2][1] = -t.s; invX_[2][2] = t.c;
  RebuildMatrices();
}

// At 90 degrees a point at X = 10 moves to z = 10.
void clsTransformer::SetRotationY(int16_t degrees) {
  if (degrees == rotY_) return;
  rotY_ = degrees;
  const SinCos t = Of(degrees);
  rotYm_[0][0] = t.c; rotYm_[0][2] = -t.s;
  rotYm_[2][0] = t.s; rotYm_[2][2] = t.c;
  invY_[0][0] = t.c; invY_[0][2] = t.s;
  invY_[2][0] = -t.s; invY_[2][2] = t.c;
  RebuildMatrices();
}

void clsTransformer::SetRotationZ(int16_t degrees) {
  if (degrees == rotZ_) return;
  rotZ_ = degrees;
  const SinCos t = Of(degrees);
  rotZm_[0][0] = t.c; rotZm_[0][1] = -t.s;
  rotZm_[1][0] = t.s; rotZm_[1][1] = t.c;
  invZ_[0][0] = t.c; invZ_[0][1] = t.s;
  invZ_[1][0] = -t.s; invZ_[1][1] = t.c;
  RebuildMatrices();
}

// The shift is applied last in the forward matrix, so neither scale nor rotation alters its length
// or direction.
void clsTransformer::SetShiftX(int16_t value) {
  if (value == shiftX_) return;
  shiftX_ = value;
  trans_[0][3] = value;
  RebuildMatrices();
}

void clsTransformer::SetShiftY(int16_t value) {
  if (value == shiftY_) return;
  shiftY_ = value;
  trans_[1][3] = value;
  RebuildMatrices();
}

void clsTransformer::SetShiftZ(int16_t value) {
  if (value == shiftZ_) return;
  shiftZ_ = value;
  trans_[2][3] = value;
  RebuildMatrices();
}

}  // namespace dorva::fitting
