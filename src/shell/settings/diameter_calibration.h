#pragma once
// The diameter calibration (window txtnm, caption "Cal"): the side camera's
// picture units per mm from a gauge of known diameter.
#include <optional>
#include <string>

#include "shell/settings/settings_context.h"

namespace dorva::settings {

// The zoom-1 pair of a scale: the whole part rounded, the rest in
// hundredths, borrowing one from the whole part when the rest is negative
// (45.678 gives 45 and 68). nullopt when the scale cannot be held.
struct ScalePair {
  std::int16_t whole = 0;
  std::int16_t hundredths = 0;
};
std::optional<ScalePair> SplitScale(double pixels_per_mm);

class DiameterCalibration {
 public:
  explicit DiameterCalibration(SettingsContext& ctx) : ctx_(ctx) {}

  // Load: "Old Diameter" and "New Dimaeter" both show the current plan's
  // diameter in mm, "0.0000".
  void Load();
  const std::string& old_diameter() const { return old_; }
  const std::string& new_diameter() const { return new_; }
  void SetNewDiameter(std::string text) { new_ = std::move(text); }

  // Why the window may not close with this entry (not a number, or
  // negative), or nullopt.
  std::optional<std::string> CloseRefusal() const;

  // Unload ("ok", "E&xit" or closing): "0" or 20 and more become "4", the
  // question, on Yes the new scale written through form1; then in every
  // case ActivatePlanShape.
  void Unload();

 private:
  SettingsContext& ctx_;
  std::string old_;
  std::string new_;
};

inline constexpr char kNewDiameterRefusal[] = "Please insert a positive number for the new diameter";

}  // namespace dorva::settings
