#pragma once
// The simulated camera: renders the bench stone as the side camera (the
// orthographic projection at the turntable angle) or the top camera sees it,
// dark on the back-lit ground, or, with the lights off and the laser on, the
// laser light-section band; on the fancy bruter, lit from the front, bright
// on a dark ground. Pixel (c, r) covers [c, c+1) x [r, r+1); the
// axis column, the plate's row and the top camera's centre lie at their
// pixels' centres (c + 0.5, r + 0.5), where the calibration puts them; edges
// are area-coverage; seeded noise; the card's levels act linearly.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/bench/bench_config.h"
#include "platform/bench/stone_model.h"
#include "platform/raster/image.h"

namespace dorva::bench {

struct CameraView {
  double angle = 0;      // turntable angle, degrees
  bool top = false;      // the top camera (view selector bit 4)
  bool laser_band = false;
  double clip_radius = INFINITY;  // mm from the axis left by bruting
  // The fancy bruter's front lamp: the stone bright on a dark ground.
  bool front_lit = false;
  // The bench's lights off: a dark frame, no silhouette.
  bool lights = true;
  int brightness = 128;  // the card's levels, 128 neutral
  int contrast = 128;
};

class VirtualCamera {
 public:
  // The laser sheet meets the side camera's line of sight at this angle.
  static constexpr double kLaserSheetDegrees = 30.0;

  VirtualCamera(StoneModel placed, const BenchGeometry& geometry, double noise_sigma, uint32_t seed);

  // A new frame. Its noise follows from the seed, the view and how many
  // frames of that view came before: the next frame of a view has its own
  // noise, and a run of views repeats whatever other views came between.
  void Render(const CameraView& view, raster::Image& frame);
  raster::Image Render(const CameraView& view);

  // Silhouette coverage 0..1 per pixel, row by row (no levels, no noise).
  std::vector<float> Coverage(const CameraView& view) const;
  // Column of the laser band's centre per row (the column number of the pixel
  // it centres on), NaN where the sheet meets nothing.
  std::vector<double> LaserBandCentres(const CameraView& view) const;

  const BenchGeometry& geometry() const { return geometry_; }
  const StoneModel& stone() const { return stone_; }
  double max_radius() const { return max_radius_; }

 private:
  struct Edge {
    double x0, y0, x1, y1;  // y0 < y1
    int dir;                // winding change when crossed
  };
  struct EdgeNeighbour {
    int32_t triangle = -1;    // the face across this edge, -1 none (or shared by more)
    bool opposite = false;    // it runs this edge the other way
  };
  void BuildNeighbours();
  size_t NoiseOffset(const CameraView& view);
  // Outline edges of the projected stone whose non-zero winding is its silhouette.
  std::vector<Edge> OutlineEdges(const CameraView& view) const;
  // Row-by-row coverage of the outline into `cov` rows [r0, r1).
  void RasterizeRows(std::vector<Edge> edges, double clipLo, double clipHi, std::vector<float>& cov,
                     int32_t& r0, int32_t& r1) const;
  double ClipLow(const CameraView& view) const;
  double ClipHigh(const CameraView& view) const;

  StoneModel stone_;
  BenchGeometry geometry_;
  double noise_sigma_;
  std::vector<EdgeNeighbour> neighbours_;  // 3 per triangle
  std::vector<int8_t> noise_;
  uint64_t seed_;
  std::unordered_map<uint64_t, uint64_t> frames_of_view_;
  std::vector<float> cov_;  // the coverage of the frame being rendered
  double max_radius_ = 0;
};

}  // namespace dorva::bench
