#pragma once
// A workstation started on the simulated bench (round brilliant, 50 pixels a
// millimetre in both views) with its dispatchers wired, and keys typed on
// the main picture.
#include <QApplication>
#include <QKeyEvent>
#include <memory>

#include "shell/commands/ui/workstation_commands.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"

namespace dorva::shell::test {

struct WiredStation {
  Station st;
  std::unique_ptr<WorkstationCommands> commands;
  WiredStation() {
    WriteText(st.folder / "bench.txt", "pixels_per_mm=50\ntop_pixels_per_mm=50\nstone=stones/round-brilliant.obj\n");
    st.Make();
    commands = std::make_unique<WorkstationCommands>(*st.ws, st.dir.path / "user-settings");
    EXPECT_TRUE(st.Start());
  }
  ~WiredStation() {
    if (st.ws->forms().IsLoaded("main1")) st.Exit();
  }
  WiredStation(const WiredStation&) = delete;
  WiredStation& operator=(const WiredStation&) = delete;
  Main1& main1() { return dynamic_cast<Main1&>(*st.ws->forms().Find("main1")); }
  void Type(int key, const QString& text) {
    QWidget* picture = main1().Piicture1;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(picture, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(picture, &release);
  }
};

}  // namespace dorva::shell::test
