#pragma once
// What the reports room offers the shell: the report pictures, the report
// catalogue, the report windows and the picture print windows.
// RoomReportServices (room_report_services.h) is the room's own.

namespace dorva::reports {

class ReportServices {
 public:
  virtual ~ReportServices() = default;
  virtual void PrepareOutlinePictures() = 0;
  virtual void PreparePhotoPictures() = 0;
  virtual void PrepareReportPictures() = 0;
  virtual void PrintOutlinePictures() = 0;
  virtual void PrintOutlineScreen() = 0;
  virtual void PrintPhotoPictures() = 0;
  virtual void PrintPhotoScreen() = 0;
  // Report 0..23 of the catalogue for the current stone.
  virtual void RunReport(int number) = 0;
  virtual void RunShapeReport() = 0;
  virtual void ShowFacetReport() = 0;
  // The 8-facet report window again (EightFacetRequest set).
  virtual void ShowEightFacetAgain() = 0;
  // The fancy report window Marqu, filled from the current stone and plan.
  virtual void ShowFancyReport() = 0;
  virtual void ShowFourPlans() = 0;
  virtual void ShowGirdlePlot() = 0;
  virtual void ShowPriceList() = 0;
  virtual void ShowImagePrint() = 0;
  virtual void ShowScreenImagePrint() = 0;
};

}  // namespace dorva::reports
