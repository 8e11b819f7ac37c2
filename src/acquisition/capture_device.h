#pragma once
// The two routes of the camera picture: the capture window with its driver
// (route 0; a frame goes straight into Picture2) and the overlay device "vb"
// driven by command strings (route 1). Also the card's brightness and
// contrast, and the return to live video after a still picture.
#include <cstdint>
#include <string>

#include "acquisition/machine_io.h"
#include "common/shared_state.h"
#include "platform/operator/operator.h"
#include "platform/port/capture_device.h"
#include "platform/raster/image.h"
#include "platform/runtime/path_layer.h"

namespace dorva::acquisition {

inline constexpr char kCaptureWindowTitle[] = "DORVA VIDEO WINDOW";
inline constexpr char kNoCaptureDriver[] =
    "The capture driver did not connect: there is no camera picture to grab.";

// The window that shows the live video; the Qt form implements it.
class CaptureWindowView {
 public:
  virtual ~CaptureWindowView() = default;
  // Makes the visible child window; returns its handle (non-zero).
  virtual int32_t Create(const std::string& title, int32_t x, int32_t y, int32_t width, int32_t height) = 0;
  virtual void Destroy() = 0;
};

struct CaptureDevices {
  port::CaptureDriver* driver = nullptr;    // route 0
  port::OverlayDevice* overlay = nullptr;   // route 1
  port::CaptureCard* card = nullptr;
  CaptureWindowView* window = nullptr;      // none: the window is only a handle
};

class CaptureChannel {
 public:
  CaptureChannel(SharedState& state, const CaptureDevices& devices, Operator& op, const PathLayer& paths)
      : s_(state), d_(devices), op_(op), paths_(paths) {}

  // Route 0 at start-up: the window, then driver 0, then the overlay. A
  // failed connect is reported once; the window stays, without video.
  void OpenCaptureWindow();
  void CloseCaptureWindow();
  // The current frame into Picture2. False (Picture2 kept) without a
  // connected driver or when the copy fails; the first failure is reported.
  bool GrabFrame(raster::Image& picture2);

  // One command to the overlay device; "" on route 0, "ERR" after showing
  // "MCI Error" with the command and the device's text.
  std::string SendMciCommand(const std::string& command);
  // The overlay grab: freeze, save "1.bmp" in the current folder, load it,
  // unfreeze. False when "1.bmp" could not be read.
  bool OverlayGrab(raster::Image& into);
  // What the live video shows now, without a report: the capture window's
  // frame while its driver is connected, or the overlay device's picture.
  bool LiveDisplay(raster::Image& into);

  void SetCardBrightness(double value);
  void SetCardContrast(double value);
  void ApplyMeasurePreset();
  void ApplyLivePreset();

  SharedState& state() { return s_; }
  Operator& op() { return op_; }
  const PathLayer& paths() const { return paths_; }

 private:
  void ReportNoDriver();

  SharedState& s_;
  CaptureDevices d_;
  Operator& op_;
  const PathLayer& paths_;
};

// After "&Go": the overlay unfrozen, OutputLatch written three times (no
// phases) unless this is the bruting machine.
void ResumeLiveVideo(CaptureChannel& capture, MachineIo& io);

}  // namespace dorva::acquisition
