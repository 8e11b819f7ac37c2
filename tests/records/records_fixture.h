/*
 * Gives a test a throwaway station: a folder on disk, a shared state with known values, and fakes
 * that note the calls made to them. The test sets up state and files, passes ctx to the code it
 * exercises, then reads the fakes, the state and the folder. The services and the context refer to
 * the Station's own members, so they are valid just as long as it lives. Expected records are put
 * together from literal texts, without the code being tested. The destructor removes the whole
 * sandbox.
 */
#pragma once
// A station folder in a temp directory with the records room's neighbours
// as recording fakes, and the independent writer of expected records.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "common/shared_state.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/path_layer.h"
#include "records/records_services.h"

namespace dorva::records::testing {

// The expected bytes of a record from (field, literal text) rows: every
// other field blank, fields 100 and 200 six blanks and CR LF.
struct FieldText {
  // A position counted from 0; the field begins at byte field * 8, so field 7 covers bytes 56 to
  // 63.
  int field;
  std::string text;  // the field's bytes; padded with blanks to 8
};
inline std::string ExpectedRecord(const std::vector<FieldText>& rows) {
  // 201 fields of 8 bytes, numbered 0 to 200.
  std::string rec(1608, ' ');
  rec.replace(800, 8, "      \r\n");
  rec.replace(1600, 8, "      \r\n");
  for (const FieldText& row : rows) {
    std::string bytes = row.text;
    // Pads a short text and cuts a long one, so the replacement is always 8 bytes and later fields
    // keep their places.
    bytes.resize(8, ' ');
    rec.replace(static_cast<std::size_t>(row.field) * 8, 8, bytes);
  }
  return rec;
}

inline std::string FieldBytes(const std::string& rec, int field) { return rec.substr(static_cast<std::size_t>(field) * 8, 8); }

// The girdle classes with the weight offset, written out again here.
inline int16_t GirdleClassOf(double girdle, double weight) {
  // Lighter stones get a larger offset. A girdle of 1.0 at weight 0.5 counts as 1.2 and is class
  // 2; at weight 0.25 it counts as 1.3 and is class 3.
  const double g = girdle + (weight < 0.3 ? 0.3 : weight < 0.7 ? 0.2 : 0);
  // The class is the number of bounds reached, a bound itself included, so it runs from 0 to 7.
  const double bounds[] = {0.1, 0.51, 1.21, 1.71, 2.96, 4.21, 5.7};
  int16_t c = 0;
  for (double b : bounds)
    if (g >= b) ++c;
  return c;
}

class FakeServices : public RecordsServices {
 public:
  explicit FakeServices(SharedState& s) : s_(s) {}
  void GradeCut() override { ++grades; }
  // Uses the weight of the current slot and also stores the class in the state, so CurrentPlan and
  // that weight must be set before the call.
  int16_t ClassifyGirdle(double girdle) override {
    s_.planning.GirdleClass = GirdleClassOf(girdle, s_.plan.Weight[s_.CurrentPlan]);
    return s_.planning.GirdleClass;
  }
  // Notes the shape type as it is during the call, so a load made before the plan was changed
  // would show the old type.
  void LoadShapeTables() override { table_loads.push_back(s_.plan.ShapeType[s_.CurrentPlan]); }
  void ActivatePlanShape() override { ++activations; }
  bool PlanMeshVisible(int slot) const override { return slot >= 0 && slot < 4 && shown[slot]; }
  void SetPlanMeshVisible(int slot, bool visible) override {
    if (slot >= 0 && slot < 4) shown[slot] = visible;
  }
  std::string ShapeLabel() const override { return shape_label; }
  void SetShapeLabel(const std::string& caption) override { shape_label = caption; }
  void CharKeyCommand(int c) override { chars.push_back(c); }
  void HotKeyCommand(int key, int shift) override { hotkeys.emplace_back(key, shift); }
  void RefreshProportions() override { ++refreshes; }
  void LoadAndUnloadSettings(std::string_view window) override { settings_loads.emplace_back(window); }
  void SendKeys(const std::string& keys) override { sent_keys.push_back(keys); }
  void ShowMainWindow() override { ++main_shown; }
  void EntryWindowUnloaded() override { ++entry_unloads; }
  void PrepareReportPictures() override { ++pictures; }
  void RunReport(int n) override { reports.push_back(n); }
  void ShowFancyReport() override { ++fancy_shown; }
  void ResumeLiveVideo() override { ++resumes; }
  void SaveImageSeries(const std::filesystem::path& folder) override { image_folders.push_back(folder); }
  void SaveFitResults(const std::filesystem::path& folder) override { fit_folders.push_back(folder); }
  // The hook lets a test change something in the middle of a wait. It is tested first because
  // calling an empty std::function throws.
  void PumpEvents() override {
    ++pumps;
    if (on_pump) on_pump();
  }

  int grades = 0, activations = 0, refreshes = 0, main_shown = 0, entry_unloads = 0, pictures = 0;
  int fancy_shown = 0, resumes = 0, pumps = 0;
  std::vector<int> table_loads, chars, reports;
  std::vector<std::pair<int, int>> hotkeys;
  std::vector<std::string> sent_keys, settings_loads;
  std::vector<std::filesystem::path> image_folders, fit_folders;
  std::array<bool, 4> shown{true, true, false, false};
  std::string shape_label = "Round";
  std::function<void()> on_pump;

 private:
  SharedState& s_;
};

class FakeLauncher : public ProgramLauncher {
 public:
  Status Start(const std::filesystem::path& program, const std::filesystem::path& folder) override {
    started.push_back(program.filename().string());
    folders.push_back(folder);
    return Success();
  }
  Result<int> StartWithArguments(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                 const std::filesystem::path& folder) override {
    // A refused start is not recorded, so started lists successful starts alone.
    if (!start_ok) return Fail("Permission denied", 70);
    started.push_back(program.filename().string());
    folders.push_back(folder);
    argument_lists.push_back(arguments);
    return next_pid;
  }
  std::vector<std::string> started;
  std::vector<std::filesystem::path> folders;
  std::vector<std::vector<std::string>> argument_lists;
  bool start_ok = true;
  int next_pid = 0;
};

// A fresh station folder "station" in a sandbox folder of its own under
// the test temp directory (so a test can see nothing was made beside it).
inline std::filesystem::path FreshStation(const std::string& name) {
  const std::filesystem::path sandbox =
      std::filesystem::path(::testing::TempDir()) / ("records_" + name + "_" + std::to_string(::getpid()));
  // Clears what an earlier run with the same name and process id may have left behind.
  std::filesystem::remove_all(sandbox);
  std::filesystem::create_directories(sandbox / "station");
  return sandbox / "station";
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
  // Makes the parent folders too, so a test can write straight into a subfolder.
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Names of everything in a folder tree, for "nothing else was touched".
inline std::vector<std::string> TreeOf(const std::filesystem::path& root) {
  std::vector<std::string> names;
  // The recursive iterator would throw on a missing folder.
  if (!std::filesystem::exists(root)) return names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root))
    names.push_back(std::filesystem::relative(e.path(), root).string());
  // Directory order is unspecified; sorting makes two listings comparable.
  std::sort(names.begin(), names.end());
  return names;
}

// Grade names, girdle and culet texts as the tests expect them.
inline void FillNames(PlanningState& p) {
  const char* grades[9] = {"EX   ", "VG   ", "G    ", "F    ", "P    ", "C6   ", "C7   ", "C8   ", "C9   "};
  for (int i = 0; i < 9; ++i) p.GradeNames[i] = grades[i];
  p.GradeNames[18] = "IDEAL";
  p.GradeNames[19] = "FANC ";
  const char* girdles[8] = {"XTHIN  ", "VTHIN  ", "THIN   ", "MEDIUM ", "STK    ", "THICK  ", "VTK    ", "XTK    "};
  for (int i = 0; i < 8; ++i) p.GirdleDescriptions[i] = girdles[i];
  const char* culets[9] = {"NONE   ", "VSMALL ", "SMALL  ", "MEDIUM ", "SLARGE ", "LARGE  ", "VLARGE ", "XLARGE ", "XXL    "};
  for (int i = 0; i < 9; ++i) p.CuletDescriptions[i] = culets[i];
}

// A station with a started state, the fakes and a context over them.
struct Station {
  explicit Station(const std::string& name) : root(FreshStation(name)), paths(root) {
    // Replaces the whole state, so it must come before the settings below.
    s = MakeStartState();
    ApplyPlanDefaults(s, 767, 575);
    FillNames(s.planning);
    s.shell.calibration.PixelsPerMm = 100;
    s.shell.calibration.TopPixelsPerMm = 100;
    s.shell.settings.AskBeforeSave = 1;  // no "Save ?" unless a test asks for it
    s.records.DataFileName = "stones";
    // The same name as DataFileName above, and the one that Dpf() builds its path from.
    entry.SetText(7, "stones");
    s.records.Kapan = "K1      ";
    s.records.Packet = "P1";
    s.records.Serial = 1;
    s.records.Purity = "VVS1";
    s.records.StoneColour = "D";
  }
  ~Station() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root.parent_path(), ec);
  }
  std::filesystem::path Dpf() const { return root / "stones.dpf"; }

  std::filesystem::path root;
  PathLayer paths;
  SharedState s;
  ScriptedOperator op;
  FakeServices services{s};
  EntryFields entry;
  FakeLauncher launcher;
  VirtualClock clock;
  // Declared last because members are built in order and this one refers to those above. The fixed
  // time keeps stamped output repeatable.
  RecordsContext ctx{s, paths, op, services, entry, launcher, clock,
                     [] { return vb::DateTime{2012, 3, 5, 9, 7, 3}; }, {}, 5};
};

}  // namespace dorva::records::testing
