/*
 * Looks up a cut's name and file suffix in two arrays kept in ShapeCode order, where code 1 is
 * entry 0, and returns an empty view for a code outside 1 to 12.
 */
#include "common/shape_code.h"

#include <array>

namespace dorva {

namespace {
constexpr std::array<std::string_view, kShapeCount> kNames = {
    "Brilliant", "Marquise", "Pear", "Oval", "Heart", "Princess",
    "Baguette", "Emerald", "Triangle", "Radiant", "Trilliant", "SqrRad"};
constexpr std::array<std::string_view, kShapeCount> kSuffixes = {
    "", "_m", "_p", "_o", "_h", "_r", "_b", "_w", "_t", "_n", "_l", "_s"};
}  // namespace

std::string_view ShapeName(int code) { return IsValidShape(code) ? kNames[code - 1] : std::string_view(); }
std::string_view TableShapeName(int code) {
  if (code == static_cast<int>(ShapeCode::Princess)) return "Prince";
  return ShapeName(code);
}
// Brilliant and an invalid code both give an empty suffix.
std::string_view ShapeFileSuffix(int code) { return IsValidShape(code) ? kSuffixes[code - 1] : std::string_view(); }

}  // namespace dorva
