/*
 * Builds the label texts for one plan slot from the shared state, which it only reads.
 * LoadFancyReport picks the slot and, for cuts 2 and 3, turns the aspect ratio into a band that
 * indexes the table of locations and angle offsets. MarquiseLines or PearLines then writes the
 * facet lines into the same result, and the data block is filled last, whatever the cut.
 */
#include "reports/fancy_report.h"

#include <cmath>

#include "reports/report_text.h"

namespace dorva::reports {

namespace {

constexpr char kDegree[] = "\xB0";

// A location text in its 20-character field, then the degree sign.
std::string Location(int band) {
  // The table texts are 18 characters long, so two blanks come before the degree sign. The band is
  // not checked here and must be 0..4.
  return vb::LSet(FancyBands()[static_cast<std::size_t>(band)].location, 20) + kDegree;
}

std::string Angle(double degrees) { return Num(degrees, "00.0"); }

// Curve facets keep the full angle; wing and point facets take the band's degrees off. In band 2 a
// crown of 35 gives wing 33.0 and point 32.0, and a pavilion of 40 gives wing 37.0.
void MarquiseLines(FancyReportTexts& t, double top, double bottom, int b) {
  const FancyBand& band = FancyBands()[static_cast<std::size_t>(b)];
  const std::string gap = "   -     Location = ";
  t.label2[0] = "Top Curve Facet =  " + Angle(top) + gap + "00.0" + kDegree + "[White]";
  t.label2[1] = "Top Wing  Facet =  " + Angle(top - band.top_wing) + gap + Location(b);
  t.label2[2] = "Top Point  Facet =  " + Angle(top - band.top_point) + gap + "90.0" + kDegree + "[White]";
  t.label2[3] = "Bot Curve Facet =  " + Angle(bottom) + gap + "00.0" + kDegree + "[White]";
  t.label2[4] = "Bot Wing  Facet =  " + Angle(bottom - band.bottom_wing) + gap + Location(b);
  // A marquise has five facet lines; 5 to 8 get no text and are hidden, while 9 and 10 stay
  // visible.
  for (int i = 5; i <= 8; ++i) t.label2_visible[static_cast<std::size_t>(i)] = false;
}

// Uses all nine facet lines, so none is hidden. The two pavilion head lines show a range that does
// not depend on the band: a pavilion of 40 gives "40.0 to 38.0" and "40.0 to 39.0".
void PearLines(FancyReportTexts& t, double top, double bottom, int b) {
  const FancyBand& band = FancyBands()[static_cast<std::size_t>(b)];
  const std::string gap = "             Location = ";
  t.label2[0] = "Top Curve Facet =  " + Angle(top) + gap + "00.0" + kDegree + "[White]";
  t.label2[1] = "Top Head  Facet =  " + Angle(top) + gap + "90.0" + kDegree + "[white]";
  t.label2[2] = "Top L/R Head F =  " + Angle(top) + gap + "45.0" + kDegree;
  t.label2[3] = "Top Wing  Facet =  " + Angle(top - band.top_wing) + gap + Location(b);
  t.label2[4] = "Top Point Facet  =  " + Angle(top - band.top_point) + gap + "90.0" + kDegree + "[white]";
  t.label2[5] = "Bot Curve Facet =  " + Angle(bottom) + gap + "00.0" + kDegree + "[white]";
  t.label2[6] = "Bot Head  Facet =  " + Angle(bottom) + " to " + Angle(bottom - 2) + "  Location = 90.0" + kDegree +
                "[White]";
  t.label2[7] = "Bot L/R Head F =  " + Angle(bottom) + " to " + Angle(bottom - 1) + "  Location = 45.0" + kDegree;
  t.label2[8] = "Bot Wing  Facet =  " + Angle(bottom - band.bottom_wing) + gap + Location(b);
}

}  // namespace

// Row order must follow the edges in FancyRatioBand: four edges make five bands. The numbers in a
// row are top wing, top point and bottom wing, in the order FancyBand declares them.
const std::array<FancyBand, 5>& FancyBands() {
  static const std::array<FancyBand, 5> bands = {{
      {"41.25[yellow     ]", 1, 2.5, 2},
      {"37.50[Blue-Yellow]", 1.5, 2.5, 2.5},
      {"33.75[Blue       ]", 2, 3, 3},
      {"30.00[Red-Blue   ]", 2.5, 3.5, 3.5},
      {"26.25[Red        ]", 3, 3.5, 4},
  }};
  return bands;
}

// An edge belongs to the band above it: a marquise of 2.0 passes 1.75 and 1.9 and gets band 2, and
// so does exactly 1.9. The loop runs to the end, so the edges must ascend. A NaN ratio passes no
// edge and gives 0.
int FancyRatioBand(int16_t shape, double r) {
  const double* edges = nullptr;
  static const double marquise[] = {1.75, 1.9, 2.1, 2.2};
  static const double pear[] = {1.37, 1.45, 1.55, 1.6};
  if (shape == 2) edges = marquise;
  if (shape == 3) edges = pear;
  if (!edges) return 0;
  int b = 0;
  for (int i = 0; i < 4; ++i)
    if (r >= edges[i]) b = i + 1;
  return b;
}

FancyReportTexts LoadFancyReport(const SharedState& s) {
  FancyReportTexts t;
  t.label2_visible.fill(true);
  const std::size_t cur = CurrentSlot(s);
  const PlanRecord& p = s.plan;
  const int16_t shape = p.ShapeType[cur];
  const double top = p.TopAngle[cur], bottom = p.BottomAngle[cur], ratio = p.AspectRatio[cur];
  // Cut 1 hides all eleven lines, even the name and ratio lines whose texts are still set below.
  if (shape == 1) t.label2_visible.fill(false);
  if (shape == 2) {
    t.band = FancyRatioBand(shape, ratio);
    MarquiseLines(t, top, bottom, t.band);
  }
  if (shape == 3) {
    t.band = FancyRatioBand(shape, ratio);
    PearLines(t, top, bottom, t.band);
  }
  const GradeResult& g = s.planning.GradeResult;
  const RecordsState& r = s.records;
  const AcquisitionState& a = s.acq;
  const double ppm = s.shell.calibration.PixelsPerMm;
  // The diameter is in picture pixels: 600 at 100 pixels per mm is 6.00 mm.
  const double d = p.Diameter[cur], dmm = Div(d, ppm);
  const double ch = p.CrownHeight[cur], girdle = p.Girdle[cur], depth = p.TotalDepth[cur];
  const double weight = p.Weight[cur];
  t.label2[9] = vb::Left(s.planning.ShapeName, 7);
  t.label2[10] = "Ratio=1:" + Num(ratio, "0.000") + "-" + SymmetryText(s, g.ClassLD);
  auto L = [&t](int i, std::string text) { t.label3[static_cast<std::size_t>(i)] = std::move(text); };
  L(0, r.CompanyName);
  L(1, "Dt=" + r.SaveDate + "--" + vb::LSet(r.SaveTime, 10));
  L(2, "Chr=" + (std::isfinite(s.planning.Charni) ? vb::CStr(s.planning.Charni) : std::string()));
  L(3, "Siz=" + s.planning.SizeText);
  L(4, r.DataFileName);
  L(5, r.OperatorName);
  L(6, vb::LSet(r.Kapan, 8) + "-" + r.Packet + "-" + vb::CStr(r.Serial));
  L(7, r.Purity);
  L(8, "[W]=" + Num(100 * static_cast<double>(r.RoughWeight), "0.00"));
  L(9, "[W/C]=" + Num(100 * weight, "0.00 ") + "Cnts");
  // With no rough weight there is no yield to divide out, and entry 10 stays unfilled.
  if (r.RoughWeight != 0) L(10, "%=" + Num(100 * weight / r.RoughWeight, "0.00") + "%");
  L(11, "CLASS=" + GradeText(s, g.ClassO));
  L(12, "Dia=" + Num(dmm, "0.00") + " mm");
  L(13, "Len=" + Num(dmm * ratio, "0.00") + "mm");
  L(14, "Bot=" + Num(bottom, "0.0") + "*--" + SymmetryText(s, g.ClassB));
  L(15, "Tbl=" + Num(p.TablePercent[cur], "0.0") + "%-" + SymmetryText(s, g.ClassL));
  L(16, "Tht=" + Num(depth, "0.0") + "%-" + SymmetryText(s, g.ClassTH));
  L(17, "Cht=" + Num(ch, "0.0") + "%");
  L(18, "Top=" + Num(top, "0.0") + "*--" + SymmetryText(s, g.ClassT));
  L(19, "Grd=" + Num(girdle, "0.0") + "%--" + SymmetryText(s, g.ClassG));
  L(20, "Tl=" + Num(s.planning.TableLine, "0.00") + "mm");
  // Heights are percentages of the diameter: at 6 mm, a crown of 15 % gives 0.90 mm, and a girdle
  // of 3 % brings the next line to 1.08 mm.
  L(21, "UG=" + Num(dmm * ch * 0.01, "0.00") + "mm");
  L(22, "LG=" + Num(dmm * (ch + girdle) * 0.01, "0.00") + "mm");
  L(23, "Cl=" + Num(s.planning.CuletLine, "0.00") + "mm");
  L(24, "Tht=" + Num(dmm * depth * 0.01, "0.00") + "mm");
  L(25, "Act=" + Num(Div(a.ActualHeight, ppm), "0.00") + "mm");
  L(26, "Ac%=" + Num(Div(a.ActualHeight * 100, d), "0.00") + "%");
  const double turn = p.RotationZ[cur];
  L(27, "Rot=" + Num(turn, "0.00") + (turn >= 0 ? "*L" : "*R"));
  if (a.DiameterMean != 0) L(28, "Dev=" + Num((a.DiameterMax - a.DiameterMin) / a.DiameterMean, "0.00%"));
  L(29, "DMax=" + Num(a.DiameterMax, "0.00"));
  // Cut 6 adds its two pavilion tiers, held in pixels. Other cuts take the depth from the angle
  // over half the diameter: 45 degrees has a slope of 1, so 50 % of the diameter.
  if (shape == 6) {
    const double tiers = s.planning.PrincessUpperPavilion + s.planning.PrincessLowerPavilion;
    L(30, "Pav=" + Num(Div(tiers * 100, d), ".00") + "(" + Num(Div(tiers, ppm), ".00") + ")");
  } else {
    const double slope = std::tan(bottom * s.DegToRad);
    L(30, "Pav=" + Num(50 * slope, ".00") + "(" + Num(Div(slope * d * 0.5, ppm), ".00") + ")");
  }
  L(31, "Rec=" + Num(r.CurrentRecord, "0"));
  L(32, "grdbrk(nnn)=" + Num(p.TaperAngle[cur], "0.0"));
  return t;
}

}  // namespace dorva::reports
