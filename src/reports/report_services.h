#pragma once
// What the reports room offers the shell: the report pictures, the report
// catalogue and the print windows. Until that room is built, LeastReports
// clears the one-shot picture requests (what callers rely on) and notes
// every call.
#include <string>
#include <vector>

#include "common/shared_state.h"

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
  virtual void ShowFourPlans() = 0;
  virtual void ShowGirdlePlot() = 0;
  virtual void ShowPriceList() = 0;
  virtual void ShowImagePrint() = 0;
  virtual void ShowScreenImagePrint() = 0;
};

class LeastReports : public ReportServices {
 public:
  explicit LeastReports(SharedState& state) : s_(state) {}

  void PrepareOutlinePictures() override;
  void PreparePhotoPictures() override;
  void PrepareReportPictures() override;
  void PrintOutlinePictures() override;
  void PrintOutlineScreen() override;
  void PrintPhotoPictures() override;
  void PrintPhotoScreen() override;
  void RunReport(int number) override { Note("RunReport " + std::to_string(number)); }
  void RunShapeReport() override { Note("RunShapeReport"); }
  void ShowFacetReport() override { Note("ShowFacetReport"); }
  void ShowEightFacetAgain() override { Note("ShowEightFacetAgain"); }
  void ShowFourPlans() override { Note("ShowFourPlans"); }
  void ShowGirdlePlot() override { Note("ShowGirdlePlot"); }
  void ShowPriceList() override { Note("ShowPriceList"); }
  void ShowImagePrint() override { Note("ShowImagePrint"); }
  void ShowScreenImagePrint() override { Note("ShowScreenImagePrint"); }

  const std::vector<std::string>& calls() const { return calls_; }

 private:
  void Note(std::string what) { calls_.push_back(std::move(what)); }
  SharedState& s_;
  std::vector<std::string> calls_;
};

}  // namespace dorva::reports
