#pragma once
// Where the report windows print: the default printer, or a printer a
// caller hands in per window (tests print to PDF files).
#include <functional>
#include <optional>
#include <string>

#include "platform/operator/operator.h"

class QPrinter;

namespace dorva::ui {
class Form;
}

namespace dorva::reports {

class ReportPrinter {
 public:
  // The printer for a window by name; none, or a null answer: the default printer.
  std::function<QPrinter*(const std::string& window)> target;
  // The printer's current font, as the fancy report's Font command chose it.
  std::optional<FontChoice> font;

  // The window's client area as the window shows it; false (and a message
  // through the operator) when there is no printer or it cannot start.
  bool Print(ui::Form& window, Operator& op);
};

}  // namespace dorva::reports
