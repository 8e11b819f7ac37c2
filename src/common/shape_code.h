#pragma once
// The twelve cuts, their names and the suffixes of their settings files.
#include <cstdint>
#include <string_view>

namespace dorva {

enum class ShapeCode : int16_t {
  Brilliant = 1, Marquise = 2, Pear = 3, Oval = 4, Heart = 5, Princess = 6,
  Baguette = 7, Emerald = 8, Triangle = 9, Radiant = 10, Trilliant = 11, SqrRad = 12,
};

constexpr int kShapeCount = 12;

// "Brilliant", "Marquise", ...; "" outside 1..12.
std::string_view ShapeName(int code);
// The text the per-shape table windows put into ShapeName: as ShapeName()
// but "Prince" for the princess (the reports print its first 7 characters).
std::string_view TableShapeName(int code);
// "", "_m", "_p", "_o", "_h", "_r", "_b", "_w", "_t", "_n", "_l", "_s"; "" outside 1..12.
std::string_view ShapeFileSuffix(int code);
inline bool IsValidShape(int code) { return code >= 1 && code <= kShapeCount; }
// Step cuts (7..12) hold the pavilion depth in % in BottomAngle.
inline bool IsStepCut(int code) { return code >= 7 && code <= 12; }

}  // namespace dorva
