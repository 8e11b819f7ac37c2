#pragma once
// The QApplication of a window test binary, made once on first use. Runs
// offscreen unless a display is there (xvfb-run for screenshots).
#include <QApplication>
#include <cstdlib>

namespace dorva::test {

inline QApplication& QtTestApp() {
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "dorva_ui_tests";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);  // lives to the end of the run
  }();
  return *app;
}

}  // namespace dorva::test
