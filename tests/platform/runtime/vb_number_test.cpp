/*
 * Tables of inputs pin down the Visual Basic number rules: rounding to 16-bit and 32-bit whole
 * numbers, rounding to decimals, integer division and Mod, whole parts, and narrowing to single
 * precision. A conversion comes in two forms, one that answers an unfit value with an empty
 * optional and one that throws LegacyError, and the rounding tables drive both from the same rows.
 * ErrorCodeOf turns a throw into a plain number, so failures are compared like results. Decimal
 * results are compared for exact equality, because the rounded value must be the very double that
 * the decimal literal denotes.
 */
#include "platform/runtime/vb_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <type_traits>

namespace dorva::vb {
namespace {

// Gives 0 when the call returns normally, so a missing error shows up as a mismatch with the
// expected code. An exception of another type is not caught here and fails the test by itself.
int ErrorCodeOf(auto&& call) {
  try {
    call();
  } catch (const LegacyError& e) {
    return e.code();
  }
  return 0;
}

TEST(VbNumberRounding, WholeNumbersGoToTheEvenNeighbour) {
  struct Case {
    double x;
    std::optional<int16_t> want;
  };
  // The range applies to the rounded value, not the input: 32767.5 goes to the even 32768 and no
  // longer fits, while -32768.5 goes to -32768 and does.
  const Case cases[] = {
      {0.5, 0},       {1.5, 2},         {2.5, 2},          {3.5, 4},         {-0.5, 0},
      {-1.5, -2},     {-2.5, -2},       {2.4999999, 2},    {2.5000001, 3},   {32766.5, 32766},
      {32767.4, 32767}, {32767.5, std::nullopt}, {-32768.5, -32768}, {-32769.5, std::nullopt},
      {1e10, std::nullopt}, {std::nan(""), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(ToInt16(c.x), c.want);
    if (c.want) {
      EXPECT_EQ(CInt(c.x), *c.want);
    } else {
      EXPECT_EQ(ErrorCodeOf([&] { CInt(c.x); }), kOverflow);
    }
  }
  EXPECT_EQ(RoundHalfEven(2.5f), 2.0f);
  EXPECT_EQ(RoundHalfEven(-3.5f), -4.0f);
}

TEST(VbNumberRounding, LongConversionRangeAndHalves) {
  struct Case {
    double x;
    std::optional<int32_t> want;
  };
  // All these halves are exact in a double. 2147483647.5 rounds to 2147483648, one past the
  // largest int32_t, but -2147483648.5 rounds to the even -2147483648 and fits.
  const Case cases[] = {
      {32767.5, 32768},
      {2147483646.5, 2147483646},
      {2147483647.5, std::nullopt},
      {-2147483648.5, -2147483648},
      {-2147483649.5, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(ToInt32(c.x), c.want);
    if (!c.want) {
      EXPECT_EQ(ErrorCodeOf([&] { CLng(c.x); }), kOverflow);
    }
  }
}

TEST(VbNumberRounding, DecimalsHalfEvenOnTheStoredBinaryValue) {
  struct Case {
    double x;
    int n;
    double want;
  };
  const Case cases[] = {
      {0.125, 2, 0.12},   // true half: even neighbour
      {0.375, 2, 0.38},
      {-0.125, 2, -0.12},
      {2.5, 0, 2.0},
      {-2.5, 0, -2.0},
      {2.675, 2, 2.67},   // stored just below the half
      {1.005, 2, 1.0},
      {8.345, 2, 8.35},   // stored just above the half
      {0.015, 2, 0.01},   // x * 100 rounds onto 1.5 exactly, the value is below
      {0.025, 2, 0.03},   // ... onto 2.5, the value is above
      {0.075, 2, 0.07},
      {1.23456, 3, 1.235},
      {123456789.125, 2, 123456789.12},
      {0.1, 30, 0.1},
      {1e20, 2, 1e20},
      {-7.0, 3, -7.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " to " << c.n);
    EXPECT_EQ(RoundDecimals(c.x, c.n), c.want);
  }
  EXPECT_EQ(ErrorCodeOf([] { RoundDecimals(1.5, -1); }), kInvalidProcedureCall);
}

// The fast path against an independent exact rounding (the fixed-point
// conversion of the standard library) over values near decimal halves.
TEST(VbNumberRounding, DecimalsAgreeWithExactFixedPointConversion) {
  std::mt19937_64 rng(12345);
  std::uniform_int_distribution<int64_t> whole(-10'000'000, 10'000'000);
  std::uniform_int_distribution<int> ulps(-3, 3);
  std::uniform_int_distribution<int> digits(0, 6);
  for (int i = 0; i < 20000; ++i) {
    const int n = digits(rng);
    // Builds a decimal half at the digit to be dropped: with n = 2 and a whole part of 267 this is
    // 267.5 / 100 = 2.675.
    double x = (static_cast<double>(whole(rng)) + 0.5) / std::pow(10.0, n);
    // Moves x up to three representable values off the half, upward for positive k and downward
    // for negative k, with k counting toward zero.
    for (int k = ulps(rng); k != 0; k += (k > 0 ? -1 : 1)) {
      x = std::nextafter(x, k > 0 ? INFINITY : -INFINITY);
    }
    char buf[64];
    // The text needs at most a sign, eight digits, a point and six decimals, so 64 characters are
    // ample. Reading it back gives the double nearest to the rounded decimal.
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, n);
    double want = 0;
    std::from_chars(buf, res.ptr, want);
    ASSERT_EQ(RoundDecimals(x, n), want) << x << " to " << n;
  }
}

TEST(VbNumberRounding, SingleDecimalsUseTheSinglesValue) {
  EXPECT_EQ(RoundDecimals(2.675f, 2), 2.67f);  // 2.6749999523... as a single
  EXPECT_EQ(RoundDecimals(0.125f, 2), 0.12f);
  EXPECT_EQ(RoundDecimals(1.5f, 0), 2.0f);
  static_assert(std::is_same_v<decltype(RoundDecimals(1.5f, 1)), float>);
  static_assert(std::is_same_v<decltype(RoundDecimals(3, 1)), double>);
}

TEST(VbNumberDivision, OperandsAreRoundedBeforeDividing) {
  struct Case {
    double a, b;
    int32_t quotient, remainder;
  };
  const Case cases[] = {
      {7.5, 2, 4, 0},      // 8 \ 2, 8 Mod 2
      {-7.5, 2, -4, 0},    // -8 \ 2
      {2.5, 1, 2, 0},      // 2 \ 1
      {6.5, 2.5, 3, 0},    // 6 \ 2
      {7, -2, -3, 1},      // truncation toward zero, remainder sign of a
      {-7, 2, -3, -1},
      {-7, 3, -2, -1},
      {10, 3.5, 2, 2},     // 10 \ 4
      {-2147483648.0, -1, 0, 0},  // quotient checked separately
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " \\ " << c.b);
    // The quotient would be 2147483648, which does not fit, yet the remainder is a valid 0. A
    // plain C++ % on these two int32_t values would be undefined.
    if (c.a != -2147483648.0) {
      EXPECT_EQ(IntDiv(c.a, c.b), c.quotient);
    }
    EXPECT_EQ(Mod(c.a, c.b), c.remainder);
  }
  EXPECT_EQ(ErrorCodeOf([] { IntDiv(-2147483648.0, -1); }), kOverflow);
  EXPECT_EQ(ErrorCodeOf([] { IntDiv(1, 0.4); }), kDivisionByZero);  // 0.4 rounds to 0
  EXPECT_EQ(ErrorCodeOf([] { Mod(1, 0.5); }), kDivisionByZero);     // 0.5 rounds to 0
  EXPECT_EQ(ErrorCodeOf([] { IntDiv(3e9, 1); }), kOverflow);
}

TEST(VbNumberWholePart, IntFloorsFixTruncates) {
  struct Case {
    double x, int_part, fix_part;
  };
  // A negative fraction tells the two apart: -2.5 floors to -3 and truncates to -2. For -0.1 the
  // comparison accepts either sign of zero from Fix.
  const Case cases[] = {{2.7, 2, 2}, {-2.5, -3, -2}, {-0.1, -1, 0}, {5, 5, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(Int(c.x), c.int_part) << c.x;
    EXPECT_EQ(Fix(c.x), c.fix_part) << c.x;
    EXPECT_EQ(Int(static_cast<float>(c.x)), static_cast<float>(c.int_part)) << c.x;
  }
  static_assert(std::is_same_v<decltype(Int(1.5f)), float>);
  static_assert(std::is_same_v<decltype(Fix(1.5)), double>);
}

TEST(VbNumberSingle, ConversionOverflowsInsteadOfInfinity) {
  EXPECT_EQ(CSng(0.1), 0.1f);
  // The input lies above FLT_MAX by less than half a step, so the overflow check has to look at
  // the rounded single, not at the double.
  EXPECT_EQ(CSng(3.40282356e38), FLT_MAX);  // rounds down onto the largest single
  EXPECT_EQ(ErrorCodeOf([] { CSng(1e39); }), kOverflow);
  EXPECT_EQ(ErrorCodeOf([] { CSng(-1e39); }), kOverflow);
  EXPECT_FALSE(ToSingle(1e39).has_value());
  EXPECT_EQ(StoreInt16(-32768.4), -32768);
  EXPECT_EQ(ErrorCodeOf([] { StoreInt16(40000); }), kOverflow);
}

}  // namespace
}  // namespace dorva::vb
