#include "reports/room_report_services.h"

#include "reports/report_catalogue.h"
#include "reports/report_pictures.h"
#include "reports/report_runs.h"

namespace dorva::reports {

// ---- the report pictures and the picture print compositions ----

void RoomReportServices::PrepareReportPictures() { dorva::reports::PrepareReportPictures(ctx_); }

void RoomReportServices::PrepareOutlinePictures() {
  ctx_.s.reports.OutlinePicture = 1;
  PrepareReportPictures();
}

void RoomReportServices::PreparePhotoPictures() {
  ctx_.s.reports.OutlinePicture = 0;
  PrepareReportPictures();
}

void RoomReportServices::PrintOutlinePictures() {
  PrepareOutlinePictures();
  ShowImagePrint();
}

void RoomReportServices::PrintOutlineScreen() {
  PrepareOutlinePictures();
  ShowScreenImagePrint();
}

// The photo prints prepare with the outline reports off, then put the setting back.
// A guard puts it back however the preparation ends.
void RoomReportServices::PreparePhotoWithoutOutlines() {
  struct PutBack {
    int16_t& value;
    const int16_t kept;
    ~PutBack() { value = kept; }
  } guard{ctx_.s.shell.settings.OutlineReports, ctx_.s.shell.settings.OutlineReports};
  guard.value = 0;
  PreparePhotoPictures();
}

void RoomReportServices::PrintPhotoPictures() {
  PreparePhotoWithoutOutlines();
  ShowImagePrint();
}

void RoomReportServices::PrintPhotoScreen() {
  PreparePhotoWithoutOutlines();
  ShowScreenImagePrint();
}

// ---- the catalogue ----

void RoomReportServices::RunReport(int number) {
  SharedState& s = ctx_.s;
  ctx_.host.ReadEntryFields();
  s.shell.ReshowMainPending = 2;
  const CatalogueEntry* entry = FindReport(number);
  s.reports.ReportNeedsPictures = entry && entry->pictures ? 1 : 0;
  // The report runs whatever the operator answers to the save.
  ctx_.host.SaveStone();
  RunCatalogueAction(number);
}

void RoomReportServices::RunCatalogueAction(int number) {
  const CatalogueEntry* entry = FindReport(number);
  if (!entry) return;
  SharedState& s = ctx_.s;
  switch (entry->action) {
    case ReportAction::kNone: break;
    case ReportAction::kPolishReport: ShowPolishReport(); break;
    case ReportAction::kLargeLabel: ctx_.host.SaveAndPrintLabel(); break;
    case ReportAction::kChooser: ShowReportChooser(); break;
    case ReportAction::kPhotoPrint:
      // Prepared once by the save and once more here.
      PrepareReportPictures();
      ShowImagePrint();
      break;
    case ReportAction::kPrintScreen:
      s.reports.PrintScreenPending = 1;
      PrintPhotoScreen();
      break;
    case ReportAction::kFacetReport: ShowFacetReport(); break;
    case ReportAction::kGirdlePlot: ShowGirdlePlot(); break;
    case ReportAction::kShapeReport: RunShapeReport(); break;
    case ReportAction::kFancyReport: ctx_.host.SaveFancyReportRecord(); break;
    case ReportAction::kOwnReport: RunOwnReport(); break;
    case ReportAction::kPriceList: ShowPriceList(); break;
    case ReportAction::kFourPlans: ShowFourPlans(); break;
    case ReportAction::kReportFile:
      s.reports.ReportFileIndex = ReportFileIndexOf(number);
      RunCrystalReport();
      break;
    case ReportAction::kBatchReport:
      s.reports.ReportFileIndex = ReportFileIndexOf(number);
      RunBatchReport();
      break;
  }
}

// ---- report files and programs of the site ----

void RoomReportServices::RunShapeReport() { dorva::reports::RunShapeReport(ctx_); }
void RoomReportServices::RunCrystalReport() { dorva::reports::RunCrystalReport(ctx_); }
void RoomReportServices::RunBatchReport() { dorva::reports::RunBatchReport(ctx_); }
void RoomReportServices::RunOwnReport() { dorva::reports::RunOwnReport(ctx_); }

// ---- the report windows: each request fills them afresh ----

void RoomReportServices::ShowPolishReport() { ctx_.host.ShowReportWindow("vemor1", true); }

void RoomReportServices::ShowFacetReport() {
  ctx_.host.ShowReportWindow(ctx_.s.shell.settings.SixteenFacetReport == 0 ? "EIGHT1" : "EIGHT2", true);
}

void RoomReportServices::ShowEightFacetAgain() {
  ctx_.s.reports.EightFacetRequest = 1;
  ctx_.host.ShowReportWindow("EIGHT1", true);
}

// An open fancy report or girdle plot would keep an earlier stone: both are
// filled afresh on each request, as the polish report is.
void RoomReportServices::ShowFancyReport() { ctx_.host.ShowReportWindow("Marqu", true); }

void RoomReportServices::ShowGirdlePlot() { ctx_.host.ShowReportWindow("gplot", true); }

}  // namespace dorva::reports
