/*
 * Grades the current plan's weight, diameter and girdle into small class numbers, and warns while
 * the weight lies inside a critical range. Each function that takes the shared state reads the
 * plan picked by s.CurrentPlan; class numbers and flags go into s.planning, while texts, colours
 * and tool tips go into the window models. CheckCriticalWeight decides whether Timer3 runs, and
 * BlinkCriticalWeight does the work of one tick on the same two weight labels.
 */
#include "planning/weight_class.h"

#include <array>

#include "platform/runtime/palette.h"

namespace dorva {

namespace {

// Thirteen ascending edges make twelve classes, closed below and open above: 0.30 lies in class 4
// (0.30 <= w < 0.38). Weights under 0.08 and weights of 2.00 or more both stay class 0.
constexpr std::array<double, 13> kWeightClassBounds = {0.08, 0.18, 0.23, 0.30, 0.38, 0.45, 0.50,
                                                       0.70, 0.90, 0.95, 1.00, 1.50, 2.00};

struct CharniBand {
  double upTo;  // closed above; open below at the previous band's edge
  float charni;
};
constexpr std::array<CharniBand, 11> kLowBands = {{{0.9, 0},
                                                   {1.0, 0.1f},
                                                   {1.1, 0.5f},
                                                   {1.15, 1},
                                                   {1.25, 2},
                                                   {1.35, 3},
                                                   {1.45, 4},
                                                   {1.55, 5},
                                                   {1.7, 6},
                                                   {1.9, 7},
                                                   {2.0, 7.5f}}};

// A palette index from the settings; an index outside 0..15 keeps the old colour.
std::optional<vb::Colour> Palette(int index) {
  if (index < 0 || index > 15) return std::nullopt;
  return vb::QBColor(index);
}

}  // namespace

void ClassifyWeight(SharedState& s) {
  const double w = s.plan.Weight[s.CurrentPlan];
  int16_t cls = 0;
  for (int k = 1; k <= 12; ++k) {
    if (kWeightClassBounds[k - 1] <= w && w < kWeightClassBounds[k]) cls = static_cast<int16_t>(k);
  }
  s.planning.WeightClass = cls;
  ComputeCharni(s);
}

float CharniOf(double mm) {
  // Written as a negation so that a NaN diameter gives 0 too.
  if (!(mm > 0.9)) return 0;
  for (const CharniBand& b : kLowBands) {
    if (mm <= b.upTo) return b.charni;
  }
  // Half-sieve steps of 0.1 mm from 2.0 to 17.1; each edge is the exact
  // decimal tenth, never a sum of 0.1s.
  for (int k = 0; k <= 150; ++k) {
    // For example 2.15 mm matches k = 1 (2.1 to 2.2) and gives 8.5; the last step, 17.0 to 17.1,
    // gives 83.
    const double lo = (20 + k) / 10.0, hi = (21 + k) / 10.0;
    if (lo < mm && mm <= hi) return 8 + 0.5f * static_cast<float>(k);
  }
  return 0;
}

void ComputeCharni(SharedState& s) {
  s.planning.Charni = CharniOf(s.plan.Diameter[s.CurrentPlan] / s.shell.calibration.PixelsPerMm);
}

int16_t ClassifyGirdle(SharedState& s, double girdle) {
  const double w = s.plan.Weight[s.CurrentPlan];
  // Light stones are graded as if the girdle were thicker: a girdle of 1.0 is class 3 at weight
  // 0.25 (1.3) but class 2 at weight 0.8 (1.0).
  const float allowance = w < 0.3 ? 0.3f : w < 0.7 ? 0.2f : 0.0f;
  const double v = girdle + static_cast<double>(allowance);
  int16_t cls = 7;
  if (v < 0.1) cls = 0;
  else if (v < 0.51) cls = 1;
  else if (v < 1.21) cls = 2;
  else if (v < 1.71) cls = 3;
  else if (v < 2.96) cls = 4;
  else if (v < 4.21) cls = 5;
  else if (v < 5.7) cls = 6;
  s.planning.GirdleClass = cls;
  return cls;
}

void CheckCriticalWeight(SharedState& s, PlanningServices& services, ProportionDisplay& display) {
  PlanningState& pl = s.planning;
  ParameterWindowModel& w = display.main11;
  const double weight = s.plan.Weight[s.CurrentPlan];
  pl.CriticalFlag = 0;
  const auto back = Palette(s.shell.settings.WeightBackColour);
  w.Label4.Back = back;
  w.Label5.Back = back;
  w.Label4.Fore = vb::QBColor(12);
  w.Label5.Fore = vb::QBColor(12);
  int hit = -1;
  for (int i = 0; i < 18; ++i) {
    // Both ends are exclusive and the first matching row wins, so a weight that has reached High
    // no longer warns for that row.
    if (pl.CriticalWeightTable.Low[i] < weight && weight < pl.CriticalWeightTable.High[i]) {
      hit = i;
      break;
    }
  }
  services.SetTimer3(hit >= 0);
  if (hit >= 0) {
    pl.CriticalFlag = 1;
    // Carats to cents, with 0.1 on top of the upper edge: High = 0.50 reads "50.10".
    const std::string cents = vb::Format(0.1 + 100 * pl.CriticalWeightTable.High[hit], "0.00");
    w.Label5.ToolTip = "It is advisable to change your Cut Slightly to Take the Next Pointer  i.e  " + cents + " Cents   ";
    display.main1.PictureToolTip = "Change your Cut Slightly to Take the Next Pointer  i.e  " + cents + " Cents  ";
  } else {
    display.main1.PictureToolTip = "";
    w.Label5.ToolTip = "Estimated Weight in Carats";
  }
}

void BlinkCriticalWeight(SharedState& s, const vb::DateTime& now, ParameterWindowModel& window) {
  PlanningState& pl = s.planning;
  window.llb3.Text = vb::FormatDateTime(now, "hh:mm:ss");
  if (pl.BlinkPhase == 0) {
    pl.BlinkPhase = 1;
    window.Label5.Fore = Palette(s.shell.settings.WeightForeColour);
  } else {
    // The phase persists between ticks, so the weight alternates between the settings colour and
    // black.
    pl.BlinkPhase = 0;
    window.Label5.Fore = vb::QBColor(0);
  }
  window.Label4.Text = "Wt";
  window.Label5.Text = vb::Format(s.plan.Weight[s.CurrentPlan], "0.000");
}

}  // namespace dorva
