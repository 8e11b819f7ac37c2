#pragma once
// What placing, dragging and stepping a plan need of the neighbours: the
// main window, the measurement's failure report and averages, the
// dispatchers, the settings windows, the 3D viewer and the turntable. The
// shell hands in the real ones; tests a recording fake. The hooks with a
// body are those the program may leave as they are for now.
#include <string>

#include "planning/planning_services.h"

namespace dorva {

class PlacementServices {
 public:
  virtual ~PlacementServices() = default;

  // Main window: inner width and height of the drawing area (picture units).
  virtual double MainScaleWidth() const = 0;
  virtual double MainScaleHeight() const = 0;
  virtual void RepaintMain() = 0;
  // The still frame off the main picture.
  virtual void ClearPicture() {}
  // Check marks of the Plan-1 / Plan-2 menu items plnu1(index).
  virtual void CheckPlanMenu(int /*index*/, bool /*checked*/) {}

  // Parameter window: a row's name Label1(row) and value Label2(row).
  virtual void ShowParameterRow(int row, const std::string& name, const std::string& value) = 0;

  // Measurement: "Can not Measure ???!!!!" with its return to live video
  // and the plan view; the average of the views by direction.
  virtual void ReportMeasureFailure() = 0;
  virtual void AverageViewsByDirection() {}

  // Dispatchers, the proportion refresh and a keystroke to the focused window.
  virtual void CharKeyCommand(int character) = 0;
  virtual void HotKeyCommand(int key_code, int shift) = 0;
  virtual void RefreshProportions() = 0;
  virtual void SendKeystroke(char /*key*/) {}

  // Settings windows read again for the current cut; the plan's shape made
  // active (girdle corrections, mesh).
  virtual void LoadAndUnload(SettingsWindow /*window*/) {}
  virtual void ActivatePlanShape() {}

  // 3D viewer: the face under a picture point (0 none), plan mesh k shown.
  virtual int PickFace(int /*x*/, int /*y*/) { return 0; }
  virtual void ShowPlanMesh(int /*mesh*/, bool /*visible*/) {}

  // Turntable: one half-step of motor 1 (direction 1 forward, 0 back), the
  // output latch written to the port, the machine delay of n units.
  virtual void StepMotor(int motor, int direction) = 0;
  virtual void WriteOutputLatch() {}
  virtual void DelayLoop(int /*n*/) {}
};

}  // namespace dorva
