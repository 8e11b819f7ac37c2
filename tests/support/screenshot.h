#pragma once
// Window tests write their screenshots to build/screenshots/<name>.png.
#include <filesystem>
#include <string>

#include "platform/ui/screenshot.h"

namespace dorva::test {

inline std::filesystem::path ScreenshotDir() {
  return std::filesystem::path(DORVA_SOURCE_DIR) / "build" / "screenshots";
}

// Saves the widget as build/screenshots/<name>.png; false when it failed.
inline bool Screenshot(QWidget& widget, const std::string& name) {
  return ui::SaveWidgetPng(widget, ScreenshotDir() / (name + ".png"));
}

}  // namespace dorva::test
