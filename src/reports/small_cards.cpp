#include "reports/small_cards.h"

#include <cmath>

#include "reports/report_text.h"

namespace dorva::reports {

namespace {

constexpr char kDegree[] = "\xB0";

// A length of pct % of a width in picture units, in mm.
double Mm(const SharedState& s, double width, double pct) {
  return Div(width * pct / 100, s.shell.calibration.PixelsPerMm);
}
double Mm(const SharedState& s, double units) { return Div(units, s.shell.calibration.PixelsPerMm); }

std::string Now(const vb::DateTime& now) {
  return "  " + vb::FormatDateTime(now, "dd/mm/yyyy") + " " + vb::FormatDateTime(now, "hh:nn:ss");
}

// The lines both views share.
void FillSideViewCommon(const SharedState& s, const vb::DateTime& now, SideViewTexts& t) {
  const double w = s.plan.Weight[CurrentSlot(s)];
  const double rough = s.records.RoughWeight;
  t[0] = "Wt= " + Num(100 * w, "00.0") + " / " + Num(100 * rough, "00.0") + " Cents" + " = " +
         Num(Div(100 * w, rough), "00.00") + " %";
  t[1] = s.records.CompanyName + "/" + s.records.OperatorName;
  t[10] = GradeText(s, s.planning.GradeResult.ClassO) + "@" + s.planning.SizeText;
  t[11] = "Lot=" + s.records.Packet;
  t[12] = "Sr.=" + vb::CStr(s.records.Serial);
  t[13] = "Sht=" + s.records.Kapan;
  t[14] = vb::Left(s.planning.ShapeName, 7) + "[" + vb::CStr(s.planning.Charni) + "]";
  t[15] = "Cl=" + vb::CStr(s.planning.CuletLine) + " Tl=" + vb::CStr(s.planning.TableLine);
  t[16] = Now(now);
}

}  // namespace

SideViewTexts FillSideViewFirst(const SharedState& s, const vb::DateTime& now) {
  SideViewTexts t;
  FillSideViewCommon(s, now, t);
  const PlanRecord& p = s.plan;
  const double d = p.Diameter[0], b = p.BottomAngle[0], c = p.CrownHeight[0], g = p.Girdle[0];
  const double h = p.TotalDepth[0], table = p.TablePercent[CurrentSlot(s)];
  const double pav = 50 * std::tan(b * s.DegToRad);
  const double tl = s.planning.TableLine;
  t[2] = "Tht=" + Num(h, ".0") + " % " + Num(Mm(s, d, h), "0.00") + " mm";
  t[3] = "Pav=" + Num(pav, ".0") + " % " + Num(Mm(s, d, pav), "0.00") + " mm";
  t[4] = "Tbl=" + Num(table, ".0") + " % " + Num(Mm(s, d, table), "0.00") + " mm";
  t[5] = "Dia=" + Num(Mm(s, d), ".00") + " mm ";
  t[6] = "Bot=" + Num(b, ".0") + kDegree;
  t[7] = "Top=" + Num(p.TopAngle[0], ".0") + kDegree;
  t[8] = "Grd=" + Num(g, ".0") + " % " + Num(Mm(s, d, g), "0.00") + "[" + Num(tl + Mm(s, d, c + g), "0.00");
  t[9] = "Crn=" + Num(c, ".0") + " % " + Num(Mm(s, d, c), "0.00") + "[" + Num(tl + Mm(s, d, c), "0.00");
  t[17] = "Act=" + Num(Mm(s, s.acq.ActualHeight), "0.00") + "mm";
  return t;
}

SideViewTexts FillSideViewAverage(const SharedState& s, const vb::DateTime& now) {
  SideViewTexts t;
  FillSideViewCommon(s, now, t);
  const AcquisitionState& a = s.acq;
  const double dm = a.DiameterMean, table = s.plan.TablePercent[CurrentSlot(s)];
  const double crown_mm = Mm(s, dm, a.TopHgtMean);
  t[2] = "Tht=" + Num(a.TotalDepthMean, ".0") + " % " + Num(Mm(s, dm, a.TotalDepthMean), ".00") + " mm";
  t[3] = "Pav=" + Num(a.PavMean, ".0") + " % " + Num(Mm(s, dm, a.PavMean), ".00") + " mm";
  t[4] = "Tbl=" + Num(table, ".0") + " % " + Num(Mm(s, dm, table), ".00") + " mm";
  t[5] = "Dia=" + Num(Mm(s, dm), ".00") + " mm ";
  // The mean angles carry " % " as the card always showed them.
  t[6] = "Bot=" + Num(a.BotMean, ".0") + " % ";
  t[7] = "Top=" + Num(a.TopMean, ".0") + " % ";
  t[8] = "Grd=" + Num(a.GrdMean, ".0") + " % " + Num(Mm(s, dm, a.GrdMean), "0.00") + " mm";
  t[9] = "Crn=" + Num(a.TopHgtMean, ".0") + " % " + Num(crown_mm, ".00") + " mm[" +
         Num(s.planning.TableLine + crown_mm, ".00");
  return t;
}

std::array<std::string, 15> FillSmallView(const SharedState& s) {
  const std::size_t c = CurrentSlot(s);
  const PlanRecord& p = s.plan;
  const double d = p.Diameter[c], w = p.Weight[c], rough = s.records.RoughWeight;
  const PlanningState& pl = s.planning;
  return {
      "L=" + s.records.Packet,
      "%=" + Num(Div(100 * w, rough), "00.00"),
      "W=" + Num(100 * rough, "00.0"),
      "w=" + Num(100 * w, "00.0"),
      "D=" + Num(Mm(s, d), ".00"),
      "G=" + Num(p.Girdle[c], ".0"),
      "C=" + Num(pl.Charni, "00.00"),
      "Y=" + Num(p.AspectRatio[c], ".00"),
      "h=" + Num(p.CrownHeight[c], ".0"),
      "H=" + Num(p.TotalDepth[c], ".0"),
      "x=" + Num(pl.TableLine, ".00") + "h=" + Num(Mm(s, d, p.CrownHeight[c]), ".00") + "G=" +
          Num(Mm(s, d, p.CrownHeight[c] + p.Girdle[c]), ".00") + "[" + vb::Left(pl.ShapeName, 1) + "]",
      "B=" + Num(p.BottomAngle[c], ".0"),
      "T=" + Num(p.TopAngle[c], ".0"),
      "l=" + Num(p.TablePercent[c], ".0"),
      "A=" + Num(Mm(s, s.acq.ActualHeight), ".00"),
  };
}

CrownTexts LoadCrown(const SharedState& s, bool pavilion) {
  CrownTexts t;
  const auto& e = s.acq.FacetSweepTable;
  if (e[58] > 360) {
    t.offset = 1;
    t.label1[0] = Num(e[58] - 360, "0");
    t.label2[0] = Num(e[51] + 360 - e[58], "0");
  } else {
    t.label1[7] = Num(e[58], "00.0");
    t.label2[7] = Num(360 + e[51] - e[58], "0");
  }
  for (int i = 0; i <= 6; ++i) {
    const auto at = static_cast<std::size_t>(i + t.offset);
    t.label1[at] = Num(e[static_cast<std::size_t>(51 + i)], "0");
    t.label2[at] = Num(e[static_cast<std::size_t>(52 + i)] - e[static_cast<std::size_t>(51 + i)], "0");
  }
  // Entries 1..8 of the angle array round the stone, moved on by the offset.
  for (int k = 1; k <= 8; ++k) {
    const double angle = pavilion ? s.plan.BottomAngle[static_cast<std::size_t>(k)]
                                  : static_cast<double>(s.plan.TopAngle[static_cast<std::size_t>(k)]);
    t.text1[static_cast<std::size_t>((k + t.offset) % 8)] = Num(angle, ".0");
  }
  static const int crown_numbers[] = {1, 2, 3, 4, 5, 6, 7, 8};
  static const int pavilion_numbers[] = {1, 8, 7, 6, 5, 4, 3, 2};
  for (std::size_t i = 0; i < 8; ++i) t.label3[i] = std::to_string((pavilion ? pavilion_numbers : crown_numbers)[i]);
  if (pavilion)
    for (std::size_t i = 1; i <= 3; ++i) std::swap(t.text1[i], t.text1[8 - i]);
  t.background = pavilion ? "bottom3.jpg" : "top5.jpg";
  return t;
}

std::array<std::string, 31> LoadLabelCard(const SharedState& s) {
  std::array<std::string, 31> t;
  const std::size_t c = CurrentSlot(s);
  t[25] = "[5%= " + Num(Div(s.plan.Weight[c], 0.009524 * s.records.RoughWeight), "0.00 ") + " ]";
  t[27] = Num(Div(s.acq.ActualHeight * 100, s.plan.Diameter[c]), "0.00") + "%";
  return t;
}

WeightTableTexts LoadWeightTable(const SharedState& s, const vb::DateTime& today) {
  WeightTableTexts t;
  const std::size_t c = CurrentSlot(s);
  const PlanRecord& p = s.plan;
  const double d = p.Diameter[c], ppm = s.shell.calibration.PixelsPerMm;
  const double crown = p.CrownHeight[c], girdle = p.Girdle[c], total = p.TotalDepth[c];
  const double pavilion = total - crown - girdle;
  const double tl = s.planning.TableLine, cl = s.planning.CuletLine;
  t.header = {"Date=" + vb::FormatDateTime(today, "d/m/yyyy"), "Lot_no=" + s.records.Packet,
              "Wt=" + Num(p.Weight[c], "0.000"), "U.Wt=" + vb::CStr(s.records.RoughWeight)};
  const double pct[] = {Div(tl * ppm * 100, d), crown, girdle, pavilion, Div(cl * ppm * 100, d), total};
  const double mm[] = {tl, Mm(s, d, crown), Mm(s, d, girdle), Mm(s, d, pavilion), cl, Mm(s, d, total)};
  for (std::size_t i = 0; i < 6; ++i) {
    t.field[i] = Num(pct[i], "00.00");
    t.field[6 + i] = Num(mm[i], "00.00");
  }
  // The girdle marks: from the table down, each height added in turn.
  t.field[12] = Num(tl, "00.00");
  t.field[13] = Num(tl + mm[1], "00.00");
  t.field[14] = Num(tl + mm[1] + mm[2], "00.00");
  t.field[15] = Num(tl + mm[1] + mm[2] + mm[3], "00.00");
  t.field[16] = Num(s.acq.ActualHeight, "00.00");
  // The shares of table, crown and pavilion were never worked out.
  for (std::size_t i : {17u, 18u, 19u, 21u, 22u, 23u}) t.field[i] = Num(0.0, "00.00");
  t.field[20] = Num(100.0, "00.00");
  t.field[24] = Num(p.Weight[c], "00.00");
  return t;
}

}  // namespace dorva::reports
