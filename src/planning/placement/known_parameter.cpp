/*
 * Shows, replaces and steps the one plan value that EditMode selects, in the slot of CurrentPlan.
 * The dialog pair works by text: KnownParameterText formats the value, and ApplyKnownParameter
 * later compares the returned text with that same string before it parses and range-checks it.
 * StepCurrentParameter takes a signed amount instead and reports each change to the Parameter
 * window and the key dispatcher. Lengths are stored in pixels and converted with PixelsPerMm at
 * the edges, so both directions must use the same factor.
 */
#include "planning/placement/known_parameter.h"

#include <cmath>

#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva {

namespace {

struct Range {
  double low, high;
};

// Both ends belong to the range, and a NaN fails both comparisons and is refused.
bool Inside(double v, Range r) { return v >= r.low && v <= r.high; }

}  // namespace

bool IsNumericText(const std::string& text) { return vb::IsNumericText(text); }

std::string KnownParameterText(const SharedState& s) {
  const int slot = s.CurrentPlan;
  const PlanRecord& p = s.plan;
  const double perMm = s.shell.calibration.PixelsPerMm;
  switch (s.shell.EditMode) {
    case 2: return vb::Format(p.BottomAngle[slot], "0.00");
    case 3: return vb::Format(p.TopAngle[slot], "0.00");
    case 4: return vb::Format(p.CrownHeight[slot], "0.00");
    case 6: return vb::Format(p.Girdle[slot], "0.00");
    case 7: return vb::Format(p.RotationZ[slot], "0.00");
    // The length is diameter times ratio: 100 pixels at ratio 1.5 and 20 pixels per mm read
    // "7.500".
    case 8: return vb::Format(p.Diameter[slot] * p.AspectRatio[slot] / perMm, "0.000");
    case 9: return vb::Format(p.RotationY[slot], "0.00");
    default: return vb::Format(p.Diameter[slot] / perMm, "0.00");
  }
}

void ApplyKnownParameter(SharedState& s, const std::string& text, const std::string& shown) {
  // Closing the dialog untouched must not round the value to what it showed.
  if (text == shown) return;
  if (!IsNumericText(text)) return;
  const double v = vb::Val(text);
  const int slot = s.CurrentPlan;
  PlanRecord& p = s.plan;
  const double perMm = s.shell.calibration.PixelsPerMm;
  constexpr Range kPercent{0, 99}, kTurn{-360, 360};
  switch (s.shell.EditMode) {
    case 2: if (Inside(v, kPercent)) p.BottomAngle[slot] = v; break;
    case 3: if (Inside(v, kPercent)) p.TopAngle[slot] = static_cast<float>(v); break;
    case 4: if (Inside(v, kPercent)) p.CrownHeight[slot] = v; break;
    case 6: if (Inside(v, kPercent)) p.Girdle[slot] = v; break;
    case 7: if (Inside(v, kTurn)) p.RotationZ[slot] = v; break;
    // Inverse of the length shown for this mode: 7.5 mm at 20 pixels per mm over a diameter of 100
    // pixels gives ratio 1.5. The range check applies to the typed mm, not to the ratio.
    case 8: if (Inside(v, kPercent)) p.AspectRatio[slot] = v * perMm / p.Diameter[slot]; break;
    case 9: if (Inside(v, kTurn)) p.RotationY[slot] = v; break;
    default:
      // A diameter of nothing (or less) or of 20 mm and more keeps the old one.
      if (v > 0 && v < 20) p.Diameter[slot] = v * perMm;
      break;
  }
}

void StepCurrentParameter(SharedState& s, PlacementServices& services, int16_t amount, int direction) {
  // A direction other than 1 or 2 yields a zero step: the value stays, but its row is still shown
  // and the keys are still sent.
  const double b = direction == 1 ? amount : direction == 2 ? -static_cast<double>(amount) : 0;
  const int slot = s.CurrentPlan;
  PlanRecord& p = s.plan;
  ShellState& sh = s.shell;
  const CalibrationValues& cal = sh.calibration;
  auto show = [&](const char* caption, double value, const char* pattern) {
    services.ShowParameterRow(0, caption, vb::Format(value, pattern));
  };
  switch (sh.EditMode) {
    case 1: {
      const bool side = sh.SideView == 1;
      // The reference picks one of four coordinates, by view and by selector, so the lines below
      // serve them all.
      double& v = sh.AxisSelector == 1 ? (side ? p.SideX[slot] : p.TopX[slot]) : (side ? p.SideY[slot] : p.TopY[slot]);
      v += b;
      show("Pos", v, ".0");
      services.SendKeystroke('P');
      break;
    }
    case 2:
      p.BottomAngle[slot] += b / 10;
      show("Bot", p.BottomAngle[slot], ".0");
      break;
    case 3:
      p.TopAngle[slot] = static_cast<float>(p.TopAngle[slot] + b / 10);
      show("Top", p.TopAngle[slot], ".0");
      services.CharKeyCommand('T');
      break;
    case 4:
      p.CrownHeight[slot] += b / 10;
      show("Hgt", p.CrownHeight[slot], ".0");
      services.CharKeyCommand('H');
      break;
    case 5:
      // The step is in pixels here, although the row shows mm.
      p.Diameter[slot] += b;
      show("Dia", p.Diameter[slot] / cal.PixelsPerMm, ".00");
      services.CharKeyCommand('D');
      break;
    case 6:
      p.Girdle[slot] += b / 10;
      show("Grd", p.Girdle[slot], ".0");
      services.CharKeyCommand('G');
      break;
    case 7:
      p.RotationZ[slot] += 0.9 * b;
      show("Rot", p.RotationZ[slot], ".0");
      services.CharKeyCommand('R');
      break;
    case 8:
      p.AspectRatio[slot] += b / 100;
      show("Yvl", p.AspectRatio[slot], ".000");
      services.CharKeyCommand('Y');
      break;
    case 9: {
      // EditStep takes over the size of this step and keeps it after the call.
      sh.EditStep = std::fabs(b);
      const double turn = 1.8 * sh.EditStep;
      // The stone turns as far back as forward, so plan and stone agree.
      const double steps = vb::RoundHalfEven(2 * sh.EditStep * cal.StepsPerEighthTurn / 50);
      if (b != 0) {
        p.RotationY[slot] += b > 0 ? turn : -turn;
        for (double n = 0; n < steps; n += 1) {
          services.DelayLoop(5);
          services.StepMotor(1, b > 0 ? 1 : 0);
        }
        if (s.acq.Motor1Energized == 0)
          for (int i = 0; i < 3; ++i) services.WriteOutputLatch();
      }
      const double by = b > 0 ? turn : b < 0 ? -turn : 0;
      // Offset of the plan from the turntable axis in the top view. The y difference is reversed
      // because picture rows grow downward while the angle counts upward.
      const double u = p.TopX[slot] - cal.TopAxisX, v = cal.TopAxisY - p.TopY[slot];
      const double r = std::sqrt(u * u + v * v);
      // atan covers only the right half plane, hence the 180 degrees added for negative u; u = 0
      // is handled apart to avoid the division. With u = 10, v = 0 and a turn of 90 the plan ends
      // 10 pixels above the axis.
      double angle = u == 0 ? (v > 0 ? 90 : v < 0 ? -90 : 0) : std::atan(v / u) / s.DegToRad;
      if (u < 0) angle += 180;
      angle += by;
      p.TopX[slot] = cal.TopAxisX + r * std::cos(angle * s.DegToRad);
      p.TopY[slot] = cal.TopAxisY - r * std::sin(angle * s.DegToRad);
      // Carries the new top-view x over to the side view through mm, since the two views have
      // different scales.
      if (sh.SideView == 1)
        p.SideX[slot] = cal.SideAxisX - cal.PixelsPerMm * (cal.TopAxisX - p.TopX[slot]) / cal.TopPixelsPerMm;
      show("Wrt", p.RotationY[slot], ".0");
      break;
    }
    // Works on entry 0 of the base row whichever plan is current, and does nothing but refresh
    // while XLock is set.
    case 10:
      if (sh.settings.XLock == 0) {
        if (sh.AxisSelector == 1) {
          p.BaseRow[0] += b;
          show("Saw", p.BaseRow[0], ".0");
        } else {
          p.BaseRowAngle[0] += 0.9 * b;
          show("T*", p.BaseRowAngle[0], ".0");
        }
      }
      break;
    default: break;
  }
  services.CharKeyCommand(1);
}

}  // namespace dorva
