#pragma once
// The camera side of the bench as the capture path sees it: the capture
// window's driver, the capture card's levels and the overlay device's
// command strings, with the memory blocks that device fills by handle.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/raster/image.h"

namespace dorva::port {

// The capture window's driver: connect, overlay and the frame copy (the
// copy lands in a picture, not on the clipboard).
class CaptureDriver {
 public:
  virtual ~CaptureDriver() = default;
  virtual bool DriverConnect(int index) = 0;
  virtual bool DriverDisconnect() = 0;
  virtual bool SetOverlay(bool on) = 0;
  virtual bool CopyFrame(raster::Image& into) = 0;
};

// The capture card's brightness and contrast (0..255, 128 neutral).
class CaptureCard {
 public:
  virtual ~CaptureCard() = default;
  virtual void SetBrightness(int16_t value) = 0;
  virtual void SetContrast(int16_t value) = 0;
};

// Movable memory blocks named by handle, as the overlay device's row
// buffer command expects them.
class GlobalMemory {
 public:
  uint32_t Alloc(size_t bytes) {
    uint32_t h = next_++;
    blocks_[h].assign(bytes, 0);
    return h;
  }
  std::span<uint8_t> Lock(uint32_t handle) {
    auto it = blocks_.find(handle);
    return it == blocks_.end() ? std::span<uint8_t>() : std::span<uint8_t>(it->second);
  }
  void Free(uint32_t handle) { blocks_.erase(handle); }

 private:
  uint32_t next_ = 0x1000;
  std::map<uint32_t, std::vector<uint8_t>> blocks_;
};

// A device driven by command strings: 0 and a reply, or an error code whose
// text the device gives.
class OverlayDevice {
 public:
  virtual ~OverlayDevice() = default;
  virtual uint32_t SendString(const std::string& command, std::string& reply) = 0;
  virtual std::string ErrorString(uint32_t code) = 0;
  // The picture the device shows in its window now (the held frame while it
  // is frozen); false when it shows none.
  virtual bool CopyDisplay(raster::Image& /*into*/) { return false; }
};

}  // namespace dorva::port
