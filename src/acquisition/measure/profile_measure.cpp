/*
 * Turns the left and right edge arrays of one view into angles, heights and percentages at entries
 * ViewIndex and ViewIndex + 1. Run has Landmarks find the widest points, chain tops and girdle
 * bands, then one of two face methods fits lines to row ranges, lets Junctions project them and
 * applies calibration and setting offsets. The steps communicate through the shared
 * ProfileLandmarks array, whose entries 0 to 15 hold an x at each even index and its row at the
 * next, so their order matters. Failures leave by exception and are caught in MeasureProfile.
 */
#include "acquisition/measure/profile_measure.h"

#include <cmath>

#include "acquisition/measure/edge_angles.h"
#include "platform/runtime/vb_number.h"

namespace dorva::acquisition {

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// A failure report has been shown; the measurement stops.
struct Failed {};
// The measurement ended early without a failure (stone too small).
struct Ended {};

// Works in tenths, with a half going to the even tenth: 34.25 becomes 342.5, then 342, then 34.2.
double RoundTenth(double x) { return vb::RoundHalfEven(10 * x) / 10; }

class Profile {
 public:
  // Binds references into the rig, so results land in the shared state as they are computed and
  // the object must not outlive the rig.
  explicit Profile(MeasureRig& rig)
      : rig_(rig), s_(rig.s), a_(rig.s.acq), lm_(rig.s.acq.ProfileLandmarks), c_(rig.s.shell.calibration),
        m_(rig.s.shell.settings) {}

  void Run(FaceChoice choice);

 private:
  double L(double r) const { return EdgeAt(a_.LeftEdgeX, r); }
  double R(double r) const { return EdgeAt(a_.RightEdgeX, r); }
  // Reports before throwing, because MeasureProfile catches Failed silently.
  [[noreturn]] void Fail() {
    ReportMeasureFailure(rig_);
    throw Failed{};
  }
  // The row range and the result travel through shared fields, and the next fit overwrites
  // EdgeAngle, so callers must keep the returned value.
  double FitLeft(double first, double last) {
    a_.AngleFirstRow = first;
    a_.AngleLastRow = last;
    if (!LeftEdgeAngle(rig_)) throw Failed{};
    return a_.EdgeAngle;
  }
  double FitRight(double first, double last) {
    a_.AngleFirstRow = first;
    a_.AngleLastRow = last;
    if (!RightEdgeAngle(rig_)) throw Failed{};
    return a_.EdgeAngle;
  }
  // tan of a fitted angle for the junction products; a vertical fit has none.
  double Tan(double degrees) {
    if (degrees >= 90) Fail();
    return std::tan(Rad(s_, degrees));
  }
  // HeightCorrection counts thousandths: 20 gives a factor of 1.02 on vertical distances.
  double K() const { return (1000.0 + c_.HeightCorrection) / 1000.0; }
  // The height factor stretches rows but not widths, so it acts on the tangent; the offset, in
  // tenths of a degree, is added afterwards. With a correction of 20 and an offset of 5, 45
  // degrees becomes atan(1.02) = 45.57, then 46.07.
  double Corrected(double offsetTenths, double angle) const {
    return offsetTenths / 10 + Deg(s_, std::atan(std::tan(Rad(s_, angle)) * K()));
  }
  // Mean over rows first..last (steps of 1) of f(row); an empty range fails.
  template <typename F>
  double MeanOver(double first, double last, F f) {
    double sum = 0;
    int n = 0;
    for (double p = first; p <= last; p += 1) sum += f(p), ++n;
    if (n == 0) Fail();
    return sum / n;
  }

  void Landmarks();
  bool SecondFace() const;
  void FirstFace(bool P, bool Pprime);
  void SecondFaceSteps(bool P);
  void Junctions(double leftPav, double rightPav, double crownFirstL, double crownLastL, double crownFirstR,
                 double crownLastR, double leftCrown, double rightCrown, bool crowns);
  // The diameter step that opens either face; false when it ended the view.
  void OpeningDiameter(std::array<double, 16>& diameter);

  MeasureRig& rig_;
  SharedState& s_;
  AcquisitionState& a_;
  std::array<double, 50>& lm_;
  const CalibrationValues& c_;
  const MainSettingsValues& m_;
  // Entry of the left half; the right half uses v_ + 1.
  int v_ = 0;
  double W_ = 0;
  double width_ = 0;  // landmark 10 - landmark 4 before the band search
};

// Row numbers grow towards the base row, so the searches count down from the start row. Entry 28
// comes in as their limit and is replaced below, so it must be set afresh before each call.
void Profile::Landmarks() {
  s_.shell.ProfileMeasured = -1;
  const double start = s_.plan.BaseRow[0] - c_.TableOffsetRows;
  lm_[15] = start;
  lm_[14] = R(start);
  if (!(lm_[14] >= 10 && lm_[14] <= W_ - 10)) Fail();
  // A top row that is not above the start row leaves no silhouette to measure.
  if (start < lm_[28] + 1) Fail();
  lm_[10] = lm_[14];
  // Beginning at the start row makes the first comparison an equality, so entry 11 is always set;
  // with >= the smallest row wins among equal widths.
  for (double r = start; r >= lm_[28] + 1; r -= 1)
    if (R(r) >= lm_[10]) lm_[10] = R(r), lm_[11] = r;
  lm_[8] = lm_[10];
  // A row more than 30 away from the last accepted x is skipped without ending the search, so the
  // chain can continue past a stray row.
  for (double r = lm_[11]; r >= lm_[28] + 1; r -= 1)
    if (std::fabs(R(r) - lm_[8]) <= 30) lm_[8] = R(r), lm_[9] = r;
  lm_[1] = start;
  lm_[0] = L(start);
  if (!(lm_[0] >= 10 && lm_[0] <= W_ - 10 && lm_[14] - lm_[0] > 5)) Fail();
  lm_[4] = lm_[0];
  for (double r = start; r >= lm_[28] + 1; r -= 1)
    if (L(r) > 10 && L(r) <= lm_[4]) lm_[4] = L(r), lm_[5] = r;
  lm_[6] = lm_[4];
  for (double r = lm_[5]; r >= lm_[28] + 1; r -= 1)
    if (std::fabs(L(r) - lm_[6]) <= 30) lm_[6] = L(r), lm_[7] = r;
  // Copies taken before the points move: 21 and 22 keep the widest extent for the diameter and
  // Junctions, 27 to 30 the chain tops for depth and culet. From here entry 28 is a chain top, no
  // longer the search limit.
  lm_[21] = lm_[4];
  lm_[22] = lm_[10];
  lm_[27] = lm_[6];
  lm_[28] = lm_[7];
  lm_[29] = lm_[8];
  lm_[30] = lm_[9];

  // Pavilion points a tenth of the width below the tops of the chains.
  width_ = lm_[10] - lm_[4];
  const double d = vb::RoundHalfEven(width_ / 10);
  // The row moves first and x is read back there, so the point stays on the edge. A width of 400
  // moves both points 40 rows.
  lm_[7] += d;
  lm_[6] = L(lm_[7]);
  lm_[9] += d;
  lm_[8] = R(lm_[9]);
  if (lm_[9] < 30 || lm_[7] < 30) Fail();

  // Left girdle band; the upward search stops at row 0.
  {
    // x0 and r0 stay fixed while entries 2 to 5 move, so rows are compared with the widest point
    // and a gentle slope cannot carry the band along. The first row outside the tolerance, 10 for
    // a width of 400, ends the search.
    const double x0 = lm_[4], r0 = vb::RoundHalfEven(lm_[5]);
    lm_[2] = lm_[4];
    lm_[3] = lm_[5] + 1;
    if (r0 <= 30) Fail();
    const double up = vb::RoundHalfEven(width_ / 40);
    for (double k = 1; k < 300 && r0 - k >= 0 && std::fabs(L(r0 - k) - x0) <= up; k += 1)
      lm_[4] = L(r0 - k), lm_[5] = r0 - k;
    // Entry 4 may have moved inwards by now: a width of 400 less 8 gives 392 / 30, rounded to 13.
    const double down = vb::RoundHalfEven((lm_[10] - lm_[4]) / 30);
    for (double k = 1; k < lm_[1] - lm_[5] && std::fabs(L(r0 + k) - x0) <= down; k += 1)
      lm_[2] = L(r0 + k), lm_[3] = r0 + k;
  }
  // Right girdle band, one row lower, width / 30 both ways.
  {
    const double x0 = lm_[10], r0 = vb::RoundHalfEven(lm_[11] + 1);
    lm_[12] = lm_[10];
    lm_[13] = lm_[11];
    if (r0 <= 30) Fail();
    const double up = vb::RoundHalfEven((lm_[10] - lm_[4]) / 30);
    for (double k = 1; k < 300 && r0 - k >= 0 && std::fabs(R(r0 - k) - x0) <= up; k += 1)
      lm_[10] = R(r0 - k), lm_[11] = r0 - k;
    const double down = vb::RoundHalfEven((lm_[10] - lm_[4]) / 30);
    for (double k = 1; k < lm_[15] - lm_[11] && std::fabs(R(r0 + k) - x0) <= down; k += 1)
      lm_[12] = R(r0 + k), lm_[13] = r0 + k;
  }
}

// Zero in SixteenFacetReport rules the second face out, a negative value forces it, and a positive
// one leaves the choice to SecondFaceActive.
bool Profile::SecondFace() const {
  return m_.SixteenFacetReport != 0 && (a_.SecondFaceActive != 0 || m_.SixteenFacetReport < 0);
}

// Reads the copies 21 and 22, because the band search has moved entries 4 and 10. On return both
// halves hold the same D; a stone that is too small fills entry v_ alone and leaves by Ended.
void Profile::OpeningDiameter(std::array<double, 16>& diameter) {
  const double D = lm_[22] - lm_[21];
  diameter[v_] = D;
  // No width at all is as unmeasurable as a negative one.
  if (D <= 0) Fail();
  if (D < m_.MinStoneWidth) {
    ReportStoneTooSmall(rig_);
    diameter[v_] = m_.MinStoneWidth;
    throw Ended{};
  }
  diameter[v_ + 1] = D;
}

// Entries 23 to 26 become the rows where the pavilion and crown lines meet the widest x, and 33
// and 34 the x where the crown lines reach the base row. Averaging over many rows keeps one ragged
// row from deciding the result.
void Profile::Junctions(double leftPav, double rightPav, double crownFirstL, double crownLastL, double crownFirstR,
                        double crownLastR, double leftCrown, double rightCrown, bool crowns) {
  const double tl = Tan(leftPav), tr = Tan(rightPav);
  // With entry 21 at 100, a point at x 150 on row 200 and a 45 degree fit project to about row
  // 250.
  lm_[23] = MeanOver(lm_[7], lm_[5] + 5, [&](double p) { return p + WholeOrFail((L(p) - lm_[21]) * tl); });
  lm_[24] = MeanOver(lm_[9], lm_[11] + 5, [&](double p) { return p + WholeOrFail((lm_[22] - R(p)) * tr); });
  if (!crowns) return;
  const double cl = Tan(leftCrown), cr = Tan(rightCrown);
  lm_[25] = MeanOver(crownFirstL, crownLastL, [&](double p) { return p - WholeOrFail((L(p) - lm_[21]) * cl); });
  lm_[26] = MeanOver(crownFirstR, crownLastR, [&](double p) { return p - WholeOrFail((lm_[22] - R(p)) * cr); });
  // Culet x from the pavilion lines, in whole numbers; a pavilion point on
  // its band row gives no line and the culet stays at the point.
  auto W = WholeOrFail;
  // Otherwise the line is extended to the chain top's row: band top (100, 300), pavilion point
  // (140, 260) and chain top row 220 give 100 + 40 * 80 / 40 = 180.
  if (W(lm_[5] - lm_[7]) == 0) lm_[31] = lm_[6];
  else lm_[31] = W(lm_[4] + W(W(W(lm_[6] - lm_[4]) * W(lm_[5] - lm_[28])) / W(lm_[5] - lm_[7])));
  if (W(lm_[11] - lm_[9]) == 0) lm_[32] = lm_[8];
  else lm_[32] = W(lm_[10] - W(W(W(lm_[10] - lm_[8]) * W(lm_[11] - lm_[30])) / W(lm_[11] - lm_[9])));
  const double base = s_.plan.BaseRow[0];
  // The projections to the base row divide by these tangents, so a flat crown fit has to leave
  // first.
  if (cl == 0 || cr == 0) Fail();
  lm_[33] = MeanOver(crownFirstL, crownLastL, [&](double p) { return L(p) + WholeOrFail((base - p) / cl); });
  lm_[34] = MeanOver(crownFirstR, crownLastR, [&](double p) { return R(p) - WholeOrFail((base - p) / cr); });
}

// P selects the pavilion rows and Pprime the princess formulas. Percentages are formed from raw
// rows before the shape step, and rounding comes last so that no later step works on rounded
// values.
void Profile::FirstFace(bool P, bool Pprime) {
  auto& vm = a_.ViewMeasurement;
  const int v = v_, w = v_ + 1;
  const bool crowns = a_.TwoBottomsOnly == 0;
  OpeningDiameter(vm.Diameter);
  const double Wp = lm_[10] - lm_[4];
  if (P) {
    vm.NearGirdleAngle[v] = FitLeft(lm_[5] - 0.2 * Wp, lm_[5]);
    vm.NearGirdleAngle[w] = FitRight(lm_[11] - 0.2 * Wp, lm_[11]);
  }
  // Entry 7 itself is moved, because Junctions averages from it as well. For a width of 400 the
  // range covers 80 rows.
  if (P) lm_[7] = lm_[5] - 0.2 * Wp;
  vm.PavilionAngle[v] = FitLeft(lm_[7], lm_[5]);
  vm.CrownAngle[v] = crowns ? FitLeft(lm_[3], lm_[1]) : a_.PlannedCrownAngle;
  if (P) lm_[9] = lm_[11] - 0.2 * Wp;
  vm.PavilionAngle[w] = FitRight(lm_[9], lm_[11]);
  vm.CrownAngle[w] = crowns ? FitRight(lm_[13], lm_[15]) : a_.PlannedCrownAngle;

  Junctions(vm.PavilionAngle[v], vm.PavilionAngle[w], lm_[3], lm_[1], lm_[13], lm_[15], vm.CrownAngle[v],
            vm.CrownAngle[w], crowns);
  const double Dv = vm.Diameter[v], Dw = vm.Diameter[w];
  vm.TablePercent[v] = (lm_[34] - lm_[33]) / (0.01 * Dv);
  vm.TablePercent[w] = vm.TablePercent[v];
  // Rows over a hundredth of the diameter give percent: 60 rows at a diameter of 400 are 15.
  // TableOffsetRows adds the stretch between start row and base row.
  vm.CrownHeightPercent[v] = (c_.TableOffsetRows + lm_[1] - lm_[25]) / (0.01 * Dv);
  vm.CrownHeightPercent[w] = (c_.TableOffsetRows + lm_[15] - lm_[26]) / (0.01 * Dw);
  vm.GirdlePercent[v] = (lm_[25] - lm_[23]) / (0.01 * Dv);
  vm.GirdlePercent[w] = (lm_[26] - lm_[24]) / (0.01 * Dw);
  vm.Culet[v] = vm.Culet[w] = 0;
  const double h = std::max(lm_[1] - lm_[28], lm_[15] - lm_[30]);
  vm.TotalDepth[v] = vm.TotalDepth[w] = (h + c_.TableOffsetRows) / (0.01 * Dv);
  a_.ActualHeight = lm_[1] - lm_[28] + c_.TableOffsetRows;

  // Junctions has not set entries 25 and 26 in this case, but they cancel in the sum of girdle and
  // crown height, which is then split into PlannedGirdle and the remainder.
  if (!crowns) {
    vm.CrownAngle[v] = vm.CrownAngle[w] = a_.PlannedCrownAngle;
    for (int i : {v, w}) {
      const float gc = static_cast<float>(vm.GirdlePercent[i] + vm.CrownHeightPercent[i]);
      vm.GirdlePercent[i] = a_.PlannedGirdle;
      vm.CrownHeightPercent[i] = gc - a_.PlannedGirdle;
    }
  }
  const double k = K();
  vm.PavilionAngle[v] = Corrected(m_.MeasureOffsetBot, vm.PavilionAngle[v]);
  vm.TotalDepth[v] = vm.TotalDepth[v] * k + m_.HeightAllowance / 10.0;

  const bool princess = s_.plan.ShapeType[s_.CurrentPlan] == 6;
  if (princess && Pprime) {
    // The pavilion angle comes from the proportions here, not from the fit: depth 70, crown 10 and
    // girdle 4 give atan(56 / 70.7) = 38.4 degrees.
    for (int i : {v, w}) {
      vm.CrownAngle[i] -= 12;
      vm.PavilionAngle[i] =
          Deg(s_, std::atan((vm.TotalDepth[i] - vm.CrownHeightPercent[i] - vm.GirdlePercent[i]) / (50 * kSqrt2)));
    }
  } else if (princess) {
    // Diameter and percentages change by opposite factors, so heights survive: 10 percent of 400
    // and 14.14 percent of 283 are both about 40 rows.
    for (int i : {v, w}) {
      vm.Diameter[i] = vb::RoundHalfEven(vm.Diameter[i] / kSqrt2);
      vm.CrownHeightPercent[i] *= kSqrt2;
      vm.GirdlePercent[i] *= kSqrt2;
      vm.TotalDepth[i] *= kSqrt2;
    }
  }
  a_.ActualHeight = vm.TotalDepth[v] * 0.01 * vm.Diameter[v];

  if (crowns) {
    // Declared outside the loop, so a right half with a crown angle of 1 degree or less reuses the
    // left half's table width.
    double t = 0;
    for (int i : {v, w}) {
      const double D = vm.Diameter[i];
      vm.CrownAngle[i] = Corrected(m_.MeasureOffsetTop, vm.CrownAngle[i]);
      vm.GirdlePercent[i] = m_.MeasureOffsetGirdle / 10.0 + vm.GirdlePercent[i] * k;
      vm.CrownHeightPercent[i] = m_.MeasureOffsetCrownHeight / 10.0 + vm.CrownHeightPercent[i] * k;
      const double across = princess ? D * kSqrt2 : D;
      // The table is what the crown's run on both sides leaves over, so angle and height must be
      // corrected first. D 400, height 15 percent and 34 degrees give 400 - 120 / 0.6745 = 222, or
      // 55.5 percent.
      if (vm.CrownAngle[i] > 1)
        t = across - (D * vm.CrownHeightPercent[i] * 2 / 100) / std::tan(Rad(s_, vm.CrownAngle[i]));
      if (D > 1) vm.TablePercent[i] = m_.MeasureOffsetTable / 10.0 + 100 * t / across;
    }
    vm.TablePercent[v] = vm.TablePercent[w] = (vm.TablePercent[v] + vm.TablePercent[w]) / 2;
  }
  vm.PavilionAngle[w] = Corrected(m_.MeasureOffsetBot, vm.PavilionAngle[w]);
  vm.TotalDepth[w] = vm.TotalDepth[w] * k + m_.HeightAllowance / 10.0;

  // A diameter equal to MinStoneWidth passes OpeningDiameter, and the princess step can shrink a
  // larger one, hence this second test. Unlike the first, it does not end the method.
  if (vm.Diameter[v] >= W_ || vm.Diameter[v] <= m_.MinStoneWidth) {
    ReportStoneTooSmall(rig_);
    vm.Diameter[v] = m_.MinStoneWidth;
  }
  // Results out of range are replaced by fixed defaults without a report: 75 degrees is stored as
  // 41.
  if (vm.PavilionAngle[v] > 70 || vm.PavilionAngle[v] <= 10) vm.PavilionAngle[v] = 41;
  if (vm.CrownAngle[v] > 70 || vm.CrownAngle[v] <= 10) vm.CrownAngle[v] = 34;
  if (vm.CrownHeightPercent[v] > 50 || vm.CrownHeightPercent[v] < 0) vm.CrownHeightPercent[v] = 14.4;
  if (vm.GirdlePercent[v] > 50 || vm.GirdlePercent[v] < 0) vm.GirdlePercent[v] = 4;
  for (int i : {v, w}) {
    vm.PavilionAngle[i] = RoundTenth(vm.PavilionAngle[i]);
    vm.CrownAngle[i] = RoundTenth(vm.CrownAngle[i]);
    vm.CrownHeightPercent[i] = RoundTenth(vm.CrownHeightPercent[i]);
    vm.GirdlePercent[i] = RoundTenth(vm.GirdlePercent[i]);
    vm.TablePercent[i] = RoundTenth(vm.TablePercent[i]);
  }
}

// Shares Landmarks and Junctions with FirstFace but computes no table or depth, does no princess
// rescaling and leaves ActualHeight alone.
void Profile::SecondFaceSteps(bool P) {
  auto& sf = a_.SecondFaceMeasurement;
  const int v = v_, w = v_ + 1;
  const bool crowns = a_.TwoBottomsOnly == 0;
  OpeningDiameter(sf.Diameter);
  const double Wp = lm_[10] - lm_[4];
  const double base = s_.plan.BaseRow[0];
  if (P) {
    // Counted from the band bottom: entry 3 at 400 and a width of 300 fit rows 310 to 370.
    const double last = lm_[3] - 0.1 * Wp;
    sf.PavilionAngle[v] = FitLeft(last - 0.2 * Wp, last);
  } else {
    sf.PavilionAngle[v] = FitLeft(lm_[7], lm_[5]);
  }
  // The crown fit stops halfway to the base row: 400 and 500 give 450. Junctions gets the same
  // limits, so it projects the rows that were fitted.
  const double crownLastL = (base + lm_[3]) / 2, crownLastR = (base + lm_[13]) / 2;
  sf.CrownAngle[v] = crowns ? FitLeft(lm_[3], crownLastL) : a_.PlannedCrownAngle;
  sf.PavilionAngle[w] = FitRight(lm_[9], lm_[11]);
  sf.CrownAngle[w] = crowns ? FitRight(lm_[13], crownLastR) : a_.PlannedCrownAngle;

  Junctions(sf.PavilionAngle[v], sf.PavilionAngle[w], lm_[3], crownLastL, lm_[13], crownLastR, sf.CrownAngle[v],
            sf.CrownAngle[w], crowns);
  const double Dv = sf.Diameter[v], Dw = sf.Diameter[w];
  sf.CrownHeightPercent[v] = (c_.TableOffsetRows + lm_[1] - lm_[25]) / (0.01 * Dv);
  sf.CrownHeightPercent[w] = (c_.TableOffsetRows + lm_[15] - lm_[26]) / (0.01 * Dw);
  sf.GirdlePercent[v] = (lm_[25] - lm_[23]) / (0.01 * Dv);
  sf.GirdlePercent[w] = (lm_[26] - lm_[24]) / (0.01 * Dw);
  if (!crowns) {
    sf.CrownAngle[v] = sf.CrownAngle[w] = a_.PlannedCrownAngle;
    for (int i : {v, w}) {
      const float gc = static_cast<float>(sf.GirdlePercent[i] + sf.CrownHeightPercent[i]);
      sf.GirdlePercent[i] = a_.PlannedGirdle;
      sf.CrownHeightPercent[i] = gc - a_.PlannedGirdle;
    }
  }
  const double k = K();
  sf.PavilionAngle[v] = Corrected(m_.MeasureOffsetBot, sf.PavilionAngle[v]);
  // Without crowns these values come from the plan and skip the measuring offsets; the pavilion is
  // corrected in either case.
  if (crowns) {
    sf.CrownAngle[v] = Corrected(m_.MeasureOffsetTop, sf.CrownAngle[v]);
    sf.CrownHeightPercent[v] = m_.MeasureOffsetCrownHeight / 10.0 + sf.CrownHeightPercent[v] * k;
    sf.GirdlePercent[v] = m_.MeasureOffsetGirdle / 10.0 + sf.GirdlePercent[v] * k;
    sf.CrownAngle[w] = Corrected(m_.MeasureOffsetTop, sf.CrownAngle[w]);
    sf.GirdlePercent[w] = m_.MeasureOffsetGirdle / 10.0 + sf.GirdlePercent[w] * k;
    sf.CrownHeightPercent[w] = m_.MeasureOffsetCrownHeight / 10.0 + sf.CrownHeightPercent[w] * k;
  }
  sf.PavilionAngle[w] = Corrected(m_.MeasureOffsetBot, sf.PavilionAngle[w]);

  if (sf.Diameter[v] >= W_ || sf.Diameter[v] <= m_.MinStoneWidth) {
    ReportStoneTooSmall(rig_);
    sf.Diameter[v] = m_.MinStoneWidth;
  }
  if (sf.PavilionAngle[v] > 70 || sf.PavilionAngle[v] <= 10) sf.PavilionAngle[v] = 41;
  if (sf.CrownAngle[v] > 70 || sf.CrownAngle[v] <= 10) sf.CrownAngle[v] = 34;
  if (sf.CrownHeightPercent[v] > 50 || sf.CrownHeightPercent[v] < 0) sf.CrownHeightPercent[v] = 14;
  if (sf.GirdlePercent[v] > 50 || sf.GirdlePercent[v] < 0) sf.GirdlePercent[v] = 4;
  for (int i : {v, w}) {
    sf.PavilionAngle[i] = RoundTenth(sf.PavilionAngle[i]);
    sf.CrownAngle[i] = RoundTenth(sf.CrownAngle[i]);
    sf.GirdlePercent[i] = RoundTenth(sf.GirdlePercent[i]);
    sf.CrownHeightPercent[i] = RoundTenth(sf.CrownHeightPercent[i]);
  }
}

void Profile::Run(FaceChoice choice) {
  W_ = rig_.services.MainScaleWidth();
  v_ = a_.ViewIndex;
  // Both halves must fit the records before anything is written to them.
  if (v_ < 0 || v_ + 1 >= ViewMeasurementRecord::kViews) Fail();
  Landmarks();
  const bool second = choice == FaceChoice::kBySecondFaceActive ? a_.SecondFaceActive != 0 : SecondFace();
  if (second) SecondFaceSteps(PrincessDiagonal(s_, false));
  else FirstFace(PrincessDiagonal(s_, false), PrincessDiagonal(s_, true));
}

}  // namespace

// The flag matters in one case, MeasureAllDirections at 1 with FourViewMode not 0, so a view that
// is diagonal without it is also diagonal with it.
bool PrincessDiagonal(const SharedState& s, bool on_screen_any_mode) {
  if (s.plan.ShapeType[s.CurrentPlan] != 6) return false;
  const AcquisitionState& a = s.acq;
  if (a.FourViewMode == 1 && vb::IntDiv(s.shell.ViewAngle, 2) % 45 == 0) return true;
  // Two indices make one view: 0, 1, 4 and 5 qualify, 2, 3, 6 and 7 do not.
  if (a.FourViewMode == 0 && vb::IntDiv(a.ViewIndex, 2) % 2 == 0) return true;
  if (a.MeasureAllDirections == 1 && (a.FourViewMode == 0 || on_screen_any_mode)) return true;
  return false;
}

void MeasureProfile(MeasureRig& rig, FaceChoice choice) {
  Profile profile(rig);
  // Failed and Ended have had their message already; Unmeasurable arrives without one, so its
  // handler reports.
  try {
    profile.Run(choice);
  } catch (const Failed&) {
  } catch (const Ended&) {
  } catch (const Unmeasurable&) {
    ReportMeasureFailure(rig);
  }
}

}  // namespace dorva::acquisition
