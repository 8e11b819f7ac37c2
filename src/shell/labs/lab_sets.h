#pragma once
// Lab table sets: the per-shape settings tables of one lab kept in a
// sub-folder of the program folder named after the lab, copied to and from
// the program folder by family. Names compare without regard to letter
// case and without trailing dots ("crit_t." in a lab folder is the
// program's "crit_T"); a copy goes to a temporary file renamed over its
// target, so a failed copy leaves the old file whole.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/result.h"

namespace dorva::shell::labs {

// The families in copy order, and the option that selects each besides
// " All" (option 0).
enum class LabFamily { kAutoPlan, kClassMaxMin, kCritical, kStandards };
inline constexpr LabFamily kLabFamilies[] = {LabFamily::kAutoPlan, LabFamily::kClassMaxMin, LabFamily::kCritical,
                                            LabFamily::kStandards};
// Options " All", " Hot-Keys", " Clas-Files", " Criticals", " parameter".
bool OptionSelects(int option, LabFamily family);

// The files of a family, without extension or trailing dot.
std::vector<std::string> FamilyFiles(LabFamily family);
// The settings windows whose load and unload read a family's tables.
std::vector<std::string> FamilyWindows(LabFamily family);

// A lab name: one plain folder name. The message when it is not one.
Status CheckLabName(std::string_view name);

// The sub-folders of the program folder, by name.
std::vector<std::string> LabFolders(const std::filesystem::path& program_folder);

// An entry of folder whose name matches (letter case and trailing dots and
// blanks aside); the exact spelling first.
std::filesystem::path MatchingEntry(const std::filesystem::path& folder, std::string_view name);

struct CopyFailure {
  std::string file;
  std::string why;
};
// Copies the files of the chosen families from one folder into the other,
// over a file of the same name whatever its case. Answers each copy that
// failed.
std::vector<CopyFailure> CopyLabSet(const std::filesystem::path& from, const std::filesystem::path& to, int option);

}  // namespace dorva::shell::labs
