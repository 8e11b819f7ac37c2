#pragma once
// The calibration records "PLN" (window form1, "Calibration-1") and "PLN2"
// (window rec2, "Calibration-2"): 100 signed 16-bit slots, 0..48 edited.
#include <cstdint>
#include <optional>
#include <string>

#include "common/shared_state.h"
#include "platform/runtime/record_file.h"
#include "shell/settings/settings_editor.h"

namespace dorva::settings {

inline constexpr int kCalibrationBoxes = 49;

// Picture units per mm from the scale pair of a zoom step: 2 slots 33/34,
// 3 slots 35/36, 4 slots 37/38, any other step slots 0/1; whole +
// hundredths / 100, and 0 or less gives 1.
double ScaleOfZoom(const vb::Int16Slots& record, int zoom_level);

// Steps 2 to 5 of ApplyCalibration1 on the record: the live values written
// into the slots when SaveLiveCalibration is 1, then the slots into their
// values.
void ApplyCalibration1Slots(vb::Int16Slots& record, SharedState& s);
// Steps 2 to 4 of ApplyCalibration2. Returns whether the Parameter window
// is to go back to its normal state (a live write).
bool ApplyCalibration2Slots(vb::Int16Slots& record, SharedState& s);

// A picture side past this is no camera's (as "bench.txt" takes it).
inline constexpr int kMaxPictureSide = 2048;

// Why a "PLN" record cannot be any bench's calibration (a picture size of
// none or past every camera, no steps to a turn, no scale), or nullopt.
std::optional<std::string> ImplausibleCalibration(const vb::Int16Slots& record);

class Calibration1Editor : public SettingsEditor {
 public:
  explicit Calibration1Editor(SettingsContext& ctx);
  static const EditorLayout& Layout();
  // The diameter calibration's pair: never typed.
  bool BoxEditable(int i) const override { return i > 1 && SettingsEditor::BoxEditable(i); }

 protected:
  std::string BuildFileName() override { return "PLN"; }
  void ApplyOnUnload() override;
  void AfterClose() override { ctx_.services.ActivatePlanShape(); }
  std::optional<std::string> ImplausibleRecord(const vb::Bytes& record) const override;
  std::string FallbackNote() const override { return " until the bench is calibrated"; }
};

class Calibration2Editor : public SettingsEditor {
 public:
  explicit Calibration2Editor(SettingsContext& ctx);
  static const EditorLayout& Layout();
  bool BoxMasked(int i) const override { return i == 3; }

 protected:
  std::string BuildFileName() override { return "PLN2"; }
  void ApplyOnUnload() override;
  void AfterClose() override { ctx_.services.ActivatePlanShape(); }
  std::optional<std::string> ImplausibleRecord(const vb::Bytes& record) const override;
};

}  // namespace dorva::settings
