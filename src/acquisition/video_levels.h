#pragma once
// The video level windows without their widgets: "Video Settings" (CTRL)
// sets the overlay device's hue, brightness, saturation, contrast and
// colours and keeps brightness and contrast as the card's presets; the two
// preset windows edit the measuring preset (form5) and the live preset
// (main13) and apply each change to the card at once.
#include <array>
#include <string>

#include "acquisition/capture_device.h"

namespace dorva::acquisition {

struct LevelSlider {
  int min = 0, max = 255, value = 0;
  bool enabled = true;
  std::string label;  // the value as its label shows it; blank when disabled
};

// CTRL: sliders by index hue, brightness, saturation, contrast, red, green, blue.
class VideoSettings {
 public:
  static constexpr int kSliders = 7;
  static constexpr const char* kNames[kSliders] = {"hue", "brightness", "saturation", "contrast",
                                                   "red", "green", "blue"};
  VideoSettings(SharedState& state, CaptureChannel& capture) : s_(state), capture_(capture) {}

  // Asks the device for its colours, ranges and display; the brightness and
  // contrast sliders show the measuring preset held to their range.
  void Load();
  // The slider's label and the device's setting follow the value.
  void Change(int index, int value);
  // "E&xit": the live preset takes brightness and contrast.
  void Exit();
  // However the window closes: the measuring preset takes them.
  void Unload();

  const std::array<LevelSlider, kSliders>& sliders() const { return sliders_; }

 private:
  std::array<LevelSlider, kSliders> sliders_{};
  SharedState& s_;
  CaptureChannel& capture_;
};

// form5 (measuring preset) and main13 (live preset): brightness and contrast.
class PresetLevels {
 public:
  enum class Preset { kMeasure, kLive };
  PresetLevels(SharedState& state, CaptureChannel& capture, Preset preset)
      : s_(state), capture_(capture), preset_(preset) {}

  // The stored preset on both sliders, applied to the card.
  void Load();
  // Stored as a whole number and applied at once.
  void SetBrightness(int value);
  void SetContrast(int value);
  int brightness() const;
  int contrast() const;

 private:
  int16_t& Brightness() const;
  int16_t& Contrast() const;
  SharedState& s_;
  CaptureChannel& capture_;
  Preset preset_;
};

}  // namespace dorva::acquisition
