#pragma once
// What the bruting machine needs around it: the port and its waits, the
// clock, the camera's frames into the scratch picture Picture2, the picture
// store, the main picture and the run-over picture window, the plan
// overlay and the refresh key, the labels of the panel (main16) and the
// Parameter window (main11), the debug menu item and the beep. The shell
// answers it over its windows and the station's devices; tests hand in a
// recording fake over the bench.
#include <cstdint>
#include <string>

#include "platform/raster/image.h"
#include "platform/raster/picture_box.h"

namespace dorva::machine {

class BrutingHost {
 public:
  virtual ~BrutingHost() = default;

  // ---- port, waits, clock ----
  virtual void WriteOutputState() = 0;
  virtual void StepMotor(int motor, int direction) = 0;
  virtual void WritePortByte(int32_t value) = 0;
  virtual void DelayLoop(int32_t units) = 0;
  // Monotonic clock seconds; every run duration is taken from it.
  virtual double Now() = 0;

  // ---- camera ----
  // The scratch picture the checks read.
  virtual raster::Image& Picture2() = 0;
  // A capture-window frame into Picture2; false when none could be had.
  virtual bool GrabFrame() = 0;
  // The overlay device's frame ("1.bmp") into Picture2; false when none.
  virtual bool OverlayGrab() = 0;
  virtual std::string SendMciCommand(const std::string& command) = 0;
  // The overlay device's silhouette scan into the edge arrays and the
  // profile points; false when the device gave no rows.
  virtual bool ScanSilhouetteMci() = 0;
  virtual void SetCardLevels(int16_t brightness, int16_t contrast) = 0;

  // ---- pictures ----
  virtual void StoreFrame(int slot, const raster::Image& picture) = 0;
  virtual void ShowOnMainPicture(const raster::Image& picture) = 0;
  virtual void ClearMainPicture() = 0;
  // The main picture's box for the bruting circle and the band marks; null
  // without a main window.
  virtual raster::PictureBox* MainPicture() = 0;
  // What was drawn on that box shown.
  virtual void MainPictureChanged() = 0;
  // The picture window mains1 over the main window with this picture; its
  // progress bar (maximum, value; hidden with maximum 0).
  virtual void ShowPictureWindow(const raster::Image& picture) = 0;
  virtual void SetPictureWindowProgress(int maximum, int value) = 0;
  virtual void UnloadPictureWindow() = 0;
  // The scratch picture Picture2 shown (capture mode of a check) or hidden.
  virtual void ShowScratchPicture(bool on) = 0;

  // ---- neighbours ----
  virtual void DrawPlanOverlay() = 0;  // plan colours
  virtual void CharKeyCommand(int character) = 0;

  // ---- windows ----
  // Labels by window, name and index (-1 for a single label); colours
  // 0x00BBGGRR, a negative one kept.
  virtual void SetLabelCaption(const std::string& window, const std::string& label, int index,
                               const std::string& caption) = 0;
  virtual void SetLabelVisible(const std::string& window, const std::string& label, int index, bool on) = 0;
  virtual void SetLabelColours(const std::string& window, const std::string& label, int index, int32_t back,
                               int32_t fore) = 0;
  // The main window's debug item ("Show & Debgg" / "Hide & Debgg").
  virtual bool DebugDisplay() const = 0;
  virtual void SetDebugDisplay(bool on) = 0;
  virtual void Beep() = 0;
};

}  // namespace dorva::machine
