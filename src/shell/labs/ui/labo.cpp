/*
 * Runs the Labs window: a lab is picked from the list or typed, a family is chosen by option, and
 * the buttons copy tables between the program folder and the lab's folder. Command1Click checks
 * the settings lock and the lab name before LoadLab or SaveLab starts, so these two rely on a
 * checked name. The current lab's name lives in the shared shell state and in the window's
 * caption. Control texts are UTF-8 and folder names ANSI, hence the conversions between them.
 */
#include "shell/labs/ui/labo.h"

#include <filesystem>

#include "platform/runtime/vb_text.h"
#include "platform/ui/forms.h"
#include "shell/labs/lab_sets.h"
#include "shell/settings/settings_lock.h"

namespace dorva::shell {

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 5> kOptions{" All", " Hot-Keys", " Clas-Files", " Criticals", " parameter"};
constexpr std::array<const char*, 3> kButtons{"&Load", "&Save", "E&xit"};
constexpr int kRefreshOnly = 1;  // no command: the dispatcher's common steps only

std::string FailureList(const std::vector<labs::CopyFailure>& failures) {
  std::string text;
  for (const labs::CopyFailure& f : failures) text += "\n" + f.file + ": " + f.why;
  return text;
}

}  // namespace

Labo::Labo(ui::Forms& forms, const std::string& name, ShellContext* ctx) : ui::Form(forms, name), c_(*ctx) {
  SetCaption("Labs Window ");
  SetClientSize(4500, 2400);
  Text1 = new ui::TextBox(*this, "Text1");
  Text1->Move(60, 60, 2040, 315);
  Text1->SetText("si-fn");
  Dir1 = new ui::ListBox(*this, "Dir1");
  Dir1->Move(60, 435, 2040, 1380);
  Dir1->OnClick = [this] { Dir1Click(); };
  for (int i = 0; i < 5; ++i) {
    auto* o = new ui::OptionButton(*this, "Option1", i);
    o->SetCaption(kOptions[static_cast<std::size_t>(i)]);
    o->Move(2220, 60 + i * 330, 2220, 300);
    Option1[static_cast<std::size_t>(i)] = o;
  }
  // One option is on from the start, " All", so a copy made without a choice takes all the
  // families.
  Option1[0]->SetValue(true);
  for (int i = 0; i < 3; ++i) {
    auto* b = new ui::CommandButton(*this, "Command1", i);
    b->SetCaption(kButtons[static_cast<std::size_t>(i)]);
    b->Move(60 + i * 1480, 1935, 1400, 405);
    b->OnClick = [this, i] { Command1Click(i); };
    Command1[static_cast<std::size_t>(i)] = b;
  }
}

// The list is rebuilt whole, so it can be called again after a folder has been made.
void Labo::FillFolders() {
  Dir1->Clear();
  for (const std::string& name : labs::LabFolders(c_.paths.station())) Dir1->AddItem(vb::AnsiToUtf8(name));
}

void Labo::OnLoad() {
  c_.paths.ChDirProgramFolder();
  SetCaption(c_.s.shell.CurrentLab);
  FillFolders();
  c_.windows.RefreshToolBar();
}

void Labo::OnUnload(bool&) {
  c_.windows.SetMenuChecked("labwin", -1, false);
  // The caption carries the lab's name while the window is open; OnLoad puts it back from here the
  // next time.
  c_.s.shell.CurrentLab = Caption();
}

int Labo::Option() const {
  for (int i = 0; i < 5; ++i)
    if (Option1[static_cast<std::size_t>(i)]->Value()) return i;
  return 0;
}

void Labo::Dir1Click() {
  const std::string name = vb::Utf8ToAnsi(Dir1->Text());
  // A click with no folder selected keeps the current lab.
  if (name.empty()) return;
  Text1->SetText(Dir1->Text());
  SetCaption(name);
  c_.s.shell.CurrentLab = name;
  c_.windows.RefreshToolBar();
}

void Labo::Command1Click(int index) {
  if (index == 2) {
    // Exit works while the settings are locked. The common steps run first, and nothing of this
    // window is used after the unload.
    AfterButton();
    forms().Unload(Name());
    return;
  }
  if (!settings::SettingsUnlocked(c_.s.shell)) {
    c_.op.Tell(kLabsLocked, "Locked", Icon::Exclamation);
    return;
  }
  const std::string lab = vb::Utf8ToAnsi(Text1->Text());
  // The name becomes part of a path, so a separator or ".." has to be refused before any folder is
  // looked up or made.
  if (Status ok = labs::CheckLabName(lab); !ok) {
    c_.op.Tell(ok.error().message, "Lab Name", Icon::Exclamation);
    return;
  }
  if (index == 0) {
    LoadLab();
  } else {
    SaveLab();
  }
}

void Labo::LoadLab() {
  const std::string lab = vb::Utf8ToAnsi(Text1->Text());
  const fs::path program = c_.paths.station();
  const fs::path folder = labs::MatchingEntry(program, lab);
  std::error_code ec;
  // Loading makes no folder: a name that matches nothing, or matches a plain file, ends here with
  // no table changed.
  if (folder.empty() || !fs::is_directory(folder, ec)) {
    c_.op.Tell(kNoLabFolder, "No Directory", Icon::Exclamation);
    return;
  }
  const int option = Option();
  // The lab is the source here; SaveLab passes the same two folders the other way round.
  const std::vector<labs::CopyFailure> failures = labs::CopyLabSet(folder, program, option);
  // The process-wide tables follow the loaded files when their windows load
  // and unload, as a shape command does.
  for (labs::LabFamily family : labs::kLabFamilies)
    if (labs::OptionSelects(option, family))
      for (const std::string& w : labs::FamilyWindows(family)) c_.settings.LoadAndUnload(w);
  // The windows above are reloaded even after a partial failure, since the files that did copy are
  // already in the program folder.
  if (failures.empty()) {
    c_.op.Tell("Successful Loading ", "Successful");
  } else {
    c_.op.Tell("Some tables of the lab \"" + lab + "\" were not loaded:" + FailureList(failures), "Lab Tables",
               Icon::Exclamation);
  }
  AfterButton();
}

void Labo::SaveLab() {
  const std::string lab = vb::Utf8ToAnsi(Text1->Text());
  const fs::path program = c_.paths.station();
  fs::path folder = labs::MatchingEntry(program, lab);
  std::error_code ec;
  // An existing folder is reused whatever its letter case: saving to "LAB1" goes into "lab1" if
  // that is there. Only a name without a match makes a new one.
  if (folder.empty()) {
    folder = program / lab;
    fs::create_directory(folder, ec);
  }
  // This also catches a plain file that bears the lab's name, which the lookup accepts.
  if (!fs::is_directory(folder, ec)) {
    c_.op.Tell("The lab folder \"" + lab + "\" could not be made: " + (ec ? ec.message() : "not a folder") + ".",
               "Lab Tables", Icon::Exclamation);
    AfterButton();
    return;
  }
  const std::vector<labs::CopyFailure> failures = labs::CopyLabSet(program, folder, Option());
  if (failures.empty()) {
    c_.op.Tell("Successful Saving", "Successful");
  } else {
    c_.op.Tell("Some tables were not saved to the lab \"" + lab + "\":" + FailureList(failures), "Lab Tables",
               Icon::Exclamation);
  }
  // A folder made by this save has to appear in the list.
  FillFolders();
  AfterButton();
}

void Labo::AfterButton() {
  c_.windows.SetVisible("main1", true);
  c_.dispatcher().CharKeyCommand(kRefreshOnly);
}

}  // namespace dorva::shell
