#pragma once
// Pieces of clsFitter shared by its source files.
#include <cmath>
#include <string>

#include "fitting/fit/cls_fitter.h"

namespace dorva::fitting {

// Marks the fitter busy for one public search; a search that finds it busy
// was started from the running one's event pump and returns at once.
class clsFitter::BusyScope {
 public:
  explicit BusyScope(clsFitter& f) : f_(f) { f_.busy_ = true; }
  ~BusyScope() { f_.busy_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  clsFitter& f_;
};

// The best run of a sequence so far, as the plan held it after the run.
struct clsFitter::KeptBest {
  bool any = false;
  float Weight = 0, Diameter = 0, SideX = 0, SideY = 0, TopY = 0;
  int16_t RotationY = 0, RotationZ = 0, RotationX = 0;
  int row = 0;  // the preset row of the preset search
};

// The current plan's fitted values at the start of a sequence, put back
// when the sequence keeps no run.
struct clsFitter::PlanSnapshot {
  int16_t ShapeType = 0;
  double Diameter = 0, AspectRatio = 0, BottomAngle = 0, CrownHeight = 0, Girdle = 0;
  float TopAngle = 0, TotalDepth = 0, TablePercent = 0;
  double TaperAngle = 0, Corner = 0, RotationX = 0, RotationY = 0, RotationZ = 0;
  double SideX = 0, SideY = 0, TopY = 0, Weight = 0;
  std::string GradeName;

  static PlanSnapshot Take(const SharedState& s);
  void Put(SharedState& s) const;
};

// Whole-number x and z of a placed point, or false beyond the 16-bit range.
inline bool WholeXZ(const clsPoint& p, int16_t& x, int16_t& z) {
  const float rx = std::nearbyint(p.X), rz = std::nearbyint(p.z);
  if (!(rx >= -32768.0f && rx <= 32767.0f && rz >= -32768.0f && rz <= 32767.0f)) return false;
  x = static_cast<int16_t>(rx);
  z = static_cast<int16_t>(rz);
  return true;
}

// Whole-number height of a placed point, or false beyond the 32-bit range.
inline bool WholeY(const clsPoint& p, int32_t& y) {
  const double r = std::nearbyint(static_cast<double>(p.Y));
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return false;
  y = static_cast<int32_t>(r);
  return true;
}

inline int16_t Clamp16(int32_t v) { return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

}  // namespace dorva::fitting
