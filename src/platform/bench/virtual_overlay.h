#pragma once
// The simulated overlay device "vb": answers every command the capture path
// sends it, freezes and saves frames ("1.bmp" into the current folder), fills
// RGB row buffers by handle, and fails commands on request.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/port/capture_device.h"
#include "platform/raster/image.h"

namespace dorva::bench {

class VirtualOverlay : public port::OverlayDevice {
 public:
  enum Code : uint32_t {
    kUnknownCommand = 256,
    kNotOpen = 257,
    kBadParameter = 258,
    kCannotWrite = 259,
    kBadHandle = 260,
  };

  VirtualOverlay(std::function<raster::Image()> live_frame, std::function<std::filesystem::path()> current_folder,
                 port::GlobalMemory& memory);

  uint32_t SendString(const std::string& command, std::string& reply) override;
  std::string ErrorString(uint32_t code) override;
  bool CopyDisplay(raster::Image& into) override;

  // The next `count` commands that start with `prefix` fail with `code`.
  void InjectError(std::string prefix, uint32_t code, int count = 1);

  const std::vector<std::string>& received() const { return received_; }
  bool is_open() const { return open_; }
  bool frozen() const { return frozen_; }
  int setting(const std::string& name) const;

 private:
  uint32_t Run(const std::vector<std::string>& words, std::string& reply);
  raster::Image Frame() const { return frozen_ ? held_ : live_(); }

  std::function<raster::Image()> live_;
  std::function<std::filesystem::path()> folder_;
  port::GlobalMemory& memory_;
  struct Injection {
    std::string prefix;
    uint32_t code;
    int count;
  };
  std::vector<Injection> injections_;
  std::vector<std::string> received_;
  std::map<std::string, int> settings_;
  bool open_ = false;
  bool frozen_ = false;
  raster::Image held_;
};

}  // namespace dorva::bench
