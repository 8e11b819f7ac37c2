#pragma once
// The bench stone: a Wavefront OBJ file in mm ("v x y z", optional "f"
// faces with 1-based indices, other lines ignored), axis = z.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/result.h"

namespace dorva::bench {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

struct StoneModel {
  std::vector<Vec3> vertices;
  std::vector<std::array<int32_t, 3>> triangles;  // 0-based; polygons arrive fanned
  // True when every edge joins exactly two faces running opposite ways, so the
  // faces turned away from a camera can be left out of a silhouette.
  bool closed = false;
  bool empty() const { return vertices.empty(); }
};

// Errors name the file and the line: "\"rough.obj\", line 7: bad vertex".
Result<StoneModel> ParseObj(std::string_view text, const std::string& name);
Result<StoneModel> ReadObjFile(const std::filesystem::path& file);

// Where the stone sits: tilted by tilt degrees about the horizontal axis at
// azimuth tilt_axis, moved by the offset, lowest vertex on the plate (z = 0).
struct Placement {
  double offset_x = 0;  // mm
  double offset_y = 0;
  double tilt = 0;       // degrees
  double tilt_axis = 0;  // degrees
};
StoneModel PlaceOnPlate(const StoneModel& stone, const Placement& placement);

// An upright prism of `sides` sides about the axis, closed, from z = 0 to
// `height` (mm): a plain stone whose girdle the bruting wheel takes down.
StoneModel Prism(double radius, double height, int sides = 48);
// The model as OBJ text, faces 1-based.
std::string ObjText(const StoneModel& stone);

// Largest distance of a vertex from the axis, mm.
double MaxRadius(const StoneModel& stone);

}  // namespace dorva::bench
