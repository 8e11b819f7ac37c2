#pragma once
// One stored fit: the cut, its proportions, its size and placement and the
// yield. The same record holds the per-cut default proportions of the
// window's settings and the best-diameter placements.
#include <cstdint>

namespace dorva::fitting {

class clsFitResults {
 public:
  int16_t ShapeType = 0;  // cut code; 21 is the rectangular test model
  float Enlargement = 0;
  int16_t ShiftX = 0, ShiftY = 0, ShiftZ = 0;

  // A magnitude above 180 loses 360 once, with its sign: 190 -> -170, -200 -> 160.
  int16_t RotationX() const { return rotationX_; }
  int16_t RotationY() const { return rotationY_; }
  int16_t RotationZ() const { return rotationZ_; }
  void SetRotationX(int16_t degrees) { rotationX_ = Wrapped(degrees); }
  void SetRotationY(int16_t degrees) { rotationY_ = Wrapped(degrees); }
  void SetRotationZ(int16_t degrees) { rotationZ_ = Wrapped(degrees); }

  float MaxRadius = 0;
  float TopAngle = 0, BottomAngle = 0;
  float Girdle = 0;
  float AspectRatio = 0;
  float Taper = 0;
  float Corner = 0;
  float CrownHeight = 0;
  float Yield = 0;  // shape weight / rough weight

 private:
  static int16_t Wrapped(int16_t v) {
    if (v > 180) return static_cast<int16_t>(v - 360);
    if (v < -180) return static_cast<int16_t>(v + 360);
    return v;
  }
  int16_t rotationX_ = 0, rotationY_ = 0, rotationZ_ = 0;
};

}  // namespace dorva::fitting
