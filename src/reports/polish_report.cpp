/*
 * Writes the measured statistics and their grades into numbered report cells. LoadPolishReport has
 * the host grade the cut first, then picks the captions and runs PolishFill, whose rows read the
 * grade result as it stands by then. Loading also changes the shared state: missing thin-girdle
 * statistics are filled in, and the girdle is classified again for the descriptions.
 */
#include "reports/polish_report.h"

#include "reports/report_text.h"

namespace dorva::reports {

namespace {

class PolishFill {
 public:
  PolishFill(SharedState& s, ReportsHost& host, PolishReportTexts& t) : s_(s), a_(s.acq), host_(host), t_(t) {}

  void Run(const vb::DateTime& today) {
    t_.label3 = vb::Left(s_.planning.ShapeName, 7);
    // Must come before Table, which prints the thin-girdle statistics.
    ThinGirdleFallback();
    t_.label2[0] = HeaderDate(s_, today);
    t_.label2[1] = LotText(s_);
    t_.label2[2] = WeightText(s_);
    t_.label2[3] = RoughWeightText(s_);
    Table();
    Below();
  }

 private:
  void F(int i, std::string text) { t_.field[static_cast<std::size_t>(i)] = std::move(text); }
  // Measured lengths are in picture units: Mm turns them into millimetres, OfDm into a percentage
  // of the mean diameter.
  double Mm(double units) const { return Div(units, s_.shell.calibration.PixelsPerMm); }
  double OfDm(double units) const { return Div(units * 100, a_.DiameterMean); }
  const GradeResult& G() const { return s_.planning.GradeResult; }

  // Without a girdle-minimum measurement the thin-girdle statistics come
  // from the girdle ones, in picture units; they stay for later gradings.
  void ThinGirdleFallback() {
    // A maximum of 0 marks the measurement as missing. Once filled with another value, the three
    // fields are left alone by later loads.
    if (a_.ThinGirdleMax != 0) return;
    // dm is one percent of the mean diameter. With a mean of 600, a girdle maximum of 4.0 and an
    // adjustment of 50, the result is 3.5 * 6 = 21 units, which OfDm turns back into 3.5.
    const double adjust = s_.planning.WeightAdjust * 0.01, dm = a_.DiameterMean * 0.01;
    a_.ThinGirdleMax = (a_.GrdMax - adjust) * dm;
    a_.ThinGirdleMin = (a_.GrdMin - adjust) * dm;
    a_.ThinGirdleMean = (a_.GrdMean - adjust) * dm;
  }

  // One statistics row: cut grade, mean, min, max, spread with its unit, symmetry.
  void Row(int cut, int16_t grade, int avg, double mean, int min, double lo, int max, double hi, int dev,
           const char* unit, int sym, int16_t symmetry) {
    F(cut, GradeText(s_, grade));
    F(avg, Num(mean, "0.0"));
    F(min, Num(lo, "0.0"));
    F(max, Num(hi, "0.0"));
    F(dev, Num(hi - lo, "0.0") + unit);
    F(sym, SymmetryText(s_, symmetry));
  }

  // Goes through the shared GirdleClass, so the host must work on the same state as this object.
  // Table asks for mean, minimum and maximum in that order, so the maximum is the last one
  // classified.
  std::string Description(double girdle) {
    host_.ClassifyGirdle(girdle - s_.planning.WeightAdjust / 100);
    return GirdleText(s_, s_.planning.GirdleClass);
  }

  void Table() {
    F(5, "  ---");
    F(4, Num(Mm(a_.DiameterMean), "0.00"));
    F(2, Num(Mm(a_.DiameterMin), "0.00"));
    F(3, Num(Mm(a_.DiameterMax), "0.00"));
    // The spread relative to the mean: 594 to 606 around 600 gives 2.0%.
    F(1, Num(OfDm(a_.DiameterMax - a_.DiameterMin), "0.0") + "%");
    F(0, SymmetryText(s_, G().DiaSym));
    // Cell numbers and values alternate in these calls. Numbers convert silently between the
    // parameter types, so a swapped pair would still compile and fill the wrong cell.
    Row(11, G().ClassT, 10, a_.TopMean, 8, a_.TopMin, 9, a_.TopMax, 7, "*", 6, G().TopSym);
    Row(17, G().ClassUpper, 16, a_.TopHgtMean, 14, a_.TopHgtMin, 15, a_.TopHgtMax, 13, "%", 12, G().TopHgtSym);
    Row(23, G().ClassB, 22, a_.BotMean, 20, a_.BotMin, 21, a_.BotMax, 19, "*", 18, G().BotSym);
    Row(29, G().ClassStar, 28, a_.PavMean, 26, a_.PavMin, 27, a_.PavMax, 25, "%", 24, G().PavSym);
    // The setting that picks mean or maximum here also picks the caption in LoadPolishReport; keep
    // the two in step.
    Row(35, G().ClassL, 34, s_.shell.settings.TableFromMeasure == 0 ? a_.TblMean : a_.TblMax, 32, a_.TblMin, 33,
        a_.TblMax, 31, "%", 30, G().TblSym);
    F(47, GradeText(s_, G().ClassTH));
    F(45, Num(OfDm(a_.ActualHeight), "0.0"));
    F(46, Num(Mm(a_.ActualHeight), "0.00") + "mm");
    F(44, "");
    F(43, "");
    F(42, "  ---");
    F(68, GradeText(s_, G().ClassG));
    F(63, Num(a_.GrdMean, "0.0"));
    F(64, Num(a_.GrdMin, "0.0"));
    F(65, Num(a_.GrdMax, "0.0"));
    F(66, Num(a_.GrdMax - a_.GrdMin, "0.0"));
    F(67, SymmetryText(s_, G().GrdSym));
    F(41, GradeText(s_, G().ClassG));
    // Unlike the girdle statistics above, which are percentages already, these are in picture
    // units and need OfDm.
    F(40, Num(OfDm(a_.ThinGirdleMean), "0.0"));
    F(38, Num(OfDm(a_.ThinGirdleMin), "0.0"));
    F(39, Num(OfDm(a_.ThinGirdleMax), "0.0"));
    F(37, Num(OfDm(a_.ThinGirdleMax - a_.ThinGirdleMin), "0.0") + "%");
    F(36, SymmetryText(s_, G().GrdSym));
    // Each description classifies once; the class is read right after.
    F(58, Description(a_.GrdMean));
    F(59, Description(a_.GrdMin));
    F(60, Description(a_.GrdMax));
  }

  void Below() {
    const std::size_t cur = CurrentSlot(s_);
    const double dm = a_.DiameterMean;
    F(49, GradeText(s_, G().ClassO));
    F(48, SymmetryText(s_, G().OvrallSym));
    F(56, Num(a_.TikOut, "0.0") + "-" + SymmetryText(s_, G().TikOutSym));
    F(57, Num(a_.TblOut, "0.0") + "-" + SymmetryText(s_, G().TblOutSym));
    F(70, Num(s_.plan.TaperAngle[cur], "00.0"));
    F(71, LengthWidthText(s_, "1:"));
    F(50, Num(Mm(dm), "0.00"));
    F(51, Num(Mm(a_.ActualHeight), "0.00"));
    // Percent of the mean diameter to units, then to mm: 15 % of 600 is 90 units, or 0.90 mm at
    // 100 per mm.
    F(52, Num(Mm(a_.TopHgtMean * dm * 0.01), "0.00"));
    F(53, Num(Mm(a_.PavMean * dm * 0.01), "0.00"));
    F(54, Num(Mm(a_.GrdMean * dm * 0.01), "0.00"));
    const double lengths = a_.MeasuredStarLength + a_.MeasuredUpperLength;
    // The two lengths are shown as shares of their sum: 30 and 50 give 37.5 and 62.5. With a sum
    // of 0 neither cell is written.
    if (lengths != 0) {
      F(61, Num(a_.MeasuredStarLength * 100 / lengths, ".0"));
      F(62, Num(a_.MeasuredUpperLength * 100 / lengths, ".0"));
    }
    F(55, Num(a_.TikOpn, "0.0") + "-" + SymmetryText(s_, G().TikOpnSym));
  }

  SharedState& s_;
  AcquisitionState& a_;
  ReportsHost& host_;
  PolishReportTexts& t_;
};

}  // namespace

PolishReportTexts LoadPolishReport(SharedState& s, ReportsHost& host, const vb::DateTime& today) {
  PolishReportTexts t;
  // Grading runs before the thin-girdle fallback, so values filled in by this load can count only
  // from the next grading on.
  host.GradeCut();
  const MainSettingsValues& set = s.shell.settings;
  t.label1_17 = set.TableFromMeasure == 0 ? "Table " : "TblMax";
  t.label1_25 = set.DepthFromMeasure == 0 ? "Tot Height" : "Act Height";
  t.label1_16 = set.PavilionFromDepth == 0 ? "Pav Depth " : "Act Pav-Hgt";
  PolishFill(s, host, t).Run(today);
  return t;
}

}  // namespace dorva::reports
