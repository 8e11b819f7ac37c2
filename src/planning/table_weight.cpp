/*
 * Derives the table from the crown, then estimates the weight with one formula per cut.
 * ComputeTable writes TablePercent and TableMm; EstimateWeight gathers them with the slot's other
 * values into Inputs, from which the formulas work. So the table must be computed first, for the
 * same slot. The plan holds widths in pixels and the formulas work in mm, which makes PixelsPerMm
 * a divisor that must not be zero.
 */
#include "planning/table_weight.h"

#include <cmath>

#include "platform/runtime/vb_number.h"

namespace dorva {

namespace {

// One slot's values widened to double. D is in pixels and Dm the same width in mm; table is a
// percentage and tableMm a width.
struct Inputs {
  int shape;
  double D, Dm, AR, BA, CH, G, TP, CR, WA;
  double TA;     // the plan's single crown angle, widened
  double table;  // TablePercent of this call, widened
  double tableMm;
  double degToRad;
};

double Tan(double degrees, double degToRad) { return std::tan(degrees * degToRad); }

// Pavilion depth, crown height and corrected girdle in mm; E = effective depth.
double EffectiveDepth(const Inputs& in, double k, bool diagonal) {
  double pd = in.Dm * Tan(in.BA, in.degToRad) / 2;
  if (diagonal) pd = in.Dm * std::sqrt(2.0) * Tan(in.BA, in.degToRad) / 2;
  const double hc = in.Dm * in.CH / 100;
  // WeightAdjust thins the girdle by k hundredths of a point per unit: with WA 50 and k 2, a
  // girdle of 3 counts as 2.
  const double gk = in.Dm * (in.G - k * in.WA / 100) / 100;
  return 1.04 * pd + 0.81 * hc + 2.4 * gk;
}

// Neutral at the reference angle a: with a 34.5 and slope 0.007, a crown of 36.5 degrees gives
// 1.014.
double CrownFactor(const Inputs& in, double a, double slope) { return 1 + (in.TA - a) * slope; }

// The step-cut body of baguette and radiant.
double StepBody(const Inputs& in) {
  // The terms with AR - 1 vanish for a square stone.
  return std::pow(in.Dm, 3) * (0.00006961 * in.BA + 0.0000991 * (in.AR - 1) * in.BA + 0.000124873 * in.CH +
                               0.00015 * (in.AR - 1) * in.CH);
}

double Brilliant(const Inputs& in) {
  const double pd = in.Dm * Tan(in.BA, in.degToRad) / 2;
  const double hc = in.Dm * in.CH / 100;
  const double gk = in.Dm * (in.G - 1 * in.WA / 100) / 100;
  const double t = in.tableMm;
  // The pavilion counts as a cone, the crown as a cut-off cone and the girdle as a cylinder, hence
  // its factor 3. With Dm 5, pd 2.5, hc 0.75, gk 0.15 and t 3 the bracket is 92.5 + 6.75 + 11.25 =
  // 110.5, about 0.535 ct.
  return 0.004843 * (in.Dm * in.Dm * (pd + hc + 3 * gk) + hc * t * t + hc * t * in.Dm);
}

double Marquise(const Inputs& in) {
  // Kept single and widened only in the product, so the weight carries the float's value of the
  // constant; a double literal would shift the last digits.
  float f = 0;
  double ar = in.AR;
  double band = 1;
  if (in.AR < 1.5) {
    f = 0.0059f;
  } else if (in.AR < 2) {
    f = 0.0058f;
  } else if (in.AR < 2.1) {
    // Between 2 and 2.1 the ratio is frozen and band grows instead: 2.05 counts as 1.999 * 1.007 =
    // 2.013.
    f = 0.0058f;
    ar = 1.999;
    band = 1 + 0.14 * (in.AR - 2);
  } else {
    f = 0.0056f;
  }
  const double E = EffectiveDepth(in, 3, false);
  return static_cast<double>(f) * ar * (in.Dm * in.Dm) * E * CrownFactor(in, 34.5, 0.007) * band;
}

double Pear(const Inputs& in) {
  float f = 0;
  double ar = in.AR;
  double band = 1;
  if (in.AR < 1.2) {
    f = 0.0061f;
  } else if (in.AR < 1.5) {
    f = 0.0059f;
  } else if (in.AR < 1.6) {
    // The same bridge as in Marquise, from 1.5 to 1.6: 1.55 counts as 1.499 * 1.0155 = 1.522.
    f = 0.0059f;
    ar = 1.499;
    band = 1 + 0.31 * (in.AR - 1.5);
  } else {
    f = 0.0057f;
  }
  const double E = EffectiveDepth(in, 2, false);
  return static_cast<double>(f) * ar * (in.Dm * in.Dm) * E * CrownFactor(in, 34.5, 0.007) * band;
}

double Oval(const Inputs& in) {
  // Half the sum of length and width: ratio 1.4 at 5 mm gives 6.
  const double half = (1 + in.AR) * in.Dm / 2;
  return static_cast<double>(0.006f) * (half * half) * EffectiveDepth(in, 2, false) * CrownFactor(in, 34.5, 0.007);
}

double Heart(const Inputs& in) {
  return static_cast<double>(0.0058f) * (in.Dm * in.Dm) * EffectiveDepth(in, 2, false) *
         CrownFactor(in, 34.5, 0.007) * (1 + 0.31 * (in.AR - 1));
}

double Princess(const Inputs& in) {
  return static_cast<double>(0.0073f) * in.AR * (in.Dm * in.Dm) * EffectiveDepth(in, 2, true) *
         CrownFactor(in, 18, 0.007) * (1 + 0.005 * (in.TP - 58));
}

double Baguette(const Inputs& in) {
  // A taper of 100 takes nothing off; 80 leaves 0.9 of the weight.
  return (in.G * in.AR * (in.Dm * in.Dm) * 0.00176 + StepBody(in)) * (1 - (100 - in.TP) * 0.005) / 1.105 *
         CrownFactor(in, 30, 0.007);
}

double Emerald(const Inputs& in, const EmeraldStepParams& steps) {
  // Until "emr.txt" was read the steps are the formula's neutral values;
  // zeros would cut the estimate to about a third.
  const double b3 = steps.Read ? steps.B3 : 50;
  const double t3 = steps.Read ? steps.T3 : 40;
  const double dt = in.Dm * (in.BA + in.G + in.CH) / 100;
  // The bracket is 1 at girdle 2, table 55, taper 22.5, ratio 1.5 and steps 50 and 40; each term
  // corrects for one departure from these.
  return 0.008374 * in.Dm * in.AR * in.Dm * dt *
         (1 + 0.02 * (in.G - 2) + 0.005 * (in.table - 55) - 0.003 * (in.TP - 22.5) + 0.178 * (in.AR - 1.5) +
          0.0136 * (b3 - 50) + 0.0034 * (t3 - 40));
}

double Triangle(const Inputs& in) {
  return 0.00005974 * in.AR * std::pow(in.Dm, 3) * (in.G - in.WA / 100 + in.CH + in.BA) * CrownFactor(in, 34, 0.007);
}

double Radiant(const Inputs& in) {
  return ((in.G - in.WA / 100) * in.AR * (in.Dm * in.Dm) * 0.00176 + StepBody(in)) * CrownFactor(in, 30, 0.007) /
         1.125 * (1 - std::pow(in.CR * 0.1, 2.5) / 165) * (1 + 0.005 * (in.TP - 58));
}

double Trilliant(const Inputs& in) {
  return 0.000094 * in.AR * std::pow(in.Dm, 3) * (in.CH + in.BA + in.G - in.WA / 100) *
         (1 + 0.0025 * (in.BA - 45.3)) * CrownFactor(in, 31, 0.0028);
}

void ComputeTable(SharedState& s, int slot) {
  const PlanRecord& p = s.plan;
  const double D = p.Diameter[slot];
  const double AR = p.AspectRatio[slot];
  const float TA = p.TopAngle[slot];
  const double CH = p.CrownHeight[slot];
  const double P = s.shell.calibration.PixelsPerMm;
  const double r = s.DegToRad;
  float& table = s.plan.TablePercent[slot];

  if (TA <= 1) {
    // No crown to derive it from (an unmeasured crown angle of the
    // statistics): keep the table handed in and give its width in mm.
    s.planning.TableMm = D * table / 100 / P;
    return;
  }
  // The crown's run on both sides, in pixels: D 400, crown 15 and 34 degrees give 120 / 0.6745 =
  // 177.9, which leaves a table of 55.5 %.
  const double crownRun = 2 * (D * CH / 100) / std::tan(TA * r);
  if (p.ShapeType[slot] == 6) {
    // Princess: the percentage on the diagonal, the width across the sides.
    const double diag = std::sqrt(1 + AR * AR) * D;
    if (D > 1) table = static_cast<float>((diag - crownRun) * 100 / diag);
    s.planning.TableMm = (D - 2 * (D * CH / 100) / std::tan((TA + 12) * r)) / P;
    return;
  }
  table = static_cast<float>(D - crownRun);
  // ClampPlan keeps D at 10 or more, so this guard matters only to callers that skip it.
  if (D > 1) table = static_cast<float>(table * 100 / D);
  s.planning.TableMm = (D - crownRun) / P;
  // Replaces the percentage only; TableMm keeps the width set above.
  if (p.ShapeType[slot] == 9) table = static_cast<float>(86.6 - 3 * CH / std::tan(TA * r));
}

}  // namespace

double EstimateWeight(const SharedState& s, int slot) {
  const PlanRecord& p = s.plan;
  Inputs in{};
  in.shape = p.ShapeType[slot];
  in.D = p.Diameter[slot];
  in.Dm = in.D / s.shell.calibration.PixelsPerMm;
  in.AR = p.AspectRatio[slot];
  in.BA = p.BottomAngle[slot];
  in.CH = p.CrownHeight[slot];
  in.G = p.Girdle[slot];
  in.TP = p.TaperAngle[slot];
  in.CR = p.Corner[slot];
  in.WA = s.planning.WeightAdjust;
  in.TA = p.TopAngle[slot];
  in.table = p.TablePercent[slot];
  in.tableMm = s.planning.TableMm;
  in.degToRad = s.DegToRad;

  double w = 0;
  switch (in.shape) {
    case 1: w = Brilliant(in); break;
    case 2: w = Marquise(in); break;
    case 3: w = Pear(in); break;
    case 4: w = Oval(in); break;
    case 5: w = Heart(in); break;
    case 6: w = Princess(in); break;
    case 7: w = Baguette(in); break;
    case 8: w = Emerald(in, s.viewer3d.EmeraldSteps); break;
    case 9: w = Triangle(in); break;
    case 10: w = Radiant(in); break;
    case 11: w = Trilliant(in); break;
    case 12: w = Emerald(in, s.viewer3d.EmeraldSteps) * 0.96; break;
    // An unknown shape weighs 0 and skips the adjustment below.
    default: return 0;
  }
  // Shapes 1 to 5 feel WeightAdjust through the girdle alone. From 6 up the whole weight is scaled
  // as well: 50 leaves 95 %.
  if (in.shape >= 6) w *= 1 - in.WA / 1000;
  return w;
}

void ComputeTableAndWeight(SharedState& s) {
  const int slot = s.CurrentPlan;
  ComputeTable(s, slot);
  s.plan.Weight[slot] = vb::RoundDecimals(EstimateWeight(s, slot), 3);
}

}  // namespace dorva
