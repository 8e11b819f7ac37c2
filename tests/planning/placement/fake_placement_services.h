/*
 * Implements PlacementServices with no screen, motor or key dispatcher behind it: commands append
 * their arguments to a list or bump a counter. A test hands the object to the placement code and
 * then reads the public fields. The scale size and the picked face run the other way, since the
 * test sets them before the call and the code under test reads them. No method resets a record, so
 * an object used for several gestures holds the calls of all of them until the test clears a
 * field.
 */
#pragma once
// A recording stand-in for the placement's neighbours.
#include <string>
#include <utility>
#include <vector>

#include "planning/placement/placement_services.h"

namespace dorva::testing {

class FakePlacementServices : public PlacementServices {
 public:
  double MainScaleWidth() const override { return width; }
  double MainScaleHeight() const override { return height; }
  void RepaintMain() override { ++repaints; }
  void ClearPicture() override { ++clears; }
  void CheckPlanMenu(int index, bool checked) override { menus.emplace_back(index, checked); }
  void ShowParameterRow(int row, const std::string& name, const std::string& value) override {
    rows.push_back({row, name, value});
  }
  void ReportMeasureFailure() override { ++failures; }
  void AverageViewsByDirection() override { ++averages; }
  void CharKeyCommand(int c) override { chars.push_back(c); }
  void HotKeyCommand(int key, int shift) override { hotkeys.emplace_back(key, shift); }
  void RefreshProportions() override { ++refreshes; }
  void SendKeystroke(char key) override { keystrokes += key; }
  void LoadAndUnload(SettingsWindow w) override { loads.push_back(w); }
  void ActivatePlanShape() override { ++activations; }
  int PickFace(int, int) override { return face; }
  void ShowPlanMesh(int mesh, bool visible) override { meshes.emplace_back(mesh, visible); }
  void StepMotor(int motor, int direction) override { steps.emplace_back(motor, direction); }
  void WriteOutputLatch() override { ++latch_writes; }
  void DelayLoop(int n) override { delays.push_back(n); }

  struct Row {
    int row;
    std::string name, value;
  };
  double width = 767, height = 575;
  // PickFace ignores the point and returns this value, so a test chooses the hit by setting it.
  int face = 0;
  int repaints = 0, clears = 0, failures = 0, averages = 0, refreshes = 0, activations = 0, latch_writes = 0;
  std::vector<std::pair<int, bool>> menus, meshes;
  std::vector<Row> rows;
  std::vector<int> chars, delays;
  std::vector<std::pair<int, int>> hotkeys, steps;
  std::vector<SettingsWindow> loads;
  std::string keystrokes;
};

}  // namespace dorva::testing
