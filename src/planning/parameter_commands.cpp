/*
 * Turns clicks in the Parameter window into changes of the shared state and strokes for the key
 * dispatchers. Choosing or stepping a row also sets EditMode, so the keys and drags that follow
 * work on the same parameter. Plan values are written to the slot named by CurrentPlan, and the
 * refresh comes after the write so that it can pick up the new value. Facet texts pass a strict
 * parser that leaves the stored number alone unless the whole text is acceptable.
 */
#include "planning/parameter_commands.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/runtime/vb_text.h"

namespace dorva {

namespace {

constexpr int kKeyX = 88;
constexpr int kCtrl = 2;

}  // namespace

void LoadParameterWindow(SharedState& s) {
  s.planning.StarFacets = 50;
  s.planning.LowerFacets = 85;
}

void SelectParameter(SharedState& s, ParameterWindowServices& w, int k) {
  MainSettingsValues& set = s.shell.settings;
  if (k >= 1 && k <= 8) s.shell.EditMode = static_cast<int16_t>(k + 1);
  switch (k) {
    case 9: set.DepthFromMeasure = 0; break;
    case 10: set.DepthFromMeasure = 1; break;
    case 21: set.TableFromMeasure = 0; break;
    case 24: set.TableFromMeasure = 1; break;
    case 13: set.PavilionFromDepth = 0; break;
    case 22: set.PavilionFromDepth = 1; break;
    default: break;
  }
  w.ApplyDisplayScheme();
  w.CharKeyCommand(1);
  w.Refresh();
  w.ShowMainWindow();
}

void StepParameter(SharedState& s, ParameterWindowServices& w, int k, int direction) {
  const int slot = s.CurrentPlan;
  PlanRecord& p = s.plan;
  const double step = s.shell.EditStep * direction;
  const double P = s.shell.calibration.PixelsPerMm;
  int16_t& mode = s.shell.EditMode;
  switch (k) {
    case 1: mode = 2; p.BottomAngle[slot] += 0.1 * step; break;
    case 2: mode = 3; p.TopAngle[slot] = static_cast<float>(p.TopAngle[slot] + 0.1 * step); break;
    case 3: mode = 4; p.CrownHeight[slot] += 0.1 * step; break;
    // Diameter is held in picture pixels, so the step is made in mm and converted back: with 20
    // pixels per mm and EditStep 5 it grows by 0.05 mm, which is one pixel.
    case 4: mode = 5; p.Diameter[slot] = (p.Diameter[slot] / P + 0.01 * step) * P; break;
    case 5: mode = 6; p.Girdle[slot] += 0.1 * step; break;
    case 6: mode = 7; p.RotationZ[slot] += 0.9 * step; break;
    case 7: mode = 8; p.AspectRatio[slot] += 0.001 * step; break;
    case 8:
      mode = 9;
      // Only the sign of direction counts here; the size of the turn is left to the key's handler.
      w.CharKeyCommand(direction > 0 ? '8' : '2');
      w.ShowMainWindow();
      break;
    default: break;
  }
  w.Refresh();
  w.ShowMainWindow();
}

void StepSpeed(ParameterWindowServices& w, bool left_button) {
  w.CharKeyCommand(left_button ? '+' : '-');
  w.Refresh();
  w.ShowMainWindow();
}

void ChooseSelector(SharedState& s, ParameterWindowServices& w, int i) {
  if (i < 0 || i > 3) return;
  s.shell.AxisSelector = (i == 0 || i == 2) ? 1 : 0;
  // The key strokes the selectors stand for, straight to the dispatchers:
  // "P" is the position mode; Ctrl+X names no command and only refreshes.
  if (i <= 1) {
    w.CharKeyCommand('P');
  } else {
    w.HotKeyCommand(kKeyX, kCtrl);
  }
}

bool AcceptFacetText(std::string_view text, double& stored) {
  const std::string t = vb::Trim(text);
  if (t.empty()) return false;
  // Plain decimal numbers only (no hex, no "inf").
  if (t.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // strtod stops at the first character it cannot use, so "1.2.3" ends early and is refused, as
  // are a lone "+" and a number out of range.
  if (errno == ERANGE || end != t.c_str() + t.size() || !std::isfinite(v)) return false;
  // Both limits are excluded. A half-typed "5" on the way to "50" is refused and leaves the old
  // value in place.
  if (!(10 < v && v < 90)) return false;
  stored = v;
  return true;
}

std::string FacetText(double stored) { return vb::CStr(stored); }

}  // namespace dorva
