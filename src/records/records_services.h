#pragma once
// What the records room needs from its neighbours and from the windows that
// show its values: grading and girdle classes (planning), the shape tables
// of the settings windows, the plan meshes and menus (viewer and main
// window), the dispatchers, the report pictures, the stone folder's images
// and fit results, and the Entry window's fields. The shell hands in the
// real ones; tests hand in recording fakes.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "common/shared_state.h"
#include "platform/launch/program_launcher.h"
#include "platform/operator/operator.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/path_layer.h"
#include "platform/runtime/vb_text.h"

namespace dorva::records {

class CalculatorWindow;

class RecordsServices {
 public:
  virtual ~RecordsServices() = default;

  // Planning: grade the current plan; the girdle class of a girdle % (sets
  // GirdleClass and returns it).
  virtual void GradeCut() = 0;
  virtual int16_t ClassifyGirdle(double girdle) = 0;
  // Settings: load and unload mxmn1, then clas, for the current plan's cut.
  virtual void LoadShapeTables() = 0;
  // Settings: load and unload one settings window ("set0", ...).
  virtual void LoadAndUnloadSettings(std::string_view window) { (void)window; }
  // Viewer: re-activate the current plan's cut.
  virtual void ActivatePlanShape() = 0;
  // Viewer and main window: whether the plan mesh of a slot is shown; the
  // setter also sets the check mark of the menu entry plnu1(slot).
  virtual bool PlanMeshVisible(int slot) const = 0;
  virtual void SetPlanMeshVisible(int slot, bool visible) = 0;
  // Parameter window: the caption of the shape label rndlab.
  virtual std::string ShapeLabel() const = 0;
  virtual void SetShapeLabel(const std::string& caption) = 0;

  // Dispatchers and the refresh.
  virtual void CharKeyCommand(int character) = 0;
  virtual void HotKeyCommand(int key_code, int shift) = 0;
  virtual void RefreshProportions() = 0;
  // Keys in the legacy SendKeys notation to the active window ("V", "^X").
  virtual void SendKeys(const std::string& keys) = 0;
  virtual void ShowMainWindow() = 0;
  // Main window: the Window-menu entry "&Entry Window" unchecked.
  virtual void EntryWindowUnloaded() = 0;

  // Reports and pictures.
  virtual void PrepareReportPictures() = 0;
  virtual void RunReport(int number) = 0;
  virtual void ShowFancyReport() = 0;
  virtual void ResumeLiveVideo() = 0;
  // The stone folder: the image series and the fit results saved into it.
  virtual void SaveImageSeries(const std::filesystem::path& folder) = 0;
  virtual void SaveFitResults(const std::filesystem::path& folder) = 0;

  // Lets pending window events run during a long scan.
  virtual void PumpEvents() = 0;
};

// The Entry window's fields as the records code reads and fills them: the
// text boxes Text1(0..8) (ANSI text) and the count label llb1(1).
class EntryView {
 public:
  virtual ~EntryView() = default;
  static constexpr int kFields = 9;
  virtual std::string Text(int index) const = 0;
  virtual void SetText(int index, const std::string& ansi) = 0;
  virtual void SetRecordCountCaption(const std::string& caption) = 0;
  // The five save options Scom(0..4), shown with the focus on "Save".
  virtual void ShowSaveOptions(bool shown) = 0;
};

// The fields without a window: start texts as designed.
class EntryFields : public EntryView {
 public:
  EntryFields();
  std::string Text(int index) const override;
  void SetText(int index, const std::string& ansi) override;
  void SetRecordCountCaption(const std::string& caption) override { count_caption = caption; }
  void ShowSaveOptions(bool shown) override { save_options_shown = shown; }

  std::array<std::string, kFields> text;
  std::string count_caption;
  bool save_options_shown = false;
};

// The start texts of Text1(0..8).
const std::array<std::string, EntryView::kFields>& EntryStartTexts();

// Low-level file calls of the stone-file and transfer writes; tests hand in
// failing ones (a full disk, a failure before the rename).
struct FileHooks {
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
  // Runs just before a temporary file is renamed over its target; a
  // non-zero errno fails the write there.
  std::function<int()> before_rename;
};

// Everything one records operation works with.
struct RecordsContext {
  SharedState& s;
  PathLayer& paths;
  Operator& op;
  RecordsServices& services;
  EntryView& entry;
  ProgramLauncher& launcher;
  Clock& clock;
  // Today and now for the save stamps.
  std::function<vb::DateTime()> now = [] { return vb::Now(); };
  FileHooks hooks{};
  // How long a save waits for another workstation's lock (seconds).
  double lock_wait = 5;
  // The calculator window with its hosted control; none: no window.
  CalculatorWindow* calculator = nullptr;
};

// The neighbours that are not built yet, done as far as this room needs:
// ActivatePlanShape copies the cut's weight adjust and girdle allowance and
// reads the Entry fields; the mesh-shown flag is a plain flag per slot;
// report pictures, reports and fit results do nothing.
class StandInServices : public RecordsServices {
 public:
  StandInServices(SharedState& s, EntryView& entry) : s_(s), entry_(entry) {}
  void GradeCut() override {}
  int16_t ClassifyGirdle(double) override { return s_.planning.GirdleClass; }
  void LoadShapeTables() override {}
  void ActivatePlanShape() override;
  bool PlanMeshVisible(int slot) const override { return slot >= 0 && slot < 4 && mesh_shown_[slot]; }
  void SetPlanMeshVisible(int slot, bool visible) override {
    if (slot >= 0 && slot < 4) mesh_shown_[slot] = visible;
  }
  std::string ShapeLabel() const override { return shape_label_; }
  void SetShapeLabel(const std::string& caption) override { shape_label_ = caption; }
  void CharKeyCommand(int) override {}
  void HotKeyCommand(int, int) override {}
  void RefreshProportions() override {}
  void SendKeys(const std::string&) override {}
  void ShowMainWindow() override {}
  void EntryWindowUnloaded() override {}
  void PrepareReportPictures() override {}
  void RunReport(int) override {}
  void ShowFancyReport() override {}
  void ResumeLiveVideo() override {}
  void SaveImageSeries(const std::filesystem::path&) override {}
  void SaveFitResults(const std::filesystem::path&) override {}
  void PumpEvents() override {}

 private:
  SharedState& s_;
  EntryView& entry_;
  std::array<bool, 4> mesh_shown_{true, false, false, false};  // start-up shows mesh 1 only
  std::string shape_label_ = "Round";
};

// The weight-adjust and girdle-allowance pair of the current plan's cut
// (the first step of ActivatePlanShape).
void CopyShapeCorrections(SharedState& s);

}  // namespace dorva::records
