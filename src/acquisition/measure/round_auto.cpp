/*
 * Measures a round stone in two passes over the turntable. The first takes 20 views 9 degrees
 * apart, and MeasureGirdleSamples stores two opposite samples from each; FindMainFacets turns the
 * distances into eight corner and eight facet directions. The second pass visits those facets with
 * MeasureProfile, adds one crown view, and returns the stone to its start. FacetSweepTable,
 * ProfileLandmarks and the girdle band rows link the steps, so the sweep must be complete before
 * facets, offsets or girdle minima are derived.
 */
#include "acquisition/measure/round_auto.h"

#include <algorithm>
#include <cmath>

#include "acquisition/measure/edge_angles.h"
#include "acquisition/measure/edge_scan.h"
#include "acquisition/measure/measure_results.h"
#include "acquisition/measure/measure_sequences.h"
#include "acquisition/measure/profile_measure.h"
#include "acquisition/measure/turn_statistics.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::acquisition {

namespace {

constexpr int kSweepPositions = 20;
constexpr int kSweepStep = 40;  // half-steps, 9 degrees

// The remainder of a negative number is negative in C++, hence the addition: -1 becomes the last
// sample.
int Cyclic(int s) { return ((s % kRoundAutoSamples) + kRoundAutoSamples) % kRoundAutoSamples; }

struct Failed {};

// Widest right and left rows of MeasureGirdleSamples and MeasureFacetCrown.
void RightExtreme(AcquisitionState& a, double from, double to) {
  auto& lm = a.ProfileLandmarks;
  // Starts from the edge StartEdges has stored; with >= the smallest row wins among equal widths.
  lm[10] = lm[14];
  for (double r = from; r >= to; r -= 1)
    if (EdgeAt(a.RightEdgeX, r) >= lm[10]) lm[10] = EdgeAt(a.RightEdgeX, r), lm[11] = r;
}
void LeftExtreme(AcquisitionState& a, double from, double to) {
  auto& lm = a.ProfileLandmarks;
  lm[4] = lm[0];
  for (double r = from; r >= to; r -= 1) {
    const double x = EdgeAt(a.LeftEdgeX, r);
    // An edge at 10 or less is ignored, since it would otherwise win as the smallest x.
    if (x > 10 && x <= lm[4]) lm[4] = x, lm[5] = r;
  }
}

// Start rows and their edges (steps 1, 2 and 4 of the girdle samples).
bool StartEdges(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  auto& lm = a.ProfileLandmarks;
  const double W = rig.services.MainScaleWidth();
  const double start = s.plan.BaseRow[0] - s.shell.calibration.TableOffsetRows;
  // The rows in entries 7, 9 and 28 must be in place before the call. False means no usable stone;
  // reporting is left to the callers.
  lm[6] = EdgeAt(a.LeftEdgeX, lm[7]);
  lm[8] = EdgeAt(a.RightEdgeX, lm[9]);
  lm[15] = start;
  lm[14] = EdgeAt(a.RightEdgeX, lm[15]);
  if (lm[14] < 10 || lm[14] > W - 10) return false;
  lm[1] = start;
  lm[0] = EdgeAt(a.LeftEdgeX, lm[1]);
  // A scan whose top is not above the start row found no stone.
  return !(lm[0] < 10 || lm[0] > W - 10 || lm[14] - lm[0] <= 5) && start > lm[28];
}

// The straight girdle band around the widest rows, within a tolerance.
bool GirdleBand(AcquisitionState& a, double tolerance) {
  auto& lm = a.ProfileLandmarks;
  const auto& L = a.LeftEdgeX;
  const auto& R = a.RightEdgeX;
  // c and r0 hold the widest point while the landmarks move, so the tolerance does not accumulate
  // from row to row. Entries 2 to 5 describe the left band, 10 to 13 the right one.
  double c = lm[4], r0 = lm[5];
  lm[2] = c, lm[3] = r0 + 1;
  if (r0 <= 30) return false;
  for (double t = 1; r0 - t >= 0 && t < 300 && std::fabs(EdgeAt(L, r0 - t) - c) <= tolerance; t += 1)
    lm[4] = EdgeAt(L, r0 - t), lm[5] = r0 - t;
  for (double t = 1; t < lm[1] - lm[5] && std::fabs(EdgeAt(L, r0 + t) - c) <= tolerance; t += 1)
    lm[2] = EdgeAt(L, r0 + t), lm[3] = r0 + t;
  c = lm[10], r0 = lm[11] + 1;
  lm[12] = c, lm[13] = lm[11];
  if (r0 <= 30) return false;
  for (double t = 1; r0 - t >= 2 && t < 300 && std::fabs(c - EdgeAt(R, r0 - t)) <= tolerance; t += 1)
    lm[10] = EdgeAt(R, r0 - t), lm[11] = r0 - t;
  for (double t = 1; t < lm[15] - lm[11] && std::fabs(c - EdgeAt(R, r0 + t)) <= tolerance; t += 1)
    lm[12] = EdgeAt(R, r0 + t), lm[13] = r0 + t;
  return true;
}

}  // namespace

// View v fills samples v and v + 20, which lie 180 degrees apart: view 3 gives 27 and 207 degrees.
bool MeasureGirdleSamples(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  auto& lm = a.ProfileLandmarks;
  auto& table = a.FacetSweepTable;
  const int v = a.ViewIndex;
  const double B = s.plan.BaseRow[0];
  try {
    if (v < 0 || v >= kSweepPositions || !StartEdges(rig)) throw Failed{};
    RightExtreme(a, lm[15], lm[28]);
    LeftExtreme(a, lm[1] - 1, lm[28]);
    // The sample rows are set in the first view and reused, so distances are compared at the same
    // height. MeasureProfile puts other values in entries 21 and 22, so it must not run during the
    // sweep.
    if (v == 0) {
      // Three eighths of the way from the base row to the widest rows.
      auto threeEighths = [B](double row) {
        // With the base row at 520 and the widest row at 200, r1 is 360, r2 is 440 and the result
        // 400, which is 120 of the 320 rows.
        const double r1 = (row + B) / 2, r2 = (r1 + B) / 2;
        return r2 + (r2 - B) / 2;
      };
      lm[21] = threeEighths(lm[5]);
      lm[22] = threeEighths(lm[11]);
    }
    rig.services.DrawLine(0, lm[21], 800, lm[21], 4);
    // Row offset 0 appears twice, so eight widths are summed and the widest row counts double.
    static constexpr int kWidthRows[8] = {0, 0, 1, -1, 2, -2, 3, -3};
    double w = 0;
    for (int d : kWidthRows) w += EdgeAt(a.RightEdgeX, lm[11] + d) - EdgeAt(a.LeftEdgeX, lm[5] + d);
    w /= 8;
    a.DiameterMin = MinOf(static_cast<float>(a.DiameterMin), static_cast<float>(w));
    a.DiameterMax = MaxOf(static_cast<float>(a.DiameterMax), static_cast<float>(w));
    a.DiameterMean += w;
    double left = 0, right = 0;
    for (int d = 0; d <= 9; ++d)
      for (int sign : {1, -1}) {
        const int dd = d == 0 ? 0 : sign * d;
        // Distance from the axis, taken as half the mean width inside the widest x: a width of 400
        // and an edge 60 further in give 140. Offset 0 again counts twice, making 20 terms.
        left += w / 2 - (EdgeAt(a.LeftEdgeX, lm[21] + dd) - lm[4]);
        right += w / 2 - (lm[10] - EdgeAt(a.RightEdgeX, lm[22] + dd));
      }
    table[v] = left / 20;
    table[v + 20] = right / 20;
    // Must follow the sampling, because it moves entries 4 and 10.
    if (!GirdleBand(a, 4)) throw Failed{};
    // Four rows are trimmed from either end, so a band from row 380 to 400 is stored as 384 to
    // 396.
    a.GirdleBandBottomRow[v] = lm[3] - 4;
    a.GirdleBandTopRow[v] = lm[5] + 4;
    a.GirdleBandBottomRow[v + 20] = lm[13] - 4;
    a.GirdleBandTopRow[v + 20] = lm[11] + 4;
  } catch (const Failed&) {
    ReportMeasureFailure(rig);
    return false;
  } catch (const Unmeasurable&) {
    ReportMeasureFailure(rig);
    return false;
  }
  return true;
}

// Treats the left crown outline as two straight slopes, finds where they cross and measures the
// length of each. A failure sets MeasureFailed and zeroes both lengths without a report from here.
void MeasureFacetCrown(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  auto& lm = a.ProfileLandmarks;
  auto L = [&](double r) { return EdgeAt(a.LeftEdgeX, r); };
  auto angle = [&](double rows, double run) {
    if (run <= 0) throw Failed{};
    return Deg(s, std::atan(rows / run));
  };
  try {
    if (!StartEdges(rig)) throw Failed{};
    RightExtreme(a, lm[15] - 1, 0);
    LeftExtreme(a, lm[1] - 1, 0);
    lm[21] = lm[4], lm[22] = lm[10];
    for (int i = 0; i < 4; ++i) lm[27 + i] = lm[6 + i];
    const double T = vb::CInt((lm[10] - lm[4]) / 30);
    lm[7] += 2 * T, lm[6] = L(lm[7]);
    lm[9] += 2 * T, lm[8] = EdgeAt(a.RightEdgeX, lm[9]);
    if (!GirdleBand(a, T)) throw Failed{};
    bool any = false;
    // Chords between slightly shifted end rows are tried, and one between 20 and 70 degrees is
    // enough to accept the pavilion.
    for (int v : {1, 0}) {
      const double rows = lm[5] - lm[7] - v;
      for (double deg : {angle(rows, L(lm[7]) - L(lm[5] - v)), angle(rows, L(lm[7] + v) - L(lm[5]))})
        any = any || (deg > 20 && deg < 70);
    }
    if (!any) {
      // No pavilion to trust: the lengths are not measured.
      a.MeasuredStarLength = a.MeasuredUpperLength = 0;
      return;
    }
    double sum = 0;
    int n = 0;
    // Averages up to four chords of 3 rows, going up from the start row, and stops at the first
    // outside 10 to 45 degrees, where the slope has ended. A run of 6 gives 26.6 degrees.
    for (double r = lm[1]; n < 4; r -= 3) {
      const double deg = angle(3, L(r) - L(r - 3));
      if (!(deg > 10 && deg < 45)) break;
      sum += deg, ++n;
    }
    if (n == 0) throw Failed{};
    const double a1 = Rad(s, sum / n);
    const double m = (lm[1] + lm[3]) / 2;
    const double a2 = Rad(s, angle(m - lm[3], L(m) - L(lm[3])));
    const double t1 = std::tan(a1), t2 = std::tan(a2);
    // Parallel slopes have no crossing, and the next line divides by the difference.
    if (t2 == t1) throw Failed{};
    // Solves lm[1] + t1 * (x - lm[0]) = lm[3] + t2 * (x - lm[2]). With points (200, 375) and (100,
    // 300), t1 0.5 and t2 1, x is 150, on row 350 of both lines.
    const double x = (t2 * lm[2] - t1 * lm[0] - lm[3] + lm[1]) / (t2 - t1);
    a.MeasuredUpperLength = (x - lm[21]) / std::cos(a2);
    // Dividing a horizontal run by the cosine gives the length along the slope; the
    // TableOffsetRows term extends it from the start row to the base row.
    a.MeasuredStarLength = (lm[0] - x + s.shell.calibration.TableOffsetRows / t1) / std::cos(a1);
  } catch (const Failed&) {
    s.shell.MeasureFailed = 1;
    a.MeasuredStarLength = a.MeasuredUpperLength = 0;
  } catch (const Unmeasurable&) {
    s.shell.MeasureFailed = 1;
    a.MeasuredStarLength = a.MeasuredUpperLength = 0;
  }
}

// Reads the samples from entry 0 on and writes its results above them: corner distances from 41,
// facet directions from 51, peak samples from 61 and corner directions from 71. False leaves part
// of these filled.
bool FindMainFacets(SharedState& s) {
  auto& t = s.acq.FacetSweepTable;
  std::array<int, 8> peaks{};
  int found = 0;
  for (int i = 0; i < kRoundAutoSamples && found < 8; ++i) {
    if (t[Cyclic(i - 1)] <= t[i] && t[Cyclic(i + 1)] <= t[i]) {
      peaks[found++] = i;
      // Together with the loop's own step this skips to the fourth sample after a peak, so a flat
      // top is not counted twice.
      if (found < 8) i += 3;
    }
  }
  for (int j = 0; j < 8; ++j) t[61 + j] = peaks[j];
  if (found < 8) return false;
  const double c18 = std::cos(Rad(s, 18)), s18 = std::sin(Rad(s, 18));
  for (int j = 0; j < 8; ++j) {
    const int p = peaks[j];
    const double a = t[Cyclic(p - 1)], b = t[Cyclic(p + 1)];
    if (a == 0) return false;
    // Treats the peak as a corner at distance R, seen as R * cos(phi) from the sample before and R
    // * cos(18 - phi) from the one after. Equal neighbours give phi = 9, exactly the peak sample's
    // direction.
    const double phi = std::atan((b / a - c18) / s18);
    t[41 + j] = a / std::cos(phi);
    t[71 + j] = Deg(s, phi) + (p - 1) * 9;
  }
  for (int j = 0; j < 8; ++j) {
    const int n = (j + 1) % 8;
    // The last corner pairs with the first one a full turn later, which keeps the difference
    // positive.
    const double delta = t[71 + n] + (j == 7 ? 360 : 0) - t[71 + j];
    const double sinDelta = std::sin(Rad(s, delta));
    if (std::fabs(sinDelta) < 1e-12 || t[41 + j] == 0) return false;
    // The facet faces the direction in which both its corners lie equally far out; equal corners
    // 45 degrees apart put it 22.5 degrees past the first.
    t[51 + j] = t[71 + j] + Deg(s, std::atan((t[41 + n] / t[41 + j] - std::cos(Rad(s, delta))) / sinDelta));
  }
  return true;
}

void ShowFacetOffsets(MeasureRig& rig) {
  AcquisitionState& a = rig.s.acq;
  const auto& t = a.FacetSweepTable;
  bool wrap = false;
  std::array<std::string, 8> offsetText;
  for (int k = 0; k < 8; ++k) {
    double A = t[51 + k];
    if (!std::isfinite(A) || std::fabs(A) > 1e6) A = 0;  // no facet found there
    // The eighth facet can lie beyond a full turn; it is then really the first, and the lists are
    // rotated below to match.
    if (k == 7 && A > 360) A -= 360, wrap = true;
    const float r = static_cast<float>(A / 9);
    const double whole = std::floor(r);
    const int q0 = static_cast<int>(whole);
    const double top0 = a.GirdleBandTopRow[Cyclic(q0)], top1 = a.GirdleBandTopRow[Cyclic(q0 + 1)];
    if (r == whole || top1 == top0) {
      a.FacetOffsets[k] = 0;
      offsetText[k].assign(1, '0');  // a fill, not a copy: GCC 12 misreads the literal copy at -O3
    } else {
      // Measures from the neighbouring sample with the smaller band top row: a facet at 50 degrees
      // lies between 45 and 54, giving 5.0 or 4.0.
      const int q = top0 < top1 ? q0 : q0 + 1;
      offsetText[k] = vb::Format(std::fabs(A - 9.0 * q), ".0");
      // Stored from the text, so the number agrees with what is displayed.
      a.FacetOffsets[k] = vb::Val(offsetText[k]);
    }
  }
  if (wrap) {
    std::rotate(a.FacetOffsets.begin(), a.FacetOffsets.begin() + 7, a.FacetOffsets.begin() + 8);
    std::rotate(offsetText.begin(), offsetText.begin() + 7, offsetText.end());
  }
  std::array<double, 8> shown{};
  for (int k = 0; k < 8; ++k) {
    shown[k] = wrap ? (k == 0 ? t[58] - 360 : t[51 + k - 1]) : t[51 + k];
    if (!std::isfinite(shown[k]) || std::fabs(shown[k]) > 1e6) shown[k] = 0;
  }
  for (int k = 0; k < 8; ++k) {
    rig.services.SetLab1(k, offsetText[k]);
    rig.services.SetLab1(8 + k, vb::CStr(shown[k]));
    shown[k] = vb::Val(vb::CStr(shown[k]));
  }
  for (int k = 0; k < 8; ++k) {
    const double next = k == 7 ? shown[0] + 360 : shown[k + 1];
    // Samples on either side of the midpoint between two facets: 22.5 and 67.5 give 45 degrees, so
    // samples 5 and 6, and the thicker band counts.
    const int n = Cyclic(static_cast<int>(std::floor((shown[k] + next) / 2 / 9)));
    const int n1 = Cyclic(n + 1);
    const double h0 = std::fabs(a.GirdleBandBottomRow[n] - a.GirdleBandTopRow[n]);
    const double h1 = std::fabs(a.GirdleBandBottomRow[n1] - a.GirdleBandTopRow[n1]);
    a.DirectionGirdleThickness[k] = static_cast<float>(std::max(h0, h1));
  }
}

void FindGirdleMinima(SharedState& s) {
  AcquisitionState& a = s.acq;
  auto h = [&](int i) { return std::fabs(a.GirdleBandTopRow[Cyclic(i)] - a.GirdleBandBottomRow[Cyclic(i)]); };
  int count = 0;
  double last = 0;
  for (int i = 0; i < kRoundAutoSamples && count < 16; ++i) {
    if (h(i - 1) >= h(i) && h(i + 1) >= h(i)) {
      last = a.GirdleMinima[count++] = h(i);
      // Skips the neighbour as well, so heights of 6, 4, 4, 6 give one minimum.
      ++i;
    }
  }
  // Pads to 16 with the last minimum found, or with 0 if there was none.
  for (; count < 16; ++count) a.GirdleMinima[count] = last;
}

void MeasureRoundAuto(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  ShellState& sh = s.shell;
  auto& t = a.FacetSweepTable;
  // 29 equals the progress steps counted below: 20 sweep views, 8 facets and the closing step.
  OpenLiveSequence(rig, 29, false);
  // Holds the sum of the widths until it is divided after the tour; the minimum starts high so
  // that the first width replaces it.
  a.DiameterMean = 0;
  a.DiameterMax = 0;
  a.DiameterMin = 9999;
  a.FourViewMode = 0;
  sh.MeasureFailed = 0;
  rig.io.WriteOutputState();
  rig.io.DelayLoop(10);

  int progress = 0;
  int64_t turned = 0;
  auto turn = [&](int64_t count) {
    TurnHalfSteps(rig, count);
    // Keeps the count for turning back; a negative request adds nothing.
    turned += std::max<int64_t>(count, 0);
  };
  auto endOnFailure = [&]() {
    // The loops stop through this flag, not through return values, and it is cleared so that it
    // does not leak into the next measurement.
    if (sh.MeasureFailed != 1) return false;
    rig.io.WriteOutputState();
    sh.MeasureFailed = 0;
    return true;
  };

  for (int view = 0; view < kSweepPositions; ++view) {
    a.ViewIndex = static_cast<int16_t>(view);
    if (view > 0) turn(kSweepStep);
    ScanSilhouette(rig);
    MeasureGirdleSamples(rig);
    if (endOnFailure()) return;
    if (view == 0 && sh.settings.KeepPlanAxis == 0) {
      const auto& lm = a.ProfileLandmarks;
      s.plan.SideX[0] = lm[4] + (lm[10] - lm[4]) / 2;
      s.plan.SideY[0] = lm[5];
    }
    rig.host.SetProgressWindowValue(++progress);
  }
  a.ViewIndex = 0;
  if (!FindMainFacets(s)) {
    // No eight facets: the stone goes back to its start, the vacuum off and
    // the live levels back; nothing enters the statistics.
    ReportMeasureFailure(rig);
    // Undoes the sweep in single steps: 19 turns of 40 make 760.
    for (int64_t i = 0; i < turned; ++i) {
      rig.io.DelayLoop(sh.calibration.StepDelay);
      rig.io.StepMotor(1, 1);
    }
    a.VacuumOff = 1;
    a.OutputLatch = static_cast<uint8_t>((a.OutputLatch & 223) | 32);
    rig.io.WriteOutputState();
    rig.capture.ApplyLivePreset();
    sh.MeasureFailed = 0;
    return;
  }

  // The tour of the eight facets from the first one past 171 degrees.
  double c = 171;
  // The sweep ends after 19 turns of 9 degrees, at 171, so the tour can start with the next facet
  // and keep turning the same way.
  int first = 0;
  while (first < 8 && !(t[51 + first] > 171)) ++first;
  // Way from the tour's last facet to the full turn, worked out now; the turn to the crown view is
  // subtracted from it later.
  const double back = vb::CInt(40 * (360 - t[51 + (first + 7) % 8]) / 9 - 1);
  sh.MeasureFailed = 0;
  for (int k = 0; k < 8; ++k) {
    const int f = (first + k) % 8;
    // MeasureProfile writes this entry and the next, so eight facets fill entries 0 to 15.
    a.ViewIndex = static_cast<int16_t>(2 * f);
    double g = t[51 + f];
    if (g < c) g += 360;
    // Half-steps to the facet less one, which the call adds back: 22.5 degrees give 99, then a
    // turn of 100.
    const double L = vb::CInt(40 * (g - c) / 9 - 1);
    turn(static_cast<int64_t>(L) + 1);
    c = g;
    ScanSilhouette(rig);
    MeasureProfile(rig);
    if (endOnFailure()) return;
    rig.host.SetProgressWindowValue(++progress);
  }
  // The corner that follows the last facet visited. It must be read before the loop below replaces
  // entries 71 to 78.
  double g = t[71 + first % 8];
  if (g < c) g += 360;
  const double L = vb::CInt(40 * (g - c) / 9 - 1);
  turn(static_cast<int64_t>(L) + 1);
  ScanSilhouette(rig);
  MeasureFacetCrown(rig);
  turn(static_cast<int64_t>(vb::CInt(back - L)) + 1);

  for (int j = 0; j < 8; ++j) t[71 + j] = t[51 + (j + 1) % 8] + (j == 7 ? 360 : 0) - t[51 + j] - 1;
  rig.host.SetProgressWindowValue(++progress);
  // Offsets and girdle minima of this stone, before the statistics read them.
  ShowFacetOffsets(rig);
  FindGirdleMinima(s);

  a.DiameterMean /= kSweepPositions;
  CommitViewResults(s);
  AverageViewsByDirection(s, rig.services);
  rig.services.CharKeyCommand(96);
  rig.io.DelayLoop(10);
  PlaceTop(s);
  CloseLiveSequence(rig, {true, true, false});
}

}  // namespace dorva::acquisition
