#pragma once
// The report engine of the workstation: reads and fills the report file,
// then shows the page in a window of its own (modeless; every run opens
// another), prints it, or writes it as a PDF.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/operator/operator.h"
#include "reports/engine/report_engine.h"

class QPrinter;

namespace dorva::reports {

class QtReportEngine;

// The engine's window: the page as it will print, with Print and Close.
class ReportPreview : public QWidget {
 public:
  ReportPreview(QtReportEngine& engine, engine::FilledReport report);
  const engine::FilledReport& report() const { return report_; }
  // What Print does: the report on the printer, a failure told.
  void Print();

 private:
  QtReportEngine& engine_;
  engine::FilledReport report_;
};

class QtReportEngine : public ReportEngine {
 public:
  // printer_for: the printer for a report by its file name; none, or a
  // null answer, the default printer.
  QtReportEngine(Operator& op, std::function<QPrinter*(const std::string& report)> printer_for = {})
      : op_(op), printer_for_(std::move(printer_for)) {}
  ~QtReportEngine() override;
  QtReportEngine(const QtReportEngine&) = delete;
  QtReportEngine& operator=(const QtReportEngine&) = delete;

  std::optional<std::string> Run(const ReportFileRun& run) override;

  // The report on the printer copies times: the named printer or the default one.
  std::optional<std::string> Print(const engine::FilledReport& report, int copies);
  void SetPrinterFor(std::function<QPrinter*(const std::string& report)> printer_for) {
    printer_for_ = std::move(printer_for);
  }
  // The engine's windows still open, oldest first.
  std::vector<ReportPreview*> previews() const;
  Operator& op() const { return op_; }

 private:
  Operator& op_;
  std::function<QPrinter*(const std::string& report)> printer_for_;
  std::vector<QPointer<ReportPreview>> previews_;
};

}  // namespace dorva::reports
