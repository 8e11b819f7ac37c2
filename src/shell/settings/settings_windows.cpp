/*
 * Ties each SettingsWindow value to its name and its editor class, and runs a window without a
 * screen by loading and unloading it. The enum value doubles as the index into the name table.
 */
#include "shell/settings/settings_windows.h"

#include <array>
#include <string>

#include "shell/settings/calibration.h"
#include "shell/settings/file_definition.h"
#include "shell/settings/main_settings.h"
#include "shell/settings/password.h"
#include "shell/settings/shape_table_editors.h"

namespace dorva::settings {

namespace {
// Must keep the order and length of SettingsWindow: rec2 has value 2 and so finds its name at
// index 2. A new window without a name here would make NameOf read past the end.
constexpr std::array<const char*, 10> kNames = {"CLRS", "form1", "rec2",    "clas",   "crit",
                                                "mxmn1", "set0", "pet0", "filldef", "passw"};
}  // namespace

// Returns null for passw, which has no SettingsEditor, so callers must deal with that window
// first.
std::unique_ptr<SettingsEditor> MakeSettingsEditor(SettingsWindow window, SettingsContext& ctx) {
  switch (window) {
    case SettingsWindow::CLRS:
      return std::make_unique<MainSettingsEditor>(ctx);
    case SettingsWindow::form1:
      return std::make_unique<Calibration1Editor>(ctx);
    case SettingsWindow::rec2:
      return std::make_unique<Calibration2Editor>(ctx);
    case SettingsWindow::clas:
      return std::make_unique<ClassTableEditor>(ctx);
    case SettingsWindow::crit:
      return std::make_unique<CriticalTableEditor>(ctx);
    case SettingsWindow::mxmn1:
      return std::make_unique<MaxMinTableEditor>(ctx);
    case SettingsWindow::set0:
      return std::make_unique<StandardsTableEditor>(ctx);
    case SettingsWindow::pet0:
      return std::make_unique<AutoPlanTableEditor>(ctx);
    case SettingsWindow::filldef:
      return std::make_unique<FileDefinitionEditor>(ctx);
    case SettingsWindow::passw:
      break;
  }
  return nullptr;
}

std::optional<SettingsWindow> SettingsWindowNamed(std::string_view name) {
  // The match is exact, case included: "CLRS" is found, "clrs" gives nullopt.
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<SettingsWindow>(i);
  return std::nullopt;
}

const char* NameOf(SettingsWindow window) { return kNames[static_cast<std::size_t>(window)]; }

void LoadAndUnload(SettingsWindow window, SettingsContext& ctx) {
  // Handled before MakeSettingsEditor, whose null result would be dereferenced below.
  if (window == SettingsWindow::passw) {
    PasswordWindow passw(ctx);
    passw.Load();
    passw.Unload();
    return;
  }
  std::unique_ptr<SettingsEditor> editor = MakeSettingsEditor(window, ctx);
  editor->Load();
  editor->Unload();
}

}  // namespace dorva::settings
