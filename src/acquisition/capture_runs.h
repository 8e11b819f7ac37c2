#pragma once
// The capture runs that fill ImageStore (the view turn, the real photos, the
// top view, the ring series), the series written as JPEG files, and the
// stored frames shown as the view angle changes.
#include <functional>
#include <string>

#include "acquisition/capture_device.h"
#include "acquisition/capture_host.h"
#include "acquisition/image_store.h"
#include "acquisition/machine_io.h"
#include "platform/image/dib_section.h"

namespace dorva::acquisition {

inline constexpr int kJpegQuality = 90;
inline constexpr char kTemporaryJpeg[] = "u9.jpg";
inline constexpr char kFirstFrameFailed[] = "Failed !!! ";
inline constexpr char kFrameFailedPrefix[] = "Failed to save the picture to the file: '";
inline constexpr char kRealImagesPrompt[] = "For Real Images ------ Please adjust the Lights and then press Enter ";
inline constexpr char kTopViewPrompt[] = "For the Top-View ---- Please Adjust the Lights and then press Enter ";
inline constexpr int kRingWidth = 768, kRingHeight = 576, kRingLeft = 59, kRingTop = 48;

// The view key "E" where no dispatcher is wired: flips SideView and the
// view selector bit 4 (set for the top view) and writes the port.
void ToggleSideTopView(SharedState& s, MachineIo& io);

class CaptureRuns {
 public:
  CaptureRuns(SharedState& state, MachineIo& io, CaptureChannel& capture, ImageStore& store,
              CapturePictures& pictures, CaptureHost& host, const PathLayer& paths, Operator& op);

  // The plain-key dispatcher as the runs call it ("E", and code 1 = refresh).
  std::function<void(int code)> char_key_command;

  void CaptureImageSeries();
  // The photo turn into slots 81..161; false when it stopped.
  bool CaptureRealPhotos();
  void CaptureRingSeries();
  // Slots 0..80 (and 81..160 with real photos) as "<slot>.jpg" in the current
  // folder; empty slots are skipped.
  void SaveImageSeries(const std::string& folder);
  bool SaveSeriesImage();
  void ShowFrameAtAngle();
  void RotateTopImage();

  image::cDIBSection& SharedDib() { return shared_dib_; }

 private:
  enum class Turn { kDone, kFirstFrameFailed, kStopped };
  Turn RunTurn(int firstSlot);
  // Grab into the slot, write the temporary JPEG, read it back. False when
  // no frame came; jpegFailed tells the write failed (the slot keeps the grab).
  bool CaptureSlot(int slot, bool& jpegFailed);
  void TurnHalfSteps(int32_t count);
  int32_t HalfStepsPerTurn() const;
  void AbortTurn(int firstUnreached, int lastSlot);
  void RestoreVacuum();
  void SetVacuumOn();
  void EnableTimer2IfReader();
  std::filesystem::path RingPicture(int k) const;
  void ShowSlot(int slot);

  SharedState& s_;
  MachineIo& io_;
  CaptureChannel& capture_;
  ImageStore& store_;
  CapturePictures& pics_;
  CaptureHost& host_;
  const PathLayer& paths_;
  Operator& op_;
  image::cDIBSection shared_dib_;
  bool vacuum_was_off_ = false;
};

}  // namespace dorva::acquisition
