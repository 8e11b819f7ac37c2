#pragma once
// The one-key road's rig: a started station on the simulated bench with
// the dispatchers wired and a tap on the status line, and key chords sent
// to the main picture as the keyboard sends them (press, then release).
#include <QApplication>
#include <QKeyEvent>
#include <memory>
#include <string>
#include <vector>

#include "fitting/window/fitting_core.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"

namespace dorva::shell::test {

inline void Press(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(target, &release);
}

// A started station with the dispatchers wired and a tap on the status line.
struct Road {
  Station st;
  std::unique_ptr<WorkstationCommands> commands;
  std::vector<std::string> captions;  // each caption as it was shown
  bool status_shown = false;

  // bench_lines: more of bench.txt (an offset of the stone, say).
  explicit Road(const std::string& stone, const std::string& stone_text = {}, const std::string& bench_lines = {}) {
    // The bench camera takes the station's calibration (50 picture units
    // per mm); bench.txt only names the stone.
    if (!stone_text.empty()) WriteText(st.folder / stone, stone_text);
    if (!stone.empty()) WriteText(st.folder / "bench.txt", "stone=" + stone + "\n" + bench_lines);
    st.Make();
    commands = std::make_unique<WorkstationCommands>(*st.ws, st.dir.path / "user-settings");
    commands->SetStatusTap([this](const std::string& caption, bool shown) {
      status_shown = shown;
      if (shown && (captions.empty() || captions.back() != caption)) captions.push_back(caption);
    });
    started = st.Start();
  }
  ~Road() {
    // The main window closes first, as the program's end does.
    if (st.ws && st.ws->forms().IsLoaded("main1")) st.Exit();
  }
  Main1& main1() { return dynamic_cast<Main1&>(*st.ws->forms().Find("main1")); }
  SharedState& s() { return st.s(); }
  fitting::FittingCore& fit() { return commands->fitting(); }
  void Ctrl1() { Press(main1().Piicture1, Qt::Key_1, Qt::ControlModifier); }
  // The operator chooses the brilliant, with its first standard, by F1.
  void F1() { Press(main1().Piicture1, Qt::Key_F1, Qt::NoModifier); }
  // F1..F12 choose cuts 1 to 12.
  void ChooseCut(int16_t code) { Press(main1().Piicture1, Qt::Key_F1 + code - 1, Qt::NoModifier); }
  bool started = false;
};

}  // namespace dorva::shell::test
