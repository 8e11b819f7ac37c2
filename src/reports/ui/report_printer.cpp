/*
 * Prints a report window's client area; an unset target is tested first, because calling an empty
 * std::function throws.
 */
#include "reports/ui/report_printer.h"

#include "platform/ui/form.h"
#include "platform/ui/window_print.h"

namespace dorva::reports {

bool ReportPrinter::Print(ui::Form& window, Operator& op) {
  QPrinter* printer = target ? target(window.Name()) : nullptr;
  return ui::PrintWindowImage(*window.client(), op, printer);
}

}  // namespace dorva::reports
