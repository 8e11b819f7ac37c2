#include "shell/ui/records_room.h"

#include "planning/grading.h"
#include "planning/weight_class.h"
#include "platform/runtime/vb_text.h"
#include "records/ui/main12.h"
#include "shell/startup/shell_core.h"
#include "shell/startup/station_devices.h"

namespace dorva::shell {

// ---- what the room calls ----

void ShellRecordsServices::GradeCut() { dorva::GradeCut(c_.s); }

int16_t ShellRecordsServices::ClassifyGirdle(double girdle) { return dorva::ClassifyGirdle(c_.s, girdle); }

void ShellRecordsServices::LoadShapeTables() {
  c_.settings.LoadAndUnload("mxmn1");
  c_.settings.LoadAndUnload("clas");
}

void ShellRecordsServices::LoadAndUnloadSettings(std::string_view window) { c_.settings.LoadAndUnload(window); }

void ShellRecordsServices::ActivatePlanShape() { c_.viewer().ActivatePlanShape(); }

// Plan slots 0 and 1 are the viewer's meshes 1 and 2 with the menu items plnu1(0..1).
bool ShellRecordsServices::PlanMeshVisible(int slot) const {
  if (slot == 0 || slot == 1) return c_.viewer().MeshVisible(slot + 1);
  if (slot == 2 || slot == 3) return upper_slots_shown_[static_cast<std::size_t>(slot - 2)];
  return false;
}

void ShellRecordsServices::SetPlanMeshVisible(int slot, bool visible) {
  if (slot == 0 || slot == 1) {
    c_.viewer().SetMeshVisible(slot + 1, visible);
    c_.windows.SetMenuChecked("plnu1", slot, visible);
  } else if (slot == 2 || slot == 3) {
    upper_slots_shown_[static_cast<std::size_t>(slot - 2)] = visible;
  }
}

std::string ShellRecordsServices::ShapeLabel() const {
  return vb::Utf8ToAnsi(c_.windows.LabelCaption("main11", "rndlab", -1));
}

void ShellRecordsServices::SetShapeLabel(const std::string& caption) {
  c_.windows.SetLabelCaption("main11", "rndlab", -1, vb::AnsiToUtf8(caption));
}

void ShellRecordsServices::CharKeyCommand(int character) { c_.dispatcher().CharKeyCommand(character); }

void ShellRecordsServices::HotKeyCommand(int key_code, int shift) { c_.dispatcher().HotKeyCommand(key_code, shift); }

void ShellRecordsServices::RefreshProportions() { c_.planning().RefreshProportions(); }

void ShellRecordsServices::SendKeys(const std::string& keys) { forms_.SendKeys(keys); }

void ShellRecordsServices::ShowMainWindow() { core_.ShowMainWindow(); }

void ShellRecordsServices::EntryWindowUnloaded() { c_.windows.SetMenuChecked("entwin", -1, false); }

void ShellRecordsServices::PrepareReportPictures() { c_.reports().PrepareReportPictures(); }

void ShellRecordsServices::RunReport(int number) { c_.reports().RunReport(number); }

void ShellRecordsServices::ShowFancyReport() { c_.reports().ShowFancyReport(); }

void ShellRecordsServices::ResumeLiveVideo() { c_.devices.ResumeLiveVideo(); }

void ShellRecordsServices::SaveImageSeries(const std::filesystem::path& folder) {
  devices_.runs().SaveImageSeries(folder.string());
}

void ShellRecordsServices::SaveFitResults(const std::filesystem::path& folder) { devices_.SaveFitResults(folder); }

void ShellRecordsServices::PumpEvents() { c_.desktop.PumpEvents(); }

// ---- the Entry fields ----

records::Main12* EntryWindowFields::Window() const {
  if (!forms_.IsRegistered("main12") || !forms_.Load("main12")) return nullptr;
  return dynamic_cast<records::Main12*>(forms_.Find("main12"));
}

std::string EntryWindowFields::Text(int index) const {
  if (records::Main12* w = Window()) return w->Text(index);
  return plain_.Text(index);
}

void EntryWindowFields::SetText(int index, const std::string& ansi) {
  if (records::Main12* w = Window()) {
    w->SetText(index, ansi);
  } else {
    plain_.SetText(index, ansi);
  }
}

void EntryWindowFields::SetRecordCountCaption(const std::string& caption) {
  if (records::Main12* w = Window()) {
    w->SetRecordCountCaption(caption);
  } else {
    plain_.SetRecordCountCaption(caption);
  }
}

void EntryWindowFields::ShowSaveOptions(bool shown) {
  if (records::Main12* w = Window()) {
    w->ShowSaveOptions(shown);
  } else {
    plain_.ShowSaveOptions(shown);
  }
}

// ---- the room ----

RecordsRoom::RecordsRoom(ShellContext& c, ShellCore& core, ui::Forms& forms, StationDevices& devices, Clock& clock,
                         records::FileHooks hooks)
    : forms_(forms),
      services_(c, core, forms, devices),
      entry_(forms),
      calculator_(forms),
      ctx_{c.s, c.paths, c.op, services_, entry_, launcher_, clock, [] { return vb::Now(); }, std::move(hooks)},
      stones_(ctx_) {
  ctx_.calculator = &calculator_;
  stones_.SetBeginEntryEdit([this, &c](int field) {
    if (records::Main12* w = entry_.Window()) {
      w->BeginEntryEdit(field);
    } else {
      c.s.shell.EntryEditing = true;
    }
  });
}

void RecordsRoom::RegisterEntryWindow() {
  forms_.Register<records::Main12>("main12", &ctx_);
  forms_.Register<records::DDiamc>("DDiamc", &ctx_);
  forms_.Register<records::Rap>("rap", &ctx_);
}

}  // namespace dorva::shell
