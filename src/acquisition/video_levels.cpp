/*
 * Keeps the video levels in step between the sliders, the capture device and the presets in the
 * shared calibration state. VideoSettings works on its own copy in sliders_: Load fills it, Change
 * edits it and sends the device a command, and Exit and Unload write brightness and contrast to
 * the live and the measuring preset. PresetLevels has no copy; it edits the calibration fields in
 * place and passes each edit to the card.
 */
#include "acquisition/video_levels.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::acquisition {

namespace {

// The reply's words: the text before each blank.
std::vector<std::string> Words(const std::string& reply) {
  std::vector<std::string> out;
  std::string word;
  for (char c : reply) {
    if (c == ' ') {
      out.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  // The text after the last blank counts too, so an empty reply gives one empty word.
  out.push_back(word);
  return out;
}

int WordValue(const std::vector<std::string>& words, std::size_t i) {
  return i < words.size() ? static_cast<int>(vb::RoundHalfEven(vb::Val(words[i]))) : 0;
}

}  // namespace

void VideoSettings::Load() {
  sliders_ = {};
  sliders_[0] = {0, 255, 128, true, "128"};
  sliders_[1] = {0, 255, 127, true, "127"};
  sliders_[2] = {0, 255, 128, true, "128"};
  sliders_[3] = {0, 255, 128, true, "128"};
  for (int i = 4; i < kSliders; ++i) sliders_[static_cast<std::size_t>(i)] = {0, 127, 64, true, "64"};
  auto range = [&](int i) {
    const std::vector<std::string> w = Words(capture_.SendMciCommand(std::string("get vb limit ") + kNames[i]));
    LevelSlider& s = sliders_[static_cast<std::size_t>(i)];
    s.min = WordValue(w, 0);
    s.max = WordValue(w, 1);
    // std::clamp needs its lower bound first, so limits that arrive in reverse are put in order.
    s.value = std::clamp(s.value, std::min(s.min, s.max), std::max(s.min, s.max));
  };
  // A reply without FALSE, even an empty one, counts as having colours.
  if (vb::UCase(capture_.SendMciCommand("capability vb has rgb")).find("FALSE") != std::string::npos) {
    for (int i = 4; i < kSliders; ++i) {
      sliders_[static_cast<std::size_t>(i)].enabled = false;
      sliders_[static_cast<std::size_t>(i)].label.clear();
    }
  } else {
    for (int i = 4; i < kSliders; ++i) range(i);
  }
  for (int i = 0; i < 4; ++i) range(i);
  const std::vector<std::string> display = Words(capture_.SendMciCommand("get vb display"));
  // A display reply of "10 20 30 40" gives saturation 20 and hue 40; a missing word gives 0.
  sliders_[0].value = WordValue(display, 3);
  sliders_[0].label = vb::CStr(sliders_[0].value);
  sliders_[2].value = WordValue(display, 1);
  sliders_[2].label = vb::CStr(sliders_[2].value);
  // A stored preset outside the slider's range is shown at its end.
  auto preset = [&](int i, int16_t stored) {
    LevelSlider& s = sliders_[static_cast<std::size_t>(i)];
    s.value = std::max(std::min<int>(stored, s.max), s.min);
    s.label = vb::CStr(s.value);
  };
  // Runs after range() because it needs the limits: a stored 230 with limits 0 to 200 shows as
  // 200. Load sends no set command, so this changes only the slider.
  preset(1, s_.shell.calibration.MeasureBrightness);
  preset(3, s_.shell.calibration.MeasureContrast);
}

// Change(3, 90) sends "set vb contrast to 90"; an index outside 0 to 6 is ignored.
void VideoSettings::Change(int index, int value) {
  if (index < 0 || index >= kSliders) return;
  LevelSlider& s = sliders_[static_cast<std::size_t>(index)];
  s.value = value;
  s.label = vb::CStr(value);
  capture_.SendMciCommand(std::string("set vb ") + kNames[index] + " to " + vb::CStr(value));
}

void VideoSettings::Exit() {
  s_.shell.calibration.LiveBrightness = static_cast<int16_t>(sliders_[1].value);
  s_.shell.calibration.LiveContrast = static_cast<int16_t>(sliders_[3].value);
}

// A preset that Load pulled into the slider's range is stored that way, even without an edit.
void VideoSettings::Unload() {
  s_.shell.calibration.MeasureBrightness = static_cast<int16_t>(sliders_[1].value);
  s_.shell.calibration.MeasureContrast = static_cast<int16_t>(sliders_[3].value);
}

// Returns a reference into the shared state, so assigning to it changes the preset itself.
int16_t& PresetLevels::Brightness() const {
  auto& c = s_.shell.calibration;
  return preset_ == Preset::kMeasure ? c.MeasureBrightness : c.LiveBrightness;
}

int16_t& PresetLevels::Contrast() const {
  auto& c = s_.shell.calibration;
  return preset_ == Preset::kMeasure ? c.MeasureContrast : c.LiveContrast;
}

int PresetLevels::brightness() const { return Brightness(); }
int PresetLevels::contrast() const { return Contrast(); }

void PresetLevels::Load() {
  capture_.SetCardContrast(Contrast());
  capture_.SetCardBrightness(Brightness());
}

void PresetLevels::SetBrightness(int value) {
  // A value of 300 is stored and sent as 255, and the clamp keeps the cast to int16_t from losing
  // anything.
  Brightness() = static_cast<int16_t>(std::clamp(value, 0, 255));
  capture_.SetCardBrightness(Brightness());
}

void PresetLevels::SetContrast(int value) {
  Contrast() = static_cast<int16_t>(std::clamp(value, 0, 255));
  capture_.SetCardContrast(Contrast());
}

}  // namespace dorva::acquisition
