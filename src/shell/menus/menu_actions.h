#pragma once
// What the main window's menu items do, and the main window's handlers and
// operations that go with them: the display scheme, the Window-menu
// toggles, the view switches, the resize and repaint rules, the four
// timers' ticks, and the operations no menu item reaches.
#include <string>
#include <string_view>

#include "shell/menus/menu_table.h"
#include "shell/startup/shell_context.h"

namespace dorva::shell::menus {

// A click on an item. While a long run is under way only the stop commands
// pass (Ctrl+0 "Cancel the Operation" and "E&xit"); the rest are dropped.
// Returns whether the click ran.
bool RunMenuItem(ShellContext& c, const MenuItemDef& item);
bool RunMenuItem(ShellContext& c, std::string_view name, int index = -1);
bool IsStopCommand(const MenuItemDef& item);

// Marking items, the Parameter window's colours and the settings items
// that follow the password state.
void ApplyDisplayScheme(ShellContext& c);

// Window-menu toggle: open at the menu's place (checked, shown), or close.
void ToggleWindow(ShellContext& c, std::string_view item, std::string_view window);

// The switches of the Window menu, callable from code (the load runs debgg
// and pry, the tool bar runs Show 3D and the images switch).
void DebugSwitch(ShellContext& c);
void LabelsSwitch(ShellContext& c);
void HideAllSwitch(ShellContext& c);
void Show3DSwitch(ShellContext& c);
void ImagesSwitch(ShellContext& c);
void MarkingSwitch(ShellContext& c);
void NewGraphSwitch(ShellContext& c);
void PlanSwitch(ShellContext& c, int plan);
// "Spli&t": false when the rough could not be split or this split's cut line
// could not be kept for marking.
bool SplitCommand(ShellContext& c);
// An item of "3D-Settin&gs": its check marks, the viewer, a repaint.
void ViewerOption(ShellContext& c, const MenuItemDef& item);

// The main window's resize and repaint.
void ResizeMain(ShellContext& c);
void RepaintMain(ShellContext& c);

// Timer ticks.
void Timer1Tick(ShellContext& c);  // homing of the marking machine, once
void Timer2Tick(ShellContext& c);  // the serial angle reader
void Timer4Tick(ShellContext& c);  // the bruting-machine cycle

// The program folder joined with a file name when the file exists. A
// missing file gives "" or, with abort set, the error box and the end of
// the program (any run is stopped first, then the shut-down runs).
std::string OpenProgramFile(ShellContext& c, std::string_view file_name, bool abort);
inline constexpr char kFileNotFoundAborting[] = "File not found. Aborting.";
void OpenWithShell(ShellContext& c, const std::string& path_or_url);

// The help page of the station ("\help\index.htm").
std::string HelpPagePath(ShellContext& c);

}  // namespace dorva::shell::menus
