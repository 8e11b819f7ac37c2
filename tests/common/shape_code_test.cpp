/*
 * Runs one table of shape codes through the name, table-name, file-suffix, step-cut and validity
 * lookups, so that the five stay in step for codes 1 to 12 and for codes just outside that range.
 */
#include "common/shape_code.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

TEST(ShapeCode, NamesAndSuffixesInCodeOrder) {
  struct Case {
    int code;
    const char* name;
    const char* tableName;
    const char* suffix;
    bool step;
  };
  // Code 6 is the one row whose two names differ, Princess and Prince. Codes 0, 13 and -1 must
  // give empty strings instead of the text of a neighbouring code.
  const Case cases[] = {
      {1, "Brilliant", "Brilliant", "", false}, {2, "Marquise", "Marquise", "_m", false},
      {3, "Pear", "Pear", "_p", false},          {4, "Oval", "Oval", "_o", false},
      {5, "Heart", "Heart", "_h", false},        {6, "Princess", "Prince", "_r", false},
      {7, "Baguette", "Baguette", "_b", true},   {8, "Emerald", "Emerald", "_w", true},
      {9, "Triangle", "Triangle", "_t", true},   {10, "Radiant", "Radiant", "_n", true},
      {11, "Trilliant", "Trilliant", "_l", true}, {12, "SqrRad", "SqrRad", "_s", true},
      {0, "", "", "", false},                     {13, "", "", "", false},
      {-1, "", "", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShapeName(c.code), c.name) << c.code;
    EXPECT_EQ(TableShapeName(c.code), c.tableName) << c.code;
    EXPECT_EQ(ShapeFileSuffix(c.code), c.suffix) << c.code;
    EXPECT_EQ(IsStepCut(c.code), c.step) << c.code;
    EXPECT_EQ(IsValidShape(c.code), c.code >= 1 && c.code <= 12) << c.code;
  }
}

}  // namespace
}  // namespace dorva
