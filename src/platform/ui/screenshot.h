#pragma once
// A widget's on-screen image saved as a PNG (window screenshots for review).
#include <filesystem>
#include <string>

class QWidget;

namespace dorva::ui {

// Renders the widget (shown or not) and writes it to `file`, making the
// folder if needed. False when the image is empty or cannot be written.
bool SaveWidgetPng(QWidget& widget, const std::filesystem::path& file);

}  // namespace dorva::ui
