/*
 * Carries out menu items and the main window's events. RunMenuItem turns an item into a key for
 * the dispatcher, a window toggle or a command, and holds back all but the stop commands during a
 * long run. Many switches have no variable of their own: the menu's check mark or caption is the
 * state, so the caption texts compared here must stay exactly as they are set. Handlers for
 * resizing, repainting and timers work on the same shared state, and changes to the picture
 * usually end in a redraw or repaint.
 */
#include "shell/menus/menu_actions.h"

#include <array>
#include <filesystem>

#include "platform/runtime/palette.h"
#include "shell/commands/command_services.h"
#include "shell/settings/settings_lock.h"
#include "shell/startup/angle_reader.h"

namespace dorva::shell::menus {

namespace {


bool Unlocked(const ShellContext& c) { return settings::SettingsUnlocked(c.s.shell); }

// Sends the refresh key by the hot-key route with no shift; LabelsSwitch and ResizeMain send the
// same key by the character route.
void Refresh(ShellContext& c) { c.dispatcher().HotKeyCommand(kRefreshKey, 0); }

// An index outside 0 to 15 falls back to colour 0, as a stored setting may hold any 16-bit number.
vb::Colour Palette(int16_t index) { return vb::QBColor(index >= 0 && index <= 15 ? index : 0); }

// Overrides WithRealPhotos for one capture only: the series runs with the given value, then the
// user's own setting is put back.
void Capture(ShellContext& c, int16_t with_real_photos) {
  int16_t& setting = c.s.shell.settings.WithRealPhotos;
  const int16_t kept = setting;
  setting = with_real_photos;
  {
    // The scope covers the capture alone; its block closes before the setting is restored.
    LongRunScope run(c.s.shell);
    c.devices.CaptureImageSeries();
  }
  setting = kept;
}

// Marks a screen print as pending and turns the freeze item's caption to "Un&Freeze". Both
// print-screen commands call it before they start the print.
void PrintScreenPending(ShellContext& c) {
  c.s.reports.PrintScreenPending = 1;
  c.windows.SetMenuCaption("freez", -1, "Un&Freeze");
}

void ExitProgram(ShellContext& c) {
  // A run under way stops first; the shut-down follows once it has.
  if (c.s.shell.LongRunDepth > 0) {
    c.s.shell.AbortRequest = -1;
    c.s.shell.EscapeStop = -1;
  }
  c.windows.Unload("main1");
}

// The action's arg is a set of bits here, so one item can ask for both flags. The reshow request
// is made before the window is shown, the change mark after.
void ShowSettings(ShellContext& c, const MenuAction& a) {
  if (a.arg & kReshowMain) c.s.shell.ReshowMainPending = 2;
  c.settings.Show(a.window);
  if (a.arg & kSettingsChanged) c.s.shell.SettingsChanged = 1;
}

// Split, export and, if asked, marking, each only after the step before it succeeded. The path is
// prepared first in the condition, so with mark false it is still made and only the laser stays
// off.
void SplitThenExport(ShellContext& c, bool mark) {
  c.fitting().SelectSplitPiece(7);
  // No pieces, or no file of this split's line: the path would be an older split's.
  if (!SplitCommand(c)) return;
  // A path that was not made is not marked: the old one may be another stone's.
  if (c.machine().PrepareMarkingPath() && mark) c.machine().RunLaserMarking();
}

void StartProgramIfThere(ShellContext& c, const char* legacy_path) {
  // A program that is not found is passed over without a message.
  if (auto path = c.paths.Find(legacy_path)) c.desktop.StartProgram(path->string(), {});
}

// The picture control's items by name.
void RunPictureItem(ShellContext& c, const MenuItemDef& item) {
  acquisition::PictureControl& p = c.devices.picture();
  // Items are told apart by name; "file" is shared by two of them, so there the index decides
  // between load and save. A name not listed does nothing.
  const std::string& n = item.name;
  if (n == "freez") p.Freeze();
  if (n == "file" && item.index == 0) p.LoadImage();
  if (n == "file" && item.index == 1) p.SaveImage();
  if (n == "autopr1") p.RealImage();
  if (n == "prviu") p.LivePreview();
  if (n == "ae0") p.BrightnessPreset();
  if (n == "grba") p.Grab();
  if (n == "bri1") p.ImageSettings();
  if (n == "vids") p.VideoSize();
  if (n == "pphoto") p.Photomode();
  if (n == "uncle") p.UnclearScreen();
}

// One case for each command. The item itself is passed on where its name or index matters, as for
// the picture control and the viewer options; elsewhere the action's arg and window are enough.
void RunCommand(ShellContext& c, const MenuItemDef& item) {
  SharedState& s = c.s;
  const MenuAction& a = item.action;
  switch (a.command) {
    case Command::kNone: break;
    case Command::kResetPlanView:
      if (c.seams.commands) c.seams.commands->ResetPlanView();
      break;
    case Command::kCaptureBlackWhite: Capture(c, 0); break;
    case Command::kCaptureAll: Capture(c, 1); break;
    case Command::kRoughDirectory: c.devices.ShowRoughDirectoryDialog(a.arg); break;
    // Opening from this item also runs the quick fit; kFitOpen below opens the file and stops
    // there.
    case Command::kLoad3DFile:
      c.fitting().mnuOpen_Click();
      c.fitting().cmdQuickFit_Click();
      break;
    case Command::kSave3DFile: c.fitting().mnuSaveAs_Click(); break;
    case Command::kMenuSaveStone: c.records().MenuSaveStone(); break;
    case Command::kMenuLoadRecord: c.records().MenuLoadRecord(); break;
    case Command::kMenuNextRecord: c.records().MenuNextRecord(); break;
    case Command::kMenuGotoRecord: c.records().MenuGotoRecord(); break;
    case Command::kPictureControl: RunPictureItem(c, item); break;
    case Command::kPrintPhotoPictures: c.reports().PrintPhotoPictures(); break;
    case Command::kPrintPhotoScreen:
      // The pending flag has to be up before the print begins.
      PrintScreenPending(c);
      c.reports().PrintPhotoScreen();
      break;
    case Command::kOutlineImage:
      s.reports.OutlinePicture = 1;
      c.reports().PrepareOutlinePictures();
      break;
    case Command::kPrintOutlinePictures: c.reports().PrintOutlinePictures(); break;
    case Command::kPrintOutlineScreen:
      PrintScreenPending(c);
      c.reports().PrintOutlineScreen();
      break;
    case Command::kShowImagePrint: c.reports().ShowImagePrint(); break;
    case Command::kShowScreenImagePrint: c.reports().ShowScreenImagePrint(); break;
    case Command::kExit: ExitProgram(c); break;
    case Command::kSendToOracle: c.records().SendToOracle(); break;
    case Command::kShowSettings: ShowSettings(c, a); break;
    // The lock guards only the calibration window; live video is resumed in either case.
    case Command::kDiaCalibration:
      if (Unlocked(c)) {
        c.settings.Show(a.window);
        s.shell.SettingsChanged = 1;
      }
      c.devices.ResumeLiveVideo();
      break;
    // This needs both open settings and the command services; otherwise nothing happens and
    // nothing is marked as changed.
    case Command::kGaugeCalibration:
      if (Unlocked(c) && c.seams.commands) {
        c.seams.commands->GaugeCalibration();
        s.shell.SettingsChanged = 1;
      }
      break;
    case Command::kViewOption: ViewerOption(c, item); break;
    case Command::kFitOpen: c.fitting().mnuOpen_Click(); break;
    case Command::kFitSaveAs: c.fitting().mnuSaveAs_Click(); break;
    case Command::kSplitExportMark: SplitThenExport(c, true); break;
    case Command::kSplit: SplitCommand(c); break;
    case Command::kSelectSplitPiece: c.fitting().SelectSplitPiece(a.arg); break;
    case Command::kExport: c.machine().PrepareMarkingPath(); break;
    case Command::kSplitAndExport: SplitThenExport(c, false); break;
    case Command::kLaserMark: c.machine().RunLaserMarking(); break;
    case Command::kRunReport:
      // The request to show the main window again is in place before the report runs.
      s.shell.ReshowMainPending = 2;
      c.reports().RunReport(a.arg);
      break;
    case Command::kBruterWindow:
      // Only a station set up as a bruting machine opens this window; on others the item does
      // nothing.
      if (s.shell.settings.BruterMachine == 1) {
        c.windows.SetVisible("main16", true);
        c.windows.SetMenuChecked("Autocy", -1, true);
      }
      break;
    case Command::kNewGraph: NewGraphSwitch(c); break;
    case Command::kOldGraph: {
      // The new state is the opposite of the check mark. Checking "oldd" sets NewGraphOnly to 0,
      // which makes RepaintMain redraw the plans even when the current plan's mesh is hidden.
      const bool on = !c.windows.MenuChecked("oldd");
      c.windows.SetMenuChecked("oldd", -1, on);
      s.shell.NewGraphOnly = on ? 0 : 1;
      c.windows.RepaintMain();
      break;
    }
    case Command::kDontPaint: {
      // Checked means FrameFrozen 0, as the window always had it.
      const bool on = !c.windows.MenuChecked("dontpo");
      c.windows.SetMenuChecked("dontpo", -1, on);
      s.shell.FrameFrozen = on ? 0 : 1;
      break;
    }
    case Command::kShow3D: Show3DSwitch(c); break;
    case Command::kShowImages: ImagesSwitch(c); break;
    case Command::kShowMarking: MarkingSwitch(c); break;
    case Command::kDebug: DebugSwitch(c); break;
    case Command::kLabels: LabelsSwitch(c); break;
    case Command::kHideAll: HideAllSwitch(c); break;
    case Command::kMouseTilt:
      // The check mark is the whole setting; no other state is changed here.
      c.windows.SetMenuChecked("bothkey1", -1, !c.windows.MenuChecked("bothkey1"));
      break;
    case Command::kPlan: PlanSwitch(c, a.arg); break;
    case Command::kWebHelp:
    case Command::kHelpContents:
    case Command::kHelpOnHelp: OpenWithShell(c, HelpPagePath(c)); break;
    case Command::kCalculator: StartProgramIfThere(c, "c:\\windows\\calc.exe"); break;
    case Command::kNotepad: StartProgramIfThere(c, "c:\\windows\\notepad.exe"); break;
    case Command::kDiamCalc: c.records().ShowCalculator(); break;
    case Command::kExportToDiamCalc: c.records().ExportToCalculator(); break;
    case Command::kAbout: c.windows.SetVisible("abou", true); break;
    case Command::kRefreshAllViews:
      c.fitting().Refresh();
      c.fitting().Label52_Click();
      c.windows.Activate("main1");
      break;
    case Command::kBruterOperation:
      if (s.shell.settings.BruterMachine == 1) c.machine().SelectBruterOperation(a.arg);
      break;
  }
}

}  // namespace

// The two ways out of a long run, cancel and exit. "canmap" counts only with index 0.
bool IsStopCommand(const MenuItemDef& item) {
  return (item.name == "canmap" && item.index == 0) || item.name == "exit1";
}

// False means that a long run held the item back. True means it was dealt with, which includes
// items that do nothing on this machine or for want of an action.
bool RunMenuItem(ShellContext& c, const MenuItemDef& item) {
  if (c.s.shell.LongRunDepth > 0 && !IsStopCommand(item)) return false;
  const MenuAction& a = item.action;
  // The Measure items belong to the planning machine, the Operations items
  // to the bruting machine.
  if (item.parent == "mdrs" && c.s.shell.settings.BruterMachine == 1) return true;
  // The kind tells which fields of the action count: code for a character key, code and shift for
  // a hot key, window for a toggle.
  switch (a.kind) {
    case ActionKind::kNone: break;
    case ActionKind::kChar: c.dispatcher().CharKeyCommand(a.code); break;
    case ActionKind::kHot: c.dispatcher().HotKeyCommand(a.code, a.shift); break;
    case ActionKind::kToggle: ToggleWindow(c, item.name, a.window); break;
    case ActionKind::kCommand: RunCommand(c, item); break;
  }
  return true;
}

// An unknown name also answers false, so false alone does not show that a run is under way.
bool RunMenuItem(ShellContext& c, std::string_view name, int index) {
  const MenuItemDef* item = FindMenuItem(name, index);
  return item && RunMenuItem(c, *item);
}

// Brings the menus and the Parameter window's colours in line with the settings. It reads the
// state as it stands, so it has to run again after the lock or a colour setting has changed.
void ApplyDisplayScheme(ShellContext& c) {
  const auto& v = c.s.shell.settings;
  ShellWindows& w = c.windows;
  const bool marking = c.s.acq.MarkingMachine == 1;
  for (const char* item : {"lasmark", "splitt", "splitt2", "splitt3", "t9mark", "manmark"})
    w.SetMenuVisible(item, -1, marking);

  const auto corner_back = static_cast<int32_t>(Palette(v.LeftCornerBackColour));
  const auto corner_fore = static_cast<int32_t>(Palette(v.LeftCornerForeColour));
  for (int i = 0; i <= 3; ++i) w.SetLabelColours("main11", "Label9", i, corner_back, corner_fore);
  // The indexes of Label8 are not consecutive, so they are listed.
  for (int i : {1, 5, 10, 50, 100}) w.SetLabelColours("main11", "Label8", i, corner_back, corner_fore);
  const auto back = static_cast<int32_t>(Palette(v.ParamBackColour));
  const auto fore = static_cast<int32_t>(Palette(v.ParamForeColour));
  for (int i = 1; i <= 22; ++i) {
    // Indexes 18 and 19 are left out for both labels.
    if (i > 17 && i < 20) continue;
    w.SetLabelColours("main11", "Label1", i, back, fore);
    w.SetLabelColours("main11", "Label2", i, back, fore);
  }
  for (int i = 1; i <= 11; ++i) w.SetLabelColours("main11", "Label3", i, back, fore);
  w.SetLabelColours("main11", "Label6", -1, back, fore);
  w.SetLabelColours("main11", "Label7", -1, back, fore);
  const auto wback = static_cast<int32_t>(Palette(v.WeightBackColour));
  const auto wfore = static_cast<int32_t>(Palette(v.WeightForeColour));
  w.SetLabelColours("main11", "Label4", -1, wback, wfore);
  w.SetLabelColours("main11", "Label5", -1, wback, wfore);
  // Label3(0) belongs with the weight colours, which is why the loop above starts at 1.
  w.SetLabelColours("main11", "Label3", 0, wback, wfore);
  w.SetLabelColours("main11", "Label7", -1, -1, 0);

  const bool open = Unlocked(c);
  // For these items the check mark shows that the settings are unlocked.
  for (const char* item : {"fildef", "calibration", "clb2", "clppr", "citical", "ps0", "pe0"}) {
    w.SetMenuChecked(item, -1, open);
    w.SetMenuEnabled(item, -1, open);
  }
  for (const char* item : {"diacl", "vids", "bri1"}) w.SetMenuEnabled(item, -1, open);
  // This must follow the loop above, as it narrows "citical", "ps0" and "pe0" again: with open
  // settings but AllowTableSave 0 they keep their check mark and are disabled.
  const bool tables = open && v.AllowTableSave == 1;
  for (const char* item : {"citical", "ps0", "pe0", "class", "MxMn"}) w.SetMenuEnabled(item, -1, tables);
}

void ToggleWindow(ShellContext& c, std::string_view item, std::string_view window) {
  ShellWindows& w = c.windows;
  // With 3D mapping off the tool bar's item does nothing and its mark stays.
  if (item == "tlbwin" && c.s.shell.settings.Mapping3DOff == 1) return;
  // The item's check mark tells whether the window is open, so whatever else closes the window has
  // to clear the mark, as the Labs window does when it unloads.
  const bool opening = !w.MenuChecked(item);
  // The Labs window is a settings window: it opens only while they are unlocked.
  if (item == "labwin" && opening && !Unlocked(c)) return;
  if (opening) {
    const WindowPlace main = w.Place("main1");
    const TogglePlace at = ToggleWindowPlace(window, main.width, main.height, main.top);
    // The fields run left, width, top, height: only the position is computed, and the sizes are
    // passed as 0.
    w.SetPlace(window, {at.left, 0, at.top, 0});
    w.SetMenuChecked(item, -1, true);
    w.SetVisible(window, true);
  } else {
    w.SetMenuChecked(item, -1, false);
    w.SetVisible(window, false);
  }
  // After these two the main window is made active again, on opening and on closing alike.
  if (item == "parwin" || item == "entwin") w.Activate("main1");
}

void DebugSwitch(ShellContext& c) {
  const bool on = !c.windows.MenuChecked("debgg");
  c.windows.SetMenuChecked("debgg", -1, on);
  c.windows.SetMenuCaption("debgg", -1, on ? "Hide & Debgg" : "Show & Debgg");
}

// Flips the labels by the "pry" check mark. HideAllSwitch calls it too, and relies on the flip.
void LabelsSwitch(ShellContext& c) {
  const bool on = !c.windows.MenuChecked("pry");
  c.windows.SetMenuChecked("pry", -1, on);
  c.windows.SetMenuCaption("pry", -1, on ? "Hide-&Labels" : "Show-&Labels");
  // Label1(7) stays visible in both states; the other eight follow the switch.
  for (int i = 0; i <= 8; ++i) c.windows.SetLabelVisible("main1", "Label1", i, i == 7 || on);
  c.dispatcher().CharKeyCommand(kRefreshKey);
}

// LabelsSwitch flips "pry", so the mark is first set to the opposite of what is wanted. With
// "pry3" checked, "pry" is set to true, flips to false and the labels go; with "pry3" unchecked it
// goes from false to true and they come back.
void HideAllSwitch(ShellContext& c) {
  if (c.windows.MenuChecked("pry3")) {
    c.windows.SetMenuChecked("pry", -1, true);
    c.windows.SetMenuChecked("pry3", -1, false);
    c.windows.SetMenuCaption("pry3", -1, "Show-&All");
  } else {
    c.windows.SetMenuChecked("pry3", -1, true);
    c.windows.SetMenuCaption("pry3", -1, "Hide-&All");
    c.windows.SetMenuChecked("pry", -1, false);
  }
  LabelsSwitch(c);
}

void Show3DSwitch(ShellContext& c) {
  // The caption is the state: any text but exactly "Hide &3D" counts as hidden, so the next click
  // shows the model.
  if (c.windows.MenuCaption("show3d") != "Hide &3D") {
    // The model is drawn before its mesh is made visible.
    c.fitting().Draw3D();
    c.viewer().SetMeshVisible(4, true);
    c.windows.SetMenuCaption("show3d", -1, "Hide &3D");
    Refresh(c);
  } else {
    c.viewer().SetMeshVisible(4, false);
    c.windows.SetMenuCaption("show3d", -1, "Show &3D");
  }
  c.viewer().RedrawPlans3D();
}

void ImagesSwitch(ShellContext& c) {
  SharedState& s = c.s;
  // Any caption but "Hide &Images" means the images are off and this click brings them back.
  if (c.windows.MenuCaption("showim") != "Hide &Images") {
    c.windows.SetMenuCaption("showim", -1, "Hide &Images");
    s.acq.ImagesHidden = false;
    // With FrameFrozen 0 the main picture's file is cleared; otherwise stored frame 0 is put back.
    if (s.shell.FrameFrozen == 0) {
      c.windows.SetMainPictureFile("");
    } else {
      c.devices.ShowStoredFrame(0);
    }
    s.shell.ViewRotZ = 0;
  } else {
    c.windows.SetMenuCaption("showim", -1, "Show &Images");
    // If the blank picture's path cannot be resolved, an empty file name is passed in its place.
    auto blank = c.paths.Resolve("blank.bmp");
    c.windows.SetMainPictureFile(blank ? blank->string() : "");
    s.acq.ImagesHidden = true;
  }
  Refresh(c);
  c.viewer().RedrawPlans3D();
}

void MarkingSwitch(ShellContext& c) {
  // The designed caption "Hide Ma&rking" is not "Hide &Marking": the first
  // click shows the marking.
  if (c.windows.MenuCaption("showmark") != "Hide &Marking") {
    c.viewer().SetMeshVisible(3, true);
    c.windows.SetMenuCaption("showmark", -1, "Hide &Marking");
  } else {
    c.viewer().SetMeshVisible(3, false);
    c.windows.SetMenuCaption("showmark", -1, "Show &Marking");
  }
  c.viewer().RedrawPlans3D();
}

// Turning the new graph on shows plan 0 alone, as mesh 1; turning it off hides both plans, clears
// both plan marks and empties the picture. ClearBeforeOverlay runs opposite to the check mark.
void NewGraphSwitch(ShellContext& c) {
  const bool on = !c.windows.MenuChecked("newwd");
  c.windows.SetMenuChecked("newwd", -1, on);
  c.s.shell.ClearBeforeOverlay = on ? 0 : 1;
  if (!on) {
    c.viewer().SetMeshVisible(1, false);
    c.viewer().SetMeshVisible(2, false);
    c.windows.SetMenuChecked("plnu1", 0, false);
    c.windows.SetMenuChecked("plnu1", 1, false);
    c.windows.ClearMainPicture();
  } else {
    c.viewer().SetMeshVisible(1, true);
    c.windows.SetMenuChecked("plnu1", 0, true);
  }
  c.windows.RepaintMain();
}

// Plan n is drawn as mesh n + 1, so plan 1 switches mesh 2.
void PlanSwitch(ShellContext& c, int plan) {
  if (c.windows.MenuChecked("plnu1", plan)) {
    c.windows.SetMenuChecked("plnu1", plan, false);
    c.viewer().SetMeshVisible(plan + 1, false);
    // The current plan must not stay the hidden one, so the key is sent, but only after the mark
    // and the mesh are off. Hiding a plan that is not current sends nothing.
    if (plan == c.s.CurrentPlan) c.dispatcher().CharKeyCommand('.');  // to the other plan
  } else {
    c.windows.SetMenuChecked("plnu1", plan, true);
    c.viewer().SetMeshVisible(plan + 1, true);
  }
  c.windows.RepaintMain();
}

// Splits the stone and stores the cut line. The answer is true only if both worked, which
// SplitThenExport needs before it makes a path from that line.
bool SplitCommand(ShellContext& c) {
  const Status split = c.fitting().split();
  // A failed split keeps the last cut line and its layer as they were.
  bool stored = false;
  if (split) {
    stored = c.viewer().StoreCutLine().ok();
    c.viewer().SetMeshVisible(3, c.windows.MenuCaption("showmark") == "Hide &Marking");
    // The 3D model is drawn again only while it is being shown.
    if (c.windows.MenuCaption("show3d") == "Hide &3D") c.fitting().Draw3D();
    // After a good split the marking is shown whatever its state was, and the caption is set to
    // match so that the next click on the item hides it.
    c.viewer().SetMeshVisible(3, true);
    c.windows.SetMenuCaption("showmark", -1, "Hide &Marking");
  }
  // The views, labels and tool bar are brought up to date after a failed split as well.
  Refresh(c);
  c.viewer().RedrawPlans3D();
  // Each label in main14 follows the enabled state of the "split1" item with the same index.
  for (int i = 0; i < 8; ++i) c.windows.SetLabelVisible("main14", "Label1", i, c.windows.MenuEnabled("split1", i));
  c.windows.RefreshToolBar();
  return split.ok() && stored;
}

void ViewerOption(ShellContext& c, const MenuItemDef& item) {
  ShellWindows& w = c.windows;
  const std::string& name = item.name;
  bool checked = w.MenuChecked(name, item.index);
  // These two are plain switches. Items that fit neither branch keep their mark, and its present
  // state is passed on.
  if (name == "mnuLight" || name == "mnuDrawModeOption") {
    checked = !checked;
    w.SetMenuChecked(name, item.index, checked);
  } else if (name == "mnuDrawStyleOption") {
    // The draw styles exclude one another. The mark of the present mode is cleared before the new
    // one is set, so choosing the same mode again leaves it checked.
    w.SetMenuChecked(name, c.viewer().RenderMode(c.s.viewer3d.CurrentCamera), false);
    w.SetMenuChecked(name, item.index, true);
    checked = true;
  }
  c.viewer().ViewOption(name, item.index, checked);
  w.RepaintMain();
}

void ResizeMain(ShellContext& c) {
  SharedState& s = c.s;
  ShellWindows& w = c.windows;
  const bool minimized = w.Minimized("main1");
  // Locked settings hold the main window at the layout file's place. Putting
  // it back raises one more resize, which finds it in place.
  if (!minimized && !Unlocked(c) && s.shell.MainPlaceStored) {
    // The order is left, width, top, height.
    const WindowPlace stored{s.shell.MainLeft, s.shell.MainWidth, s.shell.MainTop, s.shell.MainHeight};
    if (w.Place("main1") != stored) {
      w.SetPlace("main1", stored);
      c.dispatcher().CharKeyCommand(kRefreshKey);
    }
  }
  const auto& cal = s.shell.calibration;
  w.PlaceMainPicture(cal.CaptureOffsetX, cal.CaptureOffsetY, cal.CaptureWidth, cal.CaptureHeight);
  std::vector<const char*> tools = {"main11", "main12", "main13", "main14", "Main15"};
  // The bruting window follows the main window only on a bruting machine.
  if (s.shell.settings.BruterMachine == 1) tools.push_back("main16");
  for (const char* t : tools) {
    // Windows not loaded are skipped, so that a resize touches only those already there.
    if (!w.IsLoaded(t)) continue;
    // The tool windows go down with the main window. When it comes back only minimized ones are
    // restored, and a window in its normal state is left as it is.
    if (minimized) {
      w.SetMinimized(t);
    } else if (w.Minimized(t)) {
      w.SetNormal(t);
    }
  }
  w.PlaceWeightLabel();
}

// Decides on each repaint whether the plan meshes are still good, and redraws them if they are to
// be seen.
void RepaintMain(ShellContext& c) {
  SharedState& s = c.s;
  if (s.shell.SideView == 1 && s.shell.PhotoMode == 1) c.devices.ShowFrameAtAngle();
  const int16_t mode = s.shell.EditMode;
  // The meshes count as stale in edit modes 2 to 6, 8, 13 and 14, and as long as none has been
  // painted. In mode 7, for example, they stay valid from the second repaint on.
  const bool stale = (mode >= 2 && mode <= 6) || mode == 8 || mode == 13 || mode == 14 || s.shell.MeshesPainted == 0;
  s.viewer3d.PlanMeshValid = stale ? 0 : 1;
  // This is set only after the test above, which needs the old value to recognise the first paint.
  s.shell.MeshesPainted = 1;
  // The current plan's mesh number is one more than the plan's.
  if (c.viewer().MeshVisible(s.CurrentPlan + 1) || s.shell.NewGraphOnly == 0) c.viewer().RedrawPlans3D();
}

void Timer1Tick(ShellContext& c) {
  if (c.s.shell.LongRunDepth > 0) return;  // a later tick starts it
  // Homing starts only on a marking machine and only from state 0; in other states the tick does
  // nothing.
  if (c.s.acq.MarkingMachine == 1 && c.s.machine.HomingState == 0) c.machine().HomeAxes();
}

void Timer2Tick(ShellContext& c) {
  // The angle sensor is not read by this timer while the bruting machine is running.
  if (c.s.shell.settings.BruterMachine == 1 && c.s.machine.BruterRunning == 1) return;
  ReadAngleSensor(c);
}

void Timer4Tick(ShellContext& c) { c.machine().BruterCycle(); }

// Gives the path of a file in the program's folder, or an empty string if it is not found. With
// abort set, the user is told and the program's exit is begun, but the function still returns, so
// the caller has to handle the empty string either way.
std::string OpenProgramFile(ShellContext& c, std::string_view file_name, bool abort) {
  std::string legacy = PathLayer::AppPath();
  // The separator is added only if missing, so that a program path such as a drive's root does not
  // get two.
  if (legacy.empty() || legacy.back() != '\\') legacy += '\\';
  legacy += file_name;
  if (auto path = c.paths.Find(legacy)) return path->string();
  if (abort) {
    // Find has given nothing, so the path is resolved just to name it in the message; failing
    // that, the legacy spelling is shown.
    auto path = c.paths.Resolve(legacy);
    c.op.Message({std::string(kFileNotFoundAborting) + "\n\n" + (path ? path->string() : legacy), "Error",
                  Buttons::Ok, Icon::Critical, 1});
    ExitProgram(c);
  }
  return "";
}

void OpenWithShell(ShellContext& c, const std::string& path_or_url) { c.desktop.OpenWithShell(path_or_url); }

std::string HelpPagePath(ShellContext& c) {
  // The path is given in the legacy form and turned into the station's own; an empty string comes
  // back if it cannot be resolved.
  auto path = c.paths.Resolve("\\help\\index.htm");
  return path ? path->string() : "";
}

}  // namespace dorva::shell::menus
