/*
 * Measures a stone's height from the edge of its silhouette in a frame, and judges crown and
 * pavilion angles for brightness. A click fetches a frame by the route in use, searches one column
 * of it and stores the height in the shared state before the proportions are refreshed. A double
 * click works from the current plan's angles alone and needs no frame.
 */
#include "acquisition/stone_height.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/raster/bmp.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::acquisition {

namespace {

constexpr int kSearchRows = 70;
constexpr int kEmerald = 8;

// Halves go to the even digit: 41.25 becomes 41.2.
double OneDecimal(double v) { return vb::RoundHalfEven(v * 10) / 10; }

}  // namespace

// A negative CurrentPlan turns into a huge unsigned number, so the one comparison refuses both
// ends.
bool MeasureHeightInPicture(SharedState& s, const raster::Image& picture) {
  const auto cur = static_cast<std::size_t>(s.CurrentPlan);
  if (cur >= PlanRecord::kSlots) return false;
  const PlanRecord& p = s.plan;
  // The pavilion rises above the girdle line in the picture.
  const double y0 = p.SideY[cur] - std::tan(p.BottomAngle[cur] * std::numbers::pi / 180) * p.Diameter[cur] / 2;
  const auto x = static_cast<int64_t>(vb::RoundHalfEven(p.SideX[0]));
  const double threshold = s.shell.calibration.SilhouetteThreshold;
  // Rows grow downwards, so the search climbs. With SideY 300, a 45 degree bottom angle and
  // diameter 200, y0 is 200 and rows 270 up to 130 are tested.
  for (int d = kSearchRows; d >= -kSearchRows; --d) {
    const double row = y0 + d;
    if (!std::isfinite(row)) return false;
    const int32_t c = picture.GetPixel(x, static_cast<int64_t>(vb::RoundHalfEven(row)));
    if (c < 0 || ((c >> 8) & 0xFF) <= threshold) continue;
    double& top = s.acq.ProfileLandmarks[28];
    top = row + 1 + s.shell.calibration.CaptureOffsetY;
    // Both corrections are per mille. BaseRow 400, top 199 and correction 10 give 201 * 1.01 =
    // 203.01; diameter 200 with allowance 20 adds 4.
    s.acq.ActualHeight = (p.BaseRow[0] - top) * (1000 + s.shell.calibration.HeightCorrection) * 0.001 +
                         p.Diameter[cur] * s.shell.settings.HeightAllowance * 0.001;
    return true;
  }
  return false;
}

BrightnessRanges BrightnessRangesOf(double t, double p) {
  BrightnessRanges r;
  // At 14 or below the half width would be infinite or negative. For t = 34 the centre is 40.54
  // and the half width 0.725, giving 39.8 to 41.3.
  if (t > 14) {
    const double c = 40 + (37.3 - t) / 6.08, h = 14.5 / (t - 14);
    r.pavilion_upper = std::min(OneDecimal(c + h), 42.5);
    r.pavilion_lower = std::max(OneDecimal(c - h), 39.5);
  } else {
    // No finite half width: the whole range the limits allow.
    r.pavilion_upper = 42.5;
    r.pavilion_lower = 39.5;
  }
  const double s = 37.3 + 6.08 * (40 - p);
  r.crown_upper = std::min(OneDecimal(s + (p - 39.4) / 0.365), 40.0);
  r.crown_lower = std::max(OneDecimal(s - (p - 38) / 0.4), 28.0);
  // One angle inside its range is enough; the bounds themselves do not count.
  r.good = (t > r.crown_lower && t < r.crown_upper) || (p > r.pavilion_lower && p < r.pavilion_upper);
  return r;
}

std::string BrightnessMessage(int label, double t, double p) {
  const BrightnessRanges r = BrightnessRangesOf(t, p);
  if (r.good) return kGoodBrightness;
  if (label == 1)
    return std::string(kSuggestionPrefix) + " Bottom degree from " + vb::CStr(r.pavilion_upper) + "  to " +
           vb::CStr(r.pavilion_lower) + " ";
  return std::string(kSuggestionPrefix) + " Top degree from " + vb::CStr(r.crown_upper) + " to " +
         vb::CStr(r.crown_lower);
}

bool StoneHeight::MeasureHeight() {
  raster::Image frame;
  if (s_.shell.settings.OverlayCaptureMode == 1) {
    // The frame this grab saved, not an older picture.
    capture_.SendMciCommand("freeze vb  wait ");
    const std::string saved = capture_.SendMciCommand("save vb 1.bmp ");
    // Unfreezes before the reply is tested, so a failed save does not leave the video frozen.
    capture_.SendMciCommand("unfreeze vb  wait ");
    if (saved == "ERR") return false;
    auto picture = raster::LoadPictureFile(paths_.current_folder() / "1.bmp");
    if (!picture) return false;
    frame = std::move(*picture);
  } else if (s_.shell.FrameFrozen == 0) {
    capture_.ApplyMeasurePreset();
    const bool grabbed = capture_.GrabFrame(frame);
    // The live preset comes back even when the grab failed.
    capture_.ApplyLivePreset();
    if (!grabbed) return false;
  } else {
    std::optional<raster::Image> shown = host_.MainPicture();
    if (!shown) return false;
    frame = std::move(*shown);
  }
  return MeasureHeightInPicture(s_, frame);
}

void StoneHeight::ValueClick(int label) {
  host_.FocusMainWindow();
  if (label == 11 || label == 12) MeasureHeight();
  host_.RefreshProportions();
}

// The tests are independent: an emerald opens its window and labels 1, 2 and 8 still act.
void StoneHeight::CaptionDoubleClick(int label) {
  const auto cur = static_cast<std::size_t>(s_.CurrentPlan);
  if (cur >= PlanRecord::kSlots) return;
  if (s_.plan.ShapeType[cur] == kEmerald) host_.ShowEmeraldWindow();
  if (label == 8) host_.ParkMotor();
  if (label == 1 || label == 2)
    op_.Message({BrightnessMessage(label, s_.plan.TopAngle[cur], s_.plan.BottomAngle[cur]), "", Buttons::Ok,
                 Icon::None, 1});
}

}  // namespace dorva::acquisition
