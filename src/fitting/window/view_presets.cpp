// The direction the window looks from: the seven view presets, the three
// rotation scroll bars, the trackball turn, and the eight report snapshots
// "p0.bmp".."p7.bmp" of the program folder.
#include <cmath>

#include "fitting/cuts/cut_numbers.h"
#include "fitting/geometry/global3d.h"
#include "fitting/window/fitting_core.h"
#include "platform/raster/bmp.h"

namespace dorva::fitting {

namespace {

// Also the index of a real preset: case 4 of optPreset_Click turns the view, while
// ViewRotationChanged only marks the option. Both must keep the same number.
constexpr int kUserPreset = 4;

// Into the scroll bars' range -180..180: one turn off above, one on below.
double Fold(double v) {
  // One turn is enough for -540..540 only: 180 + 90 = 270 becomes -90, but 720 would still come
  // out as 360.
  if (v > 180) return v - 360;
  if (v < -180) return v + 360;
  return v;
}

// Any angle into -180..180 for the scroll bars.
double Wrap(double v) {
  if (!std::isfinite(v)) return 0;
  // fmod keeps the sign of its first argument, so a negative remainder gets one turn added: -190
  // gives -10, then 350, then 170. Exactly 180 comes out as -180.
  const double w = std::fmod(v + 180, 360);
  return (w < 0 ? w + 360 : w) - 180;
}

}  // namespace

// The angle whose tangent is -RotationX / RotationZ of the current plan, in steps of 4.5 degrees
// within -90..90. A plan index out of range reads slot 0, and a zero RotationZ gives 90 instead of
// a division by zero.
double FittingCore::TiltDirection() const {
  const int c = s_.CurrentPlan >= 0 && s_.CurrentPlan < PlanRecord::kSlots ? s_.CurrentPlan : 0;
  const double rotX = s_.plan.RotationX[static_cast<size_t>(c)];
  const double rotZ = s_.plan.RotationZ[static_cast<size_t>(c)];
  const double perDegree = s_.DegToRad != 0 ? s_.DegToRad : 0.017453292519943278;
  const double d = rotZ != 0 ? std::atan(-rotX / rotZ) / perDegree : 90.0;
  // Whole degrees first, then the nearest step: RotationX -12 and RotationZ 10 give 50.19, then
  // 50, then 11 steps, so 49.5.
  return std::nearbyint(std::nearbyint(d) / 4.5) * 4.5;
}

void FittingCore::SetViewRotation(int axis, int value) {
  SliderModel& bar = axis == 0 ? scrViewRotX : axis == 1 ? scrViewRotY : scrViewRotZ;
  const int before = bar.Value;
  bar.Set(value);
  if (bar.Value == before) return;  // a scroll bar reports real changes only
  axis == 0 ? scrViewRotX_Change() : axis == 1 ? scrViewRotY_Change() : scrViewRotZ_Change();
}

void FittingCore::ViewRotationChanged(int axis) {
  const SliderModel& bar = axis == 0 ? scrViewRotX : axis == 1 ? scrViewRotY : scrViewRotZ;
  const auto v = static_cast<int16_t>(bar.Value);
  axis == 0   ? viewTransform_->SetRotationX(v)
  : axis == 1 ? viewTransform_->SetRotationY(v)
              : viewTransform_->SetRotationZ(v);
  // Turned by hand: the view is the operator's own. Selecting the option
  // does not apply its preset, which would undo this very turn.
  if (!PresetInProgress) OPTPRESET = kUserPreset;
}

void FittingCore::optPreset_Click(int index) {
  if (index < 0 || index > 6) return;
  OPTPRESET = index;
  // Must be set before the first bar moves, because ViewRotationChanged replaces OPTPRESET with
  // the user preset while this flag is off.
  PresetInProgress = true;
  ShellState& sh = s_.shell;
  switch (index) {
    case 0:
      sh.ViewRotX = 90;
      SetViewRotation(0, 90);
      break;
    case 1:
      sh.ViewRotX = 0;
      SetViewRotation(0, 0);
      break;
    case 2:
      sh.ViewRotX = -90;
      sh.ViewAngle = 90;
      SetViewRotation(0, -90);
      SetViewRotation(1, 90);
      break;
    // Each click adds a quarter turn about Y. The bar folds (180 goes to -90) while ViewAngle
    // keeps growing, so the two can differ by whole turns.
    case 3:
      sh.ViewRotX = 0;
      sh.ViewAngle += 90;
      SetViewRotation(0, 0);
      SetViewRotation(1, static_cast<int>(Fold(scrViewRotY.Value + 90)));
      break;
    // Both look along the plan's tilt, preset 4 a quarter turn below preset 5: a tilt of 49.5
    // gives -40.5 and 49.5. ViewAngle keeps the half degree that the whole-number bar cannot hold.
    case 4:
    case 5:
      sh.ViewRotX = 0;
      sh.ViewAngle = TiltDirection() - (index == 4 ? 90 : 0);
      sh.ViewRotZ = 0;
      SetViewRotation(0, 0);
      SetViewRotation(1, RoundToInt16(sh.ViewAngle));
      SetViewRotation(2, 0);
      break;
    default:
      sh.ViewRotX = sh.ViewAngle = sh.ViewRotZ = 0;
      SetViewRotation(0, 0);
      SetViewRotation(1, 0);
      SetViewRotation(2, 0);
      // SetViewRotation does nothing when a bar already stands at 0, so the transform is zeroed
      // directly as well.
      viewTransform_->SetRotationX(0);
      viewTransform_->SetRotationY(0);
      viewTransform_->SetRotationZ(0);
      break;
  }
  PresetInProgress = false;
  EDraw3D();
  Draw_Shape();
}

void FittingCore::DragRotateView(float dx, float dy) {
  const raster::PictureBox& pic = view_.picDisplay();
  const float w = pic.ScaleWidth(), h = pic.ScaleHeight();
  if (w == 0 || h == 0) return;
  auto angle = [](float u, float v) { return RadiansToDegrees(AngleOfPoint(u, v)); };
  const float u = dx / w, v = dy / h;
  const clsPoint e = *viewTransform_->ReverseTransform({0, 0, 1});
  // The drag, as a fraction of the picture size, becomes a point on the unit sphere: u = 0.6, v =
  // 0 gives (0.6, 0, 0.8). fabs keeps the root real for drags that reach beyond the sphere.
  const clsPoint q = *viewTransform_->ReverseTransform({u, -v, std::sqrt(std::fabs(1 - u * u - v * v))});
  // (r, q.Y) lies on the same circle about the X axis as e, so rx is the X turn that brings e to
  // the height of q. The sign of e.z keeps it on the same side.
  const float r = std::copysign(std::sqrt(std::fabs(e.Y * e.Y + e.z * e.z - q.Y * q.Y)), e.z);
  const float rx = angle(e.z, e.Y) - angle(r, q.Y);
  clsTransformer aux;
  aux.SetRotationY(0);
  aux.SetRotationZ(0);
  aux.SetRotationX(RoundToInt16(rx));
  // The Y turn is measured from where the rounded X turn has already taken e, not from e itself.
  const clsPoint turned = aux.Transform(e);
  float ry = 0;
  if (std::fabs(turned.z - q.z) > 0.01f) ry = angle(turned.X, turned.z) - angle(q.X, q.z);
  const int x = static_cast<int>(std::nearbyint(Fold(scrViewRotX.Value + static_cast<double>(rx))));
  const int y = static_cast<int>(std::nearbyint(Fold(scrViewRotY.Value + static_cast<double>(ry))));
  SetViewRotation(0, x);
  SetViewRotation(1, y);
}

Status FittingCore::Label52_Click() {
  ShellState& sh = s_.shell;
  const double keptX = sh.ViewRotX, keptAngle = sh.ViewAngle, keptZ = sh.ViewRotZ;
  const bool keptRedraw = view_.AutoRedraw;
  view_.AutoRedraw = true;
  auto save = [this](int digit) -> Status {
    const std::string name = PathLayer::AppPath() + "\\p" + std::to_string(digit) + ".bmp";
    Result<std::filesystem::path> file = paths_.Resolve(name);
    if (!file) return file.error();
    Status saved = raster::SavePictureFile(view_.picDisplay().Drawing(), *file);
    if (!saved) return Fail(file->string() + ": " + saved.error().message, saved.error().code);
    return Success();
  };
  EDraw3D();
  Draw_Shape();
  // The operator's own view has to be saved first, since the presets below turn it away.
  Status done = save(7);
  // The order matters: presets 0 and 1 set only X, and preset 3 adds to the Y left by preset 2 (90
  // becomes 180). The first failed save ends the loop.
  for (int k = 0; k <= 6 && done; ++k) {
    optPreset_Click(k);
    EDraw3D();
    Draw_Shape();
    done = save(k);
  }
  view_.AutoRedraw = keptRedraw;
  // The view as it was, whether or not every picture could be written.
  viewTransform_->SetRotationX(RoundToInt16(keptX));
  viewTransform_->SetRotationY(RoundToInt16(keptAngle));
  viewTransform_->SetRotationZ(RoundToInt16(keptZ));
  SetViewRotation(0, RoundToInt16(Wrap(keptX)));
  SetViewRotation(1, RoundToInt16(Wrap(keptAngle)));
  SetViewRotation(2, RoundToInt16(Wrap(keptZ)));
  // The presets overwrote these fields, so they get the kept values back unwrapped, unlike the
  // bars.
  sh.ViewRotX = keptX;
  sh.ViewAngle = keptAngle;
  sh.ViewRotZ = keptZ;
  host_.HotKeyCommand(1, 0);
  if (!done) {
    const std::string why = "The view snapshot could not be written:\n" + done.error().message;
    ShowStatus("Snapshot not written");
    op_.Tell(why, Caption, Icon::Exclamation);
    return Fail(why, done.error().code);
  }
  return Success();
}

}  // namespace dorva::fitting
