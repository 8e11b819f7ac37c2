#pragma once
// What the reports room needs from its neighbours and from the main window:
// the records room's save and label print, grading and the girdle classes
// (planning), the report windows by name, the main picture and its repaint,
// the camera grabs and the silhouette scan (acquisition), the fitting
// window's view snapshots, the screen grab and the dispatchers. The shell
// hands in the real ones (shell/ui/reports_room.h); tests a recording fake.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/shared_state.h"
#include "platform/operator/operator.h"
#include "platform/raster/image.h"
#include "platform/raster/picture_box.h"
#include "platform/runtime/path_layer.h"
#include "platform/runtime/result.h"
#include "reports/engine/report_engine.h"

namespace dorva::reports {

class ReportsHost {
 public:
  virtual ~ReportsHost() = default;

  // Records room.
  virtual void ReadEntryFields() = 0;
  virtual void SaveStone() = 0;
  virtual void SaveAndPrintLabel() = 0;
  virtual void SaveFancyReportRecord() = 0;

  // Planning: grade the current plan; the girdle class of a girdle %
  // (GirdleClass set and returned); the proportion refresh.
  virtual void GradeCut() = 0;
  virtual int16_t ClassifyGirdle(double girdle) = 0;
  virtual void RefreshProportions() = 0;

  // A report window by name, shown; afresh: unloaded first when it is
  // loaded, so its load fills it from the current values.
  virtual void ShowReportWindow(std::string_view name, bool afresh) = 0;

  // The main window: its picture Piicture1 (null while main1 is not
  // loaded), the repaint that draws the plans and guides over it, the back
  // colour of the window and its picture, and bringing it forward.
  virtual raster::PictureBox* MainPicture() = 0;
  virtual void RepaintMain() = 0;
  virtual void SetMainBackColour(raster::Colour colour) = 0;
  virtual void ShowMainWindow() = 0;

  // The camera: the capture window's current frame; the overlay device's
  // frame (freeze, save "1.bmp" in the current folder, unfreeze) read back.
  // False when no frame came.
  virtual bool GrabFrame(raster::Image& into) = 0;
  virtual bool OverlayGrab(raster::Image& into) = 0;
  // The silhouette scan of the current picture (a still main picture while
  // FrameFrozen is set).
  virtual void ScanSilhouette() = 0;
  // The fitting window writes its view snapshots "p0.bmp".."p7.bmp".
  virtual void Label52_Click() = 0;
  // A grab of the whole screen.
  virtual raster::Image PressPrintScreen() = 0;

  // Dispatchers.
  virtual void CharKeyCommand(int character) = 0;
  virtual void HotKeyCommand(int key_code, int shift) = 0;

  // The report engine: nullopt when the report went where it was sent,
  // else the engine's text.
  virtual std::optional<std::string> RunReportFile(const ReportFileRun& run) = 0;
  // Records room: StoneRecordOut built from the current stone and plan;
  // "dorva.tmp" rewritten with it.
  virtual void BuildStoneRecord() = 0;
  virtual Status WriteTransferFile() = 0;
  // An outside program of the site started in the program folder, not
  // waited for, no arguments; fails when it cannot be started.
  virtual Status StartProgram(const std::filesystem::path& program) = 0;
  // A new window of that kind shown; the ones shown before stay.
  virtual void ShowNewReportWindow(std::string_view kind) = 0;
  // The price the price list stored for a plan slot; 0 when never priced.
  virtual double PlanPrice(int slot) = 0;
};

// Everything one reports operation works with.
struct ReportsContext {
  SharedState& s;
  PathLayer& paths;
  Operator& op;
  ReportsHost& host;
};

}  // namespace dorva::reports
