/*
 * Turns the main settings record into the shell's settings. ApplyMainSettingsValues copies the
 * slots, limits a few of them and then lets the machine modes override others, in a fixed order.
 * The editor's ApplyOnUnload runs it on the buffer, saves the record and opens the angle reader
 * when a port is set. ImplausibleRecord looks at the colours and main switches of a record and
 * gives a reason when one is out of range.
 */
#include "shell/settings/main_settings.h"

#include <algorithm>

namespace dorva::settings {

namespace {

void Colour(int16_t slot, int16_t& value) {
  // A number outside 0..15 leaves the colour in force before, so 16 changes nothing.
  if (slot >= 0 && slot <= 15) value = slot;
}

}  // namespace

void ApplyMainSettingsValues(const vb::Int16Slots& s, MainSettingsValues& v) {
  Colour(s[0], v.FirstPlanColour);
  Colour(s[1], v.SecondPlanColour);
  Colour(s[2], v.OutlineColour);
  Colour(s[3], v.ParamForeColour);
  Colour(s[4], v.ParamBackColour);
  Colour(s[5], v.WeightForeColour);
  Colour(s[6], v.WeightBackColour);
  Colour(s[7], v.SelectColour);
  Colour(s[8], v.AxisColour);
  v.SerialStep = s[11];
  Colour(s[12], v.LeftCornerForeColour);
  Colour(s[13], v.LeftCornerBackColour);
  v.DualCamera = s[14];
  v.XLock = s[15];
  v.ShowMeasuredFrame = s[16];
  v.KeepPlanAxis = s[17];
  v.ShowLevelLines = s[18];
  v.CentreLock = s[20];
  v.GuideStyle = s[21];
  v.HiddenLineStyle = s[22];
  v.AllowTableSave = s[24];
  v.DrawScannedRows = s[25];
  v.AutoSerial = s[26];
  v.BaseRowStyle = s[27];
  v.Motor1Reversed = s[28];
  // The slot counts in tens. The product needs 32 bits: 4000 gives 40000, more than a 16-bit value
  // can hold.
  v.MinStoneWidth = static_cast<int32_t>(s[29]) * 10;
  v.BruterMachine = s[31];
  v.OverlayCaptureMode = s[32];
  v.FancyBruter = s[33];
  v.OracleOnSave = s[34];
  v.Print1Report = s[35];
  v.LotEntryRequired = s[36];
  v.Print2Report = s[37];
  v.SubStepPower = s[38];
  v.FancyCentering = s[39];
  v.SecondPiece = s[40];
  v.BruterPixelLimit = s[41];
  v.UseDataFolder = s[42];
  v.CheckBand = s[43];
  v.AskBeforeSave = s[44];
  v.DontSave = s[45];
  v.ReportDestination = s[46];
  v.DoublePhoto = s[47];
  v.OldEdgeScan = s[49];
  v.CaptureTopView = s[50];
  v.ReportSizePercent = s[51];
  v.NoFileNameEntry = s[52];
  v.MeasureOffsetBot = s[54];
  v.MeasureOffsetTop = s[55];
  v.MeasureOffsetCrownHeight = s[56];
  v.MeasureOffsetGirdle = s[57];
  v.HeightAllowance = s[58];
  ShapeGirdleAllowances& g = v.ShapeGirdleAllowance;
  g.Round = s[61];
  g.Marquise = s[62];
  g.Pear = s[63];
  g.Oval = s[64];
  g.Heart = s[65];
  g.Princess = s[66];
  g.Baguette = s[67];
  v.StopAtSeventhTurn = s[68];
  v.ReportDateToday = s[69];
  v.FancyDouble = s[70];
  v.OutlineReports = s[71];
  g.Emerald = s[72];
  g.Triangle = static_cast<float>(s[73]);
  v.WithRealPhotos = s[74];
  g.Radiant = s[75];
  v.Map3dFitMethod = s[76];
  v.Mapping3DOff = s[77];
  v.StraightFit = s[78];
  v.GirdleLowerPercent = s[79];
  v.SizeAllowance = s[80];
  v.DepthFromMeasure = s[81];
  g.Trilliant = s[82];
  v.ReducedDiameterPercent = s[83];
  g.SqrRad = s[84];
  v.SixteenFacetReport = s[85];
  v.RingPhotoCount = s[86];
  v.TableFromMeasure = s[87];
  v.PavilionFromDepth = s[88];
  v.JKeyWidestRow = s[89];
  v.AngleReaderPort = s[90];
  v.MeasureOffsetTable = 0;  // whatever slot 59 holds

  // A lower limit only: 0 becomes 5, while 12 stays 12.
  if (v.CheckBand < 5) v.CheckBand = 5;
  // Report numbers outside 0..23 are reset to 0, not moved to the nearest limit, so 24 gives 0.
  if (v.Print1Report < 0 || v.Print1Report > 23) v.Print1Report = 0;
  if (v.Print2Report < 0 || v.Print2Report > 23) v.Print2Report = 0;

  // Machine modes, each rule on what the rules before it left.
  if (v.BruterMachine == 1) {
    v.DualCamera = 0;
    v.Mapping3DOff = 1;
    // The direction is flipped from the value just copied out of slot 28, so applying the same
    // record twice gives the same result. Any non-zero value counts as reversed and becomes 0.
    v.Motor1Reversed = v.Motor1Reversed == 0 ? 1 : 0;
  }
  // Comes after the bruter rule and overrides its DualCamera and Mapping3DOff. Setting
  // BruterMachine here does not run that rule, so the motor is flipped only if slot 31 itself was
  // 1.
  if (v.FancyBruter == 1) {
    v.KeepPlanAxis = 0;
    v.DualCamera = 1;
    v.Mapping3DOff = 0;
    v.BruterMachine = 1;
  }
  // The last rule wins over both others on BruterMachine. It sets FancyBruter too late for the
  // rule above to run, so Mapping3DOff keeps what it had before.
  if (v.FancyCentering == 1) {
    v.KeepPlanAxis = 0;
    v.DualCamera = 1;
    v.BruterMachine = 0;
    v.FancyBruter = 1;
  }

  // The blanks stand for no folder; OpenDataFiles trims the prefix before putting it in front of a
  // file name.
  v.LanFolderPrefix = s[23] != 0 ? "\\co\\" : "    ";
}

std::optional<std::string> MainSettingsEditor::ImplausibleRecord(const vb::Bytes& record) const {
  // Slots that a short record lacks read as 0, which is a valid colour and a valid switch, so this
  // check does not refuse a record for being short.
  vb::Bytes padded(vb::kInt16RecordLength, 0);
  std::copy_n(record.begin(), std::min(record.size(), padded.size()), padded.begin());
  const vb::Int16Slots s = vb::UnpackInt16Slots(padded);
  // These are the slots that ApplyMainSettingsValues passes to Colour; a colour added there
  // belongs in this list as well.
  for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13}) {
    const int v = s[static_cast<std::size_t>(slot)];
    if (v < 0 || v > 15)
      return "holds the colour " + std::to_string(v) + " in field " + std::to_string(slot + 1) + " (colours are 0..15)";
  }
  // The switches of the machine modes and the LAN folder.
  for (int slot : {14, 23, 31, 32, 33, 39, 77}) {
    // A value such as 2 would be read two ways: the mode rules compare with 1 and would take it as
    // off, while the LAN folder tests for non-zero and would take it as on. The message counts
    // fields from 1, so slot 14 is told as field 15.
    const int v = s[static_cast<std::size_t>(slot)];
    if (v != 0 && v != 1)
      return "holds " + std::to_string(v) + " in field " + std::to_string(slot + 1) + " (a switch is 0 or 1)";
  }
  return std::nullopt;
}

const EditorLayout& MainSettingsEditor::Layout() {
  static const EditorLayout layout{"CLRS", " Color-Selections & Main Setting File", RecordKind::kInt16,
                                   vb::kInt16RecordLength, vb::kInt16RecordLength, vb::kInt16RecordLength,
                                   kMainSettingsBoxes, 0};
  return layout;
}

MainSettingsEditor::MainSettingsEditor(SettingsContext& ctx) : SettingsEditor(ctx, Layout()) {}

void MainSettingsEditor::ApplyOnUnload() {
  BoxesIntoBuffer();
  // The mode rules change the values and not the buffer, so the saved record keeps the switches as
  // entered and the rules start from them again next time.
  ApplyMainSettingsValues(Int16Buffer(), ctx_.state.shell.settings);
  (void)SaveCurrentRecord();
  const int16_t port = ctx_.state.shell.settings.AngleReaderPort;
  // Reached only with a port above 0; zero or a negative number means that no reader is opened.
  if (port > 0) ctx_.services.OpenAngleReader(port);
}

}  // namespace dorva::settings
