#include "machine/bruting_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "platform/runtime/palette.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::machine {

namespace {

constexpr int kFrames = MachineState::kCheckFrames;
constexpr int32_t kFrameWait = 50;
constexpr int32_t kFancyLampWait = 10;
constexpr uint8_t kFancyLamp = 32;
constexpr int kBandMarkColour = 9;

double Whole(double x) { return vb::RoundHalfEven(x); }
double Div(double a, double b) { return b != 0 ? a / b : 0; }

int16_t Int16Of(double x) {
  if (!std::isfinite(x)) return 0;
  return static_cast<int16_t>(std::clamp(Whole(x), -32768.0, 32767.0));
}

// The array entry of a picture row; none outside the edge arrays.
std::optional<size_t> EdgeSlot(double row) {
  if (!std::isfinite(row)) return std::nullopt;
  const double r = Whole(row);
  if (r < 0 || r >= AcquisitionState::kEdgeRows) return std::nullopt;
  return static_cast<size_t>(r);
}

bool OverlayMode(const SharedState& s) { return s.shell.settings.OverlayCaptureMode == 1; }
int Band(const SharedState& s) { return std::max<int>(5, s.shell.settings.CheckBand); }

// The jump test of a scan: colours as 24-bit integers, the difference of
// the previous pixel and this one; any jump, or only a step to a darker
// colour in the scan's direction.
struct Jump {
  double limit;
  bool darker_only;
  bool operator()(int32_t previous, int32_t current) const {
    const double d = static_cast<double>(previous) - static_cast<double>(current);
    return darker_only ? d > limit : std::fabs(d) > limit;
  }
};

Jump JumpOf(const SharedState& s, bool darker_only) {
  return {10000.0 * s.shell.calibration.SilhouetteThreshold, darker_only};
}

// From column `from` one pixel at a time towards `to` (inclusive), the first
// column whose colour jumps from the one before it. None when no pixel
// jumps or the scan leaves the picture first.
std::optional<int64_t> ScanRow(const raster::Image& p, int64_t y, int64_t from, int64_t to, const Jump& jump) {
  int32_t previous = p.GetPixel(from, y);
  if (previous < 0) return std::nullopt;
  const int64_t step = to < from ? -1 : 1;
  for (int64_t x = from + step; step < 0 ? x >= to : x <= to; x += step) {
    const int32_t current = p.GetPixel(x, y);
    if (current < 0) return std::nullopt;
    if (jump(previous, current)) return x;
    previous = current;
  }
  return std::nullopt;
}

struct PlanOne {
  double side_x, d;
  explicit PlanOne(const SharedState& s) : side_x(s.plan.SideX[0]), d(s.plan.Diameter[0]) {}
  double left_end() const { return Whole(side_x - d * 0.5); }
};

// One frame's result into the arrays and the extremes.
void TakeFrame(MachineState& m, int i, std::optional<double> edge, double edge_b, bool& found) {
  m.CheckEdge[static_cast<size_t>(i)] = edge.value_or(0);
  m.CheckEdgeB[static_cast<size_t>(i)] = Int16Of(edge_b);
  if (!edge) return;
  found = true;
  m.CheckMaxRight = std::max(m.CheckMaxRight, *edge);
  m.CheckMinRight = std::min(m.CheckMinRight, *edge);
  const double b = m.CheckEdgeB[static_cast<size_t>(i)];
  m.CheckMaxB = std::max(m.CheckMaxB, b);
  m.CheckMinB = std::min(m.CheckMinB, b);
}

// Measuring levels for the check; the pictures and the live levels back
// however it ends.
class CheckScope {
 public:
  explicit CheckScope(CheckRig& rig, bool show_scratch) : rig_(rig), overlay_(OverlayMode(rig.s)) {
    const CalibrationValues& c = rig.s.shell.calibration;
    rig.host.SetCardLevels(c.MeasureBrightness, c.MeasureContrast);
    if (!overlay_ && show_scratch) rig.host.ShowScratchPicture(true);
  }
  ~CheckScope() {
    BrutingHost& h = rig_.host;
    if (overlay_) {
      h.ClearMainPicture();
      rig_.s.acq.OverlayFrozen = 0;
    } else {
      h.UnloadPictureWindow();
      h.ClearMainPicture();
      h.ShowScratchPicture(false);
    }
    const CalibrationValues& c = rig_.s.shell.calibration;
    h.SetCardLevels(c.LiveBrightness, c.LiveContrast);
  }
  CheckScope(const CheckScope&) = delete;
  CheckScope& operator=(const CheckScope&) = delete;

 private:
  CheckRig& rig_;
  bool overlay_;
};

// The measured frame in the picture window while ShowMeasuredFrame is on
// (capture mode), else the main picture cleared.
class FrameDisplay {
 public:
  explicit FrameDisplay(CheckRig& rig) : rig_(rig), on_(!OverlayMode(rig.s) && rig.s.shell.settings.ShowMeasuredFrame == 1) {}
  bool on() const { return on_; }
  void First() {
    if (!on_) {
      rig_.host.ClearMainPicture();
      return;
    }
    rig_.host.GrabFrame();
    Show();
    rig_.host.SetPictureWindowProgress(kFrames, 0);
  }
  void Progress(int i) {
    if (on_) rig_.host.SetPictureWindowProgress(kFrames, i);
  }
  void Show() {
    if (!on_) {
      rig_.host.ClearMainPicture();
      return;
    }
    rig_.host.StoreFrame(0, rig_.host.Picture2());
    rig_.host.ShowPictureWindow(rig_.host.Picture2());
  }

 private:
  CheckRig& rig_;
  bool on_;
};

// A capture-window frame between the two waits, shown as the setting says.
bool GrabBetweenWaits(CheckRig& rig, FrameDisplay& display) {
  rig.host.DelayLoop(kFrameWait);
  const bool grabbed = rig.host.GrabFrame();
  display.Show();
  rig.host.DelayLoop(kFrameWait);
  return grabbed;
}

// BrutingCheck's capture frame: the right edge on the girdle row (any
// jump), the left end or the second piece's band.
std::optional<double> ScanCaptureFrame(CheckRig& rig, double row, double& edge_b) {
  SharedState& s = rig.s;
  const CalibrationValues& c = s.shell.calibration;
  AcquisitionState& a = s.acq;
  const PlanOne plan(s);
  const raster::Image& p = rig.host.Picture2();
  const Jump jump = JumpOf(s, false);
  const int64_t y = static_cast<int64_t>(Whole(row) - c.CaptureOffsetY);
  const auto slot = EdgeSlot(row);
  std::optional<double> edge;
  if (auto x = ScanRow(p, y, static_cast<int64_t>(Whole(c.CaptureWidth - 5)), 5, jump); x && slot) {
    edge = static_cast<double>(*x) - 1 + c.EdgeOffsetX + c.GraphOffsetX + c.CaptureOffsetX;
    a.RightEdgeX[*slot] = *edge;
  } else if (slot) {
    a.RightEdgeX[*slot] = plan.side_x + plan.d / 2;
  }
  edge_b = plan.left_end();
  if (s.shell.settings.SecondPiece != 1) return edge;
  const int band = Band(s);
  const int64_t stop = static_cast<int64_t>(std::floor(plan.side_x - plan.d * 0.5));
  for (int k = -band; k <= band; ++k) {
    if (auto x = ScanRow(p, y + k, 5, stop, jump)) {
      if (slot) a.LeftEdgeX[*slot] = -c.EdgeOffsetX + c.GraphOffsetX + static_cast<double>(*x) + c.CaptureOffsetX;
      edge_b = std::min(edge_b, static_cast<double>(*x));
    }
  }
  return edge;
}

// BrutingCheck's overlay frame: the device's silhouette scan, read on the
// profile's girdle row. The arrays are cleared first, so a row the scan
// did not reach reads as no edge.
std::optional<double> ScanOverlayFrame(CheckRig& rig, double& edge_b) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  a.RightEdgeX.fill(0);
  a.LeftEdgeX.fill(0);
  const bool scanned = rig.host.ScanSilhouetteMci();
  const double row = Whole(a.ProfileLandmarks[7]);
  const int band = Band(s);
  edge_b = 0;
  if (auto b = EdgeSlot(row - band)) edge_b = a.LeftEdgeX[*b];
  if (s.shell.settings.SecondPiece == 1) {
    for (int k = -band; k <= band; ++k) {
      auto slot = EdgeSlot(row + k);
      if (slot && a.LeftEdgeX[*slot] > 0 && (edge_b <= 0 || a.LeftEdgeX[*slot] < edge_b)) edge_b = a.LeftEdgeX[*slot];
    }
  }
  const auto slot = EdgeSlot(row);
  if (!scanned || !slot || a.RightEdgeX[*slot] <= 0 || a.RightEdgeX[*slot] <= a.LeftEdgeX[*slot]) return std::nullopt;
  return a.RightEdgeX[*slot];
}

// BrutingCheckMarked's frame: the right edge from the picture's right end
// to the plan centre (a step to darker only), each band line by itself
// with its point marked.
std::optional<double> ScanMarkedFrame(CheckRig& rig, double row, double& edge_b) {
  SharedState& s = rig.s;
  const CalibrationValues& c = s.shell.calibration;
  AcquisitionState& a = s.acq;
  const PlanOne plan(s);
  const raster::Image& p = rig.host.Picture2();
  const Jump jump = JumpOf(s, true);
  const int64_t y = static_cast<int64_t>(Whole(row) - c.CaptureOffsetY);
  const auto slot = EdgeSlot(Whole(row) + c.GraphOffsetY);
  std::optional<double> edge;
  if (slot) {
    a.RightEdgeX[*slot] = plan.side_x;
    const int64_t stop = static_cast<int64_t>(std::ceil(plan.side_x));
    if (auto x = ScanRow(p, y, static_cast<int64_t>(Whole(c.CaptureWidth - 5)), stop, jump)) {
      edge = static_cast<double>(*x) - 1 + c.EdgeOffsetX + c.GraphOffsetX + c.CaptureOffsetX;
      a.RightEdgeX[*slot] = *edge;
    }
  }
  edge_b = plan.left_end();
  if (s.shell.settings.SecondPiece != 1) return edge;
  const int band = Band(s);
  const int64_t stop = static_cast<int64_t>(std::floor(plan.side_x - plan.d * 0.5));
  double smallest = std::numeric_limits<double>::infinity();
  raster::PictureBox* picture = rig.host.MainPicture();
  for (int k = -band; k <= band; ++k) {
    auto x = ScanRow(p, y + k, 5, stop, jump);
    if (!x) {
      smallest = std::min(smallest, static_cast<double>(stop));
      continue;
    }
    smallest = std::min(smallest, static_cast<double>(*x) - 1);
    if (slot) a.LeftEdgeX[*slot] = -c.EdgeOffsetX + c.GraphOffsetX + static_cast<double>(*x) + c.CaptureOffsetX;
    if (picture)
      picture->PSet(static_cast<float>(*x + c.CaptureOffsetX), static_cast<float>(y + k + c.CaptureOffsetY),
                    vb::QBColor(kBandMarkColour));
  }
  edge_b = smallest;
  return edge;
}

// The fancy check's frame: from 5 columns inside Plan-1's left girdle end
// outwards, the first column darker than the threshold (the green byte)
// past the lit stone, turned into the column of the right girdle end it
// stands for. A scan that never crosses the stone (a dark frame) has no edge.
std::optional<double> ScanFancyFrame(CheckRig& rig, double row) {
  const SharedState& s = rig.s;
  const CalibrationValues& c = s.shell.calibration;
  const PlanOne plan(s);
  const raster::Image& p = rig.host.Picture2();
  const int64_t y = static_cast<int64_t>(Whole(row) - c.CaptureOffsetY);
  const int64_t x0 = static_cast<int64_t>(plan.left_end());
  bool stone = false;
  for (int i = -5; i <= 50; ++i) {
    const int32_t colour = p.GetPixel(x0 - i, y);
    if (colour < 0) return std::nullopt;
    if (GreenByte(colour) >= c.SilhouetteThreshold) {
      stone = true;
    } else if (stone) {
      return plan.side_x + plan.d * 0.5 - 1 - c.EdgeOffsetX + c.GraphOffsetX + i + c.CaptureOffsetX;
    }
  }
  return std::nullopt;
}

// The fancy check's capture frame, between its wait and the scan.
bool GrabFancyCaptureFrame(CheckRig& rig) {
  rig.host.DelayLoop(kFrameWait);
  return rig.host.GrabFrame();
}

}  // namespace

double GirdleRow(const SharedState& s) {
  const double rz = s.plan.RotationZ[0];
  const double gap = s.plan.Diameter[0] * s.plan.Girdle[0] * 0.01;
  const double base = s.shell.calibration.GraphOffsetY + s.plan.SideY[0];
  const bool upside_down = (rz > 175 && rz < 185) || (rz > -185 && rz < -175);
  return upside_down ? base - gap : base + gap;
}

bool RunBrutingCheck(CheckRig& rig) {
  return rig.s.shell.settings.OldEdgeScan == 0 ? BrutingCheckMarked(rig) : BrutingCheck(rig);
}

bool BrutingCheck(CheckRig& rig) {
  if (rig.s.shell.settings.FancyBruter == 1) return BrutingCheckFancy(rig);
  MachineState& m = rig.s.machine;
  bool found = false;
  {
    CheckScope scope(rig, true);
    FrameDisplay display(rig);
    if (!OverlayMode(rig.s)) display.First();
    for (int i = 0; i < kFrames; ++i) {
      display.Progress(i);
      double edge_b = 0;
      std::optional<double> edge;
      if (OverlayMode(rig.s)) {
        edge = ScanOverlayFrame(rig, edge_b);
      } else {
        const double row = GirdleRow(rig.s);
        edge_b = PlanOne(rig.s).left_end();
        if (GrabBetweenWaits(rig, display)) edge = ScanCaptureFrame(rig, row, edge_b);
      }
      TakeFrame(m, i, edge, edge_b, found);
    }
  }
  rig.host.CharKeyCommand(1);
  return found;
}

bool BrutingCheckMarked(CheckRig& rig) {
  SharedState& s = rig.s;
  if (s.shell.settings.FancyBruter == 1) return BrutingCheckFancy(rig);
  MachineState& m = s.machine;
  const bool overlay = OverlayMode(s);
  bool found = false;
  {
    CheckScope scope(rig, true);
    FrameDisplay display(rig);
    if (!overlay) display.First();
    for (int i = 0; i < kFrames; ++i) {
      display.Progress(i);
      const double row = GirdleRow(s);
      const bool grabbed = overlay ? rig.host.OverlayGrab() : GrabBetweenWaits(rig, display);
      if (grabbed && i == 0 && s.shell.settings.ShowMeasuredFrame == 1) {
        rig.host.StoreFrame(s.acq.ViewIndex, rig.host.Picture2());
        rig.host.ShowOnMainPicture(rig.host.Picture2());
      }
      double edge_b = PlanOne(s).left_end();
      std::optional<double> edge;
      if (grabbed) edge = ScanMarkedFrame(rig, row, edge_b);
      TakeFrame(m, i, edge, edge_b, found);
    }
  }
  rig.host.DrawPlanOverlay();
  return found;
}

bool BrutingCheckFancy(CheckRig& rig) {
  SharedState& s = rig.s;
  MachineState& m = s.machine;
  BrutingHost& h = rig.host;
  const bool overlay = OverlayMode(s);
  // The fancy machine's lamp pattern, as every pattern is written.
  s.acq.OutputLatch = kFancyLamp;
  for (int batch = 0; batch < 2; ++batch) {
    if (batch > 0) h.DelayLoop(kFancyLampWait);
    for (int w = 0; w < 3; ++w) {
      h.DelayLoop(s.shell.calibration.StepDelay);
      h.WriteOutputState();
    }
  }
  bool found = false;
  double largest = -std::numeric_limits<double>::infinity(), smallest = std::numeric_limits<double>::infinity();
  {
    CheckScope scope(rig, true);
    if (overlay) h.ShowOnMainPicture(h.Picture2());
    for (int i = 0; i < kFrames; ++i) {
      const bool grabbed = overlay ? h.OverlayGrab() : GrabFancyCaptureFrame(rig);
      std::optional<double> v;
      if (grabbed) v = ScanFancyFrame(rig, GirdleRow(s));
      m.CheckEdge[static_cast<size_t>(i)] = v.value_or(0);
      if (!v) continue;
      found = true;
      largest = std::max(largest, *v);
      smallest = std::min(smallest, *v);
    }
  }
  if (found) {
    // The fancy machine's extremes go the other way round.
    m.CheckMaxRight = Whole(smallest);
    m.CheckMinRight = Whole(largest);
  }
  h.DrawPlanOverlay();
  return found;
}

void CheckDiameters(SharedState& s) {
  const MachineState& m = s.machine;
  AcquisitionState& a = s.acq;
  a.DiameterMax = (m.CheckMaxRight - s.plan.SideX[0]) * 2;
  a.DiameterMin = (m.CheckMinRight - s.plan.SideX[0]) * 2;
  a.DiameterMean = s.plan.Diameter[0];
}

void ShowBrutingCheck(SharedState& s, BrutingHost& host) {
  const MachineState& m = s.machine;
  const double side_x = s.plan.SideX[0], d = s.plan.Diameter[0], ppm = s.shell.calibration.PixelsPerMm;
  const bool second = s.shell.settings.SecondPiece == 1;
  auto lamp = [&](int i, const std::string& text) { host.SetLabelCaption("main16", "Label18", i, text); };
  for (int i = 0; i <= 13; ++i) host.SetLabelVisible("main16", "Label18", i, true);
  // Shown to a tenth, with two decimals.
  const double dv = vb::RoundDecimals(Div((m.CheckMaxRight - m.CheckMinRight) * 200, d), 1);
  std::string rq = "Rq" + vb::CStr(Whole(side_x + d * 0.5)) + "=" + vb::Format(Div(d, ppm), "0.00");
  std::string mx = "Mx" + vb::CStr(m.CheckMaxRight) + "=" + vb::Format(Div((m.CheckMaxRight - side_x) * 2, ppm), "0.00");
  const std::string mn =
      "Mn" + vb::CStr(m.CheckMinRight) + "=" + vb::Format(Div((m.CheckMinRight - side_x) * 2, ppm), "0.00");
  if (second) {
    rq += "-" + vb::Format(Div(s.plan.Diameter[1], ppm), " 0.00");
    mx += "-" + vb::Format(Div(s.acq.CheckedDiameter, ppm), " 0.00");
  }
  lamp(10, rq);
  lamp(11, mx);
  lamp(12, mn);
  lamp(13, "Dv" + vb::Format(dv, "0.00"));
  for (int i = 0; i < kFrames; ++i) {
    std::string text = " " + vb::CStr(m.CheckEdge[static_cast<size_t>(i)]);
    if (second) text += "-" + vb::CStr(static_cast<int64_t>(m.CheckEdgeB[static_cast<size_t>(i)]));
    lamp(i, text);
  }
  CheckDiameters(s);
}

}  // namespace dorva::machine
