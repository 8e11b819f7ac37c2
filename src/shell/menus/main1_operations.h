#pragma once
// The main window's operations that no menu item, event or other window
// calls: kept as functions for the commands that will want them. The
// switches among them keep their own check marks.
#include "shell/startup/shell_context.h"

namespace dorva::shell::menus {

struct OwnMarks {
  bool orthographic = false;
  bool draw_style = false;
  bool two_bottoms = false;
  bool diamond = false;
  std::string diamond_caption = "Show-&Diamond";
};

void ShowFourPlansReport(ShellContext& c);
void RequestStop(ShellContext& c);  // AbortRequest = True
void ShowGirdlePlotReport(ShellContext& c);
void ShowPriceListReport(ShellContext& c);
void RunShapeReportFile(ShellContext& c);
void ShowFacetReportWindow(ShellContext& c);
void ShowProgressWindow(ShellContext& c);
void SaveFancyReport(ShellContext& c);
void CreateFittingObjects(ShellContext& c);
void PrintPictures(ShellContext& c);
void ShowColourWindow(ShellContext& c);
void ShowFittingWindow(ShellContext& c);
void LowerCaseEntryKey(ShellContext& c);
void SaveRoughAndObject(ShellContext& c);
void LoadRoughAndFit(ShellContext& c);
void ScanAndMark(ShellContext& c);
// 0 quick fit, 1 full fit, 2 "Check for Fit", each after "Shape Ref".
void ReferenceAndFit(ShellContext& c, int which);
void CtrlD(ShellContext& c);
void ExitFromCode(ShellContext& c);
void OpenWebPage(ShellContext& c);
void PreviousRecord(ShellContext& c);
void OrthographicSwitch(ShellContext& c, OwnMarks& marks);
void DrawStyleSwitch(ShellContext& c, OwnMarks& marks);
void TwoBottomsSwitch(ShellContext& c, OwnMarks& marks);
void DiamondSwitch(ShellContext& c, OwnMarks& marks);
void FocusEntryWindow(ShellContext& c);
void ShowLabsWindow(ShellContext& c);  // only while the settings are open
void FacetReportAgain(ShellContext& c);
// Selector 0..3 of the Parameter window's corner: the axis, the colours,
// then the key of the selector (P, or Ctrl+X).
void CornerSelector(ShellContext& c, int selector);
void PrintMainWindow(ShellContext& c);

}  // namespace dorva::shell::menus
