#pragma once
// The settings windows by their legacy names, and the headless "load and
// unload X" with which other Parts read and apply a settings file.
#include <memory>
#include <optional>
#include <string_view>

#include "shell/settings/settings_context.h"
#include "shell/settings/settings_editor.h"

namespace dorva::settings {

enum class SettingsWindow { CLRS, form1, rec2, clas, crit, mxmn1, set0, pet0, filldef, passw };

// The record windows (all but passw).
std::unique_ptr<SettingsEditor> MakeSettingsEditor(SettingsWindow window, SettingsContext& ctx);

std::optional<SettingsWindow> SettingsWindowNamed(std::string_view name);
const char* NameOf(SettingsWindow window);

// Loads the window and unloads it again: its file is read and applied.
void LoadAndUnload(SettingsWindow window, SettingsContext& ctx);

}  // namespace dorva::settings
