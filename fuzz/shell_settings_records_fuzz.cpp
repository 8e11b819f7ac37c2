// The settings record files as start-up reads them: "CLRS", "PLN", "PLN2",
// the shape tables (clas, crit, mxmn1, set0, pet0) and "comp.cfg". The
// first byte picks the window, whether the tables may be saved, whether a
// station template stands by and whether the main settings send the data
// files to the LAN folder; the rest is the window's file.
//
// Whatever the file holds, the window's load and unload apply it without a
// question; the file it saves, loaded again, gives the same record and is
// saved as the same bytes; what was on disk before a save stays in
// "<name>.bak"; the data files that comp.cfg names stay in the station
// folder; a calibration no bench can have is told, the template's used and
// the file left as it was, as is any file start-up holds as bad.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/file_table.h"
#include "platform/runtime/path_layer.h"
#include "shell/settings/calibration.h"
#include "shell/settings/file_definition.h"
#include "shell/settings/settings_windows.h"
#include "shell/settings/shape_tables.h"

using namespace dorva;
using namespace dorva::settings;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<SettingsWindow, 9> kWindows = {
    SettingsWindow::CLRS, SettingsWindow::form1, SettingsWindow::rec2, SettingsWindow::clas,   SettingsWindow::crit,
    SettingsWindow::mxmn1, SettingsWindow::set0, SettingsWindow::pet0, SettingsWindow::filldef};

const fs::path& Station() {
  static const fs::path station = [] {
    fs::path p = FuzzFolder("settings") / "station";
    fs::create_directories(p);
    return p;
  }();
  return station;
}

// A station template with a calibration a bench can have.
constexpr int kTemplateWidth = 768;
const fs::path& TemplateFolder() {
  static const fs::path folder = [] {
    fs::path p = FuzzFolder("settings") / "template";
    fs::create_directories(p);
    vb::Int16Slots slots{};
    slots[0] = 100;  // pixels a mm
    slots[3] = 400;  // steps of an eighth turn
    slots[26] = kTemplateWidth;
    slots[27] = 576;
    const vb::Bytes record = vb::PackInt16Slots(slots);
    std::ofstream(p / "PLN", std::ios::binary)
        .write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    return p;
  }();
  return folder;
}

void ClearStation() {
  for (const fs::directory_entry& e : fs::directory_iterator(Station())) fs::remove_all(e.path());
}

Bytes ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& p, const Bytes& b) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

std::string FileNameOf(SettingsWindow w, const SharedState& s) {
  const int shape = s.plan.ShapeType[0];
  const std::string& prefix = s.shell.settings.LanFolderPrefix;
  switch (w) {
    case SettingsWindow::CLRS: return "CLRS";
    case SettingsWindow::form1: return "PLN";
    case SettingsWindow::rec2: return "PLN2";
    case SettingsWindow::clas: return ShapeTableFileName(TableKind::kClass, shape, prefix);
    case SettingsWindow::crit: return ShapeTableFileName(TableKind::kCritical, shape, prefix);
    case SettingsWindow::mxmn1: return ShapeTableFileName(TableKind::kMaxMin, shape, prefix);
    case SettingsWindow::set0: return ShapeTableFileName(TableKind::kStandards, shape, prefix);
    case SettingsWindow::pet0: return ShapeTableFileName(TableKind::kAutoPlan, shape, prefix);
    default: return "comp.cfg";
  }
}

struct Round {
  Bytes applied;  // the record as the unload applied it
  std::size_t messages = 0;
  bool held = false;  // found bad at start-up: the file is not to be written
  SharedState state = MakeStartState();
};

// One load and unload as start-up runs it, on a fresh workstation.
struct Options {
  bool table_saves = false;
  bool with_template = false;
  bool lan = false;
};

SharedState StartState(const Options& o) {
  SharedState s = MakeStartState();
  s.shell.settings.AllowTableSave = o.table_saves ? 1 : 0;
  s.shell.settings.LanFolderPrefix = o.lan ? "\\co\\" : "    ";
  return s;
}

void Run(SettingsWindow w, const Options& o, Round& r) {
  r.state = StartState(o);
  PathLayer paths(Station());
  vb::FileTable files;
  ScriptedOperator op;
  NoSettingsServices services;
  SettingsContext ctx{.state = r.state, .paths = paths, .files = files, .op = op, .services = services};
  if (o.with_template) ctx.template_folder = TemplateFolder();
  std::unique_ptr<SettingsEditor> editor = MakeSettingsEditor(w, ctx);
  editor->Load();
  FUZZ_CHECK(editor->has_record());
  editor->Unload();
  r.applied = editor->buffer();
  r.messages = op.shown().size();
  r.held = !ctx.held_files.empty();
  FUZZ_CHECK(files.open_count() == 0);

  // The main settings keep their colours on the palette and their bounds.
  const MainSettingsValues& v = r.state.shell.settings;
  for (int16_t colour : {v.FirstPlanColour, v.SecondPlanColour, v.OutlineColour, v.ParamForeColour,
                         v.ParamBackColour, v.WeightForeColour, v.WeightBackColour, v.SelectColour, v.AxisColour,
                         v.LeftCornerForeColour, v.LeftCornerBackColour})
    FUZZ_CHECK(colour >= 0 && colour <= 15);
  if (w == SettingsWindow::CLRS) {
    FUZZ_CHECK(v.CheckBand >= 5);
    FUZZ_CHECK(v.Print1Report >= 0 && v.Print1Report <= 23 && v.Print2Report >= 0 && v.Print2Report <= 23);
  }
  // A calibration gives a scale of its own (rec2 takes the side's with one camera).
  const CalibrationValues& c = r.state.shell.calibration;
  if (w == SettingsWindow::form1) FUZZ_CHECK(std::isfinite(c.PixelsPerMm) && c.PixelsPerMm > 0);
  if (w == SettingsWindow::rec2) FUZZ_CHECK(std::isfinite(c.TopPixelsPerMm) && c.TopPixelsPerMm >= 0);
}

// The data files comp.cfg names are opened inside the station folder or
// refused with a message.
void OpenDataFiles(SharedState& s) {
  PathLayer paths(Station());
  vb::FileTable files;
  ScriptedOperator op;
  NoSettingsServices services;
  SettingsContext ctx{.state = s, .paths = paths, .files = files, .op = op, .services = services};
  FileDefinitionEditor filldef(ctx);
  filldef.Load();
  const FileDefinitionEditor::DataFiles opened = filldef.OpenDataFiles();
  const fs::path station = fs::weakly_canonical(Station());
  for (int n : {opened.stone_file_no, opened.library_file_no}) {
    if (n == 0) continue;
    Result<vb::RecordFile*> f = files.Random(n);
    FUZZ_CHECK(f.ok());
    const fs::path p = fs::weakly_canonical((*f)->path());
    FUZZ_CHECK(p.parent_path() == station || p.string().rfind(station.string() + "/", 0) == 0);
  }
  (void)files.CloseAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const SettingsWindow w = kWindows[(data[0] & 0x0f) % kWindows.size()];
  const Options o{(data[0] & 0x10) != 0, (data[0] & 0x20) != 0, (data[0] & 0x40) != 0};
  const Bytes input(data + 1, data + size);

  ClearStation();
  if (o.lan) fs::create_directory(Station() / "co");
  Result<fs::path> resolved = PathLayer(Station()).Resolve(FileNameOf(w, StartState(o)));
  FUZZ_CHECK(resolved.ok());
  const fs::path file = *resolved;
  WriteBytes(file, input);

  Round first;
  Run(w, o, first);
  const Bytes saved = ReadBytes(file);
  if (first.held) {
    FUZZ_CHECK(saved == input);
    FUZZ_CHECK(first.messages >= 1);
  }
  if (o.with_template && w == SettingsWindow::form1) {
    vb::Bytes record(vb::kInt16RecordLength, 0);
    std::copy_n(first.applied.begin(), std::min(first.applied.size(), record.size()), record.begin());
    if (ImplausibleCalibration(vb::UnpackInt16Slots(record))) {
      // (An empty file may get its record of empty boxes, as every window's.)
      FUZZ_CHECK(saved == input || (input.empty() && saved == Bytes(vb::kInt16RecordLength, 0)));
      FUZZ_CHECK(first.state.shell.calibration.CaptureWidth == kTemplateWidth);
      FUZZ_CHECK(first.messages >= 1);
    }
  }
  // A save replaced the file: the old one is kept whole beside it.
  if (saved != input && !input.empty()) {
    fs::path backup = file;
    backup += ".bak";
    FUZZ_CHECK(ReadBytes(backup) == input);
  }

  Round second;
  Run(w, o, second);
  FUZZ_CHECK(ReadBytes(file) == saved);
  FUZZ_CHECK(second.applied == first.applied);
  FUZZ_CHECK(second.messages <= first.messages);

  if (w == SettingsWindow::filldef) OpenDataFiles(second.state);
  return 0;
}
