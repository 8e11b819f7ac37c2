/*
 * Steps the turntable through a full turn, stores a camera frame per view, and later saves, shows
 * or rotates the stored pictures. RunTurn is the core: CaptureImageSeries uses it for the views
 * and, through CaptureRealPhotos, again for the photos, while CaptureRingSeries has its own loop
 * that writes bitmaps. A stop travels through AbortRequest in the shared state, which the loops
 * test between pictures. Failure paths must put back the live preset and the vacuum, so new exits
 * need the same clean-up.
 */
#include "acquisition/capture_runs.h"

#include <cmath>
#include <numbers>

#include "acquisition/palette_bmp.h"
#include "platform/raster/bmp.h"
#include "platform/image/jpeg_file.h"
#include "platform/runtime/vb_number.h"

namespace dorva::acquisition {

void ToggleSideTopView(SharedState& s, MachineIo& io) {
  s.shell.SideView = s.shell.SideView == 1 ? 0 : 1;
  // Only the selector bit changes: a latch of 32 becomes 48 here and 32 again on the next toggle,
  // so the other outputs keep their state.
  if (s.shell.SideView == 0) s.acq.OutputLatch |= 16;
  else s.acq.OutputLatch &= static_cast<uint8_t>(~16);
  io.WriteOutputState();
}

CaptureRuns::CaptureRuns(SharedState& state, MachineIo& io, CaptureChannel& capture, ImageStore& store,
                         CapturePictures& pictures, CaptureHost& host, const PathLayer& paths, Operator& op)
    : s_(state), io_(io), capture_(capture), store_(store), pics_(pictures), host_(host), paths_(paths), op_(op) {
  // This default handles "E" alone and ignores other codes. It captures this, so the object must
  // stay at its address while the handler is in use.
  char_key_command = [this](int code) {
    if (code == 'E') ToggleSideTopView(s_, io_);
  };
}

int32_t CaptureRuns::HalfStepsPerTurn() const {
  int32_t s = s_.shell.calibration.StepsPerEighthTurn;
  // A setting of 200 gives 1600 half-steps; zero or a negative value falls back to the same 1600,
  // so the turn is never empty.
  return s > 0 ? 8 * s : 1600;
}

void CaptureRuns::TurnHalfSteps(int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    io_.DelayLoop(s_.shell.calibration.StepDelay);
    io_.StepMotor(1, 0);
  }
}

void CaptureRuns::SetVacuumOn() {
  s_.acq.VacuumOff = 0;
  // Bit 32 set means vacuum off, so switching on clears it. VacuumOff and the latch must change
  // together.
  s_.acq.OutputLatch &= static_cast<uint8_t>(~32);
  io_.WriteOutputState();
}

void CaptureRuns::RestoreVacuum() {
  // Acts only if the vacuum was off when the run began; otherwise it stays on.
  if (!vacuum_was_off_) return;
  s_.acq.OutputLatch |= 32;
  s_.acq.VacuumOff = 1;
  io_.WriteOutputState();
}

void CaptureRuns::EnableTimer2IfReader() {
  if (s_.shell.settings.AngleReaderPort > 0) s_.acq.Timer2Enabled = 1;
}

void CaptureRuns::ShowSlot(int slot) {
  if (const raster::Image* p = store_.Get(slot)) host_.ShowOnMainPicture(*p);
}

bool CaptureRuns::CaptureSlot(int slot, bool& jpegFailed) {
  jpegFailed = false;
  if (!capture_.GrabFrame(pics_.Picture2)) return false;
  // Stored before the JPEG is written, so the slot holds a picture even if the write or the read
  // back fails.
  store_.Set(slot, pics_.Picture2);
  host_.SetProgressWindowPicture(pics_.Picture2);
  shared_dib_.CreateFromPicture(pics_.Picture2);
  const std::filesystem::path temp = paths_.station() / kTemporaryJpeg;
  if (!image::SaveJpegFile(shared_dib_, temp, kJpegQuality, op_, s_.shell.AbortRequest, /*durable=*/false)) {
    jpegFailed = true;  // the slot keeps the grabbed frame
    return true;
  }
  auto back = image::LoadJpegFile(temp);
  // On success the slot holds the decoded JPEG, not the raw grab. A failed read back still counts
  // as a captured frame.
  if (back) store_.Set(slot, back->ToPicture());
  return true;
}

void CaptureRuns::AbortTurn(int firstUnreached, int lastSlot) {
  // Slots before firstUnreached keep their pictures, but ImageSeriesReady goes false, so the
  // series does not count as complete.
  store_.ClearRange(firstUnreached, lastSlot);
  s_.acq.FreezeCaption = "&Freeze";
  s_.acq.ImageSeriesReady = false;
  s_.shell.PhotoMode = 0;
  s_.acq.PhotomodeChecked = 0;
  s_.shell.FrameFrozen = 0;
  host_.UnloadProgressWindow();
  host_.ClearMainPicture();
  capture_.ApplyLivePreset();
  ReturnTurntable(io_);
  s_.acq.Motor1Energized = 0;
  RestoreVacuum();
  EnableTimer2IfReader();
  host_.Repaint();
}

CaptureRuns::Turn CaptureRuns::RunTurn(int firstSlot) {
  auto& a = s_.acq;
  auto& sh = s_.shell;
  // A series of n takes n + 1 frames: with 80, slots 0 to 80 are filled, and the last one is taken
  // back at the starting position.
  const int n = a.SeriesLength > 0 ? a.SeriesLength : 80;
  const bool photos = firstSlot != 0;
  // The last slot this run owns: a stopped view turn also drops the photos
  // it was to take, so no earlier stone's pictures stay behind.
  const int lastSlot = !photos && sh.settings.WithRealPhotos == 1 ? kStoreSlots - 1 : firstSlot + n;
  a.Timer2Enabled = 0;
  sh.EscapeStop = 0;
  // Recorded on the view turn only. By the photo turn SetVacuumOn has already cleared VacuumOff,
  // and reading it again would lose the state to restore.
  if (!photos) vacuum_was_off_ = a.VacuumOff != 0;
  a.Motor1Position = 0;
  host_.ResetRunStatistics(s_);
  a.FourViewMode = 0;
  sh.MeasureFailed = 0;
  sh.FrameFrozen = 0;
  sh.AbortRequest = 0;
  capture_.ApplyMeasurePreset();
  SetVacuumOn();
  a.ViewIndex = 0;
  host_.ShowProgressWindow();
  host_.SetProgressWindowRange(n + 2, 1);

  bool jpegFailed = false;
  const bool grabbed = CaptureSlot(firstSlot, jpegFailed);
  // The turntable has not moved yet, so this exit does its own clean-up without returning it,
  // unlike AbortTurn.
  if (!grabbed || jpegFailed) {
    if (jpegFailed) op_.Tell(kFirstFrameFailed);
    EnableTimer2IfReader();
    host_.UnloadProgressWindow();
    // A failed write keeps the grabbed frame in the first slot; nothing else stays.
    store_.ClearRange(grabbed ? firstSlot + 1 : firstSlot, lastSlot);
    a.ImageSeriesReady = false;
    capture_.ApplyLivePreset();
    RestoreVacuum();
    host_.Repaint();
    return Turn::kFirstFrameFailed;
  }
  ShowSlot(firstSlot);
  host_.Repaint();

  // View k sits at round(k x one turn / n) half-steps, so the turn ends
  // where it began whatever the steps per turn.
  const int32_t perTurn = HalfStepsPerTurn();
  int32_t done = 0;
  for (int k = 1; k <= n; ++k) {
    a.ViewIndex = static_cast<int16_t>(k);
    const auto target = static_cast<int32_t>(vb::RoundHalfEven(static_cast<double>(k) * perTurn / n));
    // Stepping by the difference between rounded targets keeps rounding errors from adding up.
    // With 1608 half-steps and 80 views, a fixed 20 would end at 1600, 8 short; the last target
    // here is exactly 1608.
    TurnHalfSteps(target - done);
    done = target;
    bool grabbed = CaptureSlot(firstSlot + k, jpegFailed);
    if (jpegFailed) {
      op_.Tell(kFrameFailedPrefix + PathLayer::AppPath() + "\\" + kTemporaryJpeg + "'");
      host_.UnloadProgressWindow();
      host_.Repaint();
    }
    // A missing frame becomes a stop request, so it leaves by the same path as a stop by the
    // operator.
    if (!grabbed) sh.AbortRequest = -1;
    // PumpEvents runs after this test, so a stop asked for after view 5 takes effect once view 6
    // has been moved to and grabbed.
    if (sh.AbortRequest) {
      AbortTurn(firstSlot + k + 1, lastSlot);
      a.ViewIndex = 0;
      return Turn::kStopped;
    }
    host_.SetProgressWindowValue(k + 1);
    host_.PumpEvents();
  }
  capture_.ApplyLivePreset();
  return Turn::kDone;
}

void CaptureRuns::CaptureImageSeries() {
  auto& a = s_.acq;
  auto& sh = s_.shell;
  if (RunTurn(0) != Turn::kDone) return;
  if (sh.settings.WithRealPhotos == 1) {
    host_.UnloadProgressWindow();
    host_.ClearMainPicture();
    op_.Message({kRealImagesPrompt, "", Buttons::OkCancel, Icon::None, 1});
    if (!CaptureRealPhotos()) {
      a.ImageSeriesReady = false;
      return;
    }
  }
  a.ImageSeriesReady = true;
  host_.UnloadProgressWindow();
  if (sh.settings.CaptureTopView == 1) {
    // Switches the view before the prompt, so the lights are adjusted with the top view selected.
    char_key_command('E');
    host_.ClearMainPicture();
    capture_.GrabFrame(pics_.Picture2);
    op_.Message({kTopViewPrompt, "", Buttons::OkCancel, Icon::None, 1});
    bool grabbed = capture_.GrabFrame(pics_.Picture2);
    // Replaces the closing frame of an 80-view series, which shows the same position as slot 0.
    if (grabbed) store_.Set(80, pics_.Picture2);
    // Comes before the failure test, so the view is switched back on both paths.
    char_key_command('E');
    if (!grabbed) {
      AbortTurn(80, 80);
      return;
    }
  }
  a.ViewIndex = 0;
  sh.ViewAngle = 0;
  s_.plan.RotationZ[s_.CurrentPlan] = 0;
  s_.plan.RotationX[s_.CurrentPlan] = 0;
  s_.plan.RotationY[s_.CurrentPlan] = 0;
  ShowSlot(0);
  a.FreezeCaption = "Un&Freeze";
  a.ImageSeriesReady = true;
  a.Timer2Enabled = 0;
  sh.PhotoMode = 1;
  a.PhotomodeChecked = 1;
  sh.FrameFrozen = 1;
  host_.Repaint();
}

bool CaptureRuns::CaptureRealPhotos() { return RunTurn(kPhotoBase) == Turn::kDone; }

std::filesystem::path CaptureRuns::RingPicture(int k) const {
  auto p = paths_.Resolve("\\ring1\\ring" + std::to_string(k) + ".bmp");
  return p ? *p : paths_.station() / "ring1" / ("ring" + std::to_string(k) + ".bmp");
}

void CaptureRuns::CaptureRingSeries() {
  auto& a = s_.acq;
  auto& sh = s_.shell;
  // A setting of 18 gives 36 pictures, numbered 0 to 35. Unlike RunTurn, no closing frame is taken
  // at the starting position.
  const int count = 2 * sh.settings.RingPhotoCount;
  if (count <= 0) return;  // no pictures asked for
  sh.FrameFrozen = 0;
  sh.AbortRequest = 0;
  capture_.ApplyMeasurePreset();
  vacuum_was_off_ = a.VacuumOff != 0;
  SetVacuumOn();
  host_.ShowProgressWindow();
  host_.SetProgressWindowRange(count + 2, 1);
  if (!paths_.Exists("\\ring1")) paths_.MkDir("\\ring1");

  auto ringAbort = [&] {
    a.FreezeCaption = "&Freeze";
    a.ImageSeriesReady = false;
    sh.PhotoMode = 0;
    a.PhotomodeChecked = 0;
    sh.FrameFrozen = 0;
    host_.UnloadProgressWindow();
    host_.ClearMainPicture();
    RestoreVacuum();
    capture_.ApplyLivePreset();
    host_.Repaint();  // the turntable stays where it stopped
  };
  auto grabAndSave = [&](int k) {
    if (!capture_.GrabFrame(pics_.Picture2)) {
      sh.AbortRequest = -1;
      return;
    }
    // Each picture overwrites slot 0, so the one shown at the end of the run is the last taken.
    store_.Set(0, pics_.Picture2);
    pics_.Picture4 = raster::Image(kRingWidth, kRingHeight, 0);
    const raster::Image& frame = pics_.Picture2;
    // Frame pixel (0, 0) lands at (59, 48), so a 640 by 480 frame ends inside the 768 by 576
    // picture.
    for (int32_t y = 0; y < frame.Height(); ++y)
      for (int32_t x = 0; x < frame.Width(); ++x)
        pics_.Picture4.SetPixel(x + kRingLeft, y + kRingTop, static_cast<raster::Colour>(frame.GetPixel(x, y)));
    if (!raster::SavePictureFile(pics_.Picture4, RingPicture(k))) {
      op_.Tell(kFrameFailedPrefix + std::string("\\ring1\\ring") + std::to_string(k) + ".bmp'", "",
               Icon::Exclamation);
      sh.AbortRequest = -1;
    }
  };

  grabAndSave(0);
  if (sh.AbortRequest) {
    ringAbort();
    return;
  }
  ShowSlot(0);
  host_.SetProgressWindowPicture(pics_.Picture2);
  host_.Repaint();
  const int32_t perTurn = HalfStepsPerTurn();
  int32_t done = 0;
  for (int k = 1; k < count; ++k) {
    const auto target = static_cast<int32_t>(vb::RoundHalfEven(static_cast<double>(k) * perTurn / count));
    TurnHalfSteps(target - done);
    done = target;
    grabAndSave(k);
    if (sh.AbortRequest) {
      ringAbort();
      return;
    }
    host_.SetProgressWindowValue(k + 1);
    host_.PumpEvents();
  }
  // Closes the turn: with 36 pictures and 1600 half-steps the last stop is at 1556, leaving 44.
  TurnHalfSteps(perTurn - done);
  for (int k = 0; k < count; ++k) {
    // Source and target are the same file, so each bitmap is converted in place, after all the
    // pictures are taken.
    ConvertToPaletteBmp(RingPicture(k), RingPicture(k), op_);
    host_.SetProgressWindowValue(k + 1);
    host_.PumpEvents();
  }
  capture_.ApplyLivePreset();
  a.ImageSeriesReady = true;
  host_.UnloadProgressWindow();
  RestoreVacuum();
  sh.ViewAngle = 0;
  s_.plan.RotationZ[s_.CurrentPlan] = 0;
  s_.plan.RotationX[s_.CurrentPlan] = 0;
  s_.plan.RotationY[s_.CurrentPlan] = 0;
  ShowSlot(0);
  a.FreezeCaption = "Un&Freeze";
  sh.PhotoMode = 1;
  a.PhotomodeChecked = 1;
  sh.FrameFrozen = 1;
  host_.Repaint();
}

bool CaptureRuns::SaveSeriesImage() {
  const raster::Image* slot = store_.Get(s_.acq.ViewIndex);
  if (!slot) return true;  // nothing captured there: nothing to write
  shared_dib_.CreateFromPicture(*slot);
  const auto file = paths_.current_folder() / (std::to_string(s_.acq.ViewIndex) + ".jpg");
  return image::SaveJpegFile(shared_dib_, file, kJpegQuality, op_, s_.shell.AbortRequest);
}

void CaptureRuns::SaveImageSeries(const std::string& /*folder*/) {
  auto& a = s_.acq;
  auto& sh = s_.shell;
  const int n = a.SeriesLength;
  sh.AbortRequest = 0;
  host_.ShowProgressBar(n + 2, 1);
  auto pass = [&](int first, int last, int progressOffset) {
    for (int i = first; i <= last; ++i) {
      // SaveSeriesImage picks both the slot and the file name from ViewIndex, so it must be set
      // first.
      a.ViewIndex = static_cast<int16_t>(i);
      SaveSeriesImage();
      host_.SetProgressBarValue(i + progressOffset);
      host_.PumpEvents();
      if (sh.AbortRequest) {
        host_.HideProgressBar();
        host_.Repaint();
        return false;
      }
    }
    return true;
  };
  if (!pass(0, n, 1)) return;
  // The offset restarts the bar for the photos: slot 81 shows as 1 and slot 160 as 80.
  if (sh.settings.WithRealPhotos == 1 && !pass(kPhotoBase, n + 80, -80)) return;
  a.ViewIndex = 0;
  ShowSlot(0);
  host_.HideProgressBar();
  host_.Repaint();
}

void CaptureRuns::ShowFrameAtAngle() {
  auto& a = s_.acq;
  double& angle = s_.shell.ViewAngle;
  if (angle < -180) angle += 360;
  if (angle > 180) angle -= 360;
  if (angle == a.ShownFrameAngle) return;
  a.ShownFrameAngle = vb::CInt(angle);
  // Negative angles count back from a full turn: with 80 views, -90 becomes 270 and gives frame
  // 60. Angles down to -3.5 stay as they are, so they land on frame 0 instead of 79.
  const double turn = (angle >= -3.5 && angle <= 180) ? angle : std::abs(360 + angle);
  a.ShownFrame = static_cast<int16_t>(vb::IntDiv(vb::RoundHalfEven(turn * a.SeriesLength), 360));
  if (a.ShownFrame >= 0 && a.ShownFrame <= a.SeriesLength && !a.ImagesHidden)
    ShowSlot(a.ShownFrame + kPhotoBase * a.PhotoBank);
}

void CaptureRuns::RotateTopImage() {
  const auto& cal = s_.shell.calibration;
  const raster::Image& src = pics_.Picture2;
  raster::Image& dst = pics_.Picture3;
  if (dst.Width() != src.Width() || dst.Height() != src.Height()) dst = raster::Image(src.Width(), src.Height());
  host_.ShowProgressBar(static_cast<int>(cal.CaptureWidth * 0.5 - 20 + 1), 0);
  const double last = cal.CaptureWidth * 0.5 - 21;
  const double t = -s_.shell.ViewAngle * std::numbers::pi / 180;
  const double ax = cal.TopAxisX, ay = cal.TopAxisY;
  auto whole = [](double v) { return static_cast<int64_t>(vb::RoundHalfEven(v)); };
  auto copy = [&](double sx, double sy, double dx, double dy) {
    int32_t c = src.GetPixel(whole(sx), whole(sy));
    if (c >= 0) dst.SetPixel(whole(dx), whole(dy), static_cast<raster::Colour>(c));
  };
  // Walks the target pixels and looks up the source of each, so rotation leaves no holes. At a
  // ViewAngle of 90, the target 10 right of the axis reads the source at 10 less in y. One
  // quadrant is computed and the other three follow by quarter turns. A CaptureWidth of 640 runs i
  // and j from 0 to 299.
  for (int i = 0; i <= last; ++i) {
    for (int j = 0; j <= last; ++j) {
      const double r = std::sqrt(static_cast<double>(i) * i + static_cast<double>(j) * j);
      // The case i = 0 is split off because j = 0 would give 0/0.
      const double b = i == 0 ? std::numbers::pi / 2 : std::atan(static_cast<double>(j) / i);
      const double dx = r * std::cos(b + t), dy = r * std::sin(b + t);
      copy(ax + dx, ay + dy, ax + i, ay + j);
      copy(ax - dx, ay - dy, ax - i, ay - j);
      copy(ax + dy, ay - dx, ax + j, ay - i);
      copy(ax - dy, ay + dx, ax - j, ay + i);
    }
    host_.PumpEvents();
    host_.SetProgressBarValue(i);
  }
  host_.HideProgressBar();
  char_key_command(1);
}

}  // namespace dorva::acquisition
