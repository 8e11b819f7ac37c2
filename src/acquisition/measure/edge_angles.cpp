/*
 * Turns the edge columns that a scan left in the shared state into angles, widths and heights, and
 * carries out the two failure reports. The width routines check a start row above the base, walk
 * up to the top row in ProfileLandmarks[28] and feed the running extremes and sums that the sweeps
 * reset beforehand and evaluate afterwards. A scan must therefore come first. A row that cannot be
 * read throws Unmeasurable, which is caught here and ends in ReportMeasureFailure; MeasureFailed
 * then tells the sweep to stop.
 */
#include "acquisition/measure/edge_angles.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::acquisition {

namespace {

// Averages the slope over every pair of rows in the range, so one bad row weighs little; the work
// grows with the square of the number of rows. The slope is columns per row: a vertical edge gives
// 0 and 90 degrees, an edge moving one column per row gives 45.
bool FitEdge(MeasureRig& rig, const EdgeArray& edge) {
  AcquisitionState& a = rig.s.acq;
  const double first = a.AngleFirstRow, last = a.AngleLastRow;
  double sum = 0;
  int64_t count = 0;
  try {
    if (first <= last - 1) {
      const double jLast = vb::RoundHalfEven(last);
      for (double i = first; i <= last - 1; i += 1) {
        const double ei = EdgeAt(edge, i);
        // Rounding i + 1 never brings j closer to i than half a row, so the division below cannot
        // meet zero, even for a fractional first row.
        for (double j = vb::RoundHalfEven(i + 1); j <= jLast; j += 1) {
          // The absolute value makes edges leaning left and right count alike, so one routine
          // serves both sides.
          sum += std::fabs((ei - EdgeAt(edge, j)) / (j - i));
          ++count;
        }
      }
    }
  } catch (const Unmeasurable&) {
    // A partial sum is thrown away: a count of 0 leads to the failure report and leaves EdgeAngle
    // alone.
    count = 0;
  }
  if (count == 0) {
    ReportMeasureFailure(rig);
    return false;
  }
  a.EdgeAngle = static_cast<float>(90 - Deg(rig.s, std::atan(sum / static_cast<double>(count))));
  return true;
}

// The girdle-width statistics of one frame: height into HeightSum.
void NoteHeight(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  const double k = (1000.0 + s.shell.calibration.HeightCorrection) / 1000.0;
  // The correction is in thousandths, and the allowance adds thousandths of the diameter. With a
  // correction of 5, 200 rows become 201; an allowance of 10 on a diameter of 400 adds 4, giving
  // 205.
  a.ActualHeight = (s.plan.BaseRow[0] - a.ProfileLandmarks[28]) * k +
                   s.plan.Diameter[s.CurrentPlan] * s.shell.settings.HeightAllowance / 1000.0;
  a.HeightSum += a.ActualHeight;
}

// Landmarks 14 and 15 at three table offsets above the base; the right edge
// there must lie inside the picture.
bool StartRowInside(MeasureRig& rig, double& start) {
  SharedState& s = rig.s;
  auto& lm = s.acq.ProfileLandmarks;
  // Rows count downwards, so subtracting goes up: base 500 with an offset of 10 starts at row 470.
  // The edge read below can throw, so callers keep this call inside their try block.
  start = s.plan.BaseRow[0] - 3.0 * s.shell.calibration.TableOffsetRows;
  lm[15] = start;
  lm[14] = EdgeAt(s.acq.RightEdgeX, start);
  const double W = rig.services.MainScaleWidth();
  // A scan whose top is not above the start row found no stone; the rows
  // it left are an older frame's.
  return lm[14] >= 10 && lm[14] <= W - 10 && start >= lm[28];
}

}  // namespace

bool LeftEdgeAngle(MeasureRig& rig) { return FitEdge(rig, rig.s.acq.LeftEdgeX); }
bool RightEdgeAngle(MeasureRig& rig) { return FitEdge(rig, rig.s.acq.RightEdgeX); }

void ReportMeasureFailure(MeasureRig& rig) {
  SharedState& s = rig.s;
  rig.host.UnloadProgressWindow();
  // The flag is still 1 on return. The sweeps read it to stop and then clear it themselves.
  s.shell.MeasureFailed = 1;
  rig.op.Message({kCanNotMeasure, kCleanTheStone, Buttons::Ok, Icon::Critical, 1});
  rig.io.WriteOutputState();
  rig.capture.SendMciCommand("unfreeze vb  wait ");
  // In photo mode the main picture and the live preset are left as they are.
  if (s.shell.PhotoMode == 0) {
    rig.host.ClearMainPicture();
    rig.capture.ApplyLivePreset();
  }
  rig.services.ResetPlanView();
  rig.host.Repaint();
  rig.services.RefreshProportions();
}

void ReportStoneTooSmall(MeasureRig& rig) {
  SharedState& s = rig.s;
  s.shell.MeasureFailed = 1;
  const double perMm = s.shell.calibration.PixelsPerMm;
  // Without a scale there is no minimum in mm to show.
  const double minimumMm = perMm != 0 ? s.shell.settings.MinStoneWidth / perMm : 0;
  rig.op.Message({std::string(kStoneTooSmall) + kMinimumAllowed + vb::Format(minimumMm, "0.00") + " mm",
                  kStoneTooSmallTitle, Buttons::Ok, Icon::Critical, 1});
  rig.io.WriteOutputState();
  rig.capture.SendMciCommand("unfreeze vb  wait ");
  rig.capture.ApplyLivePreset();
  rig.host.ClearMainPicture();
  // Cleared at the end, so a caller cannot learn from the flag that this report was made.
  s.shell.MeasureFailed = 0;
  rig.host.UnloadProgressWindow();
  rig.services.CopyFrameToClipboard();
}

bool MeasureViewWidth(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  double width = 0;
  try {
    double start = 0;
    if (!StartRowInside(rig, start)) {
      ReportMeasureFailure(rig);
      return false;
    }
    const double top = vb::RoundHalfEven(a.ProfileLandmarks[28]);
    // The walk runs from the start row up to the top, so the row number falls. The width starts at
    // 0, and rows whose edges cross add nothing.
    for (double r = vb::RoundHalfEven(start); r >= top; r -= 1)
      width = std::max(width, EdgeAt(a.RightEdgeX, r) - EdgeAt(a.LeftEdgeX, r));
  } catch (const Unmeasurable&) {
    ReportMeasureFailure(rig);
    return false;
  }
  // Height and width enter the statistics only after all rows were read, so a failed view leaves
  // the sums and extremes unchanged.
  NoteHeight(rig);
  a.DiameterMin = MinOf(static_cast<float>(a.DiameterMin), static_cast<float>(width));
  a.DiameterMax = MaxOf(static_cast<float>(a.DiameterMax), static_cast<float>(width));
  a.DiameterMean += width;
  return true;
}

bool MeasureWidthBeyondPlan(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  auto& points = s.planning.ProfilePoints;
  // These are the right and left ends of the planned girdle: axis 350 and diameter 400 give 550
  // and 150. A right edge at 553 then reaches 3 beyond, and a left edge at 152 counts as -2.
  points[4] = s.plan.SideX[0] + s.plan.Diameter[0] / 2;
  points[0] = s.plan.SideX[0] - s.plan.Diameter[0] / 2;
  double right = 0, left = 0;
  try {
    double start = 0;
    if (!StartRowInside(rig, start)) {
      ReportMeasureFailure(rig);
      return false;
    }
    bool any = false;
    // The walk stops five rows below the top, unlike the one in MeasureViewWidth.
    const double top = vb::RoundHalfEven(a.ProfileLandmarks[28] + 5);
    for (double r = vb::RoundHalfEven(start); r >= top; r -= 1) {
      const double rr = EdgeAt(a.RightEdgeX, r) - points[4];
      const double ll = points[0] - EdgeAt(a.LeftEdgeX, r);
      // The first row sets the value instead of being compared with 0, because a stone inside the
      // plan has a negative overhang that 0 would hide.
      right = any ? std::max(right, rr) : rr;
      left = any ? std::max(left, ll) : ll;
      any = true;
    }
  } catch (const Unmeasurable&) {
    ReportMeasureFailure(rig);
    return false;
  }
  NoteHeight(rig);
  // Both sides feed the same pair of extremes, so the minimum is the smaller overhang of either
  // side over all views.
  a.DiameterMin = MinOf(static_cast<float>(a.DiameterMin), static_cast<float>(right));
  a.DiameterMax = MaxOf(static_cast<float>(a.DiameterMax), static_cast<float>(right));
  a.DiameterMin = MinOf(static_cast<float>(a.DiameterMin), static_cast<float>(left));
  a.DiameterMax = MaxOf(static_cast<float>(a.DiameterMax), static_cast<float>(left));
  return true;
}

void MeasureChordFacetAngles(MeasureRig& rig) {
  SharedState& s = rig.s;
  const AcquisitionState& a = s.acq;
  const auto& lm = a.ProfileLandmarks;
  const auto& L = a.LeftEdgeX;
  const auto& R = a.RightEdgeX;
  const int v = a.ViewIndex;
  if (v < 0 || v + 1 >= PlanRecord::kMeasureEntries) return;
  // One chord: its angle, or failure when its x run is not positive.
  bool failed = false;
  auto chord = [&](double rows, double run) {
    if (run <= 0) failed = true;
    return failed ? 0.0 : Deg(s, std::atan(rows / run));
  };
  auto kept = [](double angle) { return angle > 20 && angle < 70; };
  try {
    // Pavilion: the mean of the kept chords; crown: the smallest kept one.
    auto pavilion = [&](const EdgeArray& e, double top, double band, bool left, double& out) {
      double sum = 0;
      int n = 0;
      for (int k = 3; k >= 0; --k) {
        const double rows = band - top - k;
        const double runs[2] = {left ? EdgeAt(e, top) - EdgeAt(e, band - k) : EdgeAt(e, band - k) - EdgeAt(e, top),
                                left ? EdgeAt(e, top + k) - EdgeAt(e, band) : EdgeAt(e, band) - EdgeAt(e, top + k)};
        for (double run : runs) {
          const double angle = chord(rows, run);
          if (failed) return false;
          if (kept(angle)) sum += angle, ++n;
        }
      }
      out = n > 0 ? sum / n : 0;
      return n > 0;
    };
    auto crown = [&](const EdgeArray& e, double start, double band, bool left, float& out) {
      double smallest = 9999;
      for (int k = 1; k >= 0; --k) {
        const double rows = start - band - k;
        const double runs[2] = {left ? EdgeAt(e, start - k) - EdgeAt(e, band) : EdgeAt(e, band) - EdgeAt(e, start - k),
                                left ? EdgeAt(e, start) - EdgeAt(e, band + k) : EdgeAt(e, band + k) - EdgeAt(e, start)};
        for (double run : runs) {
          const double angle = chord(rows, run);
          if (failed) return false;
          if (kept(angle) && angle < smallest) smallest = angle;
        }
      }
      out = static_cast<float>(smallest);
      return smallest != 9999;
    };
    PlanRecord& p = s.plan;
    bool ok = pavilion(L, lm[7], lm[5], true, p.BottomAngle[v]) && crown(L, lm[1], lm[3], true, p.TopAngle[v]) &&
              pavilion(R, lm[9], lm[11], false, p.BottomAngle[v + 1]) &&
              crown(R, lm[15], lm[13], false, p.TopAngle[v + 1]);
    (void)ok;
  } catch (const Unmeasurable&) {
    failed = true;
  }
  if (failed) ReportMeasureFailure(rig);
}

}  // namespace dorva::acquisition
