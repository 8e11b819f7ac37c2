/*
 * Builds, combines and inverts 4 x 4 matrices and applies them to vectors. Most results that are
 * computed element by element go through Elementwise, while the constructors lay out whole rows
 * with MakeMatrix. The inverse rests on Minor, which also feeds the determinant, and the
 * ...ByInverse helpers build on it. All functions return new values and leave their matrix
 * arguments unchanged.
 */
#include "viewer3d/engine/matrix_math.h"

#include <cmath>

#include "platform/runtime/vb_text.h"

namespace dorva::viewer3d {
namespace {

Vec4 RowOf(const Matrix4& m, int r) {
  const auto& row = m.M[static_cast<size_t>(r)];
  return {row[0], row[1], row[2], row[3]};
}

Vec4 ColumnOf(const Matrix4& m, int c) {
  const auto k = static_cast<size_t>(c);
  return {m.M[0][k], m.M[1][k], m.M[2][k], m.M[3][k]};
}

// Calls f(row, column) for each of the 16 elements and stores the result there.
template <typename F>
Matrix4 Elementwise(F&& f) {
  Matrix4 r;
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = 0; j < 4; ++j) r.M[i][j] = f(i, j);
  return r;
}

// Det3 of m without row i and column j.
float Minor(const Matrix4& m, size_t i, size_t j) {
  // The nine kept elements go in row by row, the order Det3 expects.
  float v[9];
  int k = 0;
  for (size_t r = 0; r < 4; ++r) {
    if (r == i) continue;
    for (size_t c = 0; c < 4; ++c) {
      if (c != j) v[k++] = m.M[r][c];
    }
  }
  return Det3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}

}  // namespace

Matrix4 MakeMatrix(Vec4 r0, Vec4 r1, Vec4 r2, Vec4 r3) {
  Matrix4 m;
  const Vec4 rows[4] = {r0, r1, r2, r3};
  for (size_t r = 0; r < 4; ++r) m.M[r] = {rows[r].X, rows[r].Y, rows[r].Z, rows[r].W};
  return m;
}

Matrix4 IdentityMatrix() {
  return MakeMatrix({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1});
}

Matrix4 ScaleMatrix(Vec3 s) { return MakeMatrix({s.X, 0, 0, 0}, {0, s.Y, 0, 0}, {0, 0, s.Z, 0}, {0, 0, 0, 1}); }

Matrix4 TranslationMatrix(Vec3 t) {
  return MakeMatrix({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {t.X, t.Y, t.Z, 1});
}

// Rows 0 to 2 are where the X, Y and Z axes land. A quarter turn about Z has c = 0 and s = 1, so
// (1, 0, 0) maps to row 0, which is (0, 1, 0).
Matrix4 RotationMatrix(int axis, float a) {
  const auto c = static_cast<float>(std::cos(double{a}));
  const auto s = static_cast<float>(std::sin(double{a}));
  switch (axis) {
    case kAxisX: return MakeMatrix({1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {0, 0, 0, 1});
    case kAxisY: return MakeMatrix({c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1});
    case kAxisZ: return MakeMatrix({c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1});
    default: return ZeroMatrix();
  }
}

Matrix4 MultiplyMatrix(const Matrix4& p, const Matrix4& q) {
  return Elementwise([&](size_t r, size_t c) {
    return DotVec4(RowOf(p, static_cast<int>(r)), ColumnOf(q, static_cast<int>(c)));
  });
}

Matrix4 TransposeMatrix(const Matrix4& m) {
  return Elementwise([&](size_t r, size_t c) { return m.M[c][r]; });
}

float Det3(float a, float b, float c, float d, float e, float f, float g, float h, float i) {
  return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

// The signs alternate along row 0, starting with plus.
float Det4(const Matrix4& m) {
  return m.M[0][0] * Minor(m, 0, 0) - m.M[0][1] * Minor(m, 0, 1) + m.M[0][2] * Minor(m, 0, 2) -
         m.M[0][3] * Minor(m, 0, 3);
}

float DeterminantMatrix(const Matrix4& m) { return Det4(m); }

Matrix4 InverseMatrix(const Matrix4& m) {
  const float det = DeterminantMatrix(m);
  // Dividing by a zero, infinite or NaN determinant would spread useless numbers through the
  // result, so callers get the zero matrix and can test for it.
  if (det == 0 || !std::isfinite(det)) return ZeroMatrix();
  const Matrix4 cofactors = Elementwise([&](size_t i, size_t j) {
    const float minor = Minor(m, i, j);
    // The sign is plus where row + column is even, as on a chessboard.
    return (i + j) % 2 == 0 ? minor : -minor;
  });
  // For ScaleMatrix({2, 4, 5}) the determinant is 40 and the first cofactor 4 * 5 * 1 = 20, so the
  // first element becomes 20 / 40 = 0.5.
  return TransposeMatrix(ScaleMatrixBy(cofactors, 1 / det));
}

Matrix4 ScaleMatrixBy(const Matrix4& m, float s) {
  return Elementwise([&](size_t r, size_t c) { return m.M[r][c] * s; });
}

Vec4 TransformVec4(Vec4 v, const Matrix4& m) {
  return {DotVec4(v, ColumnOf(m, 0)), DotVec4(v, ColumnOf(m, 1)), DotVec4(v, ColumnOf(m, 2)),
          DotVec4(v, ColumnOf(m, 3))};
}

Vec4 TransformPoint4(Vec3 p, const Matrix4& m) { return TransformVec4(Vec3ToVec4(p), m); }

Vec3 TransformPoint(Vec3 p, const Matrix4& m) { return Vec4ToVec3(TransformPoint4(p, m)); }

Matrix4 AddMatrix(const Matrix4& p, const Matrix4& q) {
  return Elementwise([&](size_t r, size_t c) { return p.M[r][c] + q.M[r][c]; });
}

Matrix4 SubMatrix(const Matrix4& p, const Matrix4& q) {
  return Elementwise([&](size_t r, size_t c) { return p.M[r][c] - q.M[r][c]; });
}

Matrix4 MulMatrixComponents(const Matrix4& p, const Matrix4& q) {
  return Elementwise([&](size_t r, size_t c) { return p.M[r][c] * q.M[r][c]; });
}

// t is not clamped: 0 gives p, 1 gives q up to rounding, and values outside that range
// extrapolate.
Matrix4 LerpMatrix(const Matrix4& p, const Matrix4& q, float t) {
  return Elementwise([&](size_t r, size_t c) { return p.M[r][c] + t * (q.M[r][c] - p.M[r][c]); });
}

Matrix4 OnesMatrix() {
  return Elementwise([](size_t, size_t) { return 1.0f; });
}

Matrix4 RandomMatrix(RandomSource& random) {
  // Three rows are drawn into locals first because C++ does not fix the order in which function
  // arguments are evaluated; the same random sequence thus fills the same rows.
  const Vec4 r0 = RandomVec4(random);
  const Vec4 r1 = RandomVec4(random);
  const Vec4 r2 = RandomVec4(random);
  return MakeMatrix(r0, r1, r2, RandomVec4(random));
}

// A q without an inverse turns a finite p into the zero matrix.
Matrix4 MultiplyByInverse(const Matrix4& p, const Matrix4& q) { return MultiplyMatrix(p, InverseMatrix(q)); }

// Inverts m on each call; for many points, invert once and use TransformPoint.
Vec3 TransformByInverse(Vec3 p, const Matrix4& m) { return TransformPoint(p, InverseMatrix(m)); }

std::string MatrixText(const Matrix4& m) {
  std::string out;
  for (size_t r = 0; r < 4; ++r) {
    if (r > 0) out += "\r\n";
    for (size_t c = 0; c < 4; ++c) {
      if (c > 0) out += "\t";
      out += vb::CStr(m.M[r][c]);
    }
  }
  return out;
}

}  // namespace dorva::viewer3d
