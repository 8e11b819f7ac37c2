#pragma once
// A 3D point in picture units: X across, Y height, z depth. Points are
// shared by reference between vectors, polygons and their makers.
#include <memory>

namespace dorva::fitting {

struct clsPoint {
  float X = 0;
  float Y = 0;
  float z = 0;
};

using PointRef = std::shared_ptr<clsPoint>;

inline PointRef NewPoint(float x = 0, float y = 0, float z = 0) {
  return std::make_shared<clsPoint>(clsPoint{x, y, z});
}

inline bool SamePosition(const clsPoint& a, const clsPoint& b) { return a.X == b.X && a.Y == b.Y && a.z == b.z; }

}  // namespace dorva::fitting
