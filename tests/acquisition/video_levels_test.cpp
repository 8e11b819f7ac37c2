// The video level windows' logic over a device the test answers: the
// colour sliders without RGB, presets held to the slider range, what Exit
// and a plain close keep, and the preset windows applying at once.
#include "acquisition/video_levels.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/operator/scripted_operator.h"

namespace dorva::acquisition {
namespace {

// Answers from a table keyed by the exact command text. A command without an entry gets an empty
// reply, and the result is 0 either way, so no test here sees a device error. The log in sent
// keeps the order of the commands.
class AnsweringOverlay : public port::OverlayDevice {
 public:
  std::map<std::string, std::string> replies;  // by command
  std::vector<std::string> sent;
  uint32_t SendString(const std::string& command, std::string& reply) override {
    sent.push_back(command);
    auto it = replies.find(command);
    reply = it == replies.end() ? "" : it->second;
    return 0;
  }
  std::string ErrorString(uint32_t) override { return ""; }
};

class Card : public port::CaptureCard {
 public:
  // Starts at -1, a value no test sets, so a level that was never applied shows up in the checks.
  int brightness = -1, contrast = -1;
  void SetBrightness(int16_t v) override { brightness = v; }
  void SetContrast(int16_t v) override { contrast = v; }
};

// The capture channel is given pointers to overlay and card, so both are declared before it and
// outlive it. The two other devices are left null.
struct Rig {
  SharedState s = MakeStartState();
  ScriptedOperator op;
  PathLayer paths{std::filesystem::temp_directory_path()};
  AnsweringOverlay overlay;
  Card card;
  CaptureChannel capture{s, CaptureDevices{nullptr, &overlay, &card, nullptr}, op, paths};
  Rig() {
    s.shell.settings.OverlayCaptureMode = 1;
    // Gives every named setting the range 0 to 200, narrower than the presets some cases use, so
    // holding a value to the range becomes visible.
    for (const char* n : VideoSettings::kNames) overlay.replies[std::string("get vb limit ") + n] = "0 200";
    overlay.replies["get vb display"] = "11 22 33 44";
    overlay.replies["capability vb has rgb"] = "true";
  }
};

// Hue and the slider at index 2 take their start values from the display reply. Brightness and
// contrast take theirs from the measuring preset, held to 0..200: 300 is shown as 200 and -5 as 0.
// The display words 11 and 33 therefore appear on neither.
TEST(VideoLevels, SettingsWindowLoadsRangesDisplayAndPresetsHeldToTheRange) {
  struct Case {
    const char* name;
    const char* rgb;
    int16_t brightness, contrast;
    int shown_brightness, shown_contrast;
  };
  const Case cases[] = {
      {"in range", "TRUE", 100, 50, 100, 50},
      {"above the maximum", "true", 300, 250, 200, 200},
      {"below the minimum", "FALSE", -5, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    r.overlay.replies["capability vb has rgb"] = c.rgb;
    r.s.shell.calibration.MeasureBrightness = c.brightness;
    r.s.shell.calibration.MeasureContrast = c.contrast;
    VideoSettings v(r.s, r.capture);
    v.Load();
    const auto& sl = v.sliders();
    EXPECT_EQ(sl[0].value, 44);  // the fourth word
    EXPECT_EQ(sl[2].value, 22);  // the second word
    EXPECT_EQ(sl[1].value, c.shown_brightness);
    EXPECT_EQ(sl[1].label, std::to_string(c.shown_brightness));
    EXPECT_EQ(sl[3].value, c.shown_contrast);
    // The reply's case does not matter for a yes: "TRUE" and "true" both enable the colour
    // sliders.
    const bool rgb = std::string(c.rgb) != "FALSE";
    // Sliders 4 to 6 are the colour ones. Without RGB they are disabled and their labels are
    // empty.
    for (int i = 4; i < 7; ++i) {
      EXPECT_EQ(sl[static_cast<std::size_t>(i)].enabled, rgb);
      EXPECT_EQ(sl[static_cast<std::size_t>(i)].label.empty(), !rgb);
      if (rgb) EXPECT_EQ(sl[static_cast<std::size_t>(i)].max, 200);
    }
    // Closing stores what the sliders show: a preset of 300 becomes 200.
    v.Unload();
    EXPECT_EQ(r.s.shell.calibration.MeasureBrightness, c.shown_brightness);
    EXPECT_EQ(r.s.shell.calibration.MeasureContrast, c.shown_contrast);
  }
}

TEST(VideoLevels, AChangeIsSentAtOnceAndExitAlsoSetsTheLivePreset) {
  for (bool exit : {true, false}) {
    SCOPED_TRACE(exit);
    Rig r;
    r.s.shell.calibration.LiveBrightness = 7;
    r.s.shell.calibration.LiveContrast = 8;
    VideoSettings v(r.s, r.capture);
    v.Load();
    v.Change(1, 150);
    v.Change(3, 90);
    v.Change(0, 12);
    EXPECT_EQ(r.overlay.sent.back(), "set vb hue to 12");
    // Counting back from the end of the log works only if each Change sends exactly one command:
    // brightness third from last, contrast next, hue last.
    EXPECT_EQ(r.overlay.sent[r.overlay.sent.size() - 3], "set vb brightness to 150");
    EXPECT_EQ(v.sliders()[3].label, "90");
    // Exit comes before Unload and is what copies the levels to the live preset. Without it the
    // live values stay 7 and 8, while the measuring preset is stored in both cases.
    if (exit) v.Exit();
    v.Unload();
    EXPECT_EQ(r.s.shell.calibration.MeasureBrightness, 150);
    EXPECT_EQ(r.s.shell.calibration.MeasureContrast, 90);
    EXPECT_EQ(r.s.shell.calibration.LiveBrightness, exit ? 150 : 7);
    EXPECT_EQ(r.s.shell.calibration.LiveContrast, exit ? 90 : 8);
  }
}

// Both presets get four different values, so a window that read or wrote the wrong one would be
// caught. Load applies the window's own preset to the card at once, and each later change reaches
// both the card and that preset.
TEST(VideoLevels, PresetWindowsStoreAndApplyEachChange) {
  for (auto preset : {PresetLevels::Preset::kMeasure, PresetLevels::Preset::kLive}) {
    Rig r;
    auto& cal = r.s.shell.calibration;
    cal.MeasureBrightness = 100;
    cal.MeasureContrast = 110;
    cal.LiveBrightness = 120;
    cal.LiveContrast = 130;
    PresetLevels p(r.s, r.capture, preset);
    p.Load();
    const bool measure = preset == PresetLevels::Preset::kMeasure;
    EXPECT_EQ(r.card.brightness, measure ? 100 : 120);
    EXPECT_EQ(r.card.contrast, measure ? 110 : 130);
    p.SetBrightness(77);
    p.SetContrast(66);
    EXPECT_EQ(r.card.brightness, 77);
    EXPECT_EQ(r.card.contrast, 66);
    EXPECT_EQ(measure ? cal.MeasureBrightness : cal.LiveBrightness, 77);
    // The other preset must not move: live brightness stays 120 when the measuring window changes,
    // and measuring brightness stays 100 when the live one does.
    EXPECT_EQ(measure ? cal.LiveBrightness : cal.MeasureBrightness, measure ? 120 : 100);
  }
}

}  // namespace
}  // namespace dorva::acquisition
