#pragma once
// The video level windows: "Video Settings" (CTRL, the overlay device's
// levels and the card's measuring and live presets), "Video Brightness &
// Contrast Settings - I" (form5, the measuring preset) and "Video
// Brightness & Contrast Settings- II" (main13, the live preset).
#include <functional>
#include <memory>

#include "acquisition/video_levels.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace dorva::acquisition::ui {

using CaptureSource = std::function<CaptureChannel&()>;

class CtrlWindow : public dorva::ui::Form {
 public:
  CtrlWindow(dorva::ui::Forms& forms, const std::string& name, SharedState* state, CaptureSource capture);
  void OnLoad() override;
  void OnUnload(bool& cancel) override;
  void Exit();  // "E&xit"

  dorva::ui::ControlArray<dorva::ui::ScrollBar> HScroll1{"HScroll1"};
  dorva::ui::ControlArray<dorva::ui::Label> Label1{"Label1"};
  const VideoSettings& settings() const { return *settings_; }

 private:
  void Show(int i);
  SharedState& s_;
  CaptureSource capture_;
  std::unique_ptr<VideoSettings> settings_;
  bool loading_ = false;
};

class PresetWindow : public dorva::ui::Form {
 public:
  PresetWindow(dorva::ui::Forms& forms, const std::string& name, SharedState* state, CaptureSource capture,
               PresetLevels::Preset preset, std::string caption, std::function<void()> on_unload);
  void OnLoad() override;
  void OnUnload(bool& cancel) override;

  dorva::ui::ScrollBar* HScroll2 = nullptr;  // brightness
  dorva::ui::ScrollBar* HScroll1 = nullptr;  // contrast
  dorva::ui::Label* Label2 = nullptr;
  dorva::ui::Label* Label1 = nullptr;

 private:
  SharedState& s_;
  CaptureSource capture_;
  PresetLevels::Preset preset_;
  std::unique_ptr<PresetLevels> levels_;
  std::function<void()> on_unload_;
  bool loading_ = false;
};

inline constexpr char kVideoSettingsCaption[] = "Video Settings";
inline constexpr char kMeasurePresetCaption[] = "Video Brightness & Contrast Settings - I";
inline constexpr char kLivePresetCaption[] = "Video Brightness & Contrast Settings- II";

}  // namespace dorva::acquisition::ui
