#pragma once
// Builds the rough from the 80 stored views of one turn: each view traced
// into a silhouette, then, height by height from the top down to the base,
// the outline circumscribed by the left silhouette edges of all views,
// clipped to every view's silhouette.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fitting/rough/cls_object.h"
#include "fitting/rough/cls_slice.h"

namespace dorva::fitting {

// A stored picture as 24-bit blue-green-red rows, top row first.
struct BgrPicture {
  std::span<const uint8_t> bytes;
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;
};

struct RoughCreationInput {
  // The work buffer each view is copied into (the fitting window's back
  // buffer): BytesPerScanLine x ImageHeight bytes.
  std::vector<uint8_t> Buffer;
  int32_t BytesPerScanLine = 0;
  int32_t ImageWidth = 0;
  int32_t ImageHeight = 0;
  int16_t BasePosition = 0;  // picture row of the stone's base
  int16_t EdgePrecision = 1;
  int16_t PlaneHeight = 1;
  int32_t DarkBGLimit = 0;
  int32_t LightBGLimit = 0;
  bool ShowSlices = false;
  std::string SourceDir;
  // For the rough's height: settings per mil and the current plan's diameter.
  double HeightCorrection = 0;
  double HeightAllowance = 0;
  double PlanDiameter = 0;
  // The stored view of a slot 0..79; nullopt for an empty slot.
  using ViewFn = std::function<std::optional<BgrPicture>(int slot)>;
  ViewFn View;
};

// What the creation shows and asks while it runs (main window's progress
// bar and status label, the event pump, the stop flag).
class RoughCreationHost {
 public:
  virtual ~RoughCreationHost() = default;
  virtual void ShowProgress(bool /*visible*/) {}
  virtual void SetProgressMax(double /*max*/) {}
  virtual void SetProgress(double /*value*/) {}
  virtual void SetStatus(std::string_view /*text*/) {}
  virtual void PumpEvents() {}
  virtual bool AbortRequested() { return false; }
  virtual void ClearAbort() {}
  // Each traced outline when ShowSlices is set: draw it with its heights
  // measured from the middle row imageHeight / 2.
  virtual void ShowSlice(const clsSlice& /*slice*/, int32_t /*imageHeight*/) {}
};

enum class RoughOutcome { Built, Refused, Aborted, NoSlice, NoFullPlane };

struct KeyListEntry {
  std::string key;  // "000" .. "079"
  int itemData = 0;
};

struct RoughCreationResult {
  RoughOutcome Outcome = RoughOutcome::NoSlice;
  RoughRef CreatedRough;  // null unless Built
  int FailedSlices = 0;
  double ActualHeight = 0;
  std::vector<KeyListEntry> KeyList;
  int32_t SliceTopY = -999;
  float AxisX = 0;
  // Why there is no rough, for the operator.
  std::string Reason() const;
};

// The stored silhouette scan of subsystem 2 that the export reads per view.
struct SilhouetteScan {
  std::vector<double> LeftEdgeX;  // per picture row
  double TopRow = 0;              // ProfileLandmarks(49)
};

struct SilhouetteExportInput {
  double BaseRow = 0;     // BaseRow(0)
  double SideAxisX = 0;
  int32_t CaptureHeight = 0;
  double ReducedDiameterPercent = 0;
  std::filesystem::path StationFolder;  // where "1.3dd" lives
};

class SilhouetteExportHost {
 public:
  virtual ~SilhouetteExportHost() = default;
  virtual void BeginExport() {}  // clear EntryEditing, show the progress window (0 of 81)
  virtual void SetProgress(int /*value*/) {}
  virtual bool AbortRequested() { return false; }
  virtual void ClearAbort() {}
  // Shows view k in the main picture, lets events run and scans it afresh.
  virtual std::optional<SilhouetteScan> ScanView(int k) = 0;
  // Closes the progress window, shows the main window, clears EntryEditing
  // and makes Plan-1 current.
  virtual void EndScan() {}
  virtual void Tell(std::string_view /*message*/) {}
  // Loads the written file as the current rough.
  virtual void OpenRoughFile(const std::filesystem::path& /*file*/) {}
};

class ImageCreateRoutines {
 public:
  static constexpr int kViews = 80;
  static constexpr std::string_view kCreatingStatus = " Now.... Creating 3D Object ... ";

  RoughCreationResult CreateRoughFromImages(RoughCreationInput& input, RoughCreationHost& host);
  Status WriteSilhouetteObjectFile(const SilhouetteExportInput& input, SilhouetteExportHost& host);
  bool Running() const { return running_; }

  // The export's number pattern "0": halves away from zero.
  static std::string FormatWhole(double v);
  // The bytes of "1.3dd" from per-view radii (radius[k][j]) and the layer count.
  static std::string SilhouetteFileBytes(const std::vector<std::vector<float>>& radius, int layers,
                                         double baseRow, int32_t captureHeight);

 private:
  bool CreateSliceFromImage(int k, RoughCreationInput& input, RoughCreationHost& host, RoughCreationResult& r);
  bool BuildPlanes(RoughCreationInput& input, RoughCreationHost& host, RoughCreationResult& r);
  PlaneRef BuildPlane(int32_t y, const RoughCreationInput& input);

  bool running_ = false;
  SliceCollection slices_;
  bool firstPlane_ = true;
  const clsSlice* view0_ = nullptr;
  const clsSlice* view90_ = nullptr;
  float axisX_ = 0;
};

}  // namespace dorva::fitting
