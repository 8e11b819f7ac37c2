// The older per-view measurement, kept beside MeasureProfile though nothing
// calls it: wider searches, single projections instead of means over rows,
// the height correction only, results straight into the plan arrays.
#include <cmath>

#include "acquisition/measure/edge_angles.h"
#include "acquisition/measure/profile_measure.h"
#include "platform/runtime/vb_number.h"

namespace dorva::acquisition {

namespace {
struct Failed {};
}  // namespace

// Works directly on the shared landmarks and plan arrays, so an early exit keeps whatever was
// written up to that point.
void MeasureProfileOld(MeasureRig& rig) {
  SharedState& s = rig.s;
  AcquisitionState& a = s.acq;
  PlanRecord& p = s.plan;
  auto& lm = a.ProfileLandmarks;
  const CalibrationValues& c = s.shell.calibration;
  const MainSettingsValues& m = s.shell.settings;
  const double W = rig.services.MainScaleWidth();
  const int v = a.ViewIndex, w = a.ViewIndex + 1;
  auto L = [&](double r) { return EdgeAt(a.LeftEdgeX, r); };
  auto R = [&](double r) { return EdgeAt(a.RightEdgeX, r); };
  auto fail = [&]() {
    ReportMeasureFailure(rig);
    throw Failed{};
  };
  // Both sides share the same row fields and EdgeAngle, so the angle is returned by value before
  // the next fit replaces it.
  auto fit = [&](bool left, double first, double last) {
    a.AngleFirstRow = first;
    a.AngleLastRow = last;
    if (!(left ? LeftEdgeAngle(rig) : RightEdgeAngle(rig))) throw Failed{};
    return static_cast<double>(a.EdgeAngle);
  };
  try {
    // Results go to plan entries v and w, so both must fit before the first write.
    if (v < 0 || w >= PlanRecord::kMeasureEntries) fail();
    s.shell.ProfileMeasured = -1;
    const double start = p.BaseRow[0] - c.TableOffsetRows;
    lm[15] = lm[1] = start;
    lm[14] = R(start);
    lm[0] = L(start);
    if (!(lm[14] >= 10 && lm[14] <= W - 10 && lm[0] >= 10 && lm[0] <= W - 10 && lm[14] - lm[0] > 5)) fail();
    // The searches begin one row above the start row, so that row at least has to lie within the
    // limit in entry 28.
    if (start - 1 < lm[28]) fail();
    lm[10] = lm[14];
    for (double r = start - 1; r >= lm[28]; r -= 1)
      if (R(r) >= lm[10]) lm[10] = R(r), lm[11] = r;
    lm[8] = lm[10];
    for (double r = lm[11] - 1; r >= lm[28]; r -= 1)
      if (std::fabs(R(r) - lm[8]) <= 30) lm[8] = R(r), lm[9] = r;
    lm[4] = lm[0];
    for (double r = start - 1; r >= lm[28]; r -= 1)
      if (L(r) > 10 && L(r) <= lm[4]) lm[4] = L(r), lm[5] = r;
    lm[6] = lm[4];
    for (double r = lm[5] - 1; r >= lm[28]; r -= 1)
      if (std::fabs(L(r) - lm[6]) <= 30) lm[6] = L(r), lm[7] = r;
    // Entry 28 limits the four searches above and becomes the left chain top here, so this line
    // cannot move up. Entries 21 and 22 keep the full width before the bands shift 4 and 10.
    lm[21] = lm[4], lm[22] = lm[10], lm[27] = lm[6], lm[28] = lm[7], lm[29] = lm[8], lm[30] = lm[9];
    const double width = lm[10] - lm[4];
    const double d = vb::RoundHalfEven(width / 30);
    lm[7] += d, lm[6] = L(lm[7]), lm[9] += d, lm[8] = R(lm[9]);
    if (lm[9] < 30 || lm[7] < 30) fail();
    const double tol = vb::RoundHalfEven(width / 15);
    // Stores x at index - 1 and the row at index for the top and the bottom of the band. x0 and r0
    // are copies, so the point of comparison stays put while the entries change; without matching
    // neighbours the band is a single row.
    auto band = [&](const EdgeArray& e, double x0, double r0, double down, int top, int bottom) {
      lm[top - 1] = lm[bottom - 1] = x0;
      lm[top] = lm[bottom] = r0;
      if (r0 <= 30) fail();
      for (double k = 1; k < 300 && r0 - k >= 0 && std::fabs(EdgeAt(e, r0 - k) - x0) <= tol; k += 1)
        lm[top - 1] = EdgeAt(e, r0 - k), lm[top] = r0 - k;
      for (double k = 1; k < start - r0 && std::fabs(EdgeAt(e, r0 + k) - x0) <= down; k += 1)
        lm[bottom - 1] = EdgeAt(e, r0 + k), lm[bottom] = r0 + k;
    };
    band(a.LeftEdgeX, lm[4], vb::RoundHalfEven(lm[5]), vb::RoundHalfEven(width / 30), 5, 3);
    band(a.RightEdgeX, lm[10], vb::RoundHalfEven(lm[11]), tol, 11, 13);

    const double D = lm[22] - lm[21];
    p.Diameter[v] = D;
    if (D <= 0) fail();
    if (D < m.MinStoneWidth) {
      ReportStoneTooSmall(rig);
      // Entry w is left untouched on this exit.
      p.Diameter[v] = m.MinStoneWidth;
      return;
    }
    p.Diameter[w] = D;
    const bool princess = p.ShapeType[s.CurrentPlan] == 6;
    double pavL, pavR;
    if (princess && v == 0) {
      // For a width of 300 and entry 3 at 400 this fits rows 310 to 370.
      pavL = fit(true, lm[3] - 0.3 * width, lm[3] - 0.1 * width);
      pavR = fit(false, lm[13] - 0.3 * width, lm[13] - 0.1 * width);
    } else {
      pavL = fit(true, lm[7], lm[5]);
      pavR = fit(false, lm[9], lm[11]);
    }
    if (princess && v % 4 == 0) {
      const double nl = fit(true, lm[3] - 0.3 * width, lm[3] - 0.1 * width);
      const double nr = fit(false, lm[13] - 0.3 * width, lm[13] - 0.1 * width);
      // One pair of fits serves two views: at v = 4 it fills entries 4 to 7.
      for (int i = v; i < v + 4 && i < ViewMeasurementRecord::kViews; i += 2) {
        a.ViewMeasurement.NearGirdleAngle[i] = nl;
        a.ViewMeasurement.NearGirdleAngle[i + 1] = nr;
      }
      p.TaperAngle[s.CurrentPlan] = (nl + nr) / 2;
    }
    const double crownL = fit(true, lm[3], lm[1]);
    const double crownR = fit(false, lm[13], lm[15]);
    // Tested before the tangents are taken, since a vertical line has no usable projection.
    if (pavL >= 90 || pavR >= 90 || crownL >= 90 || crownR >= 90) fail();
    const auto tan = [&](double deg) { return std::tan(Rad(s, deg)); };
    // Single projections from the band ends and the start-row edges.
    lm[23] = lm[5] + WholeOrFail((lm[4] - lm[21]) * tan(pavL));
    lm[24] = lm[11] + WholeOrFail((lm[22] - lm[10]) * tan(pavR));
    lm[25] = lm[3] - WholeOrFail((lm[2] - lm[21]) * tan(crownL));
    lm[26] = lm[13] - WholeOrFail((lm[22] - lm[12]) * tan(crownR));
    // Carries the start-row edge along the crown line to the base row: 20 rows at 45 degrees move
    // it 20 inwards.
    lm[33] = lm[0] + c.TableOffsetRows / tan(crownL);
    lm[34] = lm[14] - c.TableOffsetRows / tan(crownR);
    const double k = (1000.0 + c.HeightCorrection) / 1000.0;
    const double h = std::max(lm[1] - lm[28], lm[15] - lm[30]);
    // Percent of the diameter: 180 rows plus an offset of 20 at D 300 give 66.7.
    const double depth = (h + c.TableOffsetRows) / (0.01 * D);
    const double pav[2] = {pavL, pavR}, crown[2] = {crownL, crownR}, junction[2] = {lm[25], lm[26]};
    const double pavJunction[2] = {lm[23], lm[24]};
    for (int half = 0; half < 2; ++half) {
      const int i = v + half;
      double ca = crown[half], pa = pav[half];
      double ch = (c.TableOffsetRows + start - junction[half]) / (0.01 * D);
      double g = (junction[half] - pavJunction[half]) / (0.01 * D);
      double td = depth;
      if (princess && v == 0) {
        ca -= 12;
        // Uses the unscaled percentages; the factor k enters once, through the tangent below.
        // Scaling them earlier would count it twice.
        pa = Deg(s, std::atan((td - ch - g) / (50 * std::sqrt(2.0))));
      }
      pa = Deg(s, std::atan(tan(pa) * k));
      ca = Deg(s, std::atan(tan(ca) * k));
      ch *= k, g *= k, td *= k;
      p.BottomAngle[i] = pa;
      p.TopAngle[i] = static_cast<float>(ca);
      p.CrownHeight[i] = ch;
      p.Girdle[i] = g;
      p.TotalDepth[i] = static_cast<float>(td);
      // Needs the corrected angle and height. With ch 15 and ca 34 the crown takes 30 / 0.6745 =
      // 44.5 percent, leaving 55.5; at 1 degree or less the division is avoided and 0 stored.
      p.TablePercent[i] = static_cast<float>(ca > 1 ? 100 * (D - (D * ch * 2 / 100) / tan(ca)) / D : 0);
    }
    if (p.Diameter[v] >= W || p.Diameter[v] <= m.MinStoneWidth) {
      ReportStoneTooSmall(rig);
      p.Diameter[v] = m.MinStoneWidth;
    }
    // These replacements come after TablePercent, which keeps the value derived from the measured
    // angle and height.
    if (p.BottomAngle[v] > 70 || p.BottomAngle[v] <= 10) p.BottomAngle[v] = 41;
    if (p.TopAngle[v] > 70 || p.TopAngle[v] <= 10) p.TopAngle[v] = 34;
    if (p.CrownHeight[v] > 50 || p.CrownHeight[v] < 0) p.CrownHeight[v] = 14.4;
    if (p.Girdle[v] > 50 || p.Girdle[v] < 0) p.Girdle[v] = 4;
    // D cancels, leaving the height in rows: 200 rows with k at 1.02 give 204.
    a.ActualHeight = depth * k * 0.01 * D;
  } catch (const Failed&) {
  } catch (const Unmeasurable&) {
    ReportMeasureFailure(rig);
  }
}

}  // namespace dorva::acquisition
