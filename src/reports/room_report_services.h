#pragma once
// The reports room's services: RunReport over the catalogue, the report
// windows shown afresh, the report pictures and the picture print
// compositions, the report-file and batch runs, the chooser, the picture
// print windows and the plan comparison. The price list is not built here
// yet: its operation notes the call and does nothing else.
#include <string>
#include <vector>

#include "reports/report_services.h"
#include "reports/reports_host.h"

namespace dorva::reports {

class RoomReportServices : public ReportServices {
 public:
  explicit RoomReportServices(ReportsContext& ctx) : ctx_(ctx) {}

  void PrepareOutlinePictures() override;
  void PreparePhotoPictures() override;
  void PrepareReportPictures() override;
  void PrintOutlinePictures() override;
  void PrintOutlineScreen() override;
  void PrintPhotoPictures() override;
  void PrintPhotoScreen() override;
  void RunReport(int number) override;
  void RunShapeReport() override;
  void ShowFacetReport() override;
  void ShowEightFacetAgain() override;
  void ShowFancyReport() override;
  void ShowFourPlans() override { ctx_.host.ShowNewReportWindow("fourpln"); }
  void ShowGirdlePlot() override;
  void ShowPriceList() override { ctx_.host.ShowReportWindow("rap", true); }
  // Each opening loads the window afresh from the pictures prepared last.
  void ShowImagePrint() override { ctx_.host.ShowReportWindow("imagform", true); }
  void ShowScreenImagePrint() override { ctx_.host.ShowReportWindow("imagfor1", true); }
  // No command calls it.
  void ShowScreenImagePrintCopy() { ShowScreenImagePrint(); }

  void ShowPolishReport();
  // An open chooser only comes to the front.
  void ShowReportChooser() { ctx_.host.ShowReportWindow("REPO1", false); }
  void RunCrystalReport();
  void RunBatchReport();
  void RunOwnReport();
  // No command calls these four.
  void RunOwnReportAgain() { RunOwnReport(); }
  void ShowSideViewReport() { ctx_.host.ShowReportWindow("sid", true); }
  void ShowSideViewReportAgain() { ShowSideViewReport(); }
  void ShowSmallViewReport() { ctx_.host.ShowReportWindow("sml", true); }

  // The operations of the parts not built yet, in call order.
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  void Note(std::string what) { calls_.push_back(std::move(what)); }
  // Runs the catalogue row of n (step 5 of RunReport).
  void RunCatalogueAction(int number);
  void PreparePhotoWithoutOutlines();

  ReportsContext& ctx_;
  std::vector<std::string> calls_;
};

}  // namespace dorva::reports
