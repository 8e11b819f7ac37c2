/*
 * Composes the main picture unscaled and then at the report scale, and writes each as a whole BMP
 * and a square cut-out. PrepareReportPictures builds a PictureRun, whose constructor keeps the
 * entry values; Compose takes a frame, fills picture2_ and goes on to the side or top view, and
 * the destructor puts the state back. The passes change shared plan, scale and picture values and
 * then ask the host to repaint, so a value must be set before the repaint that is to show it. The
 * first failure is told and no further file is written.
 */
#include "reports/report_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/raster/bmp.h"
#include "platform/raster/draw.h"

namespace dorva::reports {

namespace {

// The 1e9 bound keeps results within int32_t as well, which the later narrowing casts rely on. In
// the default rounding mode 2.5 gives 2 and 3.5 gives 4.
std::optional<int64_t> Whole(double x) {
  if (!std::isfinite(x) || std::fabs(x) > 1e9) return std::nullopt;
  return static_cast<int64_t>(std::nearbyint(x));  // halves to even
}

// Either the one-shot request or the standing setting is enough.
bool Outline(const SharedState& s) {
  return s.reports.OutlinePicture == 1 || s.shell.settings.OutlineReports == 1;
}

// The c x c block of the picture at (left, top), unscaled; what lies past
// the picture's edge stays cleared.
raster::Image CutOutOf(const raster::Image& picture, const CutOut& box) {
  // The side must have passed CheckBox first, because it becomes the size of a new image here.
  const auto side = static_cast<int32_t>(box.side);
  raster::Image out(side, side, kClearedColour);
  raster::StretchCopy(out, 0, 0, side, side, picture, static_cast<int32_t>(box.left), static_cast<int32_t>(box.top),
                      side, side);
  return out;
}

// One preparation from its frame on; every exit puts the entry values back.
class PictureRun {
 public:
  // Copies the entry values before Compose changes them; Restore depends on this being complete,
  // so a newly changed value needs a copy here and a line there.
  PictureRun(ReportsContext& ctx, raster::PictureBox& main)
      : ctx_(ctx), s_(ctx.s), main_(main), original_(main.Picture()), back_(main.BackColor()) {
    for (int k = 0; k < PlanRecord::kSlots; ++k) side_y_[static_cast<std::size_t>(k)] = s_.plan.SideY[static_cast<std::size_t>(k)];
    base_row_ = s_.plan.BaseRow[Cur()];
    image_scale_ = s_.shell.ImageScale;
    frame_frozen_ = s_.shell.FrameFrozen;
    scanned_rows_ = s_.acq.DrawScannedRowsRequest;
  }
  // A copy would run Restore a second time from its own destructor.
  PictureRun(const PictureRun&) = delete;
  PictureRun& operator=(const PictureRun&) = delete;
  ~PictureRun() { Restore(); }

  void Compose() {
    // The first pass is drawn unscaled whatever scale was in force at entry; WholePass sets the
    // report scale later.
    s_.shell.ImageScale = 1;
    TakeFrame();
    if (failed_) return;
    // Read after TakeFrame, so it holds the fresh frame if one came, while original_ still holds
    // the picture from before.
    entry_picture_ = main_.Picture();
    const CalibrationValues& cal = s_.shell.calibration;
    picture3_ = entry_picture_ ? *entry_picture_ : raster::Image(Pixels(cal.CaptureWidth), Pixels(cal.CaptureHeight), kClearedColour);
    // WholePicture may read the drawing straight away, so the new frame and scale have to be
    // painted first.
    ctx_.host.RepaintMain();
    WholePicture();
    if (s_.shell.SideView == 1) {
      SideView();
    } else {
      TopView();
    }
  }

 private:
  // Clamps to the nearest slot, so a negative plan number uses slot 0 and one past the end uses
  // the last slot.
  std::size_t Cur() const { return static_cast<std::size_t>(std::clamp<int>(s_.CurrentPlan, 0, PlanRecord::kSlots - 1)); }
  // A size that is not finite or is beyond the bound of Whole becomes 0, and a negative one is
  // clamped to 0.
  static int32_t Pixels(double x) {
    const auto w = Whole(x);
    return w ? static_cast<int32_t>(std::clamp<int64_t>(*w, 0, raster::Image::kMaxSide)) : 0;
  }

  // Tells only the first failure; the flag then makes the later saves return early without another
  // box.
  void Fail(const std::string& text) {
    if (!failed_) ctx_.op.Tell(text, "Report pictures", Icon::Exclamation);
    failed_ = true;
  }

  // Step 5: a fresh frame under the plans unless the picture is still.
  void TakeFrame() {
    if (s_.shell.FrameFrozen != 0) return;
    raster::Image frame;
    if (s_.shell.settings.OverlayCaptureMode != 0) {
      // A missing overlay frame ends the run, whereas a missing camera frame below is tolerated.
      if (!ctx_.host.OverlayGrab(frame)) return Fail(std::string(kOverlayFrameMissing) + "\n" + (ctx_.paths.current_folder() / "1.bmp").string());
      main_.SetPicture(std::move(frame));
    } else if (ctx_.host.GrabFrame(frame)) {
      main_.SetPicture(std::move(frame));
    }
    // Without a frame the picture stays as it is shown.
  }

  // The scan reads the current picture, so it has to run before the picture is removed to leave
  // the plain background.
  void OutlineBackground() {
    ctx_.host.SetMainBackColour(kOutlineBackColour);
    s_.acq.DrawScannedRowsRequest = 1;
    ctx_.host.ScanSilhouette();
    main_.SetPicture(std::nullopt);
  }

  // Step 7: the whole picture into Picture2.
  void WholePicture() {
    // A pending screen grab wins over the outline drawing and is used up here.
    if (s_.reports.PrintScreenPending == 1) {
      picture2_ = ctx_.host.PressPrintScreen();
      s_.reports.PrintScreenPending = 0;
    } else if (s_.shell.SideView == 1 && Outline(s_)) {
      OutlineBackground();
      ctx_.host.RepaintMain();
      picture2_ = main_.Drawing();
      main_.SetPicture(std::nullopt);
    } else {
      picture2_ = main_.Drawing();
    }
  }

  bool Save(const raster::Image& picture, const char* name) {
    if (failed_) return false;
    const auto path = ctx_.paths.current_folder() / name;
    const Status saved = raster::SavePictureFile(picture, path);
    if (!saved) {
      Fail(std::string(kPictureNotWritten) + "\n" + path.string() + "\n" + saved.error().message);
      return false;
    }
    return true;
  }

  bool CheckBox(const CutOut& box) {
    // Allows a side up to four times the longer edge of the picture: 640 x 480 gives 2560. The 1
    // keeps the limit above zero for an empty picture.
    const int64_t limit = 4 * std::max<int64_t>({picture2_.Width(), picture2_.Height(), 1});
    if (box.side >= 1 && box.side <= limit && box.side <= raster::Image::kMaxSide) return true;
    Fail(std::string(kCutOutTooLarge) + " " + std::to_string(box.side) + " pixels");
    return false;
  }

  bool SaveCutOut(const CutOut& box, const char* name) {
    if (failed_ || !CheckBox(box)) return false;
    // Cuts from whatever picture2_ holds now, so each cut-out must be saved before the next pass
    // replaces that picture.
    return Save(CutOutOf(picture2_, box), name);
  }

  // The frame kept at the start, scaled by s into Picture2 and under the plans.
  void ScaledFrame(double scale) {
    // Stretches picture3_, which has no plans drawn on it, so the repaint can draw them anew. A
    // 768 x 576 capture at 0.5 becomes 384 x 288.
    const CalibrationValues& cal = s_.shell.calibration;
    const int32_t w = Pixels(cal.CaptureWidth * scale), h = Pixels(cal.CaptureHeight * scale);
    picture2_ = raster::Image(w, h, kClearedColour);
    raster::StretchCopy(picture2_, 0, 0, w, h, picture3_, 0, 0, Pixels(cal.CaptureWidth), Pixels(cal.CaptureHeight));
    main_.SetPicture(picture2_);
  }

  // The scaled pass: its picture (from the repaint) saved, then its cut-out.
  void ScaledPass(const ViewFiles& files, const CutOut& scaled_box) {
    // The rebuild is requested ahead of the repaint, whose drawing is what gets saved.
    s_.viewer3d.RebuildAllPlans = 1;
    ctx_.host.RepaintMain();
    picture2_ = main_.Drawing();
    if (!Save(picture2_, files.scaled)) return;
    SaveCutOut(scaled_box, files.scaled_cut_out);
  }

  // The unscaled pass of either view: the whole picture and its cut-out.
  // Gives the boxes, or nothing once a file or the plan's size failed.
  std::optional<CutOutBoxes> WholePass(const ViewFiles& files, double scale) {
    if (!Save(picture2_, files.whole)) return std::nullopt;
    auto boxes = PlanCutOuts(s_, scale);
    if (!boxes) {
      Fail(std::string(kCutOutTooLarge) + " the plan has no size");
      return std::nullopt;
    }
    if (!SaveCutOut(boxes->full, files.cut_out)) return std::nullopt;
    // Set only once both unscaled files are written; from here on repaints use the report scale.
    s_.shell.ImageScale = scale;
    return boxes;
  }

  void SideView() {
    const ViewFiles files = ReportPictureFiles(1);
    const double scale = ReportScale(s_);
    const auto boxes = WholePass(files, scale);
    if (!boxes) return;
    // Half of the height lost by scaling: at 0.5 and a height of 576 the shift is 0.5 * 576 / 2 =
    // 144. It is added to the kept entry values, so it cannot build up.
    const double shift = (1 - scale) * s_.shell.calibration.CaptureHeight / 2;
    for (int k = 0; k < PlanRecord::kSlots; ++k) s_.plan.SideY[static_cast<std::size_t>(k)] = side_y_[static_cast<std::size_t>(k)] + shift;
    s_.plan.BaseRow[Cur()] = base_row_ * scale;
    ScaledFrame(scale);
    if (Outline(s_)) {
      s_.shell.FrameFrozen = 1;  // the scan reads the scaled picture, not a new frame
      OutlineBackground();
    }
    // This box was worked out before SideY was shifted, and must be, since PlanCutOuts reads SideY
    // and applies the scale itself.
    ScaledPass(files, boxes->scaled);
  }

  // Differs from the side view in shifting a single plan and in having no outline step.
  void TopView() {
    const ViewFiles files = ReportPictureFiles(0);
    const double scale = ReportScale(s_);
    const auto boxes = WholePass(files, scale);
    if (!boxes) return;
    // Only the current plan moves in the top view.
    s_.plan.SideY[Cur()] = side_y_[Cur()] + (1 - scale) * s_.shell.calibration.CaptureHeight / 2;
    s_.plan.BaseRow[Cur()] = base_row_ * scale;
    ScaledFrame(scale);
    ScaledPass(files, boxes->scaled);
  }

  // The values go back before RefreshProportions and the final repaint, so both work from the
  // entry state. The two one-shot requests are cleared, not restored. BaseRow is put back by the
  // current plan number, so that number must not change during a run.
  void Restore() {
    ctx_.host.SetMainBackColour(back_);
    s_.acq.DrawScannedRowsRequest = scanned_rows_;
    s_.reports.OutlinePicture = 0;
    s_.reports.PrintScreenPending = 0;
    for (int k = 0; k < PlanRecord::kSlots; ++k) s_.plan.SideY[static_cast<std::size_t>(k)] = side_y_[static_cast<std::size_t>(k)];
    s_.plan.BaseRow[Cur()] = base_row_;
    s_.shell.ImageScale = image_scale_;
    s_.shell.FrameFrozen = frame_frozen_;
    ctx_.host.RefreshProportions();
    s_.viewer3d.RebuildAllPlans = 1;
    // The picture the main window showed before, frozen or live.
    main_.SetPicture(original_);
    s_.reports.PrintPictureMode = 0;
    ctx_.host.ShowMainWindow();
    ctx_.host.RepaintMain();
  }

  ReportsContext& ctx_;
  SharedState& s_;
  raster::PictureBox& main_;
  std::optional<raster::Image> original_;
  std::optional<raster::Image> entry_picture_;
  raster::Colour back_;
  std::array<double, PlanRecord::kSlots> side_y_{};
  double base_row_ = 0;
  double image_scale_ = 1;
  int16_t frame_frozen_ = 0;
  int16_t scanned_rows_ = 0;
  // picture2_ is the picture being saved or cut, replaced in each pass; picture3_ is the frame
  // kept for scaling.
  raster::Image picture2_, picture3_;
  bool failed_ = false;
};

}  // namespace

double ReportScale(const SharedState& s) {
  const int16_t percent = s.shell.settings.ReportSizePercent;
  // 50 gives 0.5; zero and negative percentages give 1.
  return percent > 0 ? percent / 100.0 : 1.0;
}

ViewFiles ReportPictureFiles(int16_t side_view) {
  if (side_view == 1) return {"u1.bmp", "u3.bmp", "u8.bmp", "u11.bmp"};
  return {"u2.bmp", "u4.bmp", "u9.bmp", "u12.bmp"};
}

// Side view example: diameter 200 and ratio 1.5 make length 300, so with the plan at (400, 300)
// the side is 360, left 220 and top 90. At scale 0.5 the second box is 180, 110, 45.
std::optional<CutOutBoxes> PlanCutOuts(const SharedState& s, double scale) {
  const auto cur = static_cast<std::size_t>(std::clamp<int>(s.CurrentPlan, 0, PlanRecord::kSlots - 1));
  const double length = s.plan.Diameter[cur] * s.plan.AspectRatio[cur];
  std::optional<int64_t> side, left, top;
  if (s.shell.SideView == 1) {
    side = Whole(1.2 * length);
    left = Whole(s.plan.SideX[cur] - 0.6 * length);
    top = Whole(s.plan.SideY[cur] - 0.7 * length);
  } else {
    const CalibrationValues& cal = s.shell.calibration;
    // Turns a length in side view pixels into top view pixels. A ratio that is not finite ends as
    // nullopt through Whole.
    const double k = cal.TopPixelsPerMm / cal.PixelsPerMm;
    side = Whole(1.4 * length * k);
    left = Whole(s.plan.TopX[cur] - 0.7 * length * k);
    top = Whole(s.plan.TopY[cur] - 0.7 * length * k);
  }
  if (!side || !left || !top) return std::nullopt;
  // Scales the rounded pixels, not the exact lengths, so the second box follows the first one: a
  // side of 361 at 0.5 is 180.5 and becomes 180.
  const auto side_s = Whole(static_cast<double>(*side) * scale);
  const auto left_s = Whole(static_cast<double>(*left) * scale);
  const auto top_s = Whole(static_cast<double>(*top) * scale);
  if (!side_s || !left_s || !top_s) return std::nullopt;
  return CutOutBoxes{{*side, *left, *top}, {*side_s, *left_s, *top_s}};
}

void PrepareReportPictures(ReportsContext& ctx) {
  SharedState& s = ctx.s;
  // The picture files are written to the current folder, so the change of folder comes first.
  ctx.paths.ChDirProgramFolder();
  s.reports.PrintPictureMode = 1;
  if (s.shell.settings.Mapping3DOff == 0) ctx.host.Label52_Click();
  // A size of 0 switches the pictures off, and a null picture means the main window is not loaded.
  // The view snapshots above are made in either case.
  raster::PictureBox* main = s.shell.settings.ReportSizePercent == 0 ? nullptr : ctx.host.MainPicture();
  if (!main) {
    // Nothing composed: the one-shot requests end all the same.
    s.reports.PrintPictureMode = 0;
    s.reports.OutlinePicture = 0;
    s.reports.PrintScreenPending = 0;
    return;
  }
  PictureRun run(ctx, *main);
  run.Compose();
}

}  // namespace dorva::reports
