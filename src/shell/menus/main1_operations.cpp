/*
 * Gives the main window's operations as plain functions over the shell context. Many pass straight
 * to one service; the others chain a few calls in a fixed order or send a key through the
 * dispatcher, so that the command behind the key does the work. The switches keep their state in
 * the caller's OwnMarks and not in the menu, so the same OwnMarks has to be passed each time.
 */
#include "shell/menus/main1_operations.h"

#include "platform/runtime/palette.h"
#include "shell/commands/command_services.h"
#include "shell/menus/menu_actions.h"
#include "shell/settings/settings_lock.h"

namespace dorva::shell::menus {

namespace {
// The shift value that goes with a hot key to mean Ctrl.
constexpr int kCtrl = 2;
// QBColor takes 0 to 15; an index outside that range falls back to 0, black.
int32_t Palette(int16_t index) { return static_cast<int32_t>(vb::QBColor(index >= 0 && index <= 15 ? index : 0)); }
}  // namespace

void ShowFourPlansReport(ShellContext& c) { c.reports().ShowFourPlans(); }
// This only raises the flag; a run ends when it next looks at it.
void RequestStop(ShellContext& c) { c.s.shell.AbortRequest = -1; }
void ShowGirdlePlotReport(ShellContext& c) { c.reports().ShowGirdlePlot(); }
void ShowPriceListReport(ShellContext& c) { c.reports().ShowPriceList(); }
void RunShapeReportFile(ShellContext& c) { c.reports().RunShapeReport(); }
void ShowFacetReportWindow(ShellContext& c) { c.reports().ShowFacetReport(); }
void ShowProgressWindow(ShellContext& c) { c.windows.SetVisible("mains1", true); }
void SaveFancyReport(ShellContext& c) { c.records().SaveFancyReportRecord(); }
void CreateFittingObjects(ShellContext& c) { c.fitting().InitCreate(); }

// The pictures are prepared before the print window is shown.
void PrintPictures(ShellContext& c) {
  c.reports().PrepareReportPictures();
  c.reports().ShowImagePrint();
}

void ShowColourWindow(ShellContext& c) { c.windows.SetVisible("Main15", true); }
void ShowFittingWindow(ShellContext& c) { c.fitting().Show(); }
void LowerCaseEntryKey(ShellContext& c) { c.dispatcher().CharKeyCommand('v'); }

void SaveRoughAndObject(ShellContext& c) {
  c.devices.ShowRoughDirectoryDialog(0);
  c.fitting().mnuSaveAs_Click();
}

// The quick fit comes last because it is to work on the file just opened.
void LoadRoughAndFit(ShellContext& c) {
  c.devices.ShowRoughDirectoryDialog(3);
  c.fitting().mnuOpen_Click();
  c.fitting().cmdQuickFit_Click();
}

void ScanAndMark(ShellContext& c) {
  // Without command services the scan is left out, but the key is still sent.
  if (c.seams.commands) c.seams.commands->ScanSilhouette();
  c.dispatcher().CharKeyCommand('`');
}

// A value of which outside 0 to 2 does the conversion alone.
void ReferenceAndFit(ShellContext& c, int which) {
  c.fitting().convertto_Click();
  if (which == 0) c.fitting().cmdQuickFit_Click();
  if (which == 1) c.fitting().cmdFindBest_Click();
  if (which == 2) c.fitting().cmdAdjShift_Click();
}

void CtrlD(ShellContext& c) { c.dispatcher().HotKeyCommand('D', kCtrl); }
// This goes through the menu item, which is let through even during a long run.
void ExitFromCode(ShellContext& c) { RunMenuItem(c, "exit1"); }
// The station's help page stands for the maker's web page.
void OpenWebPage(ShellContext& c) { OpenWithShell(c, HelpPagePath(c)); }

void PreviousRecord(ShellContext& c) {
  c.records().ReadEntryFields();
  c.records().LoadPreviousRecord();
  c.dispatcher().CharKeyCommand('D');
  c.records().ReadEntryFields();
}

void OrthographicSwitch(ShellContext& c, OwnMarks& marks) {
  marks.orthographic = !marks.orthographic;
  c.viewer().SetOrthographic(c.s.viewer3d.CurrentCamera, marks.orthographic);
}

// Mark and value run opposite ways: the mark on gives DrawStyle 0, off gives 1. In
// TwoBottomsSwitch the mark on gives 1.
void DrawStyleSwitch(ShellContext& c, OwnMarks& marks) {
  const bool was = marks.draw_style;
  marks.draw_style = !was;
  c.s.shell.DrawStyle = was ? 1 : 0;
}

void TwoBottomsSwitch(ShellContext& c, OwnMarks& marks) {
  const bool was = marks.two_bottoms;
  marks.two_bottoms = !was;
  c.s.acq.TwoBottomsOnly = was ? 0 : 1;
}

// Only hiding sends a key; showing changes just the mark and the caption.
void DiamondSwitch(ShellContext& c, OwnMarks& marks) {
  if (marks.diamond) {
    marks.diamond = false;
    marks.diamond_caption = "Show-&Diamond";
    c.dispatcher().CharKeyCommand('u');
  } else {
    marks.diamond = true;
    marks.diamond_caption = "Hide-&Diamond";
  }
}

void FocusEntryWindow(ShellContext& c) { c.windows.Activate("main12"); }

// While the settings are locked this returns without a message and leaves both flags alone.
void ShowLabsWindow(ShellContext& c) {
  if (!settings::SettingsUnlocked(c.s.shell)) return;
  c.s.shell.ReshowMainPending = 2;
  c.windows.SetVisible("labo", true);
  c.s.shell.SettingsChanged = 1;
}

void FacetReportAgain(ShellContext& c) { c.reports().ShowEightFacetAgain(); }

void CornerSelector(ShellContext& c, int selector) {
  if (selector < 0 || selector > 3) return;
  const auto& v = c.s.shell.settings;
  // Even selectors give axis 1, odd ones 0. Selector 2 thus sets axis 1, puts the select colour on
  // Label9(2) and sends Ctrl+X; selector 1 sets axis 0 and sends P. The axis is stored before the
  // key goes out.
  c.s.shell.AxisSelector = (selector % 2 == 0) ? 1 : 0;
  for (int i = 0; i <= 3; ++i)
    c.windows.SetLabelColours("main11", "Label9", i, Palette(i == selector ? v.SelectColour : v.LeftCornerBackColour),
                              -1);
  if (selector <= 1) {
    c.dispatcher().CharKeyCommand('P');
  } else {
    c.dispatcher().HotKeyCommand('X', kCtrl);
  }
}

void PrintMainWindow(ShellContext& c) { c.windows.PrintMain(); }

}  // namespace dorva::shell::menus
