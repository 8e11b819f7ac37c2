#pragma once
// Printing a window (the legacy PrintForm): the widget drawn onto one page
// of the default printer at 1440 twips per inch, so its twips layout keeps
// its size; texts stay texts. A plain image prints at its on-screen size.
class QImage;
class QPrinter;
class QWidget;

namespace dorva {
class Operator;
}

namespace dorva::ui {

inline constexpr const char* kNoPrinterText = "There is no printer to print on.";
inline constexpr const char* kPrinterFailedText = "The printer could not be started.";

// False (and a message through the operator) when there is no printer or it
// cannot start. `printer` replaces the default printer (tests print to PDF).
bool PrintWindowImage(QWidget& widget, Operator& op, QPrinter* printer = nullptr);
bool PrintImage(const QImage& image, Operator& op, QPrinter* printer = nullptr);

}  // namespace dorva::ui
