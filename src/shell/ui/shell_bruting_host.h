#pragma once
// The bruting machine's host over the shell: the port, the clock and the
// camera of the station's devices, Picture2 of its own, the main window's
// picture and its picture window mains1, the planning room's overlay, the
// dispatchers and the windows' labels and menus.
#include <memory>

#include "acquisition/capture_host.h"
#include "acquisition/image_store.h"
#include "machine/bruting_host.h"
#include "platform/runtime/clock.h"
#include "shell/startup/shell_context.h"

namespace dorva::shell {

class QtShellWindows;
class StationDevices;

class ShellBrutingHost : public machine::BrutingHost {
 public:
  ShellBrutingHost(ShellContext& c, StationDevices& devices, QtShellWindows& windows,
                   acquisition::CaptureHost& pictures, const Clock& clock);
  ~ShellBrutingHost() override;

  void WriteOutputState() override;
  void StepMotor(int motor, int direction) override;
  void WritePortByte(int32_t value) override;
  void DelayLoop(int32_t units) override;
  double Now() override { return clock_.Now(); }

  raster::Image& Picture2() override { return scratch_.Picture2; }
  bool GrabFrame() override;
  bool OverlayGrab() override;
  std::string SendMciCommand(const std::string& command) override;
  bool ScanSilhouetteMci() override;
  void SetCardLevels(int16_t brightness, int16_t contrast) override;

  void StoreFrame(int slot, const raster::Image& picture) override;
  void ShowOnMainPicture(const raster::Image& picture) override { pictures_.ShowOnMainPicture(picture); }
  void ClearMainPicture() override { pictures_.ClearMainPicture(); }
  raster::PictureBox* MainPicture() override;
  void MainPictureChanged() override;
  void ShowPictureWindow(const raster::Image& picture) override;
  void SetPictureWindowProgress(int maximum, int value) override;
  void UnloadPictureWindow() override { pictures_.UnloadProgressWindow(); }
  void ShowScratchPicture(bool) override {}

  void DrawPlanOverlay() override;
  void CharKeyCommand(int character) override { c_.dispatcher().CharKeyCommand(character); }

  void SetLabelCaption(const std::string& window, const std::string& label, int index,
                       const std::string& caption) override;
  void SetLabelVisible(const std::string& window, const std::string& label, int index, bool on) override;
  void SetLabelColours(const std::string& window, const std::string& label, int index, int32_t back,
                       int32_t fore) override;
  bool DebugDisplay() const override;
  void SetDebugDisplay(bool on) override;
  void Beep() override;

 private:
  class Scan;

  ShellContext& c_;
  StationDevices& devices_;
  QtShellWindows& windows_;
  acquisition::CaptureHost& pictures_;
  const Clock& clock_;
  acquisition::CapturePictures scratch_;
  std::unique_ptr<Scan> scan_;
};

}  // namespace dorva::shell
