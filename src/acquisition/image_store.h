#pragma once
// ImageStore: 162 picture slots. 0..79 the views of one turn 4.5 degrees
// apart, 80 the closing or the top view, 81..161 the real photos. A slot is
// empty until a run fills it; a stopped run empties the slots it did not reach.
#include <array>
#include <optional>

#include "platform/raster/image.h"

namespace dorva::acquisition {

inline constexpr int kStoreSlots = 162;
inline constexpr int kPhotoBase = 81;

class ImageStore {
 public:
  bool Has(int slot) const { return InRange(slot) && slots_[slot].has_value(); }
  const raster::Image* Get(int slot) const { return Has(slot) ? &*slots_[slot] : nullptr; }
  void Set(int slot, raster::Image picture) {
    if (InRange(slot)) slots_[slot] = std::move(picture);
  }
  void Clear(int slot) {
    if (InRange(slot)) slots_[slot].reset();
  }
  void ClearRange(int first, int last) {
    for (int i = first; i <= last; ++i) Clear(i);
  }

 private:
  static bool InRange(int slot) { return slot >= 0 && slot < kStoreSlots; }
  std::array<std::optional<raster::Image>, kStoreSlots> slots_;
};

// The main window's hidden picture boxes the capture path works in.
struct CapturePictures {
  raster::Image Picture2;  // the grabbed frame
  raster::Image Picture3;  // the turned top view
  raster::Image Picture4;  // the ring picture, 768 x 576
};

}  // namespace dorva::acquisition
