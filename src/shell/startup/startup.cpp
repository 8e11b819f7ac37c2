#include "shell/startup/startup.h"

#include <exception>
#include <filesystem>
#include <vector>
#include <stdexcept>
#include <string>

#include "acquisition/machine_io.h"
#include "machine/marking_files.h"
#include "platform/operator/gathering_operator.h"
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/list_file.h"
#include "platform/runtime/vb_text.h"
#include "shell/startup/layout_restore.h"
#include "shell/startup/main1_load.h"

namespace dorva::shell {

std::optional<int32_t> PortBaseOf(std::string_view first_item) {
  const std::string item = vb::Trim(first_item);
  if (item.empty()) return std::nullopt;
  const bool hex = item.size() > 2 && item[0] == '&' && (item[1] == 'H' || item[1] == 'h');
  if (!hex && !(item[0] >= '0' && item[0] <= '9')) return std::nullopt;
  const double v = vb::Val(item);
  if (!(v >= 1 && v <= 65535) || v != static_cast<double>(static_cast<int32_t>(v))) return std::nullopt;
  return static_cast<int32_t>(v);
}

uint8_t LaserOffLatch(uint8_t latch, int16_t laser_inverted) {
  latch = static_cast<uint8_t>(latch & 191);
  if (laser_inverted != 0) latch = static_cast<uint8_t>(latch | 64);
  return latch;
}

void ChooseMachinePort(ShellContext& c) {
  AcquisitionState& a = c.s.acq;
  a.UseParallelPort = 0;
  auto path = c.paths.Find(kHardwareFile);
  if (!path) return;
  Result<vb::ListReader> in = vb::ListReader::Open(*path);
  Result<std::string> first = in ? in->ReadString() : Result<std::string>(in.error());
  std::optional<int32_t> base = first ? PortBaseOf(*first) : std::nullopt;
  if (!base) {
    // Never write to an address nobody named.
    c.op.Tell(kBadHardwareFile, "Machine port", Icon::Exclamation);
    return;
  }
  a.UseParallelPort = 1;
  a.PortBase = *base;
}

namespace {

bool Ended(const ShellContext& c) { return c.s.shell.ProgramEnding; }

void ReadSettingsRecords(ShellContext& c) {
  for (const char* window : {"CLRS", "form1", "rec2", "clas", "mxmn1", "pet0"}) {
    if (std::string_view(window) != "mxmn1") {
      c.s.CurrentPlan = 0;
      c.s.plan.ShapeType[0] = 1;  // the per-shape tables of the round brilliant
    }
    c.settings.LoadAndUnload(window);
    if (Ended(c)) return;
  }
}

void ReadMarkingPosition(ShellContext& c) {
  MachineState& m = c.s.machine;
  m.HomedHeight = -5000;
  m.SpindleDegree = 0;
  m.HeadHeight = -5000;
  m.HeadFocus = 5000;
  if (c.s.acq.MarkingMachine != 1 || !c.paths.Exists(machine::kMarkingPositionFile)) return;
  // The program writes six values; the head's place is the first four.
  const int taken = machine::ReadMarkingPositionFile(c.paths, m);
  if (taken >= 4) return;
  c.op.Tell("\"" + std::string(machine::kMarkingPositionFile) + "\" " +
                (taken < 0 ? std::string("cannot be read; the marking head starts from its start values.")
                           : "holds " + std::to_string(taken) +
                                 " of the 4 values of the marking head's place; the others keep their start values, "
                                 "and the file is written anew at exit."),
            "Marking position", Icon::Exclamation);
}

}  // namespace

namespace {

// A save cut off before its rename (the program killed) leaves its new
// file under a hidden name; the file it was to replace is untouched.
void RemoveUnfinishedSaveFiles(ShellContext& c) {
  if (c.paths.station().empty()) return;
  const std::vector<std::filesystem::path> removed = RemoveUnfinishedSaves(c.paths.station());
  if (removed.empty()) return;
  std::string list;
  for (const auto& p : removed) list += "\r\n" + p.string();
  c.op.Tell("A save that did not finish (the program was stopped during it) left these files; they are removed, "
            "and the files they were to replace keep what they held before:" + list,
            "Dorva", Icon::Information);
}

bool RunMainSteps(ShellContext& c) {
  SharedState& s = c.s;
  RemoveUnfinishedSaveFiles(c);
  s.shell.StartupUnlock = true;                                   // 1
  ChooseMachinePort(c);                                           // 2
  c.machine().SetMarkingDefaults();                               // 3
  s.machine.SpindleDegree = s.machine.HeadHeight = s.machine.HeadFocus = 0;  // 4
  s.acq.MarkingMachine = c.paths.Exists(machine::kMarkingParameterFile) ? 1 : 0;  // 5
  // The laser's polarity must be known before the first output byte.
  if (s.acq.MarkingMachine == 1) {
    (void)machine::ReadMarkingParameterFile(c.paths, s.machine);
    machine::DeriveDegreeSteps(s);
  }
  acquisition::CheckPortHardware(s, c.op);  // a marking board needs a named parallel port
  s.acq.OutputLatch = LaserOffLatch(s.acq.OutputLatch, s.machine.LaserInverted);  // 6
  for (int i = 0; i < 3; ++i) c.devices.WritePortByte(s.acq.OutputLatch);
  ReadSettingsRecords(c);                                         // 7 (main1 loads here)
  if (Ended(c)) return false;
  if (s.shell.settings.OverlayCaptureMode == 0) c.devices.OpenCaptureWindow();  // 8
  c.devices.SetCardBrightness(s.shell.calibration.LiveBrightness);  // 9
  c.devices.SetCardContrast(s.shell.calibration.LiveContrast);
  RestoreLayout(c);                                               // 10
  c.windows.PlaceWeightLabel();                                   // 11
  if (s.shell.settings.Mapping3DOff == 0) {                       // 12
    c.fitting().Show();
  } else {
    c.windows.SetMenuVisible("mapou1", -1, false);
    c.windows.SetMenuVisible("map3d", -1, false);
  }
  s.shell.StartupUnlock = true;                                   // 13
  if (s.acq.MarkingMachine == 1) c.machine().LoadMarkingParameters();  // 14
  ReadMarkingPosition(c);                                         // 15
  machine::DeriveDegreeSteps(s);                                  // 16
  c.machine().ParkMotor();                                        // 17
  if (!s.shell.MainPlaceStored) c.windows.SetPlace("main1", BuiltInPlace("main1"));  // 18
  c.windows.SetVisible("main1", true);
  if (Ended(c)) return false;
  c.settings.EndStartupUnlock();                                  // 19
  s.shell.StartupDone = true;
  return true;
}

}  // namespace

bool RunMain(ShellContext& c) {
  // What start-up finds wrong is told in one box when it is through, not
  // a box per file and table.
  GatheringOperator* gather = dynamic_cast<GatheringOperator*>(&c.op);
  struct Tell {
    GatheringOperator* to;
    ~Tell() {
      if (to) to->End();
    }
  } tell{gather};
  if (gather) gather->Begin();
  std::string why;
  try {
    return RunMainSteps(c);
  } catch (const std::logic_error&) {
    throw;  // a fault of the program itself (an unscripted prompt in a test) goes through
  } catch (const std::exception& e) {
    why = e.what();
  }
  // A station file no step expected must not take the program down unseen:
  // say what happened and end as an early shutdown does.
  c.op.Tell(std::string(kStartupFailed) + why, "Dorva", Icon::Critical);
  if (gather) gather->End();
  RunShutdown(c);
  return false;
}

}  // namespace dorva::shell
