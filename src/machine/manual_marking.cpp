// START of the manual marking window: for each checked line of a round
// Plan-1 the head moves to the line's point on the side view and the
// rotate-and-mark turn runs the chosen number of times.
#include <cmath>
#include <numbers>

#include "machine/marking_machine.h"
#include "machine/run_scope.h"
#include "platform/runtime/palette.h"
#include "platform/runtime/step_guard.h"

namespace dorva::machine {

ManualTarget ManualLineTarget(const SharedState& s, MarkLineKind kind, double focus_adjust_um,
                              double height_adjust_um) {
  const PlanRecord& p = s.plan;
  const double d = p.Diameter[0], g = p.Girdle[0], h = p.CrownHeight[0];
  const double x = p.SideX[0], y = p.SideY[0];
  ManualTarget t;
  switch (kind) {
    case MarkLineKind::kLowerGirdle: t = {x - 0.5 * d, y, "Marking Lower Girdle"}; break;
    case MarkLineKind::kUpperGirdle: t = {x - 0.5 * d, y + g * d * 0.01, "Marking Upper Girdle"}; break;
    case MarkLineKind::kCentreGirdle: t = {x - 0.5 * d, y + g * d * 0.005, "Marking Centre Girdle"}; break;
    case MarkLineKind::kTable: t = {x - 0.3 * d, y + (g + h) * d * 0.01, "Marking Table"}; break;
    case MarkLineKind::kTikLine:
      t = {x - 0.5 * d, y - std::tan(p.BottomAngle[0] * std::numbers::pi / 180) * d * 0.5, "Marking Tik / Culet"};
      break;
  }
  // The adjustments are micrometres; the picture counts PixelsPerMm to the mm.
  const double ppm = s.shell.calibration.PixelsPerMm;
  t.x += focus_adjust_um * ppm * 0.001;
  t.y += height_adjust_um * ppm * 0.001;
  return t;
}

void MarkingMachine::RunManualMarking(const ManualMarking& choice, const std::function<bool()>& stop_clicked) {
  if (Running()) return;
  Run run(*this);
  ShellState& sh = s_.shell;
  auto message = [&](const std::string& text) {
    Guarded([&] { host_.SetLabelCaption("frmMarkPanel", "Label5", -1, text); });
  };
  auto stopped = [&] { return sh.EscapeStop == -1 || (stop_clicked && stop_clicked()); };
  sh.EscapeStop = 0;
  sh.EditMode = 100;
  host_.PumpEvents();
  bool interrupted = false;
  if (!sense_known_) {
    SwitchLaser(true, 0);  // tells why
    interrupted = true;
  }
  for (const ManualLine& line : choice.lines) {
    if (interrupted || stopped()) {
      interrupted = true;
      break;
    }
    const ManualTarget target = ManualLineTarget(s_, line.kind, choice.focus_adjust_um, choice.height_adjust_um);
    s_.planning.MarkLine.StartX = target.x;
    s_.planning.MarkLine.StartY = target.y;
    message(target.message);
    // A refused move marks nothing where the head happens to stand.
    if (!MoveHeadBody()) continue;
    for (int r = 0; r < line.repeats; ++r) {
      host_.PumpEvents();
      if (sh.EscapeStop == -1) break;
      sh.EditMode = 100;
      RotateAndMarkTurn();
      if (sh.EscapeStop == -1) break;
    }
    if (sh.EscapeStop == -1) interrupted = true;
  }
  if (!interrupted && stopped()) interrupted = true;
  message(interrupted ? kMarkingInterrupted : "Manual Marking OVER");
  // Whatever ended the run, the laser is off and written so.
  LaserOffBeforeMove();
  LaserWarnings(false);
  MarkingButton("Label8", "START LASER", false);
  Guarded([&] { host_.FocusMainWindow(); });
}

}  // namespace dorva::machine
