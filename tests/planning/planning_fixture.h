#pragma once
// A started state with one brilliant plan on a 767 x 575 picture, and a
// recording stand-in for the planning room's neighbours.
#include <functional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "planning/name_files.h"
#include "planning/planning_services.h"
#include "platform/operator/operator.h"

namespace dorva::testing {

// Brilliant of 6.5 mm at 100 picture units per mm: BA 40.8, TA 34.5, CH 15,
// G 3, no weight adjustment, rough weight 1, no fit running.
inline SharedState BrilliantState() {
  SharedState s = MakeStartState();
  ApplyPlanDefaults(s, 767, 575);
  CalibrationValues& cal = s.shell.calibration;
  cal.CaptureOffsetX = 0;
  cal.CaptureOffsetY = 0;
  cal.CaptureWidth = 767;
  cal.CaptureHeight = 575;
  cal.SideAxisX = 383.5;
  cal.SideAxisY = 287.5;
  s.shell.settings.MinStoneWidth = 50;
  s.shell.FitFinished = true;
  FillNameTables(s.planning);
  s.planning.ShapeName = "Brilliant";
  s.planning.WeightAdjust = 0;
  s.planning.GirdleAllowance = 0;
  s.records.RoughWeight = 1;
  PlanRecord& p = s.plan;
  p.ShapeType[0] = 1;
  p.Diameter[0] = 650;
  p.BottomAngle[0] = 40.8;
  p.TopAngle[0] = 34.5f;
  p.CrownHeight[0] = 15;
  p.Girdle[0] = 3;
  p.AspectRatio[0] = 1;
  p.TaperAngle[0] = 58;
  p.Corner[0] = 0;
  return s;
}

class FakePlanningServices : public PlanningServices {
 public:
  // The operator is borrowed and must outlive this object; with none, a report of too small a
  // stone is only counted.
  explicit FakePlanningServices(Operator* op = nullptr) : op_(op) {}

  void ReportStoneTooSmall() override {
    ++too_small;
    // The escaped question marks keep the compiler from reading a trigraph in the text.
    if (op_) op_->Tell("Stone too small to Measure ?\?\?!!!!", "Stone Too Small", Icon::Critical);
  }
  double MainScaleWidth() const override { return width; }
  bool ValueLabelsChecked() const override { return labels_checked; }
  void SetTimer3(bool enabled) override { timer3 = enabled; }
  void ShowStatus(const std::string& text) override { status.push_back(text); }
  void ApplyDisplay(const ProportionDisplay&) override { ++applied; }
  void RepaintMain() override { ++repaints; }
  void LoadAndUnload(SettingsWindow window) override {
    loads.push_back(window);
    // The window is stored first, so the callback already finds its own load in the list.
    if (on_load) on_load(window);
  }

  int too_small = 0;
  double width = 767;
  bool labels_checked = true;
  bool timer3 = false;
  std::vector<std::string> status;
  int applied = 0;
  int repaints = 0;
  std::vector<SettingsWindow> loads;
  std::function<void(SettingsWindow)> on_load;

 private:
  Operator* op_;
};

}  // namespace dorva::testing
