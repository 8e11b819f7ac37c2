// "*": the rough object file "1.3dd" written straight from a fresh
// silhouette scan of each stored view shown in the main picture, then
// opened as the current rough.
#include <cmath>

#include "fitting/rough/rough_creation.h"
#include "fitting/window/fitting_core.h"

namespace dorva::fitting {

namespace {

// What the export shows and asks on the main window and the picture window.
class ExportHost : public SilhouetteExportHost {
 public:
  ExportHost(SharedState& s, FitWindowHost& host, Operator& op, FittingCore& core)
      : s_(s), host_(host), op_(op), core_(core) {}
  void BeginExport() override {
    s_.shell.EntryEditing = false;
    host_.ShowProgressWindow(*host_.Pictures().Get(0), ImageCreateRoutines::kViews + 1);
  }
  void SetProgress(int value) override { host_.SetProgressWindowValue(value); }
  bool AbortRequested() override { return s_.shell.AbortRequest != 0; }
  void ClearAbort() override { s_.shell.AbortRequest = 0; }
  std::optional<SilhouetteScan> ScanView(int k) override {
    const raster::Image* view = host_.Pictures().Get(k);
    if (!view) return std::nullopt;
    host_.ShowInMainPicture(*view);
    host_.PumpEvents();
    host_.ScanSilhouetteFresh();
    SilhouetteScan scan;
    scan.LeftEdgeX.assign(s_.acq.LeftEdgeX.begin(), s_.acq.LeftEdgeX.end());
    scan.TopRow = s_.acq.ProfileLandmarks[49];
    return scan;
  }
  void EndScan() override {
    host_.CloseProgressWindow();
    host_.ShowMainWindow();
    s_.shell.EntryEditing = false;
    s_.CurrentPlan = 0;
  }
  void Tell(std::string_view message) override { op_.Tell(std::string(message), core_.Caption, Icon::Exclamation); }
  void OpenRoughFile(const std::filesystem::path&) override { core_.MNUDIR_Click(); }

 private:
  SharedState& s_;
  FitWindowHost& host_;
  Operator& op_;
  FittingCore& core_;
};

}  // namespace

void FittingCore::WriteSilhouetteObjectFile() {
  // Every view of the turn is scanned: without a whole series there is
  // nothing to build from.
  for (int k = 0; k < ImageCreateRoutines::kViews; ++k) {
    if (!host_.Pictures().Get(k)) {
      ShowStatus("No image series: view " + std::to_string(k) + " is missing");
      return;
    }
  }
  const CalibrationValues& cal = s_.shell.calibration;
  SilhouetteExportInput input;
  input.BaseRow = s_.plan.BaseRow[0];
  input.SideAxisX = cal.SideAxisX;
  input.CaptureHeight = static_cast<int32_t>(std::nearbyint(cal.CaptureHeight));
  input.ReducedDiameterPercent = s_.shell.settings.ReducedDiameterPercent;
  input.StationFolder = paths_.current_folder();
  ExportHost host(s_, host_, op_, *this);
  ImageCreateRoutines routines;
  const Status done = routines.WriteSilhouetteObjectFile(input, host);
  if (!done) ShowStatus(done.error().message);
}

}  // namespace dorva::fitting
