/*
 * Finds the left and right outline of the stone, row by row from near the base upwards, and leaves
 * it in LeftEdgeX, RightEdgeX and ProfileLandmarks for the measuring routines. ScanSilhouette
 * picks one of three scans by the settings. The threshold and gradient scans work on a frame from
 * TakeScanFrame, while the Mci scan asks the device for single rows. These three do not clear the
 * arrays first, so rows above the top still hold older values and readers must stop at the top
 * landmark. ScanSilhouetteFresh clears its rows and traces the centre of a bright band instead.
 */
#include "acquisition/measure/edge_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::acquisition {

namespace {

constexpr int kRows = AcquisitionState::kEdgeRows;

// Writes outside the arrays are dropped: a scan never reaches past them.
bool InArrays(double index, int32_t& i) {
  // A NaN would pass both range tests below, since each comparison with it is false, and
  // converting it to an integer is undefined.
  if (!std::isfinite(index)) return false;
  const double r = std::nearbyint(index);
  if (r < 0 || r >= kRows) return false;
  i = static_cast<int32_t>(r);
  return true;
}

void Store(EdgeArray& a, double index, double value) {
  int32_t i = 0;
  if (InArrays(index, i)) a[static_cast<size_t>(i)] = value;
}

// Clamping comes before the cast because converting a double beyond the integer range is
// undefined. In the default rounding mode halves go to the even number, so 2.5 becomes 2.
int64_t Px(double x) { return static_cast<int64_t>(std::nearbyint(std::clamp(x, -1e9, 1e9))); }

void EndOfScan(MeasureRig& rig) {
  if (rig.s.acq.DrawScannedRowsRequest == 1 || rig.s.shell.settings.DrawScannedRows == 1) ShowScannedRows(rig);
}

// Threshold search of one row from one x to another in steps of +1 or -1;
// the first point below the threshold. A window the wrong way round is empty.
bool FirstDark(const raster::Image& pic, int64_t y, double from, double to, int step, double threshold,
               double& found) {
  // Both ends of the window are included, and the output is set only on success, so a failed first
  // search leaves it free for a second one.
  for (double x = from; step > 0 ? x <= to : x >= to; x += step)
    if (PixelValue(pic, Px(x), y) < threshold) return found = x, true;
  return false;
}

}  // namespace

void TakeScanFrame(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  const CalibrationValues& c = s.shell.calibration;
  a.TopProfileStartX = c.CaptureWidth - 5;
  a.TopProfileEndX = c.CaptureOffsetX + 5;
  raster::Image& scratch = rig.pictures.Picture2;
  if (s.shell.settings.OverlayCaptureMode == 1) {
    // A failed grab leaves an empty picture, so the scan cannot measure the frame before it by
    // mistake.
    if (!rig.capture.OverlayGrab(scratch)) scratch = raster::Image();
  } else if (s.shell.FrameFrozen == 0) {
    if (!rig.capture.GrabFrame(scratch)) scratch = raster::Image();
  } else {
    scratch = rig.main_picture;
  }
  // Each frame starts with windows over the whole row, the right one running backwards. Otherwise
  // the first row would be searched around the last edge of the previous frame.
  a.LeftScanStart = 5;
  a.LeftScanEnd = c.CaptureWidth - 5;
  a.RightScanStart = c.CaptureWidth - 5;
  a.RightScanEnd = 5;
}

void ScanSilhouette(MeasureRig& rig) {
  const MainSettingsValues& m = rig.s.shell.settings;
  // The gradient scan goes first whatever the capture mode; the mode matters only when OldEdgeScan
  // is set.
  if (m.OldEdgeScan == 0) ScanSilhouetteGradient(rig);
  else if (m.OverlayCaptureMode != 0) ScanSilhouetteMci(rig);
  else ScanSilhouetteThreshold(rig);
}

void ScanSilhouetteThreshold(MeasureRig& rig) {
  TakeScanFrame(rig);
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  const CalibrationValues& c = s.shell.calibration;
  const raster::Image& pic = rig.pictures.Picture2;
  auto& lm = a.ProfileLandmarks;
  const double threshold = c.SilhouetteThreshold;
  const double width = c.CaptureWidth;
  const double window = 3.0 * c.EdgeWindow;
  const double toLeft = c.CaptureOffsetX + c.GraphOffsetX - c.EdgeOffsetX;
  const double toRight = c.CaptureOffsetX + c.GraphOffsetX + c.EdgeOffsetX;
  const double last = c.CaptureOffsetY + 5;
  for (double r = s.plan.BaseRow[0] - c.TableOffsetRows + 2; r >= last; r -= 1) {
    // Two coordinate systems meet here: the picture row is r less the capture offset, while the
    // arrays are indexed by r plus the graph offset.
    const int64_t y = Px(r - c.CaptureOffsetY);
    const double index = r + c.GraphOffsetY;
    double xl = 0, xr = 0;
    // The search first tries the narrow window around the edge of the row below, and only if that
    // is all bright the full row. A sudden step in the outline is thus still found.
    bool left = FirstDark(pic, y, a.LeftScanStart, a.LeftScanEnd, 1, threshold, xl) ||
                FirstDark(pic, y, c.CaptureOffsetX + 5, width - 5, 1, threshold, xl);
    if (left) {
      Store(a.LeftEdgeX, index, xl + toLeft);
      // The next row is searched within three edge windows on either side: with EdgeWindow 10 an
      // edge at 200 gives 170 to 230, cut off near the picture's border.
      a.LeftScanStart = std::max(xl - window, 5.0);
      a.LeftScanEnd = std::min(xl + window, width - 10);
    }
    bool right = FirstDark(pic, y, a.RightScanStart, a.RightScanEnd, -1, threshold, xr) ||
                 FirstDark(pic, y, width - 5, 5, -1, threshold, xr);
    if (right) {
      Store(a.RightEdgeX, index, xr + toRight);
      a.RightScanStart = std::min(xr + window, width - 10);
      a.RightScanEnd = std::max(xr - window, 5.0);
    }
    // This is a provisional top for a silhouette that reaches the last row; the break below
    // replaces it with the real one.
    lm[7] = last;
    if (s.shell.ImageScale == 1) lm[28] = last;
    // A row index beyond the arrays has no edges to compare: the top.
    int32_t i = 0;
    const bool inside = InArrays(index, i);
    // The top is the first row where no dark pixel is found or the right edge is no longer to the
    // right of the left one.
    if (!inside || (!left && !right) || a.RightEdgeX[static_cast<size_t>(i)] <= a.LeftEdgeX[static_cast<size_t>(i)]) {
      lm[7] = r;
      lm[49] = r;
      if (s.shell.ImageScale == 1) lm[28] = r;
      break;
    }
  }
  EndOfScan(rig);
}

void ScanSilhouetteGradient(MeasureRig& rig) {
  TakeScanFrame(rig);
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  const CalibrationValues& c = s.shell.calibration;
  const raster::Image& pic = rig.pictures.Picture2;
  auto& lm = a.ProfileLandmarks;
  const double scale = s.shell.ImageScale;

  double tracker = s.plan.BaseRow[0];
  // The rounded base row stays in the plan after the scan. The tracker took its start from the
  // value before rounding.
  s.plan.BaseRow[0] = vb::RoundHalfEven(s.plan.BaseRow[0]);
  // A step below one pixel would never move on.
  const int64_t step = std::max<int64_t>(1, Px(scale * 20));
  const double lastX = scale * c.CaptureWidth - 5;
  const double toX = c.GraphOffsetX + c.CaptureOffsetX;

  bool topMarked = false;
  double lastRowWithJumps = 0;
  bool ended = false;
  for (double r = vb::RoundHalfEven(s.plan.BaseRow[0] - scale * c.TableOffsetRows); r >= 5; r -= 1) {
    const int64_t y = Px(r);
    int jumps = 0;
    int64_t xl = 0, xr = 0;
    int previous = PixelValue(pic, 5, y);
    for (int64_t x = 5 + step; x <= lastX; x += step) {
      const int v = PixelValue(pic, x, y);
      // This coarse pass compares samples one step apart. The first jump sets both sides, each
      // later one moves the right side to the sample before it: with step 20, jumps at 205 and 605
      // leave 205 and 585, and the true edges lie within one step outward of those.
      if (std::abs(v - previous) > 30) {
        if (++jumps == 1) xl = xr = x;
        else xr = x - step;
      }
      previous = v;
    }
    // A row without a jump lies above the stone, so the last row that had one becomes the top,
    // unless a busy row marked it earlier.
    if (jumps == 0) {
      if (!topMarked) lm[49] = lastRowWithJumps;
      ended = true;
      break;
    }
    lastRowWithJumps = r;
    // Many jumps in one row mark the top row once, but the edges of the rows above are still
    // stored.
    if (jumps > 14 && !topMarked) {
      lm[49] = r;
      topMarked = true;
    }
    int best = -1;
    int64_t move = 1;
    // The fine pass looks back over one step for the neighbouring pixels that differ most. On a
    // tie the first pair tried, the one nearest the inside, wins.
    for (int64_t k = 1; k >= -step; --k) {
      const int d = std::abs(PixelValue(pic, xl + k, y) - PixelValue(pic, xl + k + 1, y));
      if (d > best) best = d, move = k;
    }
    xl += move;
    best = -1;
    move = -1;
    for (int64_t k = -1; k <= step; ++k) {
      const int d = std::abs(PixelValue(pic, xr + k, y) - PixelValue(pic, xr + k - 1, y));
      if (d > best) best = d, move = k;
    }
    xr += move;
    // xl and xr are the outer pixels of their pairs, so one column inwards gives the stone's own
    // pixel. EdgeOffsetX then moves each edge outwards.
    Store(a.LeftEdgeX, r + c.GraphOffsetY, static_cast<double>(xl) + 1 - c.EdgeOffsetX + toX);
    Store(a.RightEdgeX, r + c.GraphOffsetY, static_cast<double>(xr) - 1 + c.EdgeOffsetX + toX);
  }
  // A silhouette that runs off the top of the picture has no top row of its own.
  if (!ended && !topMarked) lm[49] = lastRowWithJumps;

  // Vertical pass above the top row: the topmost silhouette row per column.
  const double t = lm[49] + 5;
  int32_t ti = 0;
  double apex = 0;
  if (InArrays(t, ti)) {
    a.TopProfileStartX = a.LeftEdgeX[static_cast<size_t>(ti)];
    a.TopProfileEndX = a.RightEdgeX[static_cast<size_t>(ti)];
    const double from = std::max(a.TopProfileStartX, 0.0);
    const double to = std::min(a.TopProfileEndX, static_cast<double>(kRows - 1));
    // The search covers at most 50 rows and stops at row 10: a top row of 100 is searched from 105
    // up to 55. A picture without jumps has top row 0, so t is 5 and the loop does not run.
    const double highest = std::max(t - 50, 10.0);
    for (double x = from; x <= to; x += 1) {
      const int64_t col = Px(x);
      bool found = false;
      for (double row = t; row >= highest; row -= 1) {
        const int64_t y = Px(row);
        if (std::abs(PixelValue(pic, col, y) - PixelValue(pic, col, y + 1)) > 40) {
          a.ColumnTopRow[static_cast<size_t>(col)] = row;
          // A smaller row is higher up. The comparison is strict, so among equally high columns
          // the leftmost gives the apex.
          if (row > 5 && row < tracker) {
            tracker = row;
            apex = x;
          }
          found = true;
          break;
        }
      }
      // A column without contrast takes the row of its left neighbour, which keeps the profile
      // free of gaps; column 0 has no neighbour and keeps its old value.
      if (!found && col > 0) a.ColumnTopRow[static_cast<size_t>(col)] = a.ColumnTopRow[static_cast<size_t>(col - 1)];
    }
  }
  // If no column had contrast the tracker is still the base row. With a positive table offset
  // StartRowInside then refuses the frame, as its start row lies above that.
  lm[9] = lm[28] = lm[7] = tracker;
  // The outline is closed at the apex: both edges go to its column and end up 2 * EdgeOffsetX - 2
  // apart.
  Store(a.LeftEdgeX, tracker + c.GraphOffsetY, apex + 1 - c.EdgeOffsetX + toX);
  Store(a.RightEdgeX, tracker + c.GraphOffsetY, apex - 1 + c.EdgeOffsetX + toX);
  EndOfScan(rig);
}

void ScanSilhouetteMci(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  const CalibrationValues& c = s.shell.calibration;
  auto& lm = a.ProfileLandmarks;
  const int64_t w = Px(rig.services.MainScaleWidth());
  port::GlobalMemory* memory = rig.memory;
  // One picture row needs three bytes per pixel. Without a memory service or a width the handle is
  // 0 and the row loop is skipped.
  const uint32_t handle = memory && w > 0 ? memory->Alloc(static_cast<size_t>(3 * w)) : 0;
  rig.io.DelayLoop(5);
  // The video is frozen for the whole loop so that all rows come from the same frame.
  rig.capture.SendMciCommand("freeze vb wait");
  rig.capture.SendMciCommand("set vb indicator  off");
  const double threshold = c.SilhouetteThreshold;
  // Only the row changes from one command to the next.
  const std::string head = "save vb memory buffer at " + vb::Str(0) + " ";
  const std::string tail =
      " " + vb::Str(w) + " " + vb::Str(1) + " handle  " + vb::CStr(static_cast<int64_t>(handle)) + " wait ";
  for (double r = s.plan.BaseRow[0] - c.TableOffsetRows + 2; handle != 0 && r >= c.CaptureOffsetY + 5; r -= 1) {
    // Str of a whole number: a blank for the sign, then the digits.
    const int64_t row = static_cast<int64_t>(vb::RoundHalfEven(r));
    const std::string command = head + (row < 0 ? "" : " ") + std::to_string(row) + tail;
    // A row the device did not deliver has no silhouette to find.
    bool delivered = rig.capture.SendMciCommand(command) != "ERR";
    std::span<uint8_t> bytes = memory->Lock(handle);
    // The edge is the first dark pixel from either side; b is the offset of
    // that pixel's first byte, its green byte follows, so (b + 1) / 3 is the
    // pixel's own column.
    int64_t bl = -1, br = -1;
    for (int64_t b = 0; delivered && b + 2 < static_cast<int64_t>(bytes.size()); b += 3)
      if (bytes[static_cast<size_t>(b + 1)] < threshold) { bl = b; break; }
    for (int64_t b = static_cast<int64_t>(bytes.size()) - 3; delivered && bl >= 0 && b >= 0; b -= 3)
      if (bytes[static_cast<size_t>(b + 1)] < threshold) { br = b; break; }
    // A pixel starting at byte 300 gives 301 / 3 = 100.33 and so column 100.
    const double xl = bl >= 0 ? vb::RoundHalfEven((bl + 1) / 3.0) : 0;
    const double xr = br >= 0 ? vb::RoundHalfEven((br + 1) / 3.0) : 0;
    // Edges that meet also end the scan, so a row with a single dark pixel counts as empty; the
    // top is then the row below.
    if (bl < 0 || xr <= xl) {
      lm[28] = lm[7] = r + 1;
      break;
    }
    Store(a.RightEdgeX, r - 1 + c.GraphOffsetY, xr + c.EdgeOffsetX + c.CaptureOffsetX);
    Store(a.LeftEdgeX, r - 1 + c.GraphOffsetY, xl - c.EdgeOffsetX + c.CaptureOffsetX);
  }
  if (handle != 0) memory->Free(handle);
  a.OverlayFrozen = 1;
  rig.capture.SendMciCommand("unfreeze vb wait");
  EndOfScan(rig);
}

void ScanSilhouetteFresh(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  auto& lm = a.ProfileLandmarks;
  const double base = s.plan.BaseRow[0];
  // Here 0 means that no centre was found, so old values must go first. A real centre cannot be 0:
  // the brightest point is at column 50 or beyond and the averaging reaches back only 30.
  for (double r = 0; r <= base + 5 && r < kRows; r += 1) {
    a.LeftEdgeX[static_cast<size_t>(r)] = 0;
    a.RightEdgeX[static_cast<size_t>(r)] = 0;
  }
  TakeScanFrame(rig);
  lm[49] = 10;
  const raster::Image& pic = rig.pictures.Picture2;
  const double axis = s.shell.calibration.SideAxisX;

  // Sample rows base, base - 5, .. 10 and the band centre found on each (0 none).
  std::vector<double> rows;
  for (double r = base; r >= 10; r -= 5) rows.push_back(r);
  if (rows.empty()) return;
  auto value = [&](double r) {
    int32_t i = 0;
    return InArrays(r, i) ? a.LeftEdgeX[static_cast<size_t>(i)] : 0.0;
  };
  auto put = [&](double r, double v) {
    Store(a.LeftEdgeX, r, v);
    Store(a.RightEdgeX, r, v);
  };
  for (double r : rows) {
    const int64_t y = Px(r);
    double bestX = axis;
    int bright = 0;
    // The row is sampled every five columns from right to left; on equal brightness the rightmost
    // sample stays.
    for (double x = axis + 100; x >= 50; x -= 5) {
      const int v = PixelValue(pic, Px(x), y);
      if (v > bright) bright = v, bestX = x;
    }
    if (bright <= 5) continue;
    double sum = 0;
    int n = 0;
    for (double x = bestX - 30; x <= bestX + 30; x += 1) {
      const int v = PixelValue(pic, Px(x), y);
      // The centre is the mean of the columns within five levels of the brightest sample: matches
      // at 298 to 302 give 300.
      if (v > 5 && std::abs(v - bright) < 5) sum += x, ++n;
    }
    if (n > 0) put(r, sum / n);
  }

  // The band: from the first sample row with a value above base - 5 up to
  // the last one before more than ten empty sample rows in a row.
  size_t bottom = rows.size(), top = rows.size();
  double mean = 0;
  int met = 0, empties = 0;
  for (size_t k = 1; k < rows.size(); ++k) {
    const double v = value(rows[k]);
    if (v != 0) {
      if (bottom == rows.size()) bottom = k;
      top = k;
      mean += v, ++met;
      empties = 0;
    } else if (bottom != rows.size() && ++empties > 10) {
      break;
    }
  }
  if (bottom == rows.size()) return;  // no bright band: the arrays stay cleared
  if (empties <= 10) top = rows.size() - 1;  // the walk reached row 10
  mean /= met;
  auto moveInward = [&]() {
    while (bottom < top && value(rows[bottom]) == 0) ++bottom;
    while (top > bottom && value(rows[top]) == 0) --top;
  };
  // Centres more than 100 columns from the mean are dropped as strays. The mean is not formed
  // again, so the order of the rows does not matter.
  for (size_t k = bottom; k <= top; ++k)
    if (value(rows[k]) != 0 && std::abs(value(rows[k]) - mean) > 100) put(rows[k], 0);
  moveInward();

  // Angle filter: a row on a nearly straight run between its neighbours goes.
  size_t kept = bottom;
  for (size_t k = bottom + 1; k < top; ++k) {
    const double xr = value(rows[k]);
    if (xr == 0) continue;
    size_t next = k + 1;
    while (next <= top && value(rows[next]) == 0) ++next;
    if (next > top) break;
    const double p = rows[kept], q = rows[next], r = rows[k];
    // Each row is compared with the last kept row below it and the next filled row above it. For
    // centres 300, 300, 300 both angles are 0 and the middle one goes; the interpolation below
    // restores it.
    const double sum = Deg(s, std::atan((value(p) - xr) / (p - r))) + Deg(s, std::atan((value(q) - xr) / (q - r)));
    if (sum > -20 && sum < 20) put(r, 0);
    else kept = k;
  }
  moveInward();

  const double bottomValue = value(rows[bottom]);
  // Rows below the band take its lowest centre, so the interpolation has a value to start from at
  // the base.
  for (size_t k = 0; k < bottom; ++k)
    if (value(rows[k]) == 0) put(rows[k], bottomValue);
  // Straight lines between consecutive kept rows, from the base up.
  size_t from = 0;
  for (size_t k = 1; k <= top; ++k) {
    if (value(rows[k]) == 0) continue;
    const double r0 = rows[from], r1 = rows[k], v0 = value(r0), v1 = value(r1);
    // Only the rows strictly between two kept ones are filled: 300 at row 500 and 310 at row 490
    // give 305 at row 495.
    for (double r = r0 - 1; r > r1; r -= 1) put(r, v0 + (v1 - v0) * (r - r0) / (r1 - r0));
    from = k;
  }
  const double topRow = rows[top], topValue = value(topRow);
  // Above the band the top centre is carried straight up to row 10, so those rows hold no zeros.
  for (double r = topRow; r >= 10; r -= 1) put(r, topValue);
  lm[7] = topRow;
}

void ShowScannedRows(MeasureRig& rig) {
  SharedState& s = rig.s;
  const AcquisitionState& a = s.acq;
  const double start = s.shell.SideView == 0 ? s.shell.calibration.CaptureHeight - 5 : s.plan.BaseRow[s.CurrentPlan];
  const double stop = std::max(a.ProfileLandmarks[7], -1.0);
  // Both ends are bounded, so an extreme base row or landmark cannot make the loop run through
  // rows the arrays do not have.
  for (double r = std::min(start, static_cast<double>(kRows)); r >= stop; r -= 1) {
    int32_t i = 0;
    if (!InArrays(r, i)) continue;
    rig.services.DrawLine(a.LeftEdgeX[static_cast<size_t>(i)], r, a.RightEdgeX[static_cast<size_t>(i)], r, 4);
  }
}

}  // namespace dorva::acquisition
