// Vector and matrix math against the formulas evaluated in double by the
// test, plus the documented corner cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

#include "viewer3d/engine/matrix_math.h"
#include "viewer3d/engine/vector_math.h"

namespace dorva::viewer3d {
namespace {

using D3 = std::array<double, 3>;
using D4x4 = std::array<std::array<double, 4>, 4>;

// Each engine result is compared with the same formula worked out in double by the helpers here,
// because float rounding would otherwise sit on both sides of the comparison. ToD widens engine
// vectors and matrices, Mul, Apply, Det and RotD rebuild the matrix side, and ExpectClose sets a
// tolerance from a magnitude the caller passes. Points are row vectors throughout: they multiply
// from the left, the translation lies in row 3, and in a product the leftmost matrix acts first.
// Random inputs cover the general formulas, while fixed inputs pin down exact values and the
// results for degenerate arguments.
D3 ToD(Vec3 v) { return {v.X, v.Y, v.Z}; }
D4x4 ToD(const Matrix4& m) {
  D4x4 r{};
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = 0; j < 4; ++j) r[i][j] = m.M[i][j];
  return r;
}
// Entries accumulate with +=, so r has to start zeroed. With row vectors, Mul(a, b) applies a
// first and then b.
D4x4 Mul(const D4x4& a, const D4x4& b) {
  D4x4 r{};
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = 0; j < 4; ++j)
      for (size_t k = 0; k < 4; ++k) r[i][j] += a[i][k] * b[k][j];
  return r;
}
// The point counts as (x, y, z, 1), which is why row 3 is added unscaled. There is no divide by a
// fourth component, so this holds only for matrices whose last column is (0, 0, 0, 1).
D3 Apply(const D3& p, const D4x4& m) {
  D3 r{};
  for (size_t c = 0; c < 3; ++c) r[c] = p[0] * m[0][c] + p[1] * m[1][c] + p[2] * m[2][c] + m[3][c];
  return r;
}
double Det(const D4x4& m) {
  // Leibniz over the 24 permutations, independent of the code's expansion.
  std::array<int, 4> p{0, 1, 2, 3};
  double sum = 0;
  // next_permutation returns false once it wraps round, so starting from the sorted order visits
  // each permutation once.
  do {
    int inversions = 0;
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j)
        if (p[static_cast<size_t>(i)] > p[static_cast<size_t>(j)]) ++inversions;
    // An odd number of inversions makes the term negative: p = {1, 0, 2, 3} has one, giving
    // -m[0][1] * m[1][0] * m[2][2] * m[3][3].
    double term = inversions % 2 ? -1 : 1;
    for (size_t i = 0; i < 4; ++i) term *= m[i][static_cast<size_t>(p[i])];
    sum += term;
  } while (std::next_permutation(p.begin(), p.end()));
  return sum;
}
// Axes 1, 2 and 3 are X, Y and Z. The signs follow the row-vector form: a turn by a about Z takes
// (1, 0, 0) to (cos a, sin a, 0), which is row 0 of that matrix.
D4x4 RotD(int axis, double a) {
  const double c = std::cos(a), s = std::sin(a);
  D4x4 r{};
  r[3][3] = 1;
  if (axis == 1) r = {{{1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {0, 0, 0, 1}}};
  if (axis == 2) r = {{{c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1}}};
  if (axis == 3) r = {{{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  return r;
}

// Relative 1e-5 against the largest magnitude involved (plus a floor for
// values that should be 0).
void ExpectClose(double got, double want, double scale, const char* what) {
  EXPECT_NEAR(got, want, 1e-5 * std::max(1.0, scale)) << what;
}
void ExpectClose(const D3& got, const D3& want, double scale, const char* what) {
  for (size_t i = 0; i < 3; ++i) ExpectClose(got[i], want[i], scale, what);
}

// The seed is fixed and each test builds its own Rng, so a failure repeats on the next run. Every
// draw advances the one generator, so adding or reordering draws changes all the values after it.
struct Rng {
  std::mt19937 gen{20240611};
  float operator()(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); }
  // Braced initialisers are evaluated left to right, so X, Y and Z take their draws in a fixed
  // order.
  Vec3 vec(float lo = -100, float hi = 100) { return {(*this)(lo, hi), (*this)(lo, hi), (*this)(lo, hi)}; }
};

TEST(viewer3d_EngineMath, VectorOperationsMatchTheFormulasInDouble) {
  Rng rng;
  for (int n = 0; n < 500; ++n) {
    const Vec3 p = rng.vec(), q = rng.vec();
    const float t = rng(-2, 2);
    const D3 a = ToD(p), b = ToD(q);
    const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    // Neither the dot product nor the length of the cross product can exceed |p| |q|. Their terms
    // may cancel to almost nothing, so the error is judged against this bound and not against the
    // result.
    const double scale = la * lb;
    ExpectClose(DotVec3(p, q), dot, scale, "dot");
    ExpectClose(ToD(CrossVec3(p, q)),
                {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}, scale, "cross");
    ExpectClose(LengthVec3(p), la, la, "length");
    ExpectClose(ToD(NormalizeVec3(p)), {a[0] / la, a[1] / la, a[2] / la}, 1, "normalize");
    ExpectClose(CosineVec3(p, q), dot / scale, 1, "cosine");
    ExpectClose(ToD(ProjectVec3(p, q)), {b[0] * dot / (lb * lb), b[1] * dot / (lb * lb), b[2] * dot / (lb * lb)},
                la, "project");
    // t runs from -2 to 2, so this also extrapolates. The result can be as long as 3 |p| + 2 |q|,
    // which the scale (la + lb) * 3 covers.
    ExpectClose(ToD(LerpVec3(p, q, t)), {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])},
                (la + lb) * 3, "lerp");
    const Vec3 r = ReflectVec3(p, q);
    // A vector running against q is mirrored, one running along it yields zero. Between the two
    // thresholds nothing is checked, since float rounding may give the dot product the other sign
    // there.
    if (dot < -1e-3 * scale) {
      // q is not of unit length, so the usual factor 2 * dot is divided by its squared length.
      const double k = 2 * dot / (lb * lb);
      ExpectClose(ToD(r), {a[0] - k * b[0], a[1] - k * b[1], a[2] - k * b[2]}, la, "reflect");
    } else if (dot > 1e-3 * scale) {
      EXPECT_EQ(r, ZeroVec3());
    }
  }
}

TEST(viewer3d_EngineMath, MatrixOperationsMatchTheFormulasInDouble) {
  Rng rng;
  for (int n = 0; n < 200; ++n) {
    // Scale factors stay at 0.2 or above, which keeps the determinant well away from 0.
    const Vec3 s = rng.vec(0.2f, 3), t = rng.vec(), p = rng.vec();
    const float ax = rng(-4, 4), ay = rng(-4, 4), az = rng(-4, 4);
    // The order is scale, Y, Z, X, translation. The brackets differ from the reference product
    // below, which is allowed because matrix multiplication is associative; swapping factors is
    // not.
    const Matrix4 m = MultiplyMatrix(
        MultiplyMatrix(MultiplyMatrix(ScaleMatrix(s), RotationMatrix(kAxisY, ay)), RotationMatrix(kAxisZ, az)),
        MultiplyMatrix(RotationMatrix(kAxisX, ax), TranslationMatrix(t)));
    D4x4 sd{};
    sd[0][0] = s.X, sd[1][1] = s.Y, sd[2][2] = s.Z, sd[3][3] = 1;
    const D4x4 td = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {t.X, t.Y, t.Z, 1}}};
    const D4x4 md = Mul(Mul(Mul(Mul(sd, RotD(2, ay)), RotD(3, az)), RotD(1, ax)), td);
    const D4x4 got = ToD(m);
    // Translation entries reach 100, so the whole matrix is held to 1e-5 * 100 = 1e-3.
    for (size_t i = 0; i < 4; ++i)
      for (size_t j = 0; j < 4; ++j) ExpectClose(got[i][j], md[i][j], 100, "product");
    ExpectClose(ToD(TransformPoint(p, m)), Apply(ToD(p), md), 400, "transform");
    ExpectClose(DeterminantMatrix(m), Det(md), std::fabs(Det(md)), "determinant");

    // A rigid frame times its inverse is the identity.
    const Matrix4 rigid = MultiplyMatrix(MultiplyMatrix(RotationMatrix(kAxisZ, az), RotationMatrix(kAxisX, ax)),
                                         MultiplyMatrix(RotationMatrix(kAxisY, ay), TranslationMatrix(t)));
    const D4x4 id = ToD(MultiplyMatrix(rigid, InverseMatrix(rigid)));
    // In the last row, translation terms of up to about 100 cancel. Neighbouring floats between 64
    // and 128 are about 7.6e-6 apart, so a much tighter limit than 2e-5 would fail on rounding
    // alone.
    for (size_t i = 0; i < 4; ++i)
      for (size_t j = 0; j < 4; ++j) EXPECT_NEAR(id[i][j], i == j ? 1 : 0, 2e-5) << i << j;
  }
}

TEST(viewer3d_EngineMath, DocumentedCases) {
  EXPECT_EQ(NormalizeVec3(ZeroVec3()), ZeroVec3());
  EXPECT_EQ(CosineVec3(ZeroVec3(), MakeVec3(1, 0, 0)), 0);
  EXPECT_EQ(ReflectVec3(MakeVec3(0, 0, 1), MakeVec3(0, 0, 1)), ZeroVec3());
  // Here dot = -1, so k = -2 and (0, 0, -1) + 2 * (0, 0, 1) = (0, 0, 1).
  EXPECT_EQ(ReflectVec3(MakeVec3(0, 0, -1), MakeVec3(0, 0, 1)), MakeVec3(0, 0, 1));
  EXPECT_EQ(TransformPoint(MakeVec3(1, 2, 3), TranslationMatrix(MakeVec3(10, 20, 30))), MakeVec3(11, 22, 33));
  // Scale acts first, then the translation.
  EXPECT_EQ(TransformPoint(MakeVec3(1, 0, 0),
                           MultiplyMatrix(ScaleMatrix(MakeVec3(2, 2, 2)), TranslationMatrix(MakeVec3(1, 0, 0)))),
            MakeVec3(3, 0, 0));
  // The float nearest to pi / 2 has a cosine of about -4e-8, not 0, so X and Y need a tolerance.
  const Vec3 turned = TransformPoint(MakeVec3(1, 0, 0), RotationMatrix(kAxisZ, static_cast<float>(kPi / 2)));
  EXPECT_NEAR(turned.X, 0, 1e-7);
  EXPECT_NEAR(turned.Y, 1, 1e-7);
  // An axis number outside 1 to 3 yields the zero matrix, not the identity.
  EXPECT_EQ(RotationMatrix(4, 1.0f), ZeroMatrix());
  // The X angle is a roll about the direction itself, so it leaves (0, 0, 1) unchanged.
  EXPECT_EQ(DirectionFromAngles(MakeVec3(2.5f, 0, 0)), MakeVec3(0, 0, 1));
  // The heading comes back in Z and the tilt in Y: facing +X is a quarter turn from +Z, and a
  // direction sloping down at 45 degrees has a tilt of +pi / 4.
  const Vec3 a = AnglesFromDirection(MakeVec3(1, 0, 0));
  EXPECT_EQ(a.X, 0);
  EXPECT_EQ(a.Y, 0);
  EXPECT_NEAR(a.Z, kPi / 2, 1e-6);
  const Vec3 b = AnglesFromDirection(MakeVec3(0, -1, 1));
  EXPECT_NEAR(b.Y, kPi / 4, 1e-6);
  EXPECT_EQ(b.Z, 0);
  // An argument beyond 1 gives 0, where std::acos would give NaN.
  EXPECT_EQ(ArcCos(2), 0);
  EXPECT_EQ(ArcCos(1), 0);
  EXPECT_FLOAT_EQ(ArcCos(-1), 3.1415927f);
  EXPECT_NEAR(ArcCos(0.5f), kPi / 3, 1e-6);
  // Halves go to the even neighbour, so 2.5 becomes 2 and -1.5 becomes -2. The third component is
  // dropped.
  EXPECT_EQ(Vec3ToIntPoint(MakeVec3(2.5f, -1.5f, 9)), MakeIntPoint(2, -2));
  EXPECT_FLOAT_EQ(DegreesToRadians(180), 3.14159265358979f);
}

TEST(viewer3d_EngineMath, AnglesFromDirectionPointAlongTheDirection) {
  Rng rng;
  for (int n = 0; n < 300; ++n) {
    const Vec3 v = rng.vec();
    if (std::fabs(v.X) + std::fabs(v.Z) < 1) continue;  // near the vertical
    const Vec3 d = DirectionFromAngles(AnglesFromDirection(v));
    const D3 u = ToD(NormalizeVec3(v));
    // A scale of 10 allows 1e-4 per component, as the error passes through the angles and back.
    ExpectClose(ToD(d), u, 10, "direction");
  }
}

TEST(viewer3d_EngineMath, SingularMatricesInvertToZero) {
  EXPECT_EQ(InverseMatrix(ZeroMatrix()), ZeroMatrix());
  EXPECT_EQ(InverseMatrix(ScaleMatrix(MakeVec3(1, 0, 1))), ZeroMatrix());
  // The reciprocals 1/2, 1/4 and 1/8 are exact in float, so the next check can ask for equality.
  const Matrix4 inv = InverseMatrix(ScaleMatrix(MakeVec3(2, 4, 8)));
  EXPECT_EQ(TransformPoint(MakeVec3(2, 4, 8), inv), MakeVec3(1, 1, 1));
}

TEST(viewer3d_EngineMath, WholeNumbersRoundHalfEvenAndSaturate) {
  struct Case {
    double v;
    int32_t want;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Values outside the int32 range, infinity included, stop at the nearest limit, and NaN becomes
  // 0.
  const Case cases[] = {{0.5, 0},   {1.5, 2},       {-0.5, 0},          {-2.5, -2},         {2.4999, 2},
                        {1e12, INT32_MAX}, {-1e12, INT32_MIN}, {inf, INT32_MAX}, {std::nan(""), 0}};
  for (const Case& c : cases) EXPECT_EQ(RoundToInt32(c.v), c.want) << c.v;
  EXPECT_EQ(Vec3ToIntPoint(MakeVec3(std::numeric_limits<float>::infinity(), -3e10f, 0)),
            MakeIntPoint(INT32_MAX, INT32_MIN));
}

TEST(viewer3d_EngineMath, SpareOperations) {
  SeededRandom random(7);
  for (int n = 0; n < 100; ++n) {
    const Vec3 v = RandomVec3(random);
    EXPECT_LE(std::fabs(v.X), 1);
    const IntPoint p = RandomIntPoint(random);
    EXPECT_LE(std::abs(p.X), 1);
    const Vec3 a = RandomAngles(random);
    EXPECT_LE(std::fabs(a.Y), kPi);
  }
  EXPECT_EQ(Vec3Text(MakeVec3(1.5f, -2, 0)), "1.5\t-2\t0");
  EXPECT_EQ(MatrixText(IdentityMatrix()), "1\t0\t0\t0\r\n0\t1\t0\t0\r\n0\t0\t1\t0\r\n0\t0\t0\t1");
  EXPECT_EQ(RejectVec3(MakeVec3(3, 4, 0), MakeVec3(1, 0, 0)), MakeVec3(0, 4, 0));
  EXPECT_EQ(RecipIntPoint(MakeIntPoint(0, 2)), MakeIntPoint(0, 0));  // 1/2 rounds to even 0
  // The second component is 1.5 before rounding, and the even neighbour is 2.
  EXPECT_EQ(LerpIntPoint(MakeIntPoint(0, 0), MakeIntPoint(10, 3), 0.5f), MakeIntPoint(5, 2));
  // Where the ratio has no finite value the expected answer is 0, not infinity. The float cosine
  // here is tiny but not exactly 0, so an exact comparison with 0 inside Secant would not be
  // enough.
  EXPECT_EQ(Secant(static_cast<float>(kPi / 2)), 0);
  EXPECT_EQ(Cotangent(0), 0);
  EXPECT_NEAR(Cosecant(static_cast<float>(kPi / 6)), 2, 1e-6);
  // Base 1 has logarithm 0 and would be a zero divisor; the result is 0.
  EXPECT_EQ(LogBase(8, 1), 0);
  EXPECT_NEAR(LogBase(8, 2), 3, 1e-6);
  EXPECT_NEAR(ArcSin(0.5f), kPi / 6, 1e-6);
  EXPECT_NEAR(ArcSec(2), kPi / 3, 1e-6);
  EXPECT_NEAR(ArcSec(-2), 2 * kPi / 3, 1e-6);
  EXPECT_NEAR(ArcCosec(2), kPi / 6, 1e-6);
  EXPECT_NEAR(ArcCosec(-2), -kPi / 6, 1e-6);
  EXPECT_NEAR(ArcTanQuarter(1), 3 * kPi / 4, 1e-6);
  EXPECT_NEAR(RadiansToDegrees(static_cast<float>(kPi)), 180, 1e-4);
  const Vec3 o = OppositeAngles(MakeVec3(0, 0, 0));  // (0, 0, 1) turned back: (0, 0, -1)
  const Vec3 d = DirectionFromAngles(o);
  EXPECT_NEAR(d.Z, -1, 1e-6);
  EXPECT_NEAR(AngleTripleCosine(MakeVec3(0, 0, 0), o), -1, 1e-6);
  // A Z angle of 60 degrees points along (sin 60, 0, cos 60), whose cosine with (0, 0, 1) is 0.5.
  EXPECT_NEAR(ZeroAngleCosine(MakeVec3(0, 0, static_cast<float>(kPi / 3))), 0.5, 1e-6);
  // A shear plus a move: (1, 1, 1) goes to (1 + 3, 2 + 1, 1) = (4, 3, 1), and the inverse must
  // bring it back exactly.
  const Matrix4 m = MakeMatrix({1, 2, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {3, 0, 0, 1});
  EXPECT_EQ(TransformByInverse(TransformPoint(MakeVec3(1, 1, 1), m), m), MakeVec3(1, 1, 1));
  EXPECT_EQ(LerpMatrix(ZeroMatrix(), OnesMatrix(), 0.5f), ScaleMatrixBy(OnesMatrix(), 0.5f));
  EXPECT_EQ(SubMatrix(AddMatrix(m, OnesMatrix()), OnesMatrix()), m);
  EXPECT_EQ(TransposeMatrix(TransposeMatrix(m)), m);
}

}  // namespace
}  // namespace dorva::viewer3d
