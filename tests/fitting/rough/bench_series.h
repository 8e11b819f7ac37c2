#pragma once
// A series as the bench's camera takes it: the 80 views of one turn, 4.5
// degrees apart, as 24-bit blue-green-red rows, top row first.
#include <cstdint>
#include <vector>

#include "platform/bench/virtual_camera.h"

namespace dorva::fitting::testviews {

inline std::vector<std::vector<uint8_t>> BenchSeries(bench::VirtualCamera& camera) {
  std::vector<std::vector<uint8_t>> frames;
  for (int k = 0; k < 80; ++k) {
    bench::CameraView view;
    view.angle = 4.5 * k;
    const raster::Image img = camera.Render(view);
    std::vector<uint8_t> bgr(static_cast<size_t>(img.Width()) * img.Height() * 3);
    for (size_t i = 0; i < img.Pixels().size(); ++i) {
      const raster::Colour c = img.Pixels()[i];
      bgr[3 * i] = static_cast<uint8_t>(c >> 16), bgr[3 * i + 1] = static_cast<uint8_t>(c >> 8);
      bgr[3 * i + 2] = static_cast<uint8_t>(c);
    }
    frames.push_back(std::move(bgr));
  }
  return frames;
}

}  // namespace dorva::fitting::testviews
