#pragma once
// The main window's load: the start values again with the plan positions of
// its drawing area, the name tables and their files, every settings record
// once more, the overlay device, the outputs at rest, the machine mode, the
// stone file, the display flags of "deb", the 3D view and the angle
// sensor's serial port. Every step is guarded: one that fails is skipped.
// And the shut-down of the main window's unload.
#include <optional>
#include <string>
#include <string_view>

#include "shell/startup/shell_context.h"

namespace dorva::shell {

inline constexpr char kDisplayFlagsFile[] = "deb";
inline constexpr char kSerialOpenFailed[] =
    "The angle sensor's serial port could not be opened: the angle reader stays off.";

// The titles of the machine modes.
inline constexpr char kPlanningTitle[] = "DORVA Diamond Planning";
inline constexpr char kCenteringTitle[] = "DORVA Planning and Centering";
inline constexpr char kAnalyserTitle[] = "DORVA Diamond Analyser";
inline constexpr char kBruterTitle[] = "DORVA Automatic Bruting";
inline constexpr char kFancyBruterTitle[] = "DORVA Fancy Automatic Bruting";
inline constexpr char kFancyCenteringTitle[] = "DORVA Fancy Centering";

// "deb": up to three numbers; those the file holds.
struct DisplayFlags {
  std::optional<double> debug, labels, unused;
};
DisplayFlags ParseDisplayFlags(std::string_view bytes);

// The Parameter window's date label: two blanks, then dd/mm/yyyy.
std::string DateLabel(int day, int month, int year);

// The outputs at rest: OutputLatch 0 with the laser off for the board,
// the vacuum on, two timed writes, LaserOff 1.
void PutOutputsAtRest(ShellContext& c);

// Returns false when the main window unloaded itself during its load (the
// overlay device did not open).
bool RunMain1Load(ShellContext& c);

// The main window's unload. Before start-up ended it only puts the outputs
// at rest (vacuum and laser off) and closes the serial port; otherwise the
// whole shut-down, the files written by a new file renamed over the old,
// and the files that could not be written told in one message once the
// outputs are at rest.
void RunShutdown(ShellContext& c);
inline constexpr char kFilesNotWritten[] = "These files could not be written; the old ones are kept:";

}  // namespace dorva::shell
