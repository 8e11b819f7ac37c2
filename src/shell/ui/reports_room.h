#pragma once
// The reports room in the running workstation: the room's ReportServices
// behind the shell's seam, the report windows in the window registry, and
// the shell's side of what the room calls (the records room, grading, the
// main window and its picture, the camera, the scan, the fitting window's
// snapshots, the dispatchers).
#include <functional>
#include <string_view>

#include "platform/launch/program_launcher.h"
#include "platform/ui/forms.h"
#include "reports/engine/ui/qt_report_engine.h"
#include "reports/reports_host.h"
#include "reports/room_report_services.h"
#include "reports/ui/report_printer.h"
#include "reports/ui/report_windows.h"
#include "shell/startup/shell_context.h"

namespace dorva::shell {

class StationDevices;
class QtShellWindows;

class ShellReportsHost : public reports::ReportsHost {
 public:
  ShellReportsHost(ShellContext& c, ui::Forms& forms, StationDevices& devices, QtShellWindows& windows)
      : c_(c), forms_(forms), devices_(devices), windows_(windows) {}

  void ReadEntryFields() override { c_.records().ReadEntryFields(); }
  void SaveStone() override { c_.records().SaveStone(); }
  void SaveAndPrintLabel() override { c_.records().SaveAndPrintLabel(); }
  void SaveFancyReportRecord() override { c_.records().SaveFancyReportRecord(); }
  void GradeCut() override;
  int16_t ClassifyGirdle(double girdle) override;
  void RefreshProportions() override { c_.planning().RefreshProportions(); }
  void ShowReportWindow(std::string_view name, bool afresh) override;
  raster::PictureBox* MainPicture() override;
  void RepaintMain() override;
  void SetMainBackColour(raster::Colour colour) override;
  void ShowMainWindow() override;
  bool GrabFrame(raster::Image& into) override;
  bool OverlayGrab(raster::Image& into) override;
  void ScanSilhouette() override {
    if (scan) scan();
  }
  void Label52_Click() override { c_.fitting().Label52_Click(); }
  // The desktop with main1 in front; main1's own image where the screen
  // cannot be grabbed.
  raster::Image PressPrintScreen() override;
  void CharKeyCommand(int character) override { c_.dispatcher().CharKeyCommand(character); }
  void HotKeyCommand(int key_code, int shift) override { c_.dispatcher().HotKeyCommand(key_code, shift); }
  std::optional<std::string> RunReportFile(const reports::ReportFileRun& run) override {
    return engine ? engine->Run(run) : std::optional<std::string>("There is no report engine.");
  }
  void BuildStoneRecord() override { c_.records().BuildStoneRecord(); }
  Status WriteTransferFile() override { return c_.records().WriteTransferFile(); }
  Status StartProgram(const std::filesystem::path& program) override;
  void ShowNewReportWindow(std::string_view kind) override {
    if (open_new) open_new(kind);
  }
  // The price window keeps each plan's total.
  double PlanPrice(int slot) override {
    return slot >= 0 && slot < 4 ? c_.s.records.PlanPrice[static_cast<std::size_t>(slot)] : 0;
  }

  // The measuring rig's scan, handed in once the dispatchers are wired.
  std::function<void()> scan;
  reports::ReportEngine* engine = nullptr;
  ProgramLauncher* launcher = nullptr;
  std::function<void(std::string_view kind)> open_new;

 private:
  ShellContext& c_;
  ui::Forms& forms_;
  StationDevices& devices_;
  QtShellWindows& windows_;
};

class ReportsRoom {
 public:
  ReportsRoom(ShellContext& c, ui::Forms& forms, StationDevices& devices, QtShellWindows& windows);
  ReportsRoom(const ReportsRoom&) = delete;
  ReportsRoom& operator=(const ReportsRoom&) = delete;

  // Registers the report windows with the window registry.
  void RegisterReportWindows();
  reports::RoomReportServices& services() { return services_; }
  reports::ReportPrinter& printer() { return printer_; }
  // The silhouette scan the report pictures call (none: no scan).
  void SetScanSilhouette(std::function<void()> scan) { host_.scan = std::move(scan); }
  reports::QtReportEngine& engine() { return engine_; }
  // The launcher of the site's programs (tests hand in a fake; null: the real one).
  void SetLauncher(ProgramLauncher* launcher) { host_.launcher = launcher ? launcher : &launcher_; }

 private:
  ui::Forms& forms_;
  DetachedLauncher launcher_;
  reports::QtReportEngine engine_;
  ShellReportsHost host_;
  reports::ReportsContext ctx_;
  reports::RoomReportServices services_;
  reports::ReportPrinter printer_;
  reports::ReportWindowContext windows_ctx_;
};

}  // namespace dorva::shell
