/*
 * Works out a new side camera scale from a gauge whose diameter in mm the operator types. Load
 * shows the current plan's measured diameter under the present scale. Unload divides that same
 * measurement by the typed figure, splits the result into the record's two slots and stores it
 * through a Calibration1Editor in live-save mode.
 */
#include "shell/settings/diameter_calibration.h"

#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"
#include "shell/settings/calibration.h"
#include "shell/settings/settings_text.h"

namespace dorva::settings {

std::optional<ScalePair> SplitScale(double pixels_per_mm) {
  std::optional<std::int16_t> whole = vb::ToInt16(pixels_per_mm);
  if (!whole) return std::nullopt;
  // ToInt16 rounds, so the rest can be negative: 45.678 rounds to 46, the rest is -32.2, and
  // borrowing one gives 45 and 67.8, stored as 68.
  double hundredths = (pixels_per_mm - *whole) * 100;
  int borrowed = *whole;
  if (hundredths < 0) {
    hundredths += 100;
    borrowed -= 1;
  }
  std::optional<std::int16_t> h = vb::ToInt16(hundredths);
  std::optional<std::int16_t> w = vb::ToInt16(borrowed);
  if (!h || !w) return std::nullopt;
  return ScalePair{*w, *h};
}

namespace {
double CurrentDiameter(const SharedState& s) {
  // A plan number outside the array falls back to the first plan.
  int16_t cur = s.CurrentPlan;
  if (cur < 0 || cur >= PlanRecord::kSlots) cur = 0;
  return s.plan.Diameter[static_cast<std::size_t>(cur)];
}
}  // namespace

void DiameterCalibration::Load() {
  const SharedState& s = ctx_.state;
  old_ = vb::Format(CurrentDiameter(s) / s.shell.calibration.PixelsPerMm, "0.0000");
  new_ = old_;
}

std::optional<std::string> DiameterCalibration::CloseRefusal() const {
  // IsNumeric is needed as well, because Val reads just the leading number and would take "12abc"
  // as 12.
  if (!IsNumeric(new_) || vb::Val(new_) < 0) return std::string(kNewDiameterRefusal);
  return std::nullopt;
}

void DiameterCalibration::Unload() {
  SharedState& s = ctx_.state;
  CalibrationValues& c = s.shell.calibration;
  if (!CloseRefusal()) {
    std::string entry = new_;
    const double typed = vb::Val(entry);
    // Replacing zero also keeps the division below from having a zero divisor.
    if (typed == 0 || typed >= 20) entry.assign(1, '4');  // not = "4": a false GCC 12 -Wrestrict
    const double diameter = CurrentDiameter(s);
    Answer a = ctx_.op.Message({"Stop !!! Do you want to calibrate your new diameter as " + entry + " instead of " +
                                    vb::CStr(diameter / c.PixelsPerMm) + "???",
                                "Critical", Buttons::YesNo, Icon::Critical, 2});
    if (a == Answer::Yes) {
      // A diameter of 457 picture units typed as 10 mm gives 45.7, stored as 45 and 70.
      const double scale = diameter / vb::Val(entry);
      if (std::optional<ScalePair> pair = SplitScale(scale)) {
        c.PixelsPerMm = scale;
        c.SideScale1Whole = pair->whole;
        c.SideScale1Hundredths = pair->hundredths;
        // The flag makes form1 write the new pair into slots 0 and 1 instead of reading the old
        // pair over it, so it must be set before form1 and cleared after.
        c.SaveLiveCalibration = 1;
        Calibration1Editor form1(ctx_);
        form1.Load();
        form1.Unload();
        c.SaveLiveCalibration = 0;
      }
    }
  }
  ctx_.services.ActivatePlanShape();
}

}  // namespace dorva::settings
