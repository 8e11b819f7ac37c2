#pragma once
// The simulated bench's own geometry: what the station template's
// calibration carries so that a fresh station measures the bench stones.
#include <cstdint>

namespace dorva::bench {

inline constexpr int32_t kCaptureWidth = 640;
inline constexpr int32_t kCaptureHeight = 480;
inline constexpr double kPixelsPerMm = 50.0;       // side and top camera alike
inline constexpr int32_t kStepsPerEighthTurn = 200;  // 1600 half-steps a turn
inline constexpr double kSideAxisX = 320.0;        // column of the turntable axis
inline constexpr int32_t kBaseRow = 400;           // row of the plate's top
inline constexpr double kTopAxisX = 320.0;
inline constexpr double kTopAxisY = 240.0;
// With no usable steps-per-turn figure the bench counts this many a turn.
inline constexpr int32_t kFallbackStepsPerTurn = 1600;

// Picture levels before the card's brightness and contrast (128 neutral).
inline constexpr double kGroundLevel = 230.0;  // back-lit ground
inline constexpr double kStoneLevel = 25.0;    // silhouette
inline constexpr double kDarkLevel = 8.0;      // ground with the lights off
inline constexpr double kLaserLevel = 245.0;   // peak of the laser band
inline constexpr double kNoiseSigma = 2.0;

inline constexpr char kBenchFileName[] = "bench.txt";
inline constexpr char kDefaultStone[] = "stones/rough-octahedron.obj";
inline constexpr char kDefaultGauge[] = "stones/gauge.obj";  // written by stones/make-gauge.py

}  // namespace dorva::bench
