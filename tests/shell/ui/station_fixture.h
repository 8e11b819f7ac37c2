#pragma once
// A workstation on a throw-away station made from the template, on the
// simulated bench with no waiting, its operator scripted; taps that put
// the port writes and the settings loads into one trace, tagged with the
// main window's state at that moment.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/operator/scripted_operator.h"
#include "platform/runtime/station.h"
#include "shell/startup/settings_loader.h"
#include "shell/ui/workstation.h"
#include "support/qt_test_app.h"
#include "support/temp_dir.h"

namespace dorva::shell::test {

namespace fs = std::filesystem;

inline fs::path TemplateFolder() { return fs::path(DORVA_SOURCE_DIR) / "station-template"; }

// The main window as the trace sees it.
inline std::string Main1State(ui::Forms& forms) {
  ui::Form* m = forms.Find("main1");
  if (!m) return "none";
  return m->state() == ui::Form::State::kLoading ? "loading" : "loaded";
}

// Output register writes of the machine, handed on to the bench.
class TracePort : public port::MachinePort {
 public:
  TracePort(port::MachinePort& next, std::function<void(std::string)> note, std::function<void()> after)
      : next_(next), note_(std::move(note)), after_(std::move(after)) {}
  void CardOut(int32_t port, uint8_t value) override {
    note_("port " + std::to_string(value));
    next_.CardOut(port, value);
    if (after_) after_();
  }
  uint8_t CardIn(int32_t channel) override { return next_.CardIn(channel); }
  void Out(int32_t port, uint8_t value) override {
    note_("out " + std::to_string(port) + " " + std::to_string(value));
    next_.Out(port, value);
    if (after_) after_();
  }
  void OutWord(int32_t port, uint16_t value) override {
    next_.OutWord(port, value);
    if (after_) after_();
  }
  uint8_t In(int32_t port) override { return next_.In(port); }

 private:
  port::MachinePort& next_;
  std::function<void(std::string)> note_;
  std::function<void()> after_;
};

class TraceSettings : public SettingsLoader {
 public:
  TraceSettings(SettingsLoader& next, std::function<void(std::string)> note,
                std::function<void(std::string_view)> before)
      : next_(next), note_(std::move(note)), before_(std::move(before)) {}
  void LoadAndUnload(std::string_view window) override {
    if (before_) before_(window);
    note_("load " + std::string(window));
    next_.LoadAndUnload(window);
  }
  void Show(std::string_view window) override { next_.Show(window); }
  void EndStartupUnlock() override {
    note_("EndStartupUnlock");
    next_.EndStartupUnlock();
  }

 private:
  SettingsLoader& next_;
  std::function<void(std::string)> note_;
  std::function<void(std::string_view)> before_;
};

// 100 little-endian int16 slots.
inline void SetInt16Slots(const fs::path& file, const std::vector<std::pair<int, int>>& fields) {
  std::vector<char> bytes(200, 0);
  {
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), 200);
  }
  for (auto [slot, value] : fields) {
    bytes[static_cast<std::size_t>(2 * slot)] = static_cast<char>(value & 0xFF);
    bytes[static_cast<std::size_t>(2 * slot + 1)] = static_cast<char>((value >> 8) & 0xFF);
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), 200);
}

inline void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// CLRS slots of the machine modes and options.
inline constexpr int kBruterMachineSlot = 31, kOverlaySlot = 32, kFancyBruterSlot = 33, kFancyCenteringSlot = 39;
inline constexpr int kAllowTableSaveSlot = 24, kMapping3DOffSlot = 77, kAngleReaderSlot = 90;
inline constexpr int kKeepPlanAxisSlot = 17, kDualCameraSlot = 14;

struct Station {
  ::dorva::test::TempDir dir{"dorva-shell"};
  fs::path folder;
  ScriptedOperator op;
  std::vector<std::string> trace;
  std::vector<std::string> failures;
  std::vector<int> ended;
  WorkstationOptions options;
  std::unique_ptr<Workstation> ws;
  // Hooks of the taps: after every port write, before every settings load.
  std::function<void()> after_port_write;
  std::function<void(std::string_view)> before_load;

  // Without template_layout the station has no "winpos.txt", so the windows
  // stand at their built-in places (what most tests expect).
  explicit Station(bool template_layout = false) {
    ::dorva::test::QtTestApp();
    folder = dir.path / "station";
    auto made = PrepareStation(folder, TemplateFolder());
    EXPECT_TRUE(made.ok());
    if (!template_layout) fs::remove(folder / "winpos.txt");
    options.station = folder;
    options.shipped = fs::path(DORVA_SOURCE_DIR);
    options.time_scale = 0;
    options.op = &op;
    options.on_end = [this](int code) { ended.push_back(code); };
    options.wrap_port = [this](port::MachinePort& bench) {
      port_ = std::make_unique<TracePort>(
          bench, [this](std::string s) { Note(std::move(s)); },
          [this] {
            if (after_port_write) after_port_write();
          });
      return port_.get();
    };
    options.wrap_settings = [this](SettingsLoader& records) {
      settings_ = std::make_unique<TraceSettings>(
          records, [this](std::string s) { Note(std::move(s)); },
          [this](std::string_view w) {
            if (before_load) before_load(w);
          });
      return settings_.get();
    };
  }
  ~Station() {
    ws.reset();
  }

  fs::path File(const std::string& name) const { return folder / name; }

  Workstation& Make() {
    ws = std::make_unique<Workstation>(options);
    ws->forms().SetHandlerFailureSink([this](std::exception_ptr failure) {
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& e) {
        failures.push_back(e.what());
      }
    });
    return *ws;
  }
  // Builds and starts; the trace starts empty.
  bool Start() {
    if (!ws) Make();
    trace.clear();
    return ws->Start();
  }
  void Note(std::string what) {
    if (ws) what += " [" + Main1State(ws->forms()) + "]";
    trace.push_back(std::move(what));
  }
  // Closes the main window as the close box does; the workstation stays.
  void Exit() { ws->forms().Unload("main1"); }

  SharedState& s() { return ws->state(); }
  ShellWindows& windows() { return ws->context().windows; }
  ShellContext& ctx() { return ws->context(); }

 private:
  std::unique_ptr<TracePort> port_;
  std::unique_ptr<TraceSettings> settings_;
};

}  // namespace dorva::shell::test
