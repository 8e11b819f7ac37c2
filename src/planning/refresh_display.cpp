#include "planning/refresh_display.h"

#include <algorithm>
#include <cmath>

#include "planning/grading.h"
#include "planning/refresh_proportions.h"
#include "platform/runtime/palette.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva {

namespace {

using vb::Format;

// The values every filler needs, read once.
struct View {
  const SharedState& s;
  int slot;
  double D, P;
  int shape;
  explicit View(const SharedState& st)
      : s(st),
        slot(st.CurrentPlan),
        D(st.plan.Diameter[st.CurrentPlan]),
        P(st.shell.calibration.PixelsPerMm),
        shape(st.plan.ShapeType[st.CurrentPlan]) {}
  const PlanRecord& p() const { return s.plan; }
  double tanBottom() const { return std::tan(s.plan.BottomAngle[slot] * s.DegToRad); }
};

std::string RotationText(const View& v) {
  const PlanRecord& p = v.p();
  return "[X" + Format(p.RotationX[v.slot], ".0") + "Y" + Format(p.RotationY[v.slot], ".0") + "Z" +
         Format(p.RotationZ[v.slot], ".0") + "]";
}

double PavilionDepthMm(const View& v) {
  const double ba = v.p().BottomAngle[v.slot];
  if (v.shape >= 7) return v.D * ba / 100 / v.P;
  if (v.shape == 6) return v.D * 0.5 * std::sqrt(2.0) * v.tanBottom() / v.P;
  return v.D * 0.5 * v.tanBottom() / v.P;
}

double PavilionDepthPercent(const View& v) {
  if (v.shape >= 7) return v.p().BottomAngle[v.slot];
  if (v.shape == 6) return 50 * std::sqrt(2.0) * v.tanBottom();
  return 50 * v.tanBottom();
}

// prefix + text + suffix, appended (GCC 12 misreads a one-character
// literal put in front of a temporary as an overlapping copy).
std::string Enclose(const char* prefix, const std::string& text, const char* suffix) {
  std::string out(prefix);
  out += text;
  out += suffix;
  return out;
}

vb::Colour SwitchColour(bool chosen) { return vb::QBColor(chosen ? 10 : 15); }

void FillValueLabels(const View& v, ParameterWindowModel& w) {
  const SharedState& s = v.s;
  const PlanRecord& p = v.p();
  const int i = v.slot;
  const double D = v.D, P = v.P;
  const AcquisitionState& a = s.acq;
  const PlanningState& pl = s.planning;
  auto& L2 = w.Label2;

  L2[1].Text = Format(p.BottomAngle[i], "00.0");
  L2[2].Text = Format(p.TopAngle[i], "00.0");
  L2[3].Text = Format(p.CrownHeight[i], "00.0");
  L2[4].Text = Format(D / P, "00.00");
  L2[5].Text = Format(p.Girdle[i], "00.0");
  L2[6].Text = RotationText(v);
  L2[7].Text = Format(p.AspectRatio[i], "0.000");
  L2[8].Text = Format(s.shell.ViewAngle, "00.0") + "[W=" + Format(pl.TiltDirection, "0.0") + "T=" +
               Format(pl.TiltAmount, "0.0") + "P=" + Format(pl.TiltTableOffset, "0.00");
  L2[9].Text = Format(p.TotalDepth[i], "00.0");
  L2[10].Text = Format(100 * a.ActualHeight / D, ".0");
  L2[11].Text = "TL=" + Format(pl.TableLine, "0.00");
  L2[12].Text = "CL=" + Format(pl.CuletLine, "0.00");
  L2[13].Text = Format(PavilionDepthMm(v), ".00");
  L2[14].Text = Format(D * p.Girdle[i] / 100 / P, "0.00");
  L2[15].Text = Format(PavilionDepthPercent(v), "00.0");
  L2[17].Text = Format(D * p.TablePercent[i] / 100 / P, "0.00");
  L2[18].Text = " Av=" + Format(a.DiameterMean / P, " 0.00") + " Dv=" + Format((a.DiameterMax - a.DiameterMin) / D, "00.0%K-") +
                Format(s.fitting.GirdleTouchCount, "00") + "]";
  if (a.DiameterMean != 0) {
    L2[19].Text = " Mn =" + Format(a.DiameterMin / P, " 0.00") + " Mx= " + Format(a.DiameterMax / P, " 0.00");
  }
  L2[20].Text = L2[13].Text;
  L2[21].Text = Format(p.TablePercent[i], "00.0");
  L2[22].Text = "Gb=" + Format(p.TaperAngle[i], "00.0") + "Cr=" + Format(p.Corner[i], "00.0");
  L2[22].Visible = v.shape >= 6 && v.shape <= 12;
  L2[23].Text = "R=" + Format(s.machine.BrutingRadius / P, "0.00");
  L2[24].Text = Format(a.TblMax, "00.0");
  L2[25].Text = Format(D * a.TblMax / 100 / P, "0.00");
  L2[26].Text = Format(pl.GradeResult.PavilionDepthPercent, "00.0");
  L2[27].Text = Format(D * pl.GradeResult.PavilionDepthPercent / 100 / P, ".00");

  w.Label1[14].Text = Format(D * p.CrownHeight[i] / 100 / P, "0.00");
  w.Label1[20].Text = Format(p.Girdle[i] - 0.01 * pl.GirdleAllowance, "00.0");
  w.Label3[7].Text = Format(a.ActualHeight / P, "0.00");
  w.Label3[8].Text = Format(D * p.TotalDepth[i] / 100 / P, ".00");
  w.Label3[9].Text = Format(D * p.AspectRatio[i] / P, ".00");
  w.Label3[11].Text = Enclose("(", Format((p.BaseRow[i] - pl.TopLevelY) * 100 / D, "00.00"), ")");
  w.Label3[10].Text = Enclose("(", Format((p.BaseRow[i] - pl.GirdleLevelY) * 100 / D, "00.00"), ")");
}

void FillColours(const View& v, ParameterWindowModel& w) {
  const SharedState& s = v.s;
  const vb::Colour green = vb::RGB(0, 255, 0), white = vb::RGB(255, 255, 255);
  for (int i = 1; i <= 8; ++i) {
    const vb::Colour back = s.shell.EditMode == i + 1 ? green : white;
    w.Label1[i].Back = back;
    w.Label2[i].Back = back;
  }
  const MainSettingsValues& set = s.shell.settings;
  w.Label1[9].Back = SwitchColour(set.DepthFromMeasure == 0);
  w.Label1[10].Back = SwitchColour(set.DepthFromMeasure != 0);
  w.Label1[21].Back = SwitchColour(set.TableFromMeasure == 0);
  w.Label1[24].Back = SwitchColour(set.TableFromMeasure != 0);
  w.Label1[13].Back = SwitchColour(set.PavilionFromDepth == 0);
  w.Label1[22].Back = SwitchColour(set.PavilionFromDepth != 0);
  const bool off = std::fabs(s.acq.DiameterMin - v.D) > 0.9;
  w.Label2[19].Back = vb::QBColor(off ? 12 : 10);
  w.Label2[19].Fore = vb::QBColor(off ? 15 : 0);
}

vb::Colour ScoreColour(int score) { return vb::RGB(std::clamp(255 - 15 * score, 0, 255), 0, 0); }

}  // namespace

void FillParameterValues(const SharedState& s, ProportionDisplay& d) {
  const View v(s);
  ParameterWindowModel& w = d.main11;
  w.Label1[1].Text = v.shape >= 7 ? "Bpv" : "Bot";
  w.Label6.Text = "Spd";
  w.Label7.Text = vb::CStr(s.shell.EditStep);
  w.Label4.Text = "Wt";
  w.Label5.Text = Format(s.plan.Weight[v.slot], "0.0000");
  FillValueLabels(v, w);
  FillColours(v, w);
}

void FillNamesAndSizes(SharedState& s, ProportionDisplay& d) {
  const int slot = s.CurrentPlan;
  PlanningState& pl = s.planning;
  const GradeResult& g = pl.GradeResult;
  auto& L3 = d.main11.Label3;
  const std::pair<int, int16_t> names[] = {{1, g.ClassB},  {2, g.ClassT},      {3, g.ClassG},     {4, g.ClassLD}, {5, g.ClassL},
                                           {6, g.ClassTH}, {12, g.ClassUpper}, {13, g.ClassStar}, {0, g.ClassO}};
  for (const auto& [label, cls] : names) L3[label].Text = GradeNameOf(pl, cls);
  s.plan.GradeName[slot] = GradeNameOf(pl, g.ClassO);

  const double weight = s.plan.Weight[slot];
  if (weight >= 2) {
    pl.SizeText = vb::CStr(static_cast<int64_t>(vb::RoundHalfEven(weight))) + ".00";
  } else {
    pl.SizeText = pl.SizeNames[std::clamp<int>(pl.WeightClass, 0, 12)];
  }
  const double rough = s.records.RoughWeight;
  if (rough > 0.01) {
    d.main12_llb1_2.Text = Format(weight * 100 / rough, "00.00") + "%";
    d.main11.Label2[16].Text = "Charni=" + vb::Trim(vb::Str(pl.Charni));
    d.main11.Label1[15].Text = "Size=" + pl.SizeText;
  }
  const std::string caption = vb::Left(pl.ShapeName, 4) + Format(weight / rough, " 00.0%");
  d.main11.rndlab.Text = caption;
  d.main11.Caption = caption;
}

void FillEditModeReadout(const SharedState& s, ProportionDisplay& d) {
  const View v(s);
  const PlanRecord& p = s.plan;
  const int i = v.slot;
  const PlanningState& pl = s.planning;
  const CalibrationValues& cal = s.shell.calibration;
  LabelUpdate& title = d.main11.Label1[0];
  LabelUpdate& value = d.main11.Label2[0];
  const auto show = [&](const char* t, std::string text) {
    title.Text = t;
    value.Text = std::move(text);
  };
  switch (s.shell.EditMode) {
    case 1: {
      const double x = s.shell.SideView == 0 ? p.TopX[i] : p.SideX[i];
      show("Pos", "[X" + Format(x, ".0") + "Y" + Format(p.SideY[i], ".0") + "Z" + Format(p.TopY[i], ".0") + "]");
      break;
    }
    case 2: show("Bot", Format(p.BottomAngle[i], ".0")); break;
    case 3: show("Top", Format(p.TopAngle[i], ".0")); break;
    case 4: show("Hgt", Format(p.CrownHeight[i], ".0")); break;
    case 5: show("Dia", Format(v.D / v.P, ".00")); break;
    case 6: show("Grd", Format(p.Girdle[i], ".0")); break;
    case 7: show("Rot", RotationText(v)); break;
    case 8: show("L/D", Format(p.AspectRatio[i], ".000")); break;
    case 9: show("Til", Format(s.shell.ViewAngle, ".0")); break;
    case 10:
      if (s.shell.AxisSelector == 1) {
        show(" X ", Format(p.BaseRow[i], ".0"));
      } else {
        show("T*", Format(p.BaseRowAngle[i], ".0"));
      }
      break;
    case 11: show("Tlin", Format((p.BaseRow[i] - pl.TopLevelY) * 100 / v.D, "00.00")); break;
    case 12: show("Tlin", Format((p.BaseRow[i] - pl.GirdleLevelY) * 100 / v.D, "00.00")); break;
    case 13: show("Gbr", Format(p.TaperAngle[i], ".0")); break;
    case 14: show("Q_F", Format(p.Corner[i], ".0")); break;
    case 15:
      show("Off", Format(cal.BruterOffTime, "0"));
      d.main16_Label9[0].Text = "F=" + Format(cal.BruterOffTime, "0");
      break;
    case 16:
      show("Zot", Format(cal.ZoetTime, "0"));
      d.main16_Label9[1].Text = "Z=" + Format(cal.ZoetTime, "0");
      break;
    case 18: show("Z_P", Format(p.ZPos[i], ".0")); break;
    default: break;
  }
}

void FillMainPicture(const SharedState& s, bool labelsChecked, ProportionDisplay& d) {
  const int slot = s.CurrentPlan;
  const double rz = s.plan.RotationZ[slot];
  const bool shown = s.shell.PhotoMode == 0 && s.shell.SideView == 1 && -1 < rz && rz < 1 && labelsChecked;
  for (LabelUpdate& l : d.main1.Label1) l.Visible = shown;
  d.main1.Label1[7].Visible = true;
  if (shown) PlaceValueLabels(s, d);

  const GradeResult& g = s.planning.GradeResult;
  auto& L3 = d.main11.Label3;
  const std::pair<int, int16_t> scores[] = {{0, g.WorstScore}, {1, g.ScoreB},     {2, g.ScoreT},
                                            {3, g.ScoreG},     {4, g.ScoreLD},    {5, g.ScoreL},
                                            {6, g.ScoreTH},    {12, g.ScoreUpper}, {13, g.ScoreStar}};
  for (const auto& [label, score] : scores) L3[label].Fore = ScoreColour(score);
  d.main1.Label1[7].Text = Enclose(" ", Format(s.plan.Weight[slot] * 100, "00.0"), " Cnts");
}

void PlaceValueLabels(const SharedState& s, ProportionDisplay& d) {
  const View v(s);
  const PlanRecord& p = s.plan;
  const int i = v.slot;
  const double D = v.D, x0 = p.SideX[i], y0 = p.SideY[i];
  const auto& L2 = d.main11.Label2;
  auto& M = d.main1.Label1;
  const auto place = [](LabelUpdate& l, std::optional<std::string> text, double x, double y) {
    l.Text = std::move(text);
    l.Left = x;
    l.Top = y;
  };
  place(M[0], L2[1].Text, x0 + 20 - D / 2, y0 - 20);
  place(M[1], L2[2].Text, x0 + 20 - D / 2, y0 + 5 + D * p.Girdle[i] / 100);
  place(M[2], L2[3].Text, x0 + 20 + D / 2, y0 - 10 + D * p.CrownHeight[i] / 100);
  place(M[3], L2[4].Text, x0 + 20, y0 - 20);
  place(M[4], L2[5].Text, x0 + 20 + D / 2, y0);

  double pav = 50 * v.tanBottom();
  std::string pavText = Format(pav, "0.0");
  if (v.shape >= 6) {
    pav = 50 * v.tanBottom() * std::sqrt(1 + p.AspectRatio[i] * p.AspectRatio[i]);
    pavText = Format(pav, ".0");
  }
  if (v.shape >= 7) {
    pav = p.BottomAngle[i];
    pavText = vb::CStr(pav);
  }
  place(M[5], pavText, x0 + 20 + D / 2, y0 - 50);
  M[5].ToolTip = "Pav-Hgt [[" + vb::CStr(pav + p.Girdle[i] + p.CrownHeight[i]) + " ]=Tot-Dpt] Click to Rotate the Graph";
  place(M[6], L2[21].Text, x0 - 10, y0 + 10 + D * p.CrownHeight[i] / 100);
  place(M[8], Format(p.AspectRatio[i] * D / v.P, "00.00"), x0 + 20, y0 + 20);
}

}  // namespace dorva
