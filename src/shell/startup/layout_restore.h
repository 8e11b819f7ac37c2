#pragma once
// Placing the windows from "winpos.txt" at start-up, and writing it back
// from the windows at shut-down.
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/result.h"
#include "shell/startup/layout_file.h"
#include "shell/startup/shell_context.h"

namespace dorva::shell {

// Where a tool window stands when no layout says otherwise (twips; a width
// or height of 0 keeps the window's designed size).
WindowPlace BuiltInPlace(std::string_view window);
// The main window's designed outer size when no layout gives one.
inline constexpr int kMainBuiltInWidth = 10200;
inline constexpr int kMainBuiltInHeight = 8400;

// Step 10 of start-up. Without a file: the five tool windows (and the two
// marking windows with the marking board) at their built-in places. An
// empty file or a negative first flag: nothing. Otherwise each window wholly
// read is placed (and shown) when its condition holds; windows the file
// does not wholly hold keep their built-in places. After a read file the
// Window-menu marks follow the windows, the bruting-machine mode is
// prepared and the marking items set.
void RestoreLayout(ShellContext& c);

// The windows as "winpos.txt" holds them now (flag 0 visible, 1 hidden,
// always 0 for main1).
Layout CurrentLayout(ShellContext& c);
Status WriteLayoutFile(ShellContext& c, const AtomicWriteOptions& options = {});

}  // namespace dorva::shell
