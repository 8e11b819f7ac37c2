#pragma once
// The records room in the running workstation: the Entry window main12,
// the room's StoneServices behind the shell's seam, and the shell's side of
// what the room calls (grading, the settings tables, the plan meshes, the
// dispatchers, the reports and the picture store).
#include <array>
#include <filesystem>
#include <string>

#include "platform/launch/program_launcher.h"
#include "platform/runtime/clock.h"
#include "platform/ui/forms.h"
#include "records/records_services.h"
#include "records/room_stone_services.h"
#include "records/ui/ddiamc.h"
#include "records/ui/rap.h"
#include "shell/startup/shell_context.h"

namespace dorva::records {
class Main12;
}

namespace dorva::shell {

class ShellCore;
class StationDevices;

class ShellRecordsServices : public records::RecordsServices {
 public:
  ShellRecordsServices(ShellContext& c, ShellCore& core, ui::Forms& forms, StationDevices& devices)
      : c_(c), core_(core), forms_(forms), devices_(devices) {}

  void GradeCut() override;
  int16_t ClassifyGirdle(double girdle) override;
  void LoadShapeTables() override;
  void LoadAndUnloadSettings(std::string_view window) override;
  void ActivatePlanShape() override;
  bool PlanMeshVisible(int slot) const override;
  void SetPlanMeshVisible(int slot, bool visible) override;
  std::string ShapeLabel() const override;
  void SetShapeLabel(const std::string& caption) override;
  void CharKeyCommand(int character) override;
  void HotKeyCommand(int key_code, int shift) override;
  void RefreshProportions() override;
  void SendKeys(const std::string& keys) override;
  void ShowMainWindow() override;
  void EntryWindowUnloaded() override;
  void PrepareReportPictures() override;
  void RunReport(int number) override;
  void ShowFancyReport() override;
  void ResumeLiveVideo() override;
  void SaveImageSeries(const std::filesystem::path& folder) override;
  void SaveFitResults(const std::filesystem::path& folder) override;
  void PumpEvents() override;

 private:
  ShellContext& c_;
  ShellCore& core_;
  ui::Forms& forms_;
  StationDevices& devices_;
  // Slots 2 and 3 have no mesh of their own in the viewer; their flag is kept here.
  std::array<bool, 2> upper_slots_shown_{false, false};
};

// The Entry fields as the room's commands see them: the window's boxes,
// loading main12 at the first use as referring to its boxes did; the plain
// fields while the window cannot load.
class EntryWindowFields : public records::EntryView {
 public:
  explicit EntryWindowFields(ui::Forms& forms) : forms_(forms) {}
  std::string Text(int index) const override;
  void SetText(int index, const std::string& ansi) override;
  void SetRecordCountCaption(const std::string& caption) override;
  void ShowSaveOptions(bool shown) override;
  // main12, loaded when it is not; null when it cannot load.
  records::Main12* Window() const;

 private:
  ui::Forms& forms_;
  records::EntryFields plain_;
};

class RecordsRoom {
 public:
  RecordsRoom(ShellContext& c, ShellCore& core, ui::Forms& forms, StationDevices& devices, Clock& clock,
              records::FileHooks hooks);
  RecordsRoom(const RecordsRoom&) = delete;
  RecordsRoom& operator=(const RecordsRoom&) = delete;

  // Registers main12, the calculator window DDiamc and the price window rap
  // with the window registry.
  void RegisterEntryWindow();
  records::StoneServices& stones() { return stones_; }
  records::RecordsContext& context() { return ctx_; }

 private:
  ui::Forms& forms_;
  ShellRecordsServices services_;
  EntryWindowFields entry_;
  DetachedLauncher launcher_;
  records::DDiamcWindow calculator_;
  records::RecordsContext ctx_;
  records::RoomStoneServices stones_;
};

}  // namespace dorva::shell
