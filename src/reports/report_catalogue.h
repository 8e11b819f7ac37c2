#pragma once
// The report catalogue: report numbers 0..23, the entries of the main
// window's Reports menu, each with its menu caption, whether the save
// before it prepares the report pictures, and what it runs.
#include <array>
#include <cstdint>

namespace dorva::reports {

enum class ReportAction {
  kNone,          // separators
  kPolishReport,  // vemor1, filled afresh
  kLargeLabel,    // the label print of the records room
  kChooser,       // REPO1
  kPhotoPrint,    // the report pictures, then the two-picture print window
  kPrintScreen,   // a screen grab into the one-picture print window
  kFacetReport,   // EIGHT1 or EIGHT2, filled afresh
  kGirdlePlot,    // gplot
  kShapeReport,   // report file "shp" + cut + ".rpt"
  kFancyReport,   // the fancy record save, which shows Marqu
  kOwnReport,     // "your.exe"
  kPriceList,     // rap
  kFourPlans,     // fourpln
  kReportFile,    // "rpt" + k + view digit + ".rpt", k = n - 13
  kBatchReport,   // "dos" + k + ".BAT", k = n - 18
};

struct CatalogueEntry {
  int16_t number;
  const char* caption;  // as the Reports menu shows it
  bool pictures;        // the save before it prepares the report pictures
  ReportAction action;
};

inline constexpr int kReportCount = 24;

const std::array<CatalogueEntry, kReportCount>& ReportCatalogue();
// The entry of a report number; nullptr outside 0..23.
const CatalogueEntry* FindReport(int number);
// The file number k of a report file (14..18) or batch report (19..23); 0 for the others.
int16_t ReportFileIndexOf(int number);

}  // namespace dorva::reports
