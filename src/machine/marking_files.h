#pragma once
// The marking machine's two files in the program folder: "para.txt", the
// marking parameters (read only; 16 values, each followed by one comment
// item), and "last.txt", the head position and speeds kept from one run to
// the next (one print line of six numbers).
#include <optional>
#include <string>
#include <string_view>

#include "common/shared_state.h"
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/path_layer.h"
#include "platform/runtime/result.h"

namespace dorva::machine {

inline constexpr char kMarkingParameterFile[] = "para.txt";
inline constexpr char kMarkingPositionFile[] = "last.txt";
inline constexpr int kMarkingParameterCount = 16;

// The built-in parameters given before "para.txt" is read (ManualJog is
// left as it is), then DegreeSteps derived.
void SetMarkingDefaults(SharedState& s);
// DegreeSteps = 8 x StepsPerEighthTurn / 360.
void DeriveDegreeSteps(SharedState& s);

// The file's values into the machine state, in file order. A file that ends
// early, or a value that does not fit its field, stops the read there: the
// values before it are kept and the error names the value.
Status ApplyMarkingParameterText(std::string_view bytes, MachineState& m);
// The same from "para.txt" of the program folder (error 53 when missing).
Status ReadMarkingParameterFile(const PathLayer& paths, MachineState& m);

// One item of a machine text file as a number: the whole item must be one
// ("12abc" is not); a leading "+" and a bare decimal point (".5", "-.5", as
// the print writes them) are taken.
std::optional<double> NumberItem(std::string_view item);

// "last.txt": SpindleDegree, HeadHeight, HeadFocus, FocusOffset, MarkSpeed,
// RotateSpeed, in print zones of 14 columns, ended by CR LF.
std::string MarkingPositionText(const MachineState& m);
// Reads up to six blank- or comma-separated numbers in that order; stops at
// the first item that is not a number. Returns how many were taken.
int ApplyMarkingPositionText(std::string_view bytes, MachineState& m);
// From the program folder; -1 when the file cannot be read.
int ReadMarkingPositionFile(const PathLayer& paths, MachineState& m);
// A new file renamed over the old one: a failed write leaves the old file.
Status WriteMarkingPositionFile(const PathLayer& paths, const MachineState& m,
                                const AtomicWriteOptions& options = {});

}  // namespace dorva::machine
