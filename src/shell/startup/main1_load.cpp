#include "shell/startup/main1_load.h"

#include <cstdio>
#include <string>

#include "planning/name_files.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/list_file.h"
#include "platform/runtime/palette.h"
#include "platform/runtime/step_guard.h"
#include "platform/runtime/vb_text.h"
#include "shell/startup/angle_reader.h"
#include "shell/menus/menu_actions.h"
#include "shell/startup/startup.h"

namespace dorva::shell {

DisplayFlags ParseDisplayFlags(std::string_view bytes) {
  DisplayFlags f;
  vb::ListReader in{std::string(bytes)};
  std::optional<double>* slots[] = {&f.debug, &f.labels, &f.unused};
  for (auto* slot : slots) {
    Result<double> v = in.ReadNumber();
    if (!v) break;
    *slot = *v;
  }
  return f;
}

std::string DateLabel(int day, int month, int year) {
  char text[24];
  std::snprintf(text, sizeof text, "  %02d/%02d/%04d", day, month, year);
  return text;
}

void PutOutputsAtRest(ShellContext& c) {
  SharedState& s = c.s;
  s.acq.OutputLatch = LaserOffLatch(0, s.machine.LaserInverted);
  s.acq.VacuumOff = 0;
  s.acq.OutputLatch = static_cast<uint8_t>(s.acq.OutputLatch & 223);  // vacuum on
  for (int i = 0; i < 2; ++i) {
    c.devices.DelayLoop(s.shell.calibration.StepDelay);
    c.devices.WriteOutputState();
  }
  s.acq.LaserOff = 1;
}

namespace {

void ColourParameterWindow(ShellContext& c) {
  ShellWindows& w = c.windows;
  const auto blue = static_cast<int32_t>(vb::QBColor(1)), white = static_cast<int32_t>(vb::QBColor(15));
  for (int i = 1; i <= 17; ++i) {
    w.SetLabelColours("main11", "Label1", i, blue, -1);
    w.SetLabelColours("main11", "Label2", i, white, -1);
  }
  for (int i = 1; i <= 8; ++i) w.SetLabelColours("main11", "Label3", i, white, -1);
  for (int i = 0; i <= 15; ++i) {
    w.SetLabelColours("main11", "Lab1", i, white, -1);
    w.SetLabelVisible("main11", "Lab1", i, false);
  }
}

void ReadSettingsAgain(ShellContext& c) {
  c.settings.LoadAndUnload("CLRS");
  c.machine().HideBruterLamps();
  c.s.machine.RunStartTime = c.machine().SecondsOfDay();
  for (const char* window : {"form1", "rec2", "clas", "set0", "crit", "mxmn1", "passw"})
    c.settings.LoadAndUnload(window);
  c.s.records.RecordLength = 1608;
  c.settings.LoadAndUnload("filldef");
}

// False when the device did not open: the window unloads itself.
bool OpenOverlay(ShellContext& c) {
  if (c.s.shell.settings.OverlayCaptureMode != 1) return true;
  const std::string reply =
      c.devices.SendMciCommand("open overlay alias vb style child parent " + std::to_string(c.windows.MainHandle()));
  if (reply == "ERR") {
    c.windows.Unload("main1");
    return false;
  }
  c.devices.SendMciCommand("set vb memory buffer format to rgb");
  return true;
}

void SetMachineMode(ShellContext& c) {
  SharedState& s = c.s;
  auto& v = s.shell.settings;
  ShellWindows& w = c.windows;
  const auto cur = static_cast<std::size_t>(s.CurrentPlan < 0 || s.CurrentPlan > 3 ? 0 : s.CurrentPlan);
  if (v.BruterMachine == 0) {
    c.dispatcher().CharKeyCommand(' ');
    std::string title = kPlanningTitle;
    if (v.KeepPlanAxis == 1) title = kCenteringTitle;
    if (v.DualCamera == 0) title = kAnalyserTitle;
    w.SetCaption("main1", title);
    w.SetMenuEnabled("mdrs", -1, true);
    w.SetMenuEnabled("mdrs1", -1, false);
    for (int i = 0; i <= 3; ++i) w.SetLabelVisible("main16", "Label13", i, false);
  }
  if (v.BruterMachine == 1) {
    w.SetCaption("main1", kBruterTitle);
    w.SetMenuEnabled("mdrs", -1, false);
    w.SetMenuEnabled("mdrs1", -1, true);
    v.DualCamera = 0;
    w.SetTimerEnabled(4, true);
    w.SetLabelVisible("main16", "Label13", 3, false);
    s.plan.TopX[cur] = s.shell.calibration.TopAxisX;
    s.plan.TopY[cur] = s.shell.calibration.TopAxisY;
    s.plan.SideX[cur] = s.shell.calibration.SideAxisX;
    s.shell.ViewScale = 1;
    s.plan.RotationX[cur] = s.plan.RotationY[cur] = s.plan.RotationZ[cur] = 0;
    c.machine().StopBruter(1);
  }
  auto fancy = [&](const char* title, double rotation_y) {
    w.SetCaption("main1", title);
    w.SetMenuEnabled("mdrs", -1, false);
    w.SetMenuEnabled("mdrs1", -1, true);
    v.KeepPlanAxis = 0;
    v.DualCamera = 1;
    s.plan.ShapeType[0] = 2;  // Marquise
    s.plan.RotationY[cur] = rotation_y;
    menus::DebugSwitch(c);
  };
  if (v.FancyBruter == 1) fancy(kFancyBruterTitle, 90);
  if (v.FancyCentering == 1) fancy(kFancyCenteringTitle, 0);
}

void ReadDisplayFlags(ShellContext& c) {
  auto path = c.paths.Find(kDisplayFlagsFile);
  if (path) {
    Result<vb::Bytes> bytes = vb::ReadWholeFile(*path);
    if (bytes) {
      const DisplayFlags f = ParseDisplayFlags(std::string(bytes->begin(), bytes->end()));
      if (f.debug) c.windows.SetMenuChecked("debgg", -1, *f.debug == 0);
      if (f.labels) c.windows.SetMenuChecked("pry", -1, *f.labels == 0);
    }
  }
  menus::LabelsSwitch(c);
}

void SetUpScene(ShellContext& c) {
  SharedState& s = c.s;
  viewer3d::ViewerServices& v = c.viewer();
  s.shell.DrawStyle = 0;
  v.InitScene();
  c.windows.SetMainPictureBack(0xFF00FF);  // magenta, borderless
  s.viewer3d.CurrentCamera = static_cast<int16_t>(v.CreateCamera());
  v.SetOrthoScale(s.viewer3d.CurrentCamera, 1);
  v.SetRenderMode(s.viewer3d.CurrentCamera, 0);
  s.viewer3d.CurrentLight = static_cast<int16_t>(v.CreateLight());
  c.windows.SetMenuChecked("mnuLight", -1, true);
  s.viewer3d.ViewSceneWidth = s.shell.calibration.CaptureWidth;
  v.SetOrthographic(1, true);
}

// A model named on the command line is shown only until the plan models
// replace the scene (as before).
void CommandLineModel(ShellContext& c) {
  if (c.command_line.empty()) return;
  const std::string& arg = c.command_line.front();
  const std::string tail = vb::LCase(vb::Right(arg, 3));
  if (tail == "dex") {
    c.viewer().LoadMeshFile(arg);
    c.viewer().CenterMesh(c.s.viewer3d.CurrentMesh);
  } else if (tail == "3ds") {
    c.viewer().Load3DS(arg);
    c.viewer().SetAllFaceColors(viewer3d::ColorToRGB(0xFFFFFF), 0.5);
  }
}

void BuildPlanMeshes(ShellContext& c) {
  viewer3d::ViewerServices& v = c.viewer();
  v.DeleteAllExcept(0, c.s.viewer3d.CurrentCamera, c.s.viewer3d.CurrentLight);
  v.AddPlanMesh();
  v.AddPlanMesh();
  if (c.s.shell.settings.Mapping3DOff == 0) {
    // The last mesh made stays CurrentMesh, which the colour commands colour.
    c.s.viewer3d.CurrentMesh = static_cast<int16_t>(v.CreateMesh(1000, 0));  // cut-line points
    c.s.viewer3d.CurrentMesh = static_cast<int16_t>(v.CreateMesh(5000, 0));  // rough outlines
  }
  for (int m = 1; m <= 5; ++m) v.SetMeshVisible(m, false);
  v.SetMeshVisible(1, true);
}

void OpenAngleReader(ShellContext& c) { OpenAngleSensor(c, c.s.shell.settings.AngleReaderPort); }

}  // namespace

bool RunMain1Load(ShellContext& c) {
  SharedState& s = c.s;
  ErrorReporter skip(c.op);
  auto step = [&](const char* key, auto&& fn) { RunStep(skip, key, fn); };

  step("1", [&] { c.paths.ChDirProgramFolder(); });
  step("2", [&] {
    s.acq.Motor1Energized = 0;
    ApplyRepeatedStartValues(s);
  });
  step("3", [&] {
    c.settings.LoadAndUnload("CLRS");
    c.settings.LoadAndUnload("form1");
  });
  step("4", [&] { ColourParameterWindow(c); });
  step("5", [&] {
    // Positions come from the designed drawing area: the load runs before
    // the layout is restored.
    ApplyPlanDefaults(s, c.windows.MainScaleWidth(), c.windows.MainScaleHeight());
    s.records.RoughWeight = 1;
    s.records.Kapan.clear();
    s.records.Packet.clear();
    s.records.Serial = 1;
  });
  step("6", [&] {
    FillNameTables(s.planning);
    ReadClassNamesFile(s.planning, c.paths);
    ReadIdealFile(s.planning, c.paths);
  });
  step("7", [&] { FollowBaseRow(s.plan); });
  step("8", [&] { ReadSettingsAgain(c); });
  bool overlay = true;
  step("9", [&] { overlay = OpenOverlay(c); });
  if (!overlay || s.shell.ProgramEnding) return false;
  step("11", [&] {
    c.devices.DelayLoop(10);
    c.dispatcher().CharKeyCommand('E');
    c.devices.DelayLoop(10);
    c.dispatcher().CharKeyCommand('E');
  });
  step("12", [&] { PutOutputsAtRest(c); });
  step("13", [&] { SetMachineMode(c); });
  step("14", [&] {
    c.records().OpenStoneFile();
    c.viewer().ActivatePlanShape();
  });
  step("15", [&] { ReadDisplayFlags(c); });
  step("16", [&] {
    const vb::DateTime now = vb::Now();
    c.windows.SetLabelCaption("main11", "llb2", 0, DateLabel(now.day, now.month, now.year));
  });
  step("17", [&] { c.dispatcher().CharKeyCommand(kRefreshKey); });
  step("18", [&] {
    c.records().ReadEntryFields();
    s.records.CurrentRecord = s.records.RecordCount;
    c.records().ShowEntryRecordNumber(s.records.RecordCount);
    c.records().ShowEntryFileName(s.records.DataFileName);
    if (s.shell.settings.LotEntryRequired == 0) c.records().GotoRecord();
  });
  step("19", [&] { c.devices.ResumeLiveVideo(); });
  step("20", [&] { SetUpScene(c); });
  step("21", [&] { CommandLineModel(c); });
  step("22", [&] { BuildPlanMeshes(c); });
  step("24", [&] {
    s.shell.calibration.SideAxisY = s.shell.calibration.CaptureHeight * 0.5;
    const int16_t colour = s.shell.settings.FirstPlanColour;
    s.shell.PickedColour = static_cast<int32_t>(vb::QBColor(colour >= 0 && colour <= 15 ? colour : 0));
    c.viewer().SetMeshColor(1, viewer3d::ColorToRGB(s.shell.PickedColour), 0.5);
  });
  step("25", [&] {
    c.windows.FocusMainPicture();
    s.acq.Motor1Energized = 0;
    c.devices.WriteOutputState();
  });
  step("26", [&] { OpenAngleReader(c); });
  return true;
}

}  // namespace dorva::shell
