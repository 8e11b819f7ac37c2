#pragma once
// What the measuring code works with: the shared state, the machine and
// the capture channel of this room, the window-free host of the runs, the
// picture store and the neighbours it calls (planning, dispatchers, main
// window). The shell hands in the real neighbours; tests a recording fake.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "acquisition/capture_device.h"
#include "acquisition/capture_host.h"
#include "acquisition/image_store.h"
#include "acquisition/machine_io.h"
#include "common/shared_state.h"
#include "platform/operator/operator.h"
#include "platform/port/capture_device.h"
#include "platform/raster/image.h"

namespace dorva::acquisition {

class MeasureServices {
 public:
  virtual ~MeasureServices() = default;

  // Main window: its inner drawing width (ScaleWidth, picture units), a line
  // in a palette colour 0..15 on the main picture, hiding the scratch picture
  // Picture2, and the capture window's frame copy to the clipboard.
  virtual double MainScaleWidth() const = 0;
  virtual void DrawLine(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, int /*colour*/) {}
  virtual void HideScratchPicture() {}
  virtual void CopyFrameToClipboard() {}

  // Planning: the proportion refresh, the table and weight of the current
  // plan, the plan view reset and the plan placed on the silhouette.
  virtual void RefreshProportions() {}
  virtual void ComputeTableAndWeight() {}
  virtual void ResetPlanView() {}
  virtual void AutoPlacePlan() {}

  // Dispatchers: a typed character; a key code with its shift state.
  virtual void CharKeyCommand(int /*code*/) {}
  virtual void HotKeyCommand(int /*key_code*/, int /*shift*/) {}

  // Parameter window label Lab1(index).
  virtual void SetLab1(int /*index*/, const std::string& /*text*/) {}

  // Loading and unloading the calibration editor, which writes the record.
  virtual void SaveCalibrationRecord() {}
};

struct MeasureRig {
  SharedState& s;
  Operator& op;
  MachineIo& io;
  CaptureChannel& capture;
  CaptureHost& host;
  MeasureServices& services;
  ImageStore& store;
  CapturePictures& pictures;    // Picture2 is the scratch picture every scan reads
  raster::Image& main_picture;  // what the main picture holds: a still frame or a stored view
  port::GlobalMemory* memory = nullptr;  // the overlay device's row buffers
};

// Thrown inside a measuring step when a row or a value leaves what the
// arrays or a whole number can hold; the step's entry turns it into the
// failure report. Never leaves this room.
struct Unmeasurable {};

using EdgeArray = std::array<double, AcquisitionState::kEdgeRows>;

// The array entry of a row (rounded halves to even); outside the arrays the
// view cannot be measured.
inline int32_t EdgeIndex(double row) {
  if (!std::isfinite(row)) throw Unmeasurable{};
  const double r = std::nearbyint(row);
  if (r < 0 || r >= AcquisitionState::kEdgeRows) throw Unmeasurable{};
  return static_cast<int32_t>(r);
}
inline double EdgeAt(const EdgeArray& a, double row) { return a[static_cast<size_t>(EdgeIndex(row))]; }

// A product that must be a whole number: rounded halves to even; beyond the
// 32-bit range (or not a number) the view cannot be measured.
inline double WholeOrFail(double x) {
  if (!std::isfinite(x) || std::fabs(x) > 2147483647.0) throw Unmeasurable{};
  return std::nearbyint(x);
}

// Degrees and radians through the legacy factor.
inline double Rad(const SharedState& s, double degrees) { return degrees * s.DegToRad; }
inline double Deg(const SharedState& s, double radians) { return radians / s.DegToRad; }

}  // namespace dorva::acquisition
