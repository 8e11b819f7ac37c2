/*
 * Fills the numbered text slots of two facet report windows from the shared measuring state, one
 * with eight directions and one that adds eight more from SecondFaceDirection. Each Load function
 * first writes the grading basis and the total depth back into that state, then lets FacetFill
 * format the values. These changes outlive the call, so loading a report is not a pure read. The
 * two Show functions instead overwrite slots of texts that already exist.
 */
#include "reports/facet_report.h"

#include "reports/report_text.h"

namespace dorva::reports {

namespace {

// Holds references only, so it must not outlive the state and texts it was made with. F writes to
// field and S to field1; a second write to a slot replaces the first, which the princess case
// relies on.
class FacetFill {
 public:
  FacetFill(SharedState& s, FacetReportTexts& t) : s_(s), a_(s.acq), t_(t) {}

  void Header(const vb::DateTime& today) {
    t_.label2 = {HeaderDate(s_, today), LotText(s_), WeightText(s_), RoughWeightText(s_)};
  }

  // The lines both windows start with: total height, girdle break, L/D.
  void Opening(std::size_t girdle_break_slot) {
    // The percent sign in the pattern multiplies by 100, so the plain ratio is passed: a height of
    // 300 over a mean diameter of 500 shows as 60.0%. OfDm does its own multiplying and goes with
    // patterns that have no percent sign.
    F(8, Num(Div(a_.ActualHeight, Dm()), ".0%"));
    S(38, Num(s_.plan.TaperAngle[girdle_break_slot], "00.0"));
    S(39, LengthWidthText(s_, " 1 : "));
  }

  // j may be negative, for rows that run backwards from their base.
  void Cell(int base, int j, double value, const char* pattern = ".0") { F(base + j, Num(value, pattern)); }

  // Takes three slots in a row: mean at first, then lowest, then highest.
  void Statistics(int first, double mean, double lo, double hi, const char* pattern = ".0") {
    S(first, Num(mean, pattern));
    S(first + 1, Num(lo, pattern));
    S(first + 2, Num(hi, pattern));
  }

  void TotalHeightMm() { F(12, Num(Mm(a_.ActualHeight), "0.00") + " mm"); }

  // The statistics both windows show alike, then the twist and bottom lines.
  void SharedStatistics() {
    const AcquisitionState& a = a_;
    Statistics(0, Mm(a.DiameterMean), Mm(a.DiameterMin), Mm(a.DiameterMax), ".00");
    Statistics(3, a.TotalDepthMean, a.TotalDepthMean, a.TotalDepthMean);
    Statistics(6, a.TblMean, a.TblMin, a.TblMax);
    Statistics(9, a.TopHgtMean, a.TopHgtMin, a.TopHgtMax);
    Statistics(12, a.TopMean, a.TopMin, a.TopMax);
    Statistics(15, a.GrdMean, a.GrdMin, a.GrdMax);
    Statistics(24, a.PavMean, a.PavMin, a.PavMax);
    Statistics(27, a.BotMean, a.BotMin, a.BotMax);
    Twist();
    BottomLines();
  }

  void Twist() {
    S(30, "  --");
    S(32, Num(a_.FacetOffsetMin, ".0"));
    S(31, Num(a_.FacetOffsetMax, ".0"));
  }

  void BottomLines() {
    S(33, Num(a_.TikOpn, ".0"));
    S(34, Num(a_.TikOut, ".0"));
    S(35, Num(a_.TblOut, ".0"));
    const double lengths = a_.MeasuredStarLength + a_.MeasuredUpperLength;
    // Star and upper length are shown as shares of their sum: 60 and 140 give 30.0 and 70.0.
    // Without any measured length there is nothing to divide by, and slots 36 and 37 are left
    // alone.
    if (lengths > 0) {
      S(36, Num(a_.MeasuredStarLength * 100 / lengths, ".0"));
      S(37, Num(a_.MeasuredUpperLength * 100 / lengths, ".0"));
    }
  }

  double Dm() const { return a_.DiameterMean; }
  // Lengths are stored in pixels: 500 at 100 pixels per mm is 5 mm.
  double Mm(double units) const { return Div(units, s_.shell.calibration.PixelsPerMm); }
  // A length as a percentage of the mean diameter: 15 of 500 gives 3.
  double OfDm(double units) const { return Div(units * 100, Dm()); }
  // The pavilion depth of a direction from the mean total depth.
  double Pavilion(std::size_t j) const {
    // With a total depth of 60, a crown of 15 and a girdle of 3, the pavilion is 42. It reads
    // TotalDepthMean, so TotalDepthFromHeight has to run first.
    return a_.TotalDepthMean - a_.Direction.CrownHeightPercent[j] - a_.Direction.GirdlePercent[j];
  }
  void F(int i, std::string text) { t_.field[static_cast<std::size_t>(i)] = std::move(text); }
  void S(int i, std::string text) { t_.field1[static_cast<std::size_t>(i)] = std::move(text); }

  SharedState& s_;
  AcquisitionState& a_;
  FacetReportTexts& t_;
};

// The total depth from the rough's height; without a mean diameter the
// measured value stays (no infinity reaches the stone record).
void TotalDepthFromHeight(SharedState& s) {
  // A height of 300 and a mean diameter of 500 give 60.
  if (s.acq.DiameterMean != 0) s.acq.TotalDepthMean = s.acq.ActualHeight * 100 / s.acq.DiameterMean;
}

}  // namespace

FacetReportTexts LoadEightFacetReport(SharedState& s, const vb::DateTime& today) {
  FacetReportTexts t;
  // Shape type 6 in the current slot gets another caption and near-girdle angles in place of the
  // second girdle minimum.
  const bool princess = s.plan.ShapeType[CurrentSlot(s)] == 6;
  if (princess) t.captions.emplace_back(kEight1SecondGirdleMinimum, "Grdbrk");
  s.planning.GradingBasis = 1;
  TotalDepthFromHeight(s);
  FacetFill f(s, t);
  const AcquisitionState& a = s.acq;
  const DirectionRecord& d = a.Direction;
  f.Header(today);
  f.Opening(CurrentSlot(s));
  for (std::size_t j = 0; j < 8; ++j) {
    const int k = static_cast<int>(j);
    f.Cell(0, k, f.Mm(d.Diameter[j]), ".00");
    f.Cell(16, k, d.TablePercent[j]);
    f.Cell(24, k, d.CrownHeightPercent[j]);
    f.Cell(32, k, d.CrownAngle[j]);
    f.Cell(40, k, d.GirdlePercent[j]);
    f.Cell(48, k, f.OfDm(a.DirectionGirdleThickness[j]));
    f.Cell(56, k, f.OfDm(a.GirdleMinima[j]));
    // GirdleMinima holds two sets of eight: entries 0 to 7 go to slots 56 to 63, entries 8 to 15
    // to slots 64 to 71.
    f.Cell(64, k, f.OfDm(a.GirdleMinima[j + 8]));
    // Must come after the line above, whose eight slots it replaces for this shape. The statistics
    // from slot 21 on are replaced in the same way below.
    if (princess) f.Cell(64, k, d.NearGirdleAngle[j]);
    f.Cell(72, k, f.Pavilion(j));
    f.Cell(80, k, d.PavilionAngle[j]);
    // Written through F because Cell has no room for the trailing mark.
    f.F(88 + k, Num(a.FacetOffsets[j], ".0") + "*");
  }
  f.TotalHeightMm();
  f.SharedStatistics();
  f.Statistics(18, f.OfDm(a.GirdleThicknessMean), f.OfDm(a.GirdleThicknessMin), f.OfDm(a.GirdleThicknessMax));
  f.Statistics(21, f.OfDm(a.ThinGirdleMean), f.OfDm(a.ThinGirdleMin), f.OfDm(a.ThinGirdleMax));
  if (princess) f.Statistics(21, a.NearGirdleAngleMean, a.NearGirdleAngleMin, a.NearGirdleAngleMax);
  return t;
}

FacetReportTexts LoadSixteenFacetReport(SharedState& s, const vb::DateTime& today) {
  FacetReportTexts t;
  s.planning.GradingBasis = 1;
  // Only captions and hidden parts depend on this setting; the slots below are filled either way.
  if (s.shell.settings.SixteenFacetReport != 1) {
    t.captions = {{kEight2GirdleBezel, "G-min"}, {kEight2GirdleHalf, "G-min"}};
    t.hidden_captions = {kEight2GirdleMinimum1, kEight2GirdleMinimum2, kEight2Table};
    t.table_row_hidden = true;
  }
  TotalDepthFromHeight(s);
  FacetFill f(s, t);
  const AcquisitionState& a = s.acq;
  const DirectionRecord& d = a.Direction;
  const SecondFaceDirectionRecord& h = a.SecondFaceDirection;
  f.Header(today);
  // This report takes the girdle break from slot 0, the other one from the current slot.
  f.Opening(0);
  for (std::size_t j = 0; j < 8; ++j) {
    const int k = static_cast<int>(j);
    // A half row stands in field(c - j), so that direction 1 is at the left.
    f.Cell(0, k, f.Mm(d.Diameter[j]), ".00");
    // The base is the highest slot of the row: j = 0 goes to 103 and j = 7 to 96. The bases 111,
    // 119 and 135 work the same way, so moving a row means moving its right end.
    f.Cell(103, -k, f.Mm(h.Diameter[j]), ".00");
    f.Cell(24, k, d.CrownHeightPercent[j]);
    f.Cell(111, -k, h.CrownHeightPercent[j]);
    f.Cell(40, k, d.GirdlePercent[j]);
    // Shown as stored, like the girdle thickness statistics from slot 18 on; the eight-direction
    // report turns both into percentages of the mean diameter.
    f.Cell(48, k, a.DirectionGirdleThickness[j]);
    f.Cell(32, k, d.CrownAngle[j]);
    f.Cell(119, -k, h.CrownAngle[j]);
    f.Cell(80, k, d.PavilionAngle[j]);
    f.Cell(135, -k, h.PavilionAngle[j]);
    f.Cell(72, k, f.Pavilion(j));
    f.Cell(16, k, d.TablePercent[j]);
    f.F(88 + k, Num(a.FacetOffsets[j], ".0") + "*");
    f.Cell(56, k, f.OfDm(a.GirdleMinima[j]));
    f.Cell(64, k, f.OfDm(a.GirdleMinima[j + 8]));
  }
  f.TotalHeightMm();
  f.SharedStatistics();
  f.Statistics(18, a.GirdleThicknessMean, a.GirdleThicknessMin, a.GirdleThicknessMax);  // as stored
  f.Statistics(21, f.OfDm(a.ThinGirdleMean), f.OfDm(a.ThinGirdleMin), f.OfDm(a.ThinGirdleMax));
  f.S(51, Num(a.GirdleThicknessMax, ".0"));
  return t;
}

void ShowGirdleBandRows(const SharedState& s, FacetReportTexts& t) {
  for (std::size_t i = 0; i < 40; ++i) {
    t.field[i] = vb::CStr(s.acq.GirdleBandBottomRow[i]);
    // Bottom rows fill slots 0 to 39 and top rows 44 to 83. Slots 40 to 43 between them keep what
    // they had.
    t.field[i + 44] = vb::CStr(s.acq.GirdleBandTopRow[i]);
  }
}

void ShowFacetSweepTable(const SharedState& s, FacetReportTexts& t) {
  const auto& sweep = s.acq.FacetSweepTable;
  for (std::size_t i = 0; i < 40; ++i) t.field[i] = vb::CStr(sweep[i]);
  struct Span {
    std::size_t first, last, to;
  };
  // Each span copies entries first to last into slots from to onwards, with 1 added: entry 41
  // holding 7 puts 8 into slot 44, and entry 50 goes to slot 53. Entries 40 and 60 are not shown,
  // and slots 40 to 43, 54, 64, 65 and 76 keep their old text.
  for (const Span& span : {Span{41, 50, 44}, Span{51, 59, 55}, Span{61, 70, 66}, Span{71, 78, 77}})
    for (std::size_t i = span.first; i <= span.last; ++i) t.field[span.to + i - span.first] = vb::CStr(sweep[i] + 1);
}

}  // namespace dorva::reports
