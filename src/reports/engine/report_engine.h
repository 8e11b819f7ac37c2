#pragma once
// The report engine as the rest of the system sees it: run this report
// file over this database to this destination, and an error text when it
// could not. The Qt engine (engine/ui/qt_report_engine.h) draws the page;
// tests hand in a recording one.
#include <filesystem>
#include <optional>
#include <string>

#include "reports/engine/report_fill.h"

namespace dorva::reports {

// Destinations as the report runs number them.
inline constexpr int kToWindow = 0, kToPrinter = 1, kToFile = 2;

struct ReportFileRun {
  std::filesystem::path file;
  // 0 the engine's own window (modeless), 1 the printer, 2 a PDF file;
  // none when the operator gave none the engine knows.
  std::optional<int> destination;
  std::filesystem::path database;  // "dorva.mdb"
  int copies = 1;                  // printer
  std::filesystem::path output;    // PDF file
  engine::PictureFinder find_picture;
};

class ReportEngine {
 public:
  virtual ~ReportEngine() = default;
  // nullopt when the report went where it was sent; else the text for the operator.
  virtual std::optional<std::string> Run(const ReportFileRun& run) = 0;
};

}  // namespace dorva::reports
