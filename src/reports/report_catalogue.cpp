/*
 * Keeps the fixed table of menu reports and answers lookups on it by report number. A row's
 * position doubles as its number, so FindReport indexes straight into the table, and the rows must
 * stay in number order without gaps. ReportFileIndexOf works from its own number ranges, not from
 * the rows' actions, so moving a report file or batch row means changing both.
 */
#include "reports/report_catalogue.h"

namespace dorva::reports {

const std::array<CatalogueEntry, kReportCount>& ReportCatalogue() {
  using A = ReportAction;
  // Built on the first call and kept until the program ends, so the references and entry pointers
  // handed out stay valid.
  static const std::array<CatalogueEntry, kReportCount> table = {{
      {0, "&0.  Polish Report", false, A::kPolishReport},
      {1, "&1.  Large Label", false, A::kLargeLabel},
      {2, "-", false, A::kNone},
      {3, "&3.  Select Reports", true, A::kChooser},
      {4, "&4.  Photo-Print", true, A::kPhotoPrint},
      // Report 5 grabs its own picture after the save.
      {5, "&5.  Print-Screen", false, A::kPrintScreen},
      {6, "&6.  Mfg  Report", false, A::kFacetReport},
      {7, "&7.  Girdle-plot", false, A::kGirdlePlot},
      {8, "&8.  Top-Pav", false, A::kShapeReport},
      {9, "-", false, A::kNone},
      {10, "&10. Fancy Report", false, A::kFancyReport},
      {11, "&11. Your own", false, A::kOwnReport},
      {12, "&12. Rappaport", false, A::kPriceList},
      {13, "&13. Four-Plans", false, A::kFourPlans},
      {14, "&14. rpt1.rpt", true, A::kReportFile},
      {15, "&15. rpt2.rpt", true, A::kReportFile},
      {16, "&16. rpt3.rpt", true, A::kReportFile},
      {17, "&17. rpt4.rpt", true, A::kReportFile},
      {18, "&18. rpt5.rpt", true, A::kReportFile},
      {19, "&19.dos1.bat", false, A::kBatchReport},
      {20, "&20.dos2.bat", false, A::kBatchReport},
      {21, "&21.dos3.bat", false, A::kBatchReport},
      {22, "&22.dos4.bat", false, A::kBatchReport},
      {23, "&23.dos5.bat", false, A::kBatchReport},
  }};
  return table;
}

const CatalogueEntry* FindReport(int number) {
  if (number < 0 || number >= kReportCount) return nullptr;
  return &ReportCatalogue()[static_cast<std::size_t>(number)];
}

// Each range counts from 1 again: 14 gives 1 and 18 gives 5, then 19 gives 1 and 23 gives 5.
int16_t ReportFileIndexOf(int number) {
  if (number >= 14 && number <= 18) return static_cast<int16_t>(number - 13);
  if (number >= 19 && number <= 23) return static_cast<int16_t>(number - 18);
  return 0;
}

}  // namespace dorva::reports
