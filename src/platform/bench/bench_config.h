#pragma once
// "bench.txt": how the simulated bench is set up. One "key=value" a line,
// '#' starts a comment. Keys:
//   stone=FILE            the stone (default the shipped rough)
//   gauge=FILE            the calibration gauge (default the shipped one)
//   offset_x=, offset_y=  mm, the stone's offset from the axis
//   tilt=, tilt_axis=     degrees: tilt about the horizontal axis at that azimuth
//   pixels_per_mm=, axis_x=, base_row=, top_pixels_per_mm=, top_axis_x=, top_axis_y=
//   steps_per_eighth_turn=, turn_sense= (1 or -1), width=, height=
//   noise= (sigma, grey levels), seed=, laser_inverted= (0/1)
//   height_switch=, focus_switch= (half-steps from power-on to the home switch)
//   spindle_rpm=          the bruting machine's spindle while it turns (3000)
// The camera's scale, axis and plate not given are the bench's own (the
// bench constants), whatever a station's calibration says; its frame size
// and the turn's steps not given come from the calibration at start-up.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bench/bench_constants.h"

namespace dorva::bench {

// Past these a frame or a turn is no camera's or motor's: a frame side of
// 2048 pixels, an eighth of a turn of 100000 half-steps.
inline constexpr int32_t kMaxFrameSide = 2048;
inline constexpr int32_t kMaxStepsPerEighthTurn = 100000;

struct BenchConfig {
  std::string stone;
  std::string gauge;
  double offset_x = 0, offset_y = 0, tilt = 0, tilt_axis = 0;
  std::optional<double> pixels_per_mm, axis_x, base_row, top_pixels_per_mm, top_axis_x, top_axis_y;
  std::optional<int32_t> steps_per_eighth_turn, width, height;
  int turn_sense = 1;
  double noise = kNoiseSigma;
  uint32_t seed = 1;
  bool laser_inverted = false;
  int32_t height_switch = 300;
  int32_t focus_switch = 300;
  std::optional<double> spindle_rpm;
};

struct ParsedBenchConfig {
  BenchConfig config;
  // The first bad line, "\"bench.txt\", line 3: ..."; its key keeps its default.
  std::optional<std::string> problem;
};
ParsedBenchConfig ParseBenchConfig(std::string_view text, const std::string& name);

// The calibration values the bench falls back on (0 = not set). A station
// hands in only its frame size and steps (CalibrationSeedOf): the optics
// are the bench's own.
struct CalibrationSeed {
  double CaptureWidth = 0, CaptureHeight = 0;
  double PixelsPerMm = 0, TopPixelsPerMm = 0;
  double SideAxisX = 0, TopAxisX = 0, TopAxisY = 0;
  double BaseRow = 0;
  int32_t StepsPerEighthTurn = 0;
};

struct BenchGeometry {
  int32_t width = kCaptureWidth, height = kCaptureHeight;
  double pixels_per_mm = kPixelsPerMm;
  double axis_x = kSideAxisX;
  double base_row = kBaseRow;
  double top_pixels_per_mm = kPixelsPerMm;
  double top_axis_x = kTopAxisX, top_axis_y = kTopAxisY;
  int32_t steps_per_turn = 8 * kStepsPerEighthTurn;
  int turn_sense = 1;
};

// bench.txt first, then the calibration, then the bench constants; a turn of
// no steps (or fewer, or past the limit) counts 1600, a calibrated frame side
// past the limit is the bench's own.
BenchGeometry ResolveGeometry(const BenchConfig& config, const CalibrationSeed& calibration);

}  // namespace dorva::bench
