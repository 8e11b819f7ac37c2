#pragma once
// What the planning room needs from its neighbours: the main window, the
// dispatchers, the measurement's stone-too-small report and the settings
// windows. The shell hands in the real ones; tests hand in a recording fake.
#include <string>

#include "planning/proportion_display.h"

namespace dorva {

// The per-cut settings windows whose load and unload read a table file.
enum class SettingsWindow { CLRS, form1, rec2, clas, crit, mxmn1, set0, pet0 };

class PlanningServices {
 public:
  virtual ~PlanningServices() = default;

  // Acquisition: the stone-too-small box and the return to live video.
  virtual void ReportStoneTooSmall() = 0;

  // Main window: inner drawing width (its scale width, picture units), the
  // check mark of "Show-&Labels", the blink timer, the status caption,
  // showing the refreshed texts and the repaint.
  virtual double MainScaleWidth() const = 0;
  virtual bool ValueLabelsChecked() const = 0;
  virtual void SetTimer3(bool enabled) = 0;
  virtual void ShowStatus(const std::string& text) = 0;
  virtual void ApplyDisplay(const ProportionDisplay& display) = 0;
  virtual void RepaintMain() = 0;

  // Settings: load and unload one table window for the current cut.
  virtual void LoadAndUnload(SettingsWindow window) = 0;
};

// What the Parameter window's handlers call beyond the computation.
class ParameterWindowServices {
 public:
  virtual ~ParameterWindowServices() = default;
  // Dispatchers: a typed character; a key code with its shift state
  // (bit 0 Shift, bit 1 Ctrl, bit 2 Alt).
  virtual void CharKeyCommand(int character) = 0;
  virtual void HotKeyCommand(int key_code, int shift) = 0;
  // The refresh of the whole system (RefreshProportions with the shell's
  // display and sinks).
  virtual void Refresh() = 0;
  virtual void ApplyDisplayScheme() = 0;
  virtual void ShowMainWindow() = 0;
  // Entry window command (7: the "Out" button).
  virtual void EntryCommand(int index) = 0;
  // A click on the value Label2(label): the stone height from the picture
  // for the table and culet allowances 11 and 12.
  virtual void MeasureStoneHeight(int label) = 0;
  // A double click on the caption Label1(label): the brightness suggestion
  // for "Bot" 1 and "Top" 2, the parking for "Wtil" 8.
  virtual void CaptionDoubleClick(int label) = 0;
  // Window menu entry "&Parameter Window" unchecked when the window unloads.
  virtual void ParameterWindowUnloaded() = 0;
};

}  // namespace dorva
