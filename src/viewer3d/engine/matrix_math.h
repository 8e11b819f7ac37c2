#pragma once
// 4 x 4 matrices for row vectors: a point p maps to p * M, so in P * Q the
// transform P acts first and the translation sits in row 3.
#include <string>

#include "viewer3d/engine/vector_math.h"

namespace dorva::viewer3d {

using dorva::Matrix4;

// Axis codes of RotationMatrix.
inline constexpr int kAxisX = 1;
inline constexpr int kAxisY = 2;
inline constexpr int kAxisZ = 3;

Matrix4 MakeMatrix(Vec4 r0, Vec4 r1, Vec4 r2, Vec4 r3);
Matrix4 IdentityMatrix();
inline Matrix4 ZeroMatrix() { return {}; }
Matrix4 ScaleMatrix(Vec3 s);
Matrix4 TranslationMatrix(Vec3 t);
// About X, Y or Z by a radians (a positive angle turns Y toward Z about X,
// Z toward X about Y, X toward Y about Z); another axis code gives zero.
Matrix4 RotationMatrix(int axis, float a);
Matrix4 MultiplyMatrix(const Matrix4& p, const Matrix4& q);
Matrix4 TransposeMatrix(const Matrix4& m);
float DeterminantMatrix(const Matrix4& m);
// Transposed cofactors over the determinant; a singular matrix gives the
// zero matrix.
Matrix4 InverseMatrix(const Matrix4& m);
Matrix4 ScaleMatrixBy(const Matrix4& m, float s);
inline bool EqualMatrix(const Matrix4& p, const Matrix4& q) { return p == q; }
// (p, 1) * M: the first three components, W not divided out.
Vec3 TransformPoint(Vec3 p, const Matrix4& m);
Vec4 TransformPoint4(Vec3 p, const Matrix4& m);
Vec4 TransformVec4(Vec4 v, const Matrix4& m);

inline float Det2(float a, float b, float c, float d) { return a * d - b * c; }
float Det3(float a, float b, float c, float d, float e, float f, float g, float h, float i);
// Expansion along the first row.
float Det4(const Matrix4& m);

// Spare.
Matrix4 AddMatrix(const Matrix4& p, const Matrix4& q);
Matrix4 SubMatrix(const Matrix4& p, const Matrix4& q);
Matrix4 MulMatrixComponents(const Matrix4& p, const Matrix4& q);
Matrix4 LerpMatrix(const Matrix4& p, const Matrix4& q, float t);
Matrix4 OnesMatrix();
Matrix4 RandomMatrix(RandomSource& random);
Matrix4 MultiplyByInverse(const Matrix4& p, const Matrix4& q);
Vec3 TransformByInverse(Vec3 p, const Matrix4& m);
// TAB between the elements of a row, CR LF between rows.
std::string MatrixText(const Matrix4& m);

}  // namespace dorva::viewer3d
