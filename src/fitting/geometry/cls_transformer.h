#pragma once
// Placement of a body: scale, three whole-degree rotations and a whole-unit
// shift as one single-precision 4x4 matrix, plus the matrix that undoes the
// rotations alone.
#include <array>
#include <cstdint>

#include "fitting/geometry/cls_point.h"

namespace dorva::fitting {

using Matrix4f = std::array<std::array<float, 4>, 4>;

class clsTransformer {
 public:
  clsTransformer();

  // Each setter returns at once on an unchanged value, else rebuilds.
  float Scaling() const { return scaling_; }
  void SetScaling(float value);
  int16_t RotationX() const { return rotX_; }
  int16_t RotationY() const { return rotY_; }
  int16_t RotationZ() const { return rotZ_; }
  void SetRotationX(int16_t degrees);
  void SetRotationY(int16_t degrees);
  void SetRotationZ(int16_t degrees);
  int16_t ShiftX() const { return shiftX_; }
  int16_t ShiftY() const { return shiftY_; }
  int16_t ShiftZ() const { return shiftZ_; }
  void SetShiftX(int16_t value);
  void SetShiftY(int16_t value);
  void SetShiftZ(int16_t value);

  // Scaled, turned about Y, then Z, then X, and shifted last.
  clsPoint Transform(const clsPoint& p) const { return Apply(forward_, p); }
  PointRef TransformedPoint(const clsPoint& p) const { return std::make_shared<clsPoint>(Transform(p)); }
  // Undoes the rotations only (X first, then Z, then Y); scale and shift stay.
  PointRef ReverseTransform(const clsPoint& p) const { return std::make_shared<clsPoint>(Apply(reverse_, p)); }

  const Matrix4f& Forward() const { return forward_; }
  const Matrix4f& Reverse() const { return reverse_; }

 private:
  static clsPoint Apply(const Matrix4f& m, const clsPoint& p);
  static Matrix4f MatrixMultiply(const Matrix4f& p, const Matrix4f& q);
  void RebuildMatrices();

  float scaling_ = 1;
  int16_t rotX_ = 0, rotY_ = 0, rotZ_ = 0;
  int16_t shiftX_ = 0, shiftY_ = 0, shiftZ_ = 0;
  Matrix4f scale_{}, rotXm_{}, rotYm_{}, rotZm_{}, invX_{}, invY_{}, invZ_{}, trans_{};
  Matrix4f forward_{}, reverse_{};
};

}  // namespace dorva::fitting
