#include "shell/ui/shell_bruting_host.h"

#include <QApplication>

#include "acquisition/measure/edge_scan.h"
#include "planning/overlay/plan_overlay.h"
#include "planning/overlay/raster_canvas.h"
#include "shell/menus/menu_actions.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/qt_shell_windows.h"

namespace dorva::shell {

namespace {
constexpr char kDebugItem[] = "debgg";
}

// The overlay device's silhouette scan, on a measuring rig of its own over
// the station's devices and the host's Picture2.
class ShellBrutingHost::Scan : public acquisition::MeasureServices, public OverlayHost {
 public:
  explicit Scan(ShellBrutingHost& h)
      : h_(h),
        rig{h.c_.s,
            h.c_.op,
            h.devices_.io(),
            h.devices_.capture(),
            h.pictures_,
            *this,
            h.devices_.store(),
            h.scratch_,
            main_picture,
            &h.devices_.bench().memory()} {}
  double MainScaleWidth() const override { return h_.windows_.MainScaleWidth(); }
  double MainInnerHeight() const override { return h_.windows_.MainScaleHeight(); }

  ShellBrutingHost& h_;
  raster::Image main_picture;
  acquisition::MeasureRig rig;
};

ShellBrutingHost::ShellBrutingHost(ShellContext& c, StationDevices& devices, QtShellWindows& windows,
                                   acquisition::CaptureHost& pictures, const Clock& clock)
    : c_(c), devices_(devices), windows_(windows), pictures_(pictures), clock_(clock) {}

ShellBrutingHost::~ShellBrutingHost() = default;

void ShellBrutingHost::WriteOutputState() { devices_.WriteOutputState(); }
void ShellBrutingHost::StepMotor(int motor, int direction) { devices_.StepMotor(motor, direction); }
void ShellBrutingHost::WritePortByte(int32_t value) { devices_.WritePortByte(value); }
void ShellBrutingHost::DelayLoop(int32_t units) { devices_.DelayLoop(units); }

bool ShellBrutingHost::GrabFrame() { return devices_.capture().GrabFrame(scratch_.Picture2); }
bool ShellBrutingHost::OverlayGrab() { return devices_.capture().OverlayGrab(scratch_.Picture2); }
std::string ShellBrutingHost::SendMciCommand(const std::string& command) { return devices_.SendMciCommand(command); }

bool ShellBrutingHost::ScanSilhouetteMci() {
  if (!scan_) scan_ = std::make_unique<Scan>(*this);
  try {
    acquisition::ScanSilhouetteMci(scan_->rig);
  } catch (const acquisition::Unmeasurable&) {
    return false;
  }
  return true;
}

void ShellBrutingHost::SetCardLevels(int16_t brightness, int16_t contrast) {
  devices_.SetCardBrightness(brightness);
  devices_.SetCardContrast(contrast);
}

void ShellBrutingHost::StoreFrame(int slot, const raster::Image& picture) { devices_.store().Set(slot, picture); }

raster::PictureBox* ShellBrutingHost::MainPicture() {
  Main1* m = windows_.main1();
  return m ? &m->picture() : nullptr;
}

void ShellBrutingHost::MainPictureChanged() {
  if (Main1* m = windows_.main1()) m->Piicture1->update();
}

void ShellBrutingHost::ShowPictureWindow(const raster::Image& picture) {
  pictures_.ShowProgressWindow();
  pictures_.SetProgressWindowPicture(picture);
}

void ShellBrutingHost::SetPictureWindowProgress(int maximum, int value) {
  pictures_.SetProgressWindowRange(maximum, value);
}

void ShellBrutingHost::DrawPlanOverlay() {
  Main1* m = windows_.main1();
  if (!m) return;
  if (!scan_) scan_ = std::make_unique<Scan>(*this);
  RasterCanvas canvas(m->picture());
  dorva::DrawPlanOverlay(c_.s, canvas, *scan_, 1);
  m->Piicture1->update();
}

void ShellBrutingHost::SetLabelCaption(const std::string& window, const std::string& label, int index,
                                       const std::string& caption) {
  windows_.SetLabelCaption(window, label, index, caption);
}

void ShellBrutingHost::SetLabelVisible(const std::string& window, const std::string& label, int index, bool on) {
  windows_.SetLabelVisible(window, label, index, on);
}

void ShellBrutingHost::SetLabelColours(const std::string& window, const std::string& label, int index, int32_t back,
                                       int32_t fore) {
  windows_.SetLabelColours(window, label, index, back, fore);
}

bool ShellBrutingHost::DebugDisplay() const { return windows_.MenuChecked(kDebugItem, -1); }

void ShellBrutingHost::SetDebugDisplay(bool on) {
  if (DebugDisplay() != on) menus::DebugSwitch(c_);
}

void ShellBrutingHost::Beep() { QApplication::beep(); }

}  // namespace dorva::shell
