#pragma once
// What the picture commands of the main window need from the windows and
// rooms around them: the main picture, the main window's menu items and
// timers, the small windows they open, and the neighbours' refresh, plan
// view reset and report pictures. Each defaults to nothing, so plain code
// and tests run without windows; the shell hands in its own.
#include <optional>
#include <string>
#include <string_view>

#include "acquisition/capture_host.h"

namespace dorva::acquisition {

class PictureHost : public CaptureHost {
 public:
  // The main picture's own picture (none while it shows live video).
  virtual std::optional<raster::Image> MainPicture() const { return std::nullopt; }
  // Menu items of the main window by name ("prviu", "ae0", "pphoto").
  virtual std::string MenuCaption(std::string_view /*item*/) const { return ""; }
  virtual void SetMenuCaption(std::string_view /*item*/, const std::string& /*caption*/) {}
  virtual void SetMenuChecked(std::string_view /*item*/, bool /*on*/) {}
  // Timer2 (the angle reader), Timer3 (the clock and the weight blink).
  virtual void SetTimerEnabled(int /*timer*/, bool /*on*/) {}
  // Windows by name: "CTRL", "form5", "OneClik", "main1".
  virtual void ShowWindow(std::string_view /*window*/) {}
  virtual void FocusMainWindow() {}
  // The settings password has been given.
  virtual bool SettingsUnlocked() const { return false; }
  // Neighbours.
  virtual void PreparePhotoPictures() {}
  virtual void ResetPlanView() {}
  virtual void RefreshProportions() {}
  virtual void ShowEmeraldWindow() {}
  virtual void ParkMotor() {}
};

}  // namespace dorva::acquisition
