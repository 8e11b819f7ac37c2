#include "common/shape_code.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

TEST(ShapeCode, NamesAndSuffixesInCodeOrder) {
  const char* suffixes[] = {"", "_m", "_p", "_o", "_h", "_r", "_b", "_w", "_t", "_n", "_l", "_s"};
  for (int code = 1; code <= kShapeCount; ++code) EXPECT_EQ(ShapeFileSuffix(code), suffixes[code - 1]) << code;
  EXPECT_EQ(ShapeName(1), "Brilliant");
  EXPECT_EQ(ShapeName(12), "SqrRad");
  EXPECT_EQ(ShapeName(0), "");
  EXPECT_EQ(ShapeFileSuffix(13), "");
}

}  // namespace
}  // namespace dorva
