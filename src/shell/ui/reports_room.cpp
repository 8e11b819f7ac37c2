#include "shell/ui/reports_room.h"

#include "planning/grading.h"
#include "planning/weight_class.h"
#include "platform/ui/desktop_grab.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/qt_shell_windows.h"

namespace dorva::shell {

// ---- what the room calls ----

void ShellReportsHost::GradeCut() { dorva::GradeCut(c_.s); }

int16_t ShellReportsHost::ClassifyGirdle(double girdle) { return dorva::ClassifyGirdle(c_.s, girdle); }

void ShellReportsHost::ShowReportWindow(std::string_view name, bool afresh) {
  if (!forms_.IsRegistered(name)) return;
  if (afresh && forms_.IsLoaded(name)) forms_.Unload(name);
  forms_.Show(name);
}

raster::PictureBox* ShellReportsHost::MainPicture() {
  Main1* m = windows_.main1();
  return m ? &m->picture() : nullptr;
}

void ShellReportsHost::RepaintMain() { c_.windows.RepaintMain(); }

// The picture's back colour; the window around it keeps its own.
void ShellReportsHost::SetMainBackColour(raster::Colour colour) {
  c_.windows.SetMainPictureBack(static_cast<int32_t>(colour));
}

void ShellReportsHost::ShowMainWindow() {
  if (!c_.windows.IsLoaded("main1")) return;
  c_.windows.SetVisible("main1", true);
  c_.windows.Activate("main1");
}

bool ShellReportsHost::GrabFrame(raster::Image& into) { return devices_.capture().GrabFrame(into); }

bool ShellReportsHost::OverlayGrab(raster::Image& into) { return devices_.capture().OverlayGrab(into); }

raster::Image ShellReportsHost::PressPrintScreen() { return ui::ToRaster(ui::GrabDesktop(forms_.Find("main1"))); }

Status ShellReportsHost::StartProgram(const std::filesystem::path& program) {
  if (!launcher) return Fail("There is no way to start programs here.");
  return launcher->Start(program, c_.paths.station());
}

// ---- the room ----

ReportsRoom::ReportsRoom(ShellContext& c, ui::Forms& forms, StationDevices& devices, QtShellWindows& windows)
    : forms_(forms),
      engine_(c.op),
      host_(c, forms, devices, windows),
      ctx_{c.s, c.paths, c.op, host_},
      services_(ctx_),
      windows_ctx_{c.s, c.op, host_, printer_, &c.paths} {
  host_.engine = &engine_;
  host_.launcher = &launcher_;
  host_.open_new = [this](std::string_view kind) { reports::ShowNewReportWindow(forms_, &windows_ctx_, kind); };
  engine_.SetPrinterFor([this](const std::string& report) { return printer_.target ? printer_.target(report) : nullptr; });
}

void ReportsRoom::RegisterReportWindows() { reports::RegisterReportWindows(forms_, &windows_ctx_); }

}  // namespace dorva::shell
