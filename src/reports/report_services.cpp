/*
 * Puts the picture requests in order: a request is set, PrepareReportPictures is called, and only
 * then is a print window shown. Both one-shot requests are cleared in that call, so they never
 * reach the window.
 */
#include "reports/report_services.h"

namespace dorva::reports {

void LeastReports::PrepareReportPictures() {
  Note("PrepareReportPictures");
  // The requests are one-shot whether or not pictures were made.
  s_.reports.OutlinePicture = 0;
  s_.reports.PrintScreenPending = 0;
}

void LeastReports::PrepareOutlinePictures() {
  Note("PrepareOutlinePictures");
  s_.reports.OutlinePicture = 1;
  PrepareReportPictures();
}

void LeastReports::PreparePhotoPictures() {
  Note("PreparePhotoPictures");
  s_.reports.OutlinePicture = 0;
  PrepareReportPictures();
}

void LeastReports::PrintOutlinePictures() {
  PrepareOutlinePictures();
  ShowImagePrint();
}

void LeastReports::PrintOutlineScreen() {
  PrepareOutlinePictures();
  ShowScreenImagePrint();
}

void LeastReports::PrintPhotoPictures() {
  const int16_t outline_reports = s_.shell.settings.OutlineReports;
  // The standing outline setting would otherwise still apply to a photo, so it is off during the
  // preparation and back before the window opens.
  s_.shell.settings.OutlineReports = 0;
  PreparePhotoPictures();
  s_.shell.settings.OutlineReports = outline_reports;
  ShowImagePrint();
}

void LeastReports::PrintPhotoScreen() {
  const int16_t outline_reports = s_.shell.settings.OutlineReports;
  // The same temporary switch as in PrintPhotoPictures.
  s_.shell.settings.OutlineReports = 0;
  PreparePhotoPictures();
  s_.shell.settings.OutlineReports = outline_reports;
  ShowScreenImagePrint();
}

}  // namespace dorva::reports
