#include "shell/ui/reports_room.h"

#include <QImage>
#include <QPixmap>

#include "planning/grading.h"
#include "planning/weight_class.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/qt_shell_windows.h"

namespace dorva::shell {

namespace {

raster::Image FromQImage(const QImage& source) {
  const QImage img = source.convertToFormat(QImage::Format_RGB32);
  raster::Image out(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      out.SetPixel(x, y, static_cast<raster::Colour>(qRed(row[x]) | (qGreen(row[x]) << 8) | (qBlue(row[x]) << 16)));
  }
  return out;
}

}  // namespace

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

raster::Image ShellReportsHost::PressPrintScreen() {
  Main1* m = windows_.main1();
  return m ? FromQImage(m->grab().toImage()) : raster::Image();
}

// ---- the room ----

ReportsRoom::ReportsRoom(ShellContext& c, ui::Forms& forms, StationDevices& devices, QtShellWindows& windows)
    : forms_(forms),
      host_(c, forms, devices, windows),
      ctx_{c.s, c.paths, c.op, host_},
      services_(ctx_),
      windows_ctx_{c.s, c.op, host_, printer_} {}

void ReportsRoom::RegisterReportWindows() { reports::RegisterReportWindows(forms_, &windows_ctx_); }

}  // namespace dorva::shell
