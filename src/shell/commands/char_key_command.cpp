// CharKeyCommand: the entry gates, the machine split, the common keys in
// their fixed order, the step table, the keypad and the closing steps.
#include <algorithm>
#include <cmath>

#include "platform/runtime/vb_text.h"
#include "platform/ui/mouse_pointer.h"
#include "shell/commands/dispatch_steps.h"
#include "shell/commands/key_dispatcher.h"
#include "shell/commands/key_tables.h"

namespace dorva::shell {

using steps::Div;
using steps::Finite;
using steps::Guarded;
using steps::IsLetter;
using Pointer = ui::MousePointer;

namespace {
constexpr int P(Pointer p) { return static_cast<int>(p); }
}  // namespace

// A long run alone is not enough: the key must also be handled at a deeper event level than
// run_event_depth_. With run_event_depth_ at 1, a key at depth 2 counts as arriving in between, a
// key at depth 1 does not.
bool KeyDispatcher::ArrivedDuringLongRun() const {
  return s_.shell.LongRunDepth > 0 && io_.EventDepth() > run_event_depth_;
}

// The order of the gates matters. Escape passes the long-run test so that it can stop the run, but
// an open entry edit still drops it. A key refused by LotEntryGate or used up by
// PlanningMachineKeys returns early and gets neither the common keys nor the repaint of
// CloseCharCall. BruterKeys has no such answer, so its keys go on to CommonKeys.
void KeyDispatcher::CharKeyCommand(int c) {
  if (ArrivedDuringLongRun() && c != kKeyEscape) return;
  ShellState& sh = s_.shell;
  if (sh.EntryEditing) return;  // 1: busy
  if (sh.SettingsChanged == 1) {  // 2: a settings window changed the shape's tables
    Guarded([&] { io_.ActivatePlanShape(); });
    sh.SettingsChanged = 0;
  }
  if (c == kKeyEscape && sh.settings.Mapping3DOff == 0) EscapeGate();  // 3
  if (!LotEntryGate(c)) return;  // 4
  if (sh.settings.BruterMachine != 0) {  // 5
    BruterKeys(c);
  } else if (PlanningMachineKeys(c)) {
    return;
  }
  CommonKeys(c);  // 6..8
  CloseCharCall(c);  // 9
}

// Runs ahead of LotEntryGate, so Escape cancels a fit even while lot and packet are missing.
// Clearing Motor1Energized also meets the condition under which CloseCharCall writes the output
// latch.
void KeyDispatcher::EscapeGate() {
  ShellState& sh = s_.shell;
  Guarded([&] { io_.HideProgressBar(); });
  Guarded([&] { io_.HideStatus(); });
  sh.FitFinished = true;
  sh.AbortRequest = -1;
  Guarded([&] { fit_.cmdCancelFit_Click(); });
  s_.acq.Motor1Energized = 0;
  Guarded([&] { io_.WriteOutputState(); });
}

// Answers true when the key may go on. Blanks do not count as an entry: a Kapan of two spaces with
// Packet "12" is still missing. V opens the entry and also answers true, so the same key goes on
// to the later steps.
bool KeyDispatcher::LotEntryGate(int c) {
  const RecordsState& r = s_.records;
  if (s_.shell.settings.LotEntryRequired != 1) return true;
  if (!vb::Trim(r.Kapan).empty() && !vb::Trim(r.Packet).empty()) return true;
  Guarded([&] { io_.SetEntryText(7, r.DataFileName); });
  if (IsLetter(c, 'V')) {
    Guarded([&] { io_.ShowWindowNormal("main12"); });
    Guarded([&] { io_.BeginEntryEdit(7); });
    Guarded([&] { io_.SetMenuEnabled("activate", -1, true); });
    return true;
  }
  // Until the lot and packet are entered the keyboard does nothing else.
  Guarded([&] { io_.SetMenuEnabled("activate", -1, false); });
  return false;
}

// Separate tests instead of an else chain, because one key may serve several steps. After M has
// set mode 100, a digit passes KeypadDigit without effect and then reaches MachineKeys.
void KeyDispatcher::CommonKeys(int c) {
  if (IsLetter(c, 'W')) SetEditMode(9, P(Pointer::kNoDrop));
  if (c == '0') SwitchPlanKey(+1);
  if (c == '.') SwitchPlanKey(-1);
  if (IsLetter(c, 'J')) AutomaticPlanKey();
  if (c == ';' || c == ':') DiameterDeviationKey();
  if (IsLetter(c, 'N')) {
    Guarded([&] { io_.ShowKnownParameterDialog(); });
    s_.shell.SettingsChanged = 1;  // the next key activates the plan shape again
    Guarded([&] { io_.ResumeLiveVideo(); });
  }
  if (c == ',' || c == '<') OutlineGrabToggle(false);
  if (c == '?' || c == '/') OutlineGrabToggle(true);
  if (c == '*') Guarded([&] { fit_.WriteSilhouetteObjectFile(); });
  EditModeLetters(c);
  if (c == 'v') EntryWindowKey(false);
  if (c == 'V') EntryWindowKey(true);
  if (IsLetter(c, 'O')) {
    Guarded([&] { io_.SaveAndPrintLabel(); });
    Guarded([&] { io_.ShowMainWindow(); });
  }
  if (c == kKeyEscape) s_.shell.EscapeStop = -1;
  if (IsLetter(c, 'I')) StepPulseTest();
  if (IsLetter(c, 'M')) {
    SetEditMode(100, P(Pointer::kCrosshair));
    Guarded([&] { io_.WritePortByte(s_.acq.OutputLatch); });
  }
  if (c == '+' || c == '-') StepLevelKey(c);
  // 0 is left out of the range because it switches the plan above.
  if (c >= '1' && c <= '9') KeypadDigit(c);
  MachineKeys(c);
}

// A negative pointer changes the mode and leaves the mouse pointer as it is.
void KeyDispatcher::SetEditMode(int16_t mode, int pointer) {
  s_.shell.EditMode = mode;
  if (pointer >= 0) Guarded([&] { io_.SetMainPointer(pointer); });
}

// The mode set here picks the case in KeypadDigit for the digits that follow: after H (mode 4), 8
// adds EditFineStep to the crown height.
void KeyDispatcher::EditModeLetters(int c) {
  ShellState& sh = s_.shell;
  if (IsLetter(c, 'P')) SetEditMode(1, P(Pointer::kArrow));
  if (IsLetter(c, 'B')) SetEditMode(2, P(Pointer::kSizeNESW));
  if (IsLetter(c, 'T')) SetEditMode(3, P(Pointer::kSizeNWSE));
  if (IsLetter(c, 'H')) SetEditMode(4, P(Pointer::kSizeNS));
  if (IsLetter(c, 'D')) {
    SetEditMode(5, P(Pointer::kSizeWE));
    // With KeepLength at 0 a diameter step leaves AspectRatio alone, so the length grows with the
    // diameter.
    sh.KeepLength = 0;
  }
  if (IsLetter(c, 'G')) SetEditMode(6, P(Pointer::kSizeNS));
  if (IsLetter(c, 'L')) {
    SetEditMode(8, P(Pointer::kSizeWE));
    // Lasts until the next + or - loads a table row again. In mode 8 a digit then changes the
    // ratio by 0.01 x 0.1 = 0.001.
    sh.EditFineStep = 0.1;  // the level and its coarse step stay
  }
  if (IsLetter(c, 'R')) {
    SetEditMode(7, P(Pointer::kSizeAll));
    // Switches between 0 and 1; a TiltMode of 2 is left alone.
    if (sh.TiltMode != 2) sh.TiltMode = sh.TiltMode == 0 ? 1 : 0;
  }
  if (c == '[' || c == '{') SetEditMode(11, P(Pointer::kUpArrow));
  if (c == ']' || c == '}') SetEditMode(12, P(Pointer::kUpArrow));
  if (IsLetter(c, 'Q')) SetEditMode(13, P(Pointer::kSizeNESW));
  if (IsLetter(c, 'X') && sh.settings.XLock == 0) SetEditMode(10, P(Pointer::kUpArrow));
}

// Steps through levels 1 to 9 and wraps at both ends: + on 9 gives 1, - on 1 gives 9. With the
// stored views the range is 3 to 9, so level 2 is first raised to 3 and + then gives 4, while - on
// 3 gives 9.
void KeyDispatcher::StepLevelKey(int c) {
  ShellState& sh = s_.shell;
  int lowest = 1;
  // Turning through the stored views: one step is at least their 4.5 degrees.
  if (sh.PhotoMode == 1 && sh.EditMode == 9) {
    if (sh.StepLevel <= 3) sh.StepLevel = 3;
    lowest = 3;
  }
  int level = sh.StepLevel;
  if (c == '+') {
    ++level;
    if (level > 9) level = lowest;
  } else {
    --level;
    if (level < lowest) level = 9;
  }
  if (level < 1 || level > 9) level = lowest;  // a level set from outside the table
  sh.StepLevel = static_cast<int16_t>(level);
  sh.EditStep = kStepLevels[static_cast<size_t>(level - 1)].EditStep;
  sh.EditFineStep = kStepLevels[static_cast<size_t>(level - 1)].EditFineStep;
  Guarded([&] { io_.SetLabelCaption("mark11", "Label18", -1, vb::CStr(sh.EditStep)); });
}

// Relies on KeypadDigit having checked the current plan against kSlots; another caller must do the
// same. 8, 2, 6 and 4 move the plan, the odd digits except 5 move the axes.
void KeyDispatcher::PositionDigit(int c, double step) {
  PlanRecord& p = s_.plan;
  const ShellState& sh = s_.shell;
  CalibrationValues& cal = s_.shell.calibration;
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  // Up and down stay allowed for a plan other than 0 even when KeepPlanAxis is set; the sideways
  // test below refuses them all then, and on a bruter machine too.
  const bool slides = s_.machine.BrutingMode == 0 && (s_.CurrentPlan != 0 || sh.settings.KeepPlanAxis == 0);
  const bool sideways =
      sh.settings.KeepPlanAxis == 0 && s_.machine.BrutingMode == 0 && sh.settings.BruterMachine == 0;
  if ((c == '8' || c == '2') && slides) {
    Guarded([&] {
      // MovePlan takes whole numbers, so the step is converted here; the axis moves below keep its
      // fraction.
      const int16_t S = vb::CInt(step);
      io_.MovePlan(0, static_cast<int16_t>(c == '8' ? S : -S));
    });
  }
  if ((c == '6' || c == '4') && sideways) {
    Guarded([&] {
      const int16_t S = vb::CInt(step);
      io_.MovePlan(static_cast<int16_t>(c == '6' ? -S : S), 0);
    });
  }
  if (sh.settings.CentreLock != 0) return;
  // These move the axes, which both plans share.
  const bool top = sh.SideView == 0;
  if (c == '9' || c == '7') {
    const double d = c == '9' ? step : -step;
    if (top) {
      p.TopX[cur] += d;
      // The calibration takes over the plan's new value, so the two agree after the step.
      cal.TopAxisX = p.TopX[cur];
    } else {
      p.SideX[cur] += d;
      cal.SideAxisX = p.SideX[cur];
    }
  }
  if (c == '3' || c == '1') {
    const double d = c == '3' ? step : -step;
    if (top) {
      p.TopY[cur] += d;
      cal.TopAxisY = p.TopY[cur];
    } else {
      p.SideY[cur] += d;
    }
  }
}

void KeyDispatcher::KeypadDigit(int c) {
  ShellState& sh = s_.shell;
  PlanRecord& p = s_.plan;
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  // A negative CurrentPlan turns into a huge size_t, so this one test catches both ends.
  if (cur >= static_cast<size_t>(PlanRecord::kSlots)) return;
  const double S = sh.EditStep, F = sh.EditFineStep;
  // +1 for the digits that raise the value in the four-digit rows, -1 for those that lower it.
  const int up = (c == '8' || c == '6') ? 1 : (c == '2' || c == '4') ? -1 : 0;
  // The sum is made in double and cast back to the field's own type. Odd digits have up = 0 and
  // change nothing.
  auto fine = [&](auto& v) {
    if (up != 0) Guarded([&] { v = static_cast<std::decay_t<decltype(v)>>(Finite(v + up * F)); });
  };
  auto coarse = [&](auto& v) {
    if (up != 0) Guarded([&] { v = static_cast<std::decay_t<decltype(v)>>(Finite(v + up * S)); });
  };
  // The level lines go down the picture for 2 and 4.
  auto level_line = [&](double& v) {
    if (up != 0) Guarded([&] { v = Finite(v - up * S); });
  };
  switch (sh.EditMode) {
    case 1: PositionDigit(c, S); break;
    case 2: fine(p.BottomAngle[cur]); break;
    case 3: fine(p.TopAngle[cur]); break;
    case 4: fine(p.CrownHeight[cur]); break;
    case 5:
      if (up != 0) {
        // The diameter is kept in pixels but stepped in mm. With 100 pixels per mm, 500 pixels and
        // S = 5, key 8 gives (5.00 + 0.05) x 100 = 505. With KeepLength at 1 a ratio of 1.2
        // becomes 600 / 505, about 1.188, so the length stays 600.
        Guarded([&] {
          const double ppm = sh.calibration.PixelsPerMm;
          const double oldD = p.Diameter[cur];
          const double newD = Finite((Div(oldD, ppm) + up * 0.01 * S) * ppm);
          // The length (Diameter x AspectRatio) stays.
          if (sh.KeepLength == 1) Guarded([&] { p.AspectRatio[cur] = Div(oldD * p.AspectRatio[cur], newD); });
          p.Diameter[cur] = newD;
        });
      }
      break;
    case 6: fine(p.Girdle[cur]); break;
    case 7:
      // Does not use up: 6 lowers RotationZ and 4 raises it, and the corner digits turn about Y.
      Guarded([&] {
        switch (c) {
          case '8': p.RotationX[cur] = Finite(p.RotationX[cur] + S); break;
          case '2': p.RotationX[cur] = Finite(p.RotationX[cur] - S); break;
          case '6': p.RotationZ[cur] = Finite(p.RotationZ[cur] - S); break;
          case '4': p.RotationZ[cur] = Finite(p.RotationZ[cur] + S); break;
          case '9': case '3': p.RotationY[cur] = Finite(p.RotationY[cur] - S); break;
          case '7': case '1': p.RotationY[cur] = Finite(p.RotationY[cur] + S); break;
          default: break;
        }
      });
      break;
    case 8:
      if (up != 0) Guarded([&] { p.AspectRatio[cur] = Finite(p.AspectRatio[cur] + up * 0.01 * F); });
      break;
    case 9: {
      // Ties just 8 and 2 to the marking machine: with it on they turn the view alone, while 6 and
      // 4 still run the turntable. With S = 2, key 8 lowers ViewRotX by 3.6.
      const bool turntable_keys = s_.acq.MarkingMachine == 0;
      switch (c) {
        case '8':
          Guarded([&] { sh.ViewRotX = Finite(sh.ViewRotX - 1.8 * S); });
          if (turntable_keys) Turntable(false);
          break;
        case '2':
          if (turntable_keys) Turntable(true);
          Guarded([&] { sh.ViewRotX = Finite(sh.ViewRotX + 1.8 * S); });
          break;
        case '6': Turntable(false); break;
        case '4': Turntable(true); break;
        case '9': Guarded([&] { sh.ViewRotZ = Finite(sh.ViewRotZ + 1.8 * S); }); break;
        case '7': Guarded([&] { sh.ViewRotZ = Finite(sh.ViewRotZ - 1.8 * S); }); break;
        default: break;
      }
      break;
    }
    case 10:
      // The base line belongs to Plan-1 whichever plan is current.
      Guarded([&] {
        // Stops at the limits without wrapping: a BaseRow of 12 with S = 5 and key 8 comes to 7
        // and is held at 10. The row moves by the coarse step, the angle by the fine one.
        switch (c) {
          case '8': p.BaseRow[0] = std::max(10.0, Finite(p.BaseRow[0] - S)); break;
          case '2': p.BaseRow[0] = std::min(540.0, Finite(p.BaseRow[0] + S)); break;
          case '6': p.BaseRowAngle[0] = std::min(360.0, Finite(p.BaseRowAngle[0] + F)); break;
          case '4': p.BaseRowAngle[0] = std::max(0.0, Finite(p.BaseRowAngle[0] - F)); break;
          default: break;
        }
      });
      break;
    case 11: level_line(s_.planning.TopLevelY); break;
    case 12: level_line(s_.planning.GirdleLevelY); break;
    case 13: fine(p.TaperAngle[cur]); break;
    case 14: fine(p.Corner[cur]); break;
    case 15: coarse(sh.calibration.BruterOffTime); break;
    case 16: coarse(sh.calibration.ZoetTime); break;
    case 18: coarse(p.ZPos[cur]); break;
    default: break;  // mode 100 is the machine keys'; 0 changes nothing
  }
}

// Ends a key that came through all the gates. MeshesPainted is set before RepaintMain so that the
// repaint meets this key's value: 0 for N, J and E in either case, 1 for other keys. The
// proportions are refreshed last, after the key's changes are in place.
void KeyDispatcher::CloseCharCall(int c) {
  const bool keeps_meshes = c == 'n' || c == 'N' || c == 'j' || c == 'J' || c == 'e' || c == 'E';
  s_.shell.MeshesPainted = keeps_meshes ? 0 : 1;
  Guarded([&] { io_.RepaintMain(); });
  if (s_.acq.Motor1Energized == 0) {
    for (int i = 0; i < 3; ++i) Guarded([&] { io_.WritePortByte(s_.acq.OutputLatch); });
  }
  Guarded([&] { io_.RefreshProportions(); });
}

}  // namespace dorva::shell
