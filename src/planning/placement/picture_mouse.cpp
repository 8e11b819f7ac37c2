/*
 * Translates mouse events on the picture into edits of the current plan, the view or the mark
 * line. MouseDown records the button and the position, MouseMove applies the movement since the
 * previous event through a handler for the pressed button, and MouseUp ends the drag and asks for
 * a refresh. What a movement changes depends on EditMode, read afresh at each move. DragState and
 * the drag start in the planning state link the three calls, so a move without a press before it
 * changes no plan value.
 */
#include "planning/placement/picture_mouse.h"

#include <algorithm>
#include <cmath>

#include "planning/placement/placement.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva {

namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kShift = 1;

}  // namespace

std::string MarkLineReadout(const SharedState& s) {
  const MarkLine& m = s.planning.MarkLine;
  const double dx = m.EndX - m.StartX, dy = m.EndY - m.StartY;
  const double perMm =
      s.shell.SideView == 1 ? s.shell.calibration.PixelsPerMm : s.shell.calibration.TopPixelsPerMm;
  std::string text = vb::Format(std::sqrt(dx * dx + dy * dy) / s.shell.ViewScale / perMm, "00.00");
  // A vertical line would divide by zero. The absolute value makes the angle independent of which
  // end was drawn first.
  if (m.EndX != m.StartX) text += " A= " + vb::Format(std::fabs(std::atan(dy / dx) / s.DegToRad), "0.0'");
  return text;
}

std::optional<char> ValueLabelKey(int index) {
  static constexpr char kKeys[9] = {'B', 'T', 'H', 'D', 'G', 'R', 'P', 0, 'L'};
  if (index < 0 || index > 8 || kKeys[index] == 0) return std::nullopt;
  return kKeys[index];
}

void ToggleSimultaneousTilt(SharedState& s, bool& checked) {
  checked = !checked;
  s.shell.TiltMode = checked ? 2 : 0;
}

void PictureMouse::MouseDown(int button, int shift, double x, double y) {
  PlanningState& pl = s_.planning;
  if (shift == kShift) {
    pl.PickedFace = services_.PickFace(static_cast<int>(vb::Int(x)), static_cast<int>(vb::Int(y)));
    // Faces 1 .. 322 are Plan-1's, 323 .. 644 Plan-2's.
    const int per_plan = s_.viewer3d.TrianglesPerPlan;
    // Faces count from 1, so one is taken off before the division: with 322 triangles per plan,
    // face 322 gives 0 and face 323 gives 1. No hit gives -1, which matches no plan.
    const int slot = pl.PickedFace > 0 && per_plan > 0 ? (pl.PickedFace - 1) / per_plan : -1;
    if (slot == 0 || slot == 1) {
      s_.CurrentPlan = static_cast<int16_t>(slot);
      services_.LoadAndUnload(SettingsWindow::mxmn1);
      services_.LoadAndUnload(SettingsWindow::clas);
      services_.ActivatePlanShape();
    }
  }
  // A press with Shift still comes through here after the pick, so the same click can begin a
  // drag.
  if (button != kLeft && button != kRight) return;
  pl.DragState = static_cast<int16_t>(button);
  pl.DragStartX = x;
  pl.DragStartY = y;
  MarkLine& m = pl.MarkLine;
  // Only the left button begins a new line; the right one moves or stretches the line that is
  // there.
  if (button == kLeft) {
    m.StartX = x;
    m.StartY = y;
  }
  pl.PickedPoints.X[2] = m.EndX;
  pl.PickedPoints.Y[2] = m.EndY;
  pl.PickedPoints.X[1] = m.StartX;
  pl.PickedPoints.Y[1] = m.StartY;
  // Entry 0 keeps the place of the press for the whole drag, unlike DragStartX, which advances
  // with each move. MouseUp measures the full distance from it.
  pl.PickedPoints.X[0] = x;
  pl.PickedPoints.Y[0] = y;
}

void PictureMouse::MouseMove(int button, int shift, double x, double y) {
  PlanningState& pl = s_.planning;
  // Old position minus new: a movement to the right gives a negative dx and an upward one a
  // positive dy. The signs in the drag handlers rest on this.
  const double dx = pl.DragStartX - x, dy = pl.DragStartY - y;
  if (s_.shell.EditMode == 100) MarkLineStep(button, shift, dx, dy, x, y);
  if (pl.DragState == 1) LeftDragStep(dx, dy);
  if (pl.DragState == 2) RightDragStep(dx, dy);
  if (pl.DragState == 1 || pl.DragState == 2) {
    if (x != pl.DragStartX || y != pl.DragStartY) services_.RepaintMain();
    // The start moves on with the mouse, so the next event sees only its own increment and nothing
    // is added twice.
    pl.DragStartX = x;
    pl.DragStartY = y;
  }
}

void PictureMouse::MarkLineStep(int button, int shift, double dx, double dy, double x, double y) {
  MarkLine& m = s_.planning.MarkLine;
  if (button == kLeft) {
    m.EndX = x;
    m.EndY = y;
  } else if (button == kRight && shift == kShift) {
    // The ends move by opposite amounts, so the midpoint stays and the line turns or stretches
    // about it.
    m.StartX += dx;
    m.EndX -= dx;
    m.StartY += dy;
    m.EndY -= dy;
  } else if (button == kRight && shift == 0) {
    // Both ends move alike, so the line follows the mouse with its length and angle kept.
    m.StartX -= dx;
    m.EndX -= dx;
    m.StartY -= dy;
    m.EndY -= dy;
  }
  services_.ShowParameterRow(18, "mm", MarkLineReadout(s_));
}

void PictureMouse::LeftDragStep(double dx, double dy) {
  SharedState& s = s_;
  const int slot = s.CurrentPlan;
  PlanRecord& p = s.plan;
  const double perMm = s.shell.calibration.PixelsPerMm;
  switch (s.shell.EditMode) {
    case 1: MovePlan(s, services_, vb::CInt(dx), vb::CInt(dy)); break;
    case 2:
      // Moving right or up raises the value: 10 units to the right make dx -10 and add 1.
      p.BottomAngle[slot] -= 0.1 * dx;
      p.BottomAngle[slot] += 0.1 * dy;
      break;
    case 3:
      p.TopAngle[slot] = static_cast<float>(p.TopAngle[slot] + 0.1 * dx);
      p.TopAngle[slot] = static_cast<float>(p.TopAngle[slot] - 0.1 * dy);
      break;
    case 4:
      p.CrownHeight[slot] += 0.1 * dx;
      p.CrownHeight[slot] += 0.1 * dy;
      break;
    case 5: {
      // In mm on the screen; with KeepLength the length stays.
      auto change = [&](double mm) {
        const double oldD = p.Diameter[slot];
        const double newD = (oldD / perMm + mm) * perMm;
        // Length is diameter times ratio, so the ratio must be taken from the old diameter before
        // it is replaced: 100 pixels at 1.2 growing to 120 gives ratio 1.0.
        if (s.shell.KeepLength == 1) p.AspectRatio[slot] = oldD * p.AspectRatio[slot] / newD;
        p.Diameter[slot] = newD;
      };
      change(-0.01 * dx);
      change(0.01 * dy);
      break;
    }
    case 6:
      p.Girdle[slot] += 0.1 * dx;
      p.Girdle[slot] += 0.1 * dy;
      break;
    case 7: {
      // TiltMode 0 drops the horizontal movement and 1 the vertical; 2 keeps both, so the stone
      // tilts about two axes at once.
      const double u = s.shell.TiltMode == 0 ? 0 : dx;
      const double v = s.shell.TiltMode == 1 ? 0 : dy;
      const double a = s.shell.ViewAngle * s.DegToRad;
      // The movement is resolved along the plan's axes as the turntable shows them. At view angle
      // 0 horizontal goes to RotationZ and vertical to RotationX; at 90 they change places. The
      // results are rounded to whole degrees.
      p.RotationZ[slot] += vb::RoundHalfEven(u * std::cos(a) + v * std::sin(a));
      p.RotationX[slot] += vb::RoundHalfEven(v * std::cos(a) - u * std::sin(a));
      break;
    }
    case 8:
      p.AspectRatio[slot] -= 0.001 * dx;
      p.AspectRatio[slot] += 0.001 * dy;
      break;
    case 9:
      // Outside photo mode the drag changes nothing yet; the turn is made once, on release.
      if (s.shell.PhotoMode == 1) {
        s.shell.ViewAngle += 4.5 * dx;
        s.shell.ViewAngle += 4.5 * dy;
      }
      break;
    case 10: p.BaseRow[0] -= dy; break;
    case 11: s.planning.TopLevelY -= dy; break;
    case 12: s.planning.GirdleLevelY -= dy; break;
    case 13: p.TaperAngle[slot] -= 0.1 * dy; break;
    case 14: p.Corner[slot] -= 0.1 * dy; break;
    default: break;
  }
}

void PictureMouse::RightDragStep(double dx, double dy) {
  SharedState& s = s_;
  const int slot = s.CurrentPlan;
  PlanRecord& p = s.plan;
  const double a = s.shell.ViewAngle * s.DegToRad;
  switch (s.shell.EditMode) {
    case 1:
      if (s.shell.SideView == 1) {
        p.SideX[slot] -= std::cos(a) * dx;
        p.TopY[slot] -= std::sin(a) * dx;
      } else {
        p.TopX[slot] -= dx;
      }
      p.SideY[slot] -= dy;
      break;
    case 5:
      p.AspectRatio[slot] -= 0.1 * dx;
      p.AspectRatio[slot] += 0.1 * dy;
      break;
    case 7: p.RotationY[slot] += dx; break;
    case 8:
      p.Diameter[slot] += dx;
      p.Diameter[slot] += dy;
      break;
    case 9:
      s.shell.ViewRotX += 4.5 * dx;
      s.shell.ViewRotX += 4.5 * dy;
      break;
    default: break;
  }
}

void PictureMouse::MouseUp(int /*button*/, int /*shift*/, double x, double /*y*/) {
  s_.planning.DragState = 0;
  s_.viewer3d.PlanMeshValid = 0;
  if (s_.shell.EditMode == 9 && s_.shell.PhotoMode == 0) {
    // The drag turns the stone: half the picture width is half a turn.
    const double w = s_.planning.PickedPoints.X[0] - x;
    const double saved = s_.shell.EditStep;
    // With a capture width of 800, a drag of 200 gives step 50, a quarter turn. The cap of 100
    // limits a single drag to half a turn.
    s_.shell.EditStep = std::min(100.0, std::fabs(100 * w / (0.5 * s_.shell.calibration.CaptureWidth)));
    services_.CharKeyCommand(w > 0 ? '4' : '6');
    // EditStep only lends the key handler the size of this drag; the operator's own step must come
    // back afterwards.
    s_.shell.EditStep = saved;
  }
  services_.HotKeyCommand(1, 0);
}

}  // namespace dorva
